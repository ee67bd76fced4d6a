// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/native_layer.hpp"
#include "base/error.hpp"
#include "geometry/native_background.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace kavra;
using namespace kavra::artwork;

namespace {

// Exercises the functions that compute keys for, recolour and place 8 x 8 characters in a native
// background layer. A layer is a pair of byte arrays: world_map holds one block number per 32 x 32
// cell, and metatiles holds 32 bytes, sixteen little-endian words, per block. The tests build such
// data in memory, call the function under test and, for placements, read the result back by pixel
// position through word(). Refusals arrive as an Error, whose text the placement tests compare in
// full.
constexpr int LAYER_PAGES_X = 11, LAYER_PAGES_Y = 5, LAYER_STRIDE = 64 * LAYER_PAGES_X;

// Every cell shows block 0 whose words all name character 7 in bank 1.
NativeLayer plain_layer() {
    // 8192 bytes hold 256 blocks of 32 bytes, and the zeroed map points all 4096 entries at block
    // 0.
    NativeLayer layer{Bytes(8192, 0), Bytes(4096, 0)};
    for (int i = 0; i < 16; ++i) {
        // Low byte first: 7 and then 1 << 2 make 0x0407, which is bank 1 from bit 10 up and
        // character 7.
        layer.metatiles[2 * i] = 7;
        layer.metatiles[2 * i + 1] = 1 << 2;
    }
    return layer;
}

// The stride is 64 cells for each of the 11 pages, so 704 map entries lie between one row of pages
// and the next.
std::uint16_t word(const NativeLayer& l, int x, int y) { return geometry::word_at(l.metatiles, l.world_map, LAYER_STRIDE, x, y); }

Json at(int layer, int x, int y) { return {{"layer", layer}, {"x", x}, {"y", y}}; }

}  // namespace

TEST(NativeHdKey, MatchesTheGamesKey) {
    const Bytes zero(32, 0);
    EXPECT_EQ(_native_hd_key(zero, zero), 0x9c15a5d02160fa93ULL);
    EXPECT_EQ(hd_key_text(_native_hd_key(zero, zero)), "9c15a5d02160fa93");
    EXPECT_EQ(hd_key_text(0x1a), "000000000000001a");
    // Words are little-endian and the character comes before the bank.
    Bytes low(32, 0), high(32, 0);
    low[0] = 1;
    high[1] = 1;
    // A set drops duplicates, so four entries mean that both a byte's place within its word and
    // the argument it came in change the key.
    const std::set<std::uint64_t> keys{_native_hd_key(zero, zero), _native_hd_key(low, zero),
                                       _native_hd_key(high, zero), _native_hd_key(zero, low)};
    EXPECT_EQ(keys.size(), 4u);
    // One byte short of the 32 must throw, not give a key for partial data.
    EXPECT_THROW(_native_hd_key(Bytes(31, 0), zero), Error);
}

TEST(Recolour, ChangesOnlyTheBankOfTheRunsCharacters) {
    Bytes metatiles(8, 0);
    // The first word is 0xF464: bits 13 to 15 set, bank 5, character 100. The run covers 100 to
    // 102, so 99 and 103 sit just outside its two ends.
    const std::uint16_t words[] = {0xC000 | 0x2000 | (5 << 10) | 100, 99, 102, 103};
    for (int i = 0; i < 4; ++i) {
        metatiles[2 * i] = words[i] & 0xFF;
        metatiles[2 * i + 1] = words[i] >> 8;
    }
    recolour_characters(metatiles, 100, 3, 4);
    // Only bits 10 to 12 may change: 0xF464 becomes 0xF064, and 102 goes from bank 0 to bank 4.
    const std::uint16_t expected[] = {0xC000 | 0x2000 | (4 << 10) | 100, 99, (4 << 10) | 102, 103};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(metatiles[2 * i] | metatiles[2 * i + 1] << 8, expected[i]) << i;
}

// The JSON type counts as well as the value: 8.0 and true are refused where an integer is
// expected. The image's width counts too: x = 2808 is on the grid and inside the 2816 pixels, but
// a width of 16 would end at 2824.
TEST(PlaceNativeImage, RefusesBadPlacements) {
    const NativeLayer layer = plain_layer();
    struct Case {
        Json placement;
        int width;
        const char* message;
    } cases[] = {
        {Json::array(), 8, "Image placement requires a background layer and integer native-pixel coordinates"},
        {at(2, 0, 0), 8, "Image placement requires a background layer and integer native-pixel coordinates"},
        {{{"layer", 0}, {"x", 8.0}, {"y", 0}}, 8, "Image placement requires a background layer and integer native-pixel coordinates"},
        {{{"layer", true}, {"x", 8}, {"y", 0}}, 8, "Image placement requires a background layer and integer native-pixel coordinates"},
        {{{"layer", 0}, {"x", 8}}, 8, "Image placement requires a background layer and integer native-pixel coordinates"},
        {at(0, 4, 0), 8, "Place the image on the 8px grid inside the native background"},
        {at(0, -8, 0), 8, "Place the image on the 8px grid inside the native background"},
        {at(0, LAYER_PAGES_X * 256 - 8, 0), 16, "Place the image on the 8px grid inside the native background"},
        {at(0, 0, LAYER_PAGES_Y * 256), 8, "Place the image on the 8px grid inside the native background"},
    };
    for (const auto& c : cases) {
        try {
            _place_native_image(layer.metatiles, layer.world_map, {LAYER_PAGES_X, LAYER_PAGES_Y}, c.placement, c.width, 8, 600, 1);
            // Reached only when nothing was thrown; without it an accepted placement would pass
            // unnoticed.
            ADD_FAILURE() << c.placement.dump();
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.placement.dump();
        }
    }
}

TEST(PlaceNativeImage, WritesCharactersAcrossPagesAndKeepsOtherCells) {
    const NativeLayer layer = plain_layer();
    // 16 x 16 image at (248, 32): its columns straddle pages 0 and 1.
    const NativeLayer out =
        _place_native_image(layer.metatiles, layer.world_map, {LAYER_PAGES_X, LAYER_PAGES_Y}, at(0, 248, 32), 16, 16, 600, 2);
    // The call passes bank 2 and the words carry bank 4.
    const int bank = 4 << 10;
    // Two characters to a row: 600 and 601 on top, 602 and 603 below. (263, 47) is the last pixel
    // of the lower right character, which starts at (256, 40).
    EXPECT_EQ(word(out, 248, 32), bank | 600);
    EXPECT_EQ(word(out, 256, 32), bank | 601);
    EXPECT_EQ(word(out, 248, 40), bank | 602);
    EXPECT_EQ(word(out, 263, 47), bank | 603);
    // Checks the test's own premise, that the two columns lie on different pages of 64 cells.
    EXPECT_NE(geometry::cell_index(248, 32, LAYER_STRIDE) / 64, geometry::cell_index(256, 32, LAYER_STRIDE) / 64);
    // Neighbours in the same cells and every other cell keep the old block.
    for (auto [x, y] : {std::pair{240, 32}, std::pair{264, 32}, std::pair{248, 48}, std::pair{0, 0}})
        EXPECT_EQ(word(out, x, y), (1 << 10) | 7) << x << "," << y;
    // Old block plus the two edited copies, merged and renumbered from 0.
    EXPECT_EQ(out.world_map[0], 0);
    // Takes in the whole map, including the entries past the 3520 cells of 11 x 5 pages.
    std::set<int> used(out.world_map.begin(), out.world_map.end());
    EXPECT_EQ(used, (std::set<int>{0, 1, 2}));
    // Three blocks take 96 bytes; the slots behind them must be zeroed.
    EXPECT_EQ(Bytes(out.metatiles.begin() + 96, out.metatiles.end()), Bytes(8192 - 96, 0));
}

TEST(PlaceNativeImage, MergesEqualBlocksAndKeepsToTheBudget) {
    // 255 distinct blocks, one per cell of the first 255 cells; the rest show block 0.
    NativeLayer layer{Bytes(8192, 0), Bytes(4096, 0)};
    // Block b differs in the low byte of its first word. Block 0 stays all zero and so equals the
    // unfilled last slot, which must not count against the budget.
    for (int b = 0; b < 255; ++b) {
        layer.metatiles[32 * b] = static_cast<std::uint8_t>(b);
        layer.world_map[b] = static_cast<std::uint8_t>(b);
    }
    const auto [x, y] = geometry::cell_origin(300, LAYER_STRIDE);  // a cell showing block 0
    // One new block fits (256 in all); a second one does not.
    EXPECT_NO_THROW(_place_native_image(layer.metatiles, layer.world_map, {LAYER_PAGES_X, LAYER_PAGES_Y}, at(1, x, y), 8, 8, 600, 0));
    const auto [x2, y2] = geometry::cell_origin(301, LAYER_STRIDE);
    ASSERT_EQ(y2, y);
    try {
        // This width ends the image 8 pixels into cell 301, so both cells need their own changed
        // copy of block 0: 255 + 2 = 257.
        _place_native_image(layer.metatiles, layer.world_map, {LAYER_PAGES_X, LAYER_PAGES_Y}, at(1, x, y), x2 - x + 8, 8, 600, 0);
        ADD_FAILURE() << "two new blocks accepted";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Image placement exceeds the 256 native metatile budget");
    }
}
