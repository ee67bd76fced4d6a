// SPDX-License-Identifier: GPL-3.0-or-later
#include "studio.hpp"

int main(int argc, char** argv) { return kavra::app::main(argc, argv); }
