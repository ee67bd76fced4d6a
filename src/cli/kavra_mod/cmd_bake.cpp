// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod bake: writes the knowledge snapshot from the port's source tree.
#include "base/platform_utf8.hpp"
#include "subcommand.hpp"

#include "base/text.hpp"
#include "knowledge/repo.hpp"

#include <cstdio>
#include <optional>

namespace {

// Settles a source root and an output path from the options or their defaults, checks the root,
// has the snapshot written and prints counts from the record that comes back. Wrong words return 2
// before any of this, and an unusable root returns 1.
int run_bake(const std::vector<std::string>& args) {
    std::optional<std::filesystem::path> root;
    std::optional<std::filesystem::path> out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option without a value fails this test and ends in the usage error. Taking the value
        // with ++i keeps the loop from reading it as an option.
        if ((arg == "--root" || arg == "--out") && i + 1 < args.size()) {
            (arg == "--root" ? root : out) = kavra::path_from_utf8(args[++i]);
        } else if (arg == "-h" || arg == "--help") {
            std::printf("usage: kavra-mod bake [--root DIR] [--out FILE]\n");
            return 0;
        } else {
            std::fprintf(stderr, "usage: kavra-mod bake [--root DIR] [--out FILE]\n");
            return 2;
        }
    }
    if (!root) root = kavra::knowledge::_repo_root();
    // A root given by hand is checked just like a found one, and the search may find none.
    if (!root || !kavra::knowledge::is_port_root(*root)) {
        std::printf("not inside the repository\n");
        return 1;
    }
    const std::filesystem::path target = out.value_or(kavra::knowledge::snapshot_path());
    const kavra::Json record = kavra::knowledge::bake(*root, target);
    // The sizes are cast because %d takes an int, and format arguments are not converted to fit.
    std::printf("%s\n", kavra::format("baked %d formations, %d teams, %d stadiums, %d offsets -> %s",
                                      static_cast<int>(record["formations"].size()),
                                      static_cast<int>(record["team_names"].size()),
                                      static_cast<int>(record["stock_stadiums"].size()),
                                      static_cast<int>(record["cartridge"].size()), target.string().c_str())
                            .c_str());
    return 0;
}

}  // namespace

KAVRA_SUBCOMMAND("bake", "[--root DIR] [--out FILE]  write the knowledge snapshot from the port's source tree", run_bake);
