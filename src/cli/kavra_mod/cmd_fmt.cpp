// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod fmt: load a pack as the editor does (comments allowed) and save it
// in canonical form, in place or to another file.
#include "base/platform_utf8.hpp"
#include "subcommand.hpp"

#include "pack/model.hpp"

#include <cstdio>
#include <optional>

namespace {

constexpr const char* FMT_USAGE = "usage: kavra-mod fmt PACK [-o OUT]\n";

int run_fmt(const std::vector<std::string>& args) {
    std::optional<std::string> pack_path;
    std::optional<std::string> out_path;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            std::printf("%s\nLoads PACK (comments allowed) and saves it in canonical member order,\n"
                        "in place or to OUT.\n", FMT_USAGE);
            return 0;
        }
        if ((arg == "-o" || arg == "--output") && i + 1 < args.size() && !out_path) {
            out_path = args[++i];
        } else if (!arg.empty() && arg[0] != '-' && !pack_path) {
            pack_path = arg;
        } else {
            std::fprintf(stderr, "%s", FMT_USAGE);
            return 2;
        }
    }
    if (!pack_path) {
        std::fprintf(stderr, "%s", FMT_USAGE);
        return 2;
    }
    // Reading comes first, so a pack that cannot be read leaves every file untouched.
    const kavra::Json pack = kavra::pack::load(kavra::path_from_utf8(*pack_path));
    kavra::pack::save(pack, kavra::path_from_utf8(out_path.value_or(*pack_path)));
    return 0;
}

}  // namespace

KAVRA_SUBCOMMAND("fmt", "PACK [-o OUT]  load a pack and save it canonically", run_fmt);
