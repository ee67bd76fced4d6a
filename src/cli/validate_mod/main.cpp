// SPDX-License-Identifier: GPL-3.0-or-later
// validate_mod: checks mod packs for content the game drops or misreads.
#include "base/platform_process.hpp"
#include "base/platform_utf8.hpp"
#include "checker/validate_mod.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    const std::vector<std::string> words = kavra::utf8_arguments(argc, argv);
    const int status = kavra::checker::main(std::vector<std::string>(words.begin() + (words.empty() ? 0 : 1), words.end()));
    // A pack dropped on the program in Explorer: the window would close before
    // the findings could be read.
    if (kavra::console_closes_with_program()) {
        std::fputs("\nPress Enter to close this window.\n", stdout);
        std::fflush(stdout);
        std::getchar();
    }
    return status;
}
