// SPDX-License-Identifier: GPL-3.0-or-later
// validate_mod: checks mod packs for content the game drops or misreads.
#include "checker/validate_mod.hpp"

int main(int argc, char** argv) { return kavra::checker::main(std::vector<std::string>(argv + 1, argv + argc)); }
