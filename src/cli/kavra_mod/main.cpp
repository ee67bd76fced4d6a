// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod: command-line access to the editor's core operations.
#include "subcommand.hpp"

#include "base/build_info.hpp"
#include "base/platform_utf8.hpp"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace kavra::cli {

// Runs the subcommand named by the first word. Subcommands add themselves to this list from static
// objects built at start-up, and main then looks the name up, passes on the words after it and
// returns the status. The order in which static objects of different source files are built is not
// fixed, so the list is a local static, made on the first call, and exists whichever registration
// comes first.
std::vector<Subcommand>& subcommands() {
    static std::vector<Subcommand> all;
    return all;
}

}  // namespace kavra::cli

namespace {

void print_help(std::FILE* out) {
    // A copy is sorted, so the shared list stays in registration order.
    auto all = kavra::cli::subcommands();
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::fprintf(out,
                 "usage: kavra-mod SUBCOMMAND [ARGS...]\n\n"
                 "Command-line access to KAVRA Mod Studio's core operations.\n\nSubcommands:\n");
    for (const auto& s : all) std::fprintf(out, "  %-10s %s\n", s.name.c_str(), s.help.c_str());
    std::fprintf(out,
                 "\nOptions:\n"
                 "  -h, --help  show this help message and exit\n"
                 "  --version   show the program's version number and licence and exit\n"
                 "\nRun 'kavra-mod SUBCOMMAND --help' for a subcommand's own help where it has one.\n");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words = kavra::utf8_arguments(argc, argv);
    if (words.size() < 2) {
        print_help(stderr);
        return 2;
    }
    const std::string& name = words[1];
    if (name == "-h" || name == "--help" || name == "help") {
        print_help(stdout);
        return 0;
    }
    if (name == "--version") {
        std::fputs(kavra::version_text("kavra-mod").c_str(), stdout);
        return 0;
    }
    for (const auto& s : kavra::cli::subcommands()) {
        if (s.name != name) continue;
        try {
            // At least two words are present here, so begin() + 2 is at most end(), and a
            // subcommand without arguments gets an empty list.
            return s.run(std::vector<std::string>(words.begin() + 2, words.end()));
        } catch (const std::exception& e) {
            // Catches what a subcommand lets through, such as the Errors squad throws for a bad
            // TEAM.
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    std::fprintf(stderr, "kavra-mod: unknown subcommand '%s'\n\n", name.c_str());
    print_help(stderr);
    return 2;
}
