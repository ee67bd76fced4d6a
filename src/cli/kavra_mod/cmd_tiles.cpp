// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod tiles: list an HD tile dump the way the tile browser orders it.
#include "picture_subcommands.hpp"
#include "subcommand.hpp"
#include "tiles/tiles.hpp"

#include <cstdio>

namespace {

int run_tiles(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0] == "--help" || args[0] == "-h") {
        std::fprintf(args.size() == 1 ? stdout : stderr,
                     "usage: kavra-mod tiles DUMP\n\n"
                     "Lists the readable square tiles of a tile dump folder, grassiest first:\n"
                     "one line per tile with its name and grass share.\n");
        return args.size() == 1 ? 0 : 2;
    }
    const kavra::tiles::Dump dump(args[0]);
    for (const auto& tile : dump.tiles()) std::printf("%s %.2f\n", tile.name.c_str(), tile.grass);
    return 0;
}

}  // namespace

KAVRA_SUBCOMMAND("tiles", kavra::cli::picture_help("tiles"), run_tiles);
