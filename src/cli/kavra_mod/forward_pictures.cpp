// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod's picture subcommands: each is handed on, with its arguments, to
// the helper program kavra-mod-pictures, found beside kavra-mod in a build
// folder or in its installed place (never on the PATH), with kavra-mod's
// data folder.
#include "picture_subcommands.hpp"
#include "subcommand.hpp"

#include "base/platform_process.hpp"
#include "base/platform_utf8.hpp"
#include "knowledge/repo.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

#ifdef _WIN32
constexpr const char* HELPER = "kavra-mod-pictures.exe";
#else
constexpr const char* HELPER = "kavra-mod-pictures";
#endif

std::optional<fs::path> helper_program() {
    const fs::path program = kavra::knowledge::own_program();
    if (program.empty()) return std::nullopt;
    const fs::path folder = program.parent_path();
    for (const fs::path& candidate :
         {folder / HELPER, (folder / KAVRA_PICTURES_FROM_PROGRAM / HELPER).lexically_normal()}) {
        if (kavra::is_program(candidate)) return candidate;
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
    // The helper lives elsewhere than kavra-mod (libexec, not bin), so it would
    // look for the data folder in the wrong place: it uses kavra-mod's.
    if (!std::getenv("KAVRA_DATA_DIR"))
        kavra::set_environment("KAVRA_DATA_DIR", kavra::path_to_utf8(kavra::knowledge::data_dir()));
    int exit_code = 1;
    const std::error_code error = kavra::hand_over(*helper, words, exit_code);
    if (!error) return exit_code;
    std::fprintf(stderr, "kavra-mod: cannot start %s: %s\n", kavra::path_to_utf8(*helper).c_str(),
                 error.message().c_str());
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
