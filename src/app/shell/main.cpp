// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/studio.hpp"

// Hands the command line to the application's main and returns its exit status unchanged.
int main(int argc, char** argv) { return kavra::app::main(argc, argv); }
