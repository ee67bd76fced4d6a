// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/error.hpp"
#include "damage_support.hpp"
#include "image/decode.hpp"
#include "test_support.hpp"
#include "tiles/bmp.hpp"
#include "tiles/tiles.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kavra;

namespace {

// An 8 x 8 tile with `green` grass pixels (0, 200, 0) in reading order, the rest grey.
Raster tile_with_grass(int green) {
    Raster r(8, 8, {100, 100, 100, 255});
    // `green` may be at most 64, or the pixels would run past the last row. A value of 20 fills
    // two rows and four pixels of the third.
    for (int i = 0; i < green; ++i) r.set_pixel(i % 8, i / 8, {0, 200, 0, 255});
    return r;
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the
// selection.
std::vector<std::string> names(const std::vector<tiles::DumpTile>& list) {
    std::vector<std::string> out;
    for (const auto& t : list) out.push_back(t.name);
    return out;
}

}  // namespace

// The colour cases fix the limit: green must lead both red and blue by at least 25. A lead of 24
// over either one, as in 124 against 100 or 125 against 101, does not count.
TEST(Grassiness, CountsClearlyGreenPixels) {
    struct Case {
        Rgba colour;
        double share;
    } cases[] = {{{0, 200, 0, 255}, 1.0},      {{100, 124, 100, 255}, 0.0}, {{100, 125, 100, 255}, 1.0},
                 {{100, 125, 101, 255}, 0.0},  {{0, 200, 0, 0}, 1.0}};  // alpha is ignored
    for (const auto& c : cases) EXPECT_EQ(tiles::_grassiness(Raster(8, 8, c.colour)), c.share);
    // Shares are counts over 64, which a double holds exactly, so plain equality works.
    EXPECT_EQ(tiles::_grassiness(tile_with_grass(20)), 20 / 64.0);
    // A larger tile is reduced to 8 x 8 first: the left half green stays half.
    Raster big(32, 32, {100, 100, 100, 255});
    // Each reduced pixel covers a 4 x 4 block. The colour edge at x = 16 falls between blocks, so
    // no block mixes the colours and exactly 32 of 64 are green.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) big.set_pixel(x, y, {0, 200, 0, 255});
    EXPECT_EQ(tiles::_grassiness(big), 0.5);
}

// Tiles a and b tie at 40 / 64 and come out by name although b is written first. grass() keeps e
// at 32 / 64 and drops d at 31 / 64, so exactly half is enough.
TEST(Dump, OrdersByGrassThenNameAndSkipsUnreadableOrNonSquareFiles) {
    test::TempDir dir;
    tiles::write_bmp(dir / "b.bmp", tile_with_grass(40));
    tiles::write_bmp(dir / "a.bmp", tile_with_grass(40));
    tiles::write_bmp(dir / "c.bmp", tile_with_grass(64));
    tiles::write_bmp(dir / "d.bmp", tile_with_grass(31));
    tiles::write_bmp(dir / "e.bmp", tile_with_grass(32));
    tiles::write_bmp(dir / "wide.bmp", Raster(16, 8, {0, 200, 0, 255}));
    // The content is a valid square BMP, so only the extension can keep it out.
    tiles::write_bmp(dir / "picture.png", tile_with_grass(64));
    test::write_file(dir / "broken.bmp", "BM");
    const tiles::Dump dump(dir.path());
    EXPECT_EQ(dump.path(), dir.path());
    EXPECT_EQ(names(dump.tiles()), (std::vector<std::string>{"c", "a", "b", "e", "d"}));
    EXPECT_EQ(dump.size(), 5u);
    EXPECT_EQ(names(dump.grass()), (std::vector<std::string>{"c", "a", "b", "e"}));
    EXPECT_EQ(dump.tiles()[0].picture, tile_with_grass(64));
    EXPECT_EQ(dump.tiles()[4].grass, 31 / 64.0);
    // A missing folder gives an empty dump, not an exception.
    EXPECT_EQ(tiles::Dump(dir / "missing").size(), 0u);
}

// A legal edge is a multiple of 8 from 8 to 512. Values in between round down, so 31 gives 24, and
// those outside are clamped, so -5 gives 8 and 600 gives 512.
TEST(LegalEdge, ClampsAndRoundsDown) {
    const std::pair<int, int> cases[] = {{0, 8}, {7, 8}, {9, 8}, {31, 24}, {32, 32}, {512, 512}, {513, 512},
                                         {600, 512}, {-5, 8}};
    for (auto [in, out] : cases) EXPECT_EQ(tiles::legal_edge(in), out) << in;
}

TEST(Put, WritesANearestScaledReplacement) {
    test::TempDir dir;
    Raster picture(2, 1);
    picture.set_pixel(0, 0, {255, 0, 0, 255});
    picture.set_pixel(1, 0, {0, 0, 255, 128});
    // The edge follows from 8 times the scale, made legal, and not from the picture's size: 4
    // gives 32, 100 gives 800 and is clamped to 512, and zero or less gives 8.
    const std::pair<int, int> cases[] = {{0, 8}, {-3, 8}, {1, 8}, {4, 32}, {100, 512}};
    // Neither folder level exists yet, so put has to create both.
    const auto pack = dir / "pack" / "inner";
    for (auto [scale, edge] : cases) {
        const auto path = tiles::put(pack, "00ab", picture, scale);
        EXPECT_EQ(path, pack / "00ab.bmp");
        const auto read = tiles::read_bmp(path);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->width(), edge) << scale;
        ASSERT_EQ(read->height(), edge) << scale;
        // The 2 x 1 picture is stretched to a square. Its single row must reach the bottom, and
        // both corner colours must stay exact, alpha included, because nearest scaling blends
        // nothing.
        EXPECT_EQ(read->pixel(0, edge - 1), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(read->pixel(edge - 1, 0), (Rgba{0, 0, 255, 128}));
    }
    EXPECT_EQ(tiles::put(pack, "def", picture).filename(), "def.bmp");
    EXPECT_EQ(tiles::pack_contents(pack), (std::set<std::string>{"00ab", "def"}));
    // The name becomes a file name inside the pack, so an empty name, a parent reference and
    // either kind of slash are refused.
    for (const char* bad : {"", "..", "a/b", "a\\b"}) EXPECT_THROW(tiles::put(pack, bad, picture), Error) << bad;
}

TEST(Put, AFailedWriteLeavesNothingBehind) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "pack" / "00ab.bmp");  // a folder by the replacement's name
    EXPECT_THROW(tiles::put(dir / "pack", "00ab", Raster(8, 8)), Error);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "pack"))
        left.push_back(entry.path().filename().string());
    // The blocking folder must be the only entry, which shows that no partial or temporary file
    // stays in the pack after the error.
    EXPECT_EQ(left, std::vector<std::string>{"00ab.bmp"});
    EXPECT_TRUE(std::filesystem::is_empty(dir / "pack" / "00ab.bmp"));
}

TEST(Put, ADamagedBmpNeverBecomesAReplacement) {
    test::TempDir dir;
    for (const auto& [what, bytes] : test::damaged_bmps(tiles::encode_bmp(Raster(16, 16, {0, 200, 0, 255})))) {
        // Adds the kind of damage to the message of a failure inside this pass of the loop.
        SCOPED_TRACE(what);
        test::write_file(dir / "picture.bmp", bytes);
        // The picture a replacement is made from is opened first; a cut-off file stops it there.
        EXPECT_THROW(tiles::put(dir / "pack", "00ab", image::decode_file(dir / "picture.bmp")), Error);
        // This also holds when the pack folder was never created, since a missing folder counts as
        // empty.
        EXPECT_TRUE(tiles::pack_contents(dir / "pack").empty());
    }
}

// With the default scale the edge is four times the width, made legal: 8 gives 32, 200 gives 800
// and is clamped to 512, and 5 gives 20, which rounds down to 16.
TEST(Enlarge, ScalesToTheLegalEdgeOfTheWidth) {
    const std::pair<int, int> cases[] = {{8, 32}, {200, 512}, {5, 16}};
    for (auto [size, edge] : cases) {
        const Raster out = tiles::enlarge(Raster(size, size, {1, 2, 3, 255}));
        EXPECT_EQ(out.width(), edge);
        EXPECT_EQ(out.height(), edge);
        EXPECT_EQ(out.pixel(edge / 2, edge / 2), (Rgba{1, 2, 3, 255}));
    }
    // Scale 0 would give an edge of 0, which is raised to the smallest legal edge.
    EXPECT_EQ(tiles::enlarge(Raster(8, 8), 0).width(), 8);
}

// Names are listed without their extension, and the match is case-sensitive, so two.BMP is left
// out. The files hold a single letter, so the listing does not depend on readable pictures.
TEST(PackContents, ListsBmpNamesOnly) {
    test::TempDir dir;
    EXPECT_TRUE(tiles::pack_contents(dir / "missing").empty());
    test::write_file(dir / "one.bmp", "x");
    test::write_file(dir / "two.BMP", "x");
    test::write_file(dir / "three.png", "x");
    std::filesystem::create_directory(dir / "sub");
    EXPECT_EQ(tiles::pack_contents(dir.path()), (std::set<std::string>{"one"}));
}
