// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod tiles: list an HD tile dump the way the tile browser orders it,
// and write a tile's replacement as the browser does.
#include "picture_subcommands.hpp"
#include "subcommand.hpp"
#include "tiles/tiles.hpp"

#include "base/error.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Lists a tile dump, or writes one replacement tile into a tile pack. run_tiles picks the form
// from the first word. Both forms open the folder through open_dump, and kavra::tiles does the
// reading, enlarging and replacing. Results go to standard output, as tile lines or the path
// written, and complaints go to standard error. A wrong command line gives status 2, a dump or
// tile that fails gives 1.
constexpr const char* TILES_USAGE =
    "usage: kavra-mod tiles DUMP\n"
    "       kavra-mod tiles enlarge DUMP TILE TILEPACK [--scale N]\n"
    "       kavra-mod tiles replace DUMP TILE PICTURE TILEPACK\n"
    "\n"
    "tiles DUMP lists the readable square tiles of a tile dump folder, grassiest\n"
    "first: one line per tile with its name and grass share. Each .bmp file it\n"
    "leaves out is named on standard error with the reason.\n"
    "\n"
    "tiles enlarge writes what the tile browser's \"Enlarge 4x into pack\" writes:\n"
    "the dump's tile TILE enlarged by N (4 unless --scale says otherwise) into the\n"
    "tile pack folder TILEPACK.\n"
    "\n"
    "tiles replace writes what its \"Replace with image...\" writes: PICTURE (PNG,\n"
    "BMP, GIF, JPEG or WebP) as the 32 x 32 replacement of TILE in TILEPACK.\n";

int usage(bool asked) {
    std::fputs(TILES_USAGE, asked ? stdout : stderr);
    return asked ? 0 : 2;
}

// The dump, or a message and nothing when its folder cannot be read.
bool open_dump(const std::string& folder, kavra::tiles::Dump& dump) {
    dump = kavra::tiles::Dump(folder);
    // A bad folder shows up as text in folder_problem(), so this must be asked before the dump is
    // used.
    if (dump.folder_problem().empty()) return true;
    std::fprintf(stderr, "kavra-mod tiles: %s\n", dump.folder_problem().c_str());
    return false;
}

int list_dump(const std::string& folder) {
    // The empty path only provides an object for open_dump to assign over.
    kavra::tiles::Dump dump{std::filesystem::path()};
    if (!open_dump(folder, dump)) return 1;
    // Kept off standard output so that a piped list holds tile lines alone.
    for (const auto& skipped : dump.skipped())
        std::fprintf(stderr, "kavra-mod tiles: skipped %s: %s\n", skipped.file.c_str(), skipped.reason.c_str());
    for (const auto& tile : dump.tiles()) std::printf("%s %.2f\n", tile.name.c_str(), tile.grass);
    return 0;
}

int write_replacement(const std::vector<std::string>& args) {
    const bool enlarging = args[0] == "enlarge";
    std::vector<std::string> operands;
    int scale = 4;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // Only enlarge knows --scale. After replace it counts as an operand, so "replace D T P K
        // --scale 2" has six and gets the usage message.
        if (enlarging && args[i] == "--scale" && i + 1 < args.size()) {
            char* end = nullptr;
            const long value = std::strtol(args[++i].c_str(), &end, 10);
            // The first test catches a value with no digits, such as "" or "big"; the second
            // catches leftovers, as in "4x". args[i] is already the value here, because the line
            // above moved i on.
            if (end == args[i].c_str() || *end != '\0' || value < 1 || value > 64) {
                std::fprintf(stderr, "kavra-mod tiles: --scale takes a whole number from 1 to 64, not %s\n",
                             args[i].c_str());
                return 2;
            }
            scale = static_cast<int>(value);
        } else {
            operands.push_back(args[i]);
        }
    }
    // Must come before the operands are indexed: replace reads up to operands[3], enlarge up to
    // operands[2].
    if (operands.size() != (enlarging ? 3u : 4u)) return usage(false);
    kavra::tiles::Dump dump{std::filesystem::path()};
    if (!open_dump(operands[0], dump)) return 1;
    try {
        const std::filesystem::path written =
            enlarging ? kavra::tiles::enlarge_tile(dump, operands[1], operands[2], scale)
                      : kavra::tiles::replace_tile(dump, operands[1], operands[2], operands[3]);
        std::printf("%s\n", written.string().c_str());
        return 0;
    } catch (const kavra::Error& e) {
        std::fprintf(stderr, "kavra-mod tiles: %s\n", e.what());
        return 1;
    }
}

int run_tiles(const std::vector<std::string>& args) {
    if (args.empty()) return usage(false);
    if (args[0] == "--help" || args[0] == "-h") return usage(true);
    // A lone "enlarge" or "replace" falls through and is listed as a dump folder of that name.
    if ((args[0] == "enlarge" || args[0] == "replace") && args.size() > 1) return write_replacement(args);
    if (args.size() != 1) return usage(false);
    return list_dump(args[0]);
}

}  // namespace

KAVRA_SUBCOMMAND("tiles", kavra::cli::picture_help("tiles"), run_tiles);
