// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod export: write a portable copy of a pack (its "mod.json" and only
// the files its keys name) into a new folder.
#include "picture_subcommands.hpp"
#include "subcommand.hpp"

#include "base/error.hpp"
#include "pack_export/export.hpp"
#include "pack/model.hpp"

#include <cstdio>
#include <filesystem>

namespace {

// Loads a pack, has it exported into the given folder and prints where the copy is. A wrong number
// of words returns 2; a kavra::Error from loading or exporting returns 1 with its message on
// stderr.
constexpr const char* EXPORT_USAGE = "usage: kavra-mod export PACK DEST\n";

int run_export(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        std::printf("%s\nExports PACK with exactly the files it refers to into the new folder DEST.\n",
                    EXPORT_USAGE);
        return 0;
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "%s", EXPORT_USAGE);
        return 2;
    }
    try {
        // Made absolute so that even a bare file name yields the pack's real folder, which the
        // export is given along with the pack.
        const std::filesystem::path pack_path = std::filesystem::absolute(args[0]);
        const kavra::Json pack = kavra::pack::load(pack_path);
        const std::filesystem::path mod = kavra::pack_export::export_pack(pack, pack_path.parent_path(), args[1]);
        // The returned path names something inside the new folder, so its parent is what gets
        // printed.
        std::printf("Portable pack exported: %s\n", mod.parent_path().string().c_str());
        return 0;
    } catch (const kavra::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

}  // namespace

KAVRA_SUBCOMMAND("export", kavra::cli::picture_help("export"), run_export);
