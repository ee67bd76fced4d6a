// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod's picture subcommands: each is handed on, with its arguments, to
// the helper program kavra-mod-pictures, found beside kavra-mod in a build
// folder or in its installed place (never on the PATH), with kavra-mod's
// data folder.
#include "picture_subcommands.hpp"
#include "subcommand.hpp"

#include "knowledge/repo.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
namespace fs = std::filesystem;

constexpr const char* HELPER = "kavra-mod-pictures";

std::optional<fs::path> helper_program() {
    const fs::path program = kavra::knowledge::own_program();
    if (program.empty()) return std::nullopt;
    const fs::path folder = program.parent_path();
    for (const fs::path& candidate :
         {folder / HELPER, (folder / KAVRA_PICTURES_FROM_PROGRAM / HELPER).lexically_normal()}) {
        std::error_code error;
        if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

int hand_on(const char* name, const std::vector<std::string>& args) {
    const std::optional<fs::path> helper = helper_program();
    if (!helper) {
        std::fprintf(stderr, "kavra-mod: '%s' needs the program %s, which is not installed with kavra-mod\n", name,
                     HELPER);
        return 1;
    }
    std::vector<std::string> words{"kavra-mod", name};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The helper lives elsewhere than kavra-mod (libexec, not bin), so it would
    // look for the data folder in the wrong place: it uses kavra-mod's.
    if (!std::getenv("KAVRA_DATA_DIR"))
        ::setenv("KAVRA_DATA_DIR", kavra::knowledge::data_dir().c_str(), 1);
    std::fflush(nullptr);
    ::execv(helper->c_str(), argv.data());
    std::fprintf(stderr, "kavra-mod: cannot start %s: %s\n", helper->c_str(), std::strerror(errno));
    return 1;
}

struct RegisterPictureSubcommands {
    RegisterPictureSubcommands() {
        for (const kavra::cli::PictureSubcommand& s : kavra::cli::PICTURE_SUBCOMMANDS) {
            const char* name = s.name;
            kavra::cli::subcommands().push_back(
                {name, s.help, [name](const std::vector<std::string>& args) { return hand_on(name, args); }});
        }
    }
};

const RegisterPictureSubcommands registered;

}  // namespace
