// SPDX-License-Identifier: GPL-3.0-or-later
#include "../bitmap/bmp_writer.hpp"
#include "image/decode.hpp"
#include "test_support.hpp"
#include "tiles/bmp.hpp"
#include "tiles/tiles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>

using namespace kavra;
namespace fs = std::filesystem;

// Three 8 x 8 tiles with known shares of green go into a folder, and the command must print each
// name with its share, highest first. Name order would give a2, b1, c3, so the expected a2, c3, b1
// can only come from sorting by share.
TEST(TilesCommand, ListsADumpGrassFirst) {
    test::TempDir dir;
    tiles::write_bmp(dir / "00000000000000b1.bmp", Raster(8, 8, {100, 100, 100, 255}));
    tiles::write_bmp(dir / "00000000000000a2.bmp", Raster(8, 8, {0, 200, 0, 255}));
    Raster half(8, 8, {100, 100, 100, 255});
    // Paints the top 4 of 8 rows green: 32 of 64 pixels, which is the 0.50 expected for c3.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y) half.set_pixel(x, y, {0, 200, 0, 255});
    tiles::write_bmp(dir / "00000000000000c3.bmp", half);
    std::string output;
    const int status = test::run_command((test::bin_dir() / "kavra-mod").string() + " tiles " + dir.path().string(), &output);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, "00000000000000a2 1.00\n00000000000000c3 0.50\n00000000000000b1 0.00\n");
    // Leaving out the folder is a usage error with status 2, distinct from the status 1 that a
    // folder which can't be read gives.
    EXPECT_EQ(test::run_command((test::bin_dir() / "kavra-mod").string() + " tiles", &output), 2);
}

namespace {

// The same 8 x 8 green tile (0, 200, 0), opaque, in one 32-bit layout.
std::string green_tile(std::uint32_t header, std::uint32_t compression, std::array<std::uint32_t, 4> masks,
                       bool top_down) {
    kavra::test::BmpLayout layout;
    layout.header = header;
    layout.compression = compression;
    layout.red = masks[0];
    layout.green = masks[1];
    layout.blue = masks[2];
    layout.alpha = masks[3];
    layout.top_down = top_down;
    // Moves an 8-bit channel value up to the lowest set bit of its mask: 200 under 0xFF00 becomes
    // 200 << 8 = 0xC800. A zero mask means the layout lacks that channel. It needs its own case
    // because countr_zero(0) is 32, and shifting a 32-bit value by 32 is undefined.
    const auto shifted = [](std::uint32_t mask, std::uint32_t value) {
        return mask == 0 ? 0u : value << std::countr_zero(mask);
    };
    // Red and blue are 0 in this colour, so only green and alpha add bits. Masks in XRGB order
    // give 0x0000C800, ARGB gives 0xFF00C800 and RGBA gives 0x00C800FF.
    const std::uint32_t word = shifted(masks[1], 200) | shifted(masks[3], 255);
    // All 64 words are equal, so the row order doesn't alter the expected picture.
    return kavra::test::encode_bmp_layout(layout, 8, 8, std::vector(8, std::vector<std::uint32_t>(8, word)), {});
}

std::string kavra_mod() { return (test::bin_dir() / "kavra-mod").string(); }

}  // namespace

TEST(TilesCommand, ListsTheSameTileInEvery32BitLayoutAsGrass) {
    test::TempDir dir;
    // Masks are listed red, green, blue, alpha, the order in which green_tile indexes them. The
    // final 0 here leaves the fourth byte of each pixel at zero.
    constexpr std::array<std::uint32_t, 4> XRGB{0xFF0000, 0xFF00, 0xFF, 0};
    constexpr std::array<std::uint32_t, 4> ARGB{0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    constexpr std::array<std::uint32_t, 4> RGBA{0xFF000000, 0xFF0000, 0xFF00, 0xFF};
    const struct {
        // Serves as the file name without its extension, so it is also the tile name in the
        // listing and in the dump; it must be unique.
        const char* name;
        std::string bytes;
    } layouts[] = {
        {"plain-bottom-up", green_tile(40, 0, XRGB, false)},
        {"plain-top-down", green_tile(40, 0, XRGB, true)},
        {"game-bgra", green_tile(40, 0, ARGB, true)},
        {"bitfields-rgb", green_tile(40, 3, {0xFF, 0xFF00, 0xFF0000, 0}, false)},
        {"alphabitfields", green_tile(40, 6, RGBA, false)},
        {"v2-52", green_tile(52, 3, XRGB, false)},
        {"v3-56", green_tile(56, 3, ARGB, true)},
        {"v4-108", green_tile(108, 3, ARGB, false)},
        {"v5-124", green_tile(124, 3, RGBA, false)},
        {"v5-124-plain", green_tile(124, 0, ARGB, false)},
    };
    std::string expected;
    std::vector<std::string> names;
    for (const auto& l : layouts) names.push_back(l.name);
    // All the tiles tie at 1.00, so the listing is expected to fall back to name order, not the
    // order of the table.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) expected += name + " 1.00\n";
    for (const auto& l : layouts) test::write_file(dir / (std::string(l.name) + ".bmp"), l.bytes);
    std::string output;
    EXPECT_EQ(test::run_command(kavra_mod() + " tiles " + dir.path().string(), &output), 0);
    EXPECT_EQ(output, expected);
    // Every copy reads as the same opaque picture, but the one stored as the
    // game stores its dumps keeps its fourth byte (zero here) as alpha.
    const tiles::Dump dump(dir.path());
    // Both plain-top-down and game-bgra use a 40-byte header, compression 0 and top-down rows, so
    // their fourth byte counts as alpha: 0 for the first, 255 for the second. plain-bottom-up
    // holds the same pixel words as plain-top-down yet must read as opaque.
    for (const tiles::DumpTile& t : dump.tiles())
        EXPECT_EQ(t.picture, Raster(8, 8, {0, 200, 0, std::uint8_t(t.name == "plain-top-down" ? 0 : 255)})) << t.name;
}

// Runs each subcommand and the matching library call on the same dump, writing to separate
// folders, then compares the files byte for byte.
TEST(TilesCommand, WritesTheReplacementsTheTileBrowserWrites) {
    test::TempDir dir;
    const fs::path dump = dir / "dump", by_command = dir / "pack", by_core = dir / "core";
    fs::create_directories(dump);
    Raster tile(8, 8, {0, 200, 0, 255});
    // One red pixel keeps the tile from being a flat colour, so the enlarged files have an edge to
    // agree on.
    tile.set_pixel(3, 3, {250, 10, 10, 255});
    tiles::write_bmp(dump / "00000000000000a1.bmp", tile);
    // At 20 x 20 the drawing matches neither the 8 x 8 tile nor the 32 x 32 result, so replacing
    // has to resize it. Being one flat colour, it has an exact expected result whatever the
    // resampling.
    Raster drawn(20, 20, {10, 20, 230, 255});
    image::write_png(dir / "drawn.png", drawn);
    const tiles::Dump read(dump);

    std::string output;
    const std::string tile_cmd = kavra_mod() + " tiles ";
    // The test never creates the pack folder, so the command has to do so itself.
    EXPECT_EQ(test::run_command(tile_cmd + "enlarge " + dump.string() + " 00000000000000a1 " + by_command.string(), &output), 0)
        << output;
    EXPECT_EQ(output, (by_command / "00000000000000a1.bmp").string() + "\n");
    tiles::enlarge_tile(read, "00000000000000a1", by_core);
    EXPECT_EQ(test::read_file(by_command / "00000000000000a1.bmp"), test::read_file(by_core / "00000000000000a1.bmp"));
    // Without --scale the factor is 4: 8 x 4 = 32.
    EXPECT_EQ(tiles::read_tile(by_command / "00000000000000a1.bmp").width(), 32);

    EXPECT_EQ(test::run_command(tile_cmd + "enlarge " + dump.string() + " 00000000000000a1 " + by_command.string() +
                                    " --scale 2",
                                &output),
              0);
    // The same path held a tile 32 wide before, so 16 (8 x 2) also shows that the existing file
    // was overwritten.
    EXPECT_EQ(tiles::read_tile(by_command / "00000000000000a1.bmp").width(), 16);

    EXPECT_EQ(test::run_command(tile_cmd + "replace " + dump.string() + " 00000000000000a1 " + (dir / "drawn.png").string() +
                                    " " + by_command.string(),
                                &output),
              0)
        << output;
    tiles::replace_tile(read, "00000000000000a1", dir / "drawn.png", by_core);
    EXPECT_EQ(test::read_file(by_command / "00000000000000a1.bmp"), test::read_file(by_core / "00000000000000a1.bmp"));
    // Back to 32 because this run passes no --scale; the factor of 2 from the previous run doesn't
    // carry over.
    EXPECT_EQ(tiles::read_tile(by_command / "00000000000000a1.bmp"), Raster(32, 32, {10, 20, 230, 255}));

    // Failures exit 1 and say why.
    const struct {
        std::string args;
        int status;
        std::string says;
    } failures[] = {
        {(dir / "missing").string(), 1, "kavra-mod tiles: " + (dir / "missing").string() + ": no such folder\n"},
        {(dir / "drawn.png").string(), 1, "kavra-mod tiles: " + (dir / "drawn.png").string() + ": is not a folder\n"},
        {"enlarge " + dump.string() + " 00000000000000ff " + by_command.string(), 1,
         "kavra-mod tiles: " + dump.string() + ": the dump has no tile 00000000000000ff\n"},
        {"replace " + dump.string() + " 00000000000000a1 " + (dir / "none.png").string() + " " + by_command.string(), 1,
         "kavra-mod tiles: " + (dir / "none.png").string() + ": No such file or directory\n"},
        {"enlarge " + dump.string() + " 00000000000000a1 " + by_command.string() + " --scale 0", 2,
         "kavra-mod tiles: --scale takes a whole number from 1 to 64, not 0\n"},
    };
    // The rows that name a missing or wrong path or tile expect 1, while the out-of-range --scale
    // expects 2, like the missing argument in the first test. The whole output is compared, so an
    // extra line would fail too.
    for (const auto& f : failures) {
        SCOPED_TRACE(f.args);
        EXPECT_EQ(test::run_command(tile_cmd + f.args, &output), f.status);
        EXPECT_EQ(output, f.says);
    }
}
