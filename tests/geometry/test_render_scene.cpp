// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/scene.hpp"

#include "base/error.hpp"
#include "scene_fixtures.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kavra::geometry {
using namespace kavra::resources;
namespace {

using kavra::test::message_of;

using test::SmallScene;
using test::word;

// Draws small hand-made backgrounds with render_native_scene and compares single pixels with
// colours worked out by hand. A SmallScene supplies the maps, VRAM and CGRAM; a test sets
// characters, colours and tile words in it, then renders a region of one layer or of both
// combined. The tests cover refused input, decoding, flips and palette banks, the offset between
// the layers, and clipping at the background's edges. preview_region, which chooses regions from
// the pitch size, is checked at the end.
constexpr Rgba TRANSPARENT{0, 0, 0, 0};

// Expected colour of a 15-bit value, with red in the lowest five bits, then green, then blue. The
// division rounds down: 16 * 255 / 31 is 131. Alpha is 255, since only pixel value 0 is
// transparent.
Rgba colour_of(std::uint16_t bgr555) {
    auto c = [](int v) { return static_cast<std::uint8_t>(v * 255 / 31); };
    return {c(bgr555 & 31), c(bgr555 >> 5 & 31), c(bgr555 >> 10 & 31), 255};
}

// Two cases carry a second fault to pin the order of the checks: buffers and diagnostics come
// first, then the layer, then the region. A change of that order would change the message a caller
// sees.
TEST(RenderNativeScene, RefusesBadInputsWithTheirMessages) {
    const std::string SUPPLY = "Supply valid compiled maps, 64KiB VRAM and 256 native colors";
    const std::string LAYER = "Choose background layer 0 or 1";
    const std::string REGION = "Preview region must have positive integer dimensions";
    const std::string INVALID_LAYER = "Invalid compiled native layer";
    struct Case {
        const char* what;
        std::function<void(SmallScene&, LayerChoice&, std::optional<Region>&)> spoil;
        std::string message;
    };
    const Case cases[] = {
        {"geometry with a diagnostic",
         [](SmallScene& s, LayerChoice& l, auto&) {
             s.geometry.diagnostics.push_back(Diagnostic::error({"geometry"}, "x"));
             l = 2;  // checked after the inputs
         },
         SUPPLY},
        {"VRAM one byte short", [](SmallScene& s, auto&, auto&) { s.vram.pop_back(); }, SUPPLY},
        {"CGRAM one byte long", [](SmallScene& s, auto&, auto&) { s.cgram.push_back(0); }, SUPPLY},
        {"layer 2",
         [](SmallScene&, LayerChoice& l, std::optional<Region>& r) {
             l = 2;
             r = Region{0, 0, 0, 0};  // checked after the layer
         },
         LAYER},
        {"layer -1", [](SmallScene&, LayerChoice& l, auto&) { l = -1; }, LAYER},
        {"region width 0", [](SmallScene&, auto&, std::optional<Region>& r) { r = Region{0, 0, 0, 8}; }, REGION},
        {"region height -3", [](SmallScene&, auto&, std::optional<Region>& r) { r = Region{0, 0, 8, -3}; }, REGION},
        {"whole background of a geometry without pages",
         [](SmallScene& s, auto&, auto&) { s.geometry.page_dimensions = {0, 0}; }, REGION},
        {"combined view with layer 0's map missing",
         [](SmallScene& s, auto&, auto&) { s.geometry.world_maps[0].clear(); }, INVALID_LAYER},
        {"layer 1 with short metatiles",
         [](SmallScene& s, LayerChoice& l, auto&) {
             l = 1;
             s.geometry.metatiles[1].resize(100);
         },
         INVALID_LAYER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallScene scene;
        // Left empty unless a case sets them, which asks for the combined view of the whole
        // background. That is why a geometry of 0 by 0 pages fails as a region without size.
        LayerChoice layer;
        std::optional<Region> region;
        c.spoil(scene, layer, region);
        EXPECT_EQ(message_of([&] { render_native_scene(scene.geometry, scene.vram, scene.cgram, layer, region); }),
                  c.message);
    }
}

// Layer 0 has no metatiles here, which the combined view would refuse. With layer 1 chosen, the
// other layer's buffers must not be checked.
TEST(RenderNativeScene, OnlyTheChosenLayerNeedsValidBuffers) {
    SmallScene scene;
    scene.geometry.metatiles[0].clear();
    const Raster r = render_native_scene(scene.geometry, scene.vram, scene.cgram, 1, Region{0, 0, 8, 8});
    EXPECT_EQ(r.width(), 8);
}

TEST(RenderNativeScene, DecodesPlanarPixelsWithTheTileWordsBank) {
    SmallScene scene;
    // Every value 0-15 appears; value 0 is transparent even though colour 0 of
    // the bank is not black.
    scene.set_character(5, [](int x, int y) { return (x + 3 * y) % 16; });
    // Red is 2i, green 31 - i and blue i, so the 16 colours differ and swapped components show up.
    // Value 5 gives red 10, green 26 and blue 5.
    for (int i = 0; i < 16; ++i) scene.set_colour(3 * 16 + i, static_cast<std::uint16_t>(i * 2 | (31 - i) << 5 | i << 10));
    scene.set_word(0, 8, 16, word(5, 3));
    const Raster r = render_native_scene(scene.geometry, scene.vram, scene.cgram, 0, Region{8, 16, 8, 8});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Bank 3 starts at colour 48, so the pixel at (1, 1) has value 1 + 3 = 4 and takes
            // colour 52.
            const int v = (x + 3 * y) % 16;
            const Rgba expected = v == 0 ? TRANSPARENT : colour_of(static_cast<std::uint16_t>(v * 2 | (31 - v) << 5 | v << 10));
            ASSERT_EQ(r.pixel(x, y), expected) << x << "," << y;
        }
}

// The components 31, 16 and 1 become 255, 131 and 8. Rounding to the nearest would give 132 for
// the second.
TEST(RenderNativeScene, ConvertsFiveBitComponentsRoundingDown) {
    SmallScene scene;
    scene.set_character(1, [](int, int) { return 1; });
    scene.set_colour(1, static_cast<std::uint16_t>(31 | 16 << 5 | 1 << 10 | 0x8000));  // bit 15 is no colour
    scene.set_word(1, 0, 0, word(1, 0));
    const Raster r = render_native_scene(scene.geometry, scene.vram, scene.cgram, 1, Region{0, 0, 1, 1});
    EXPECT_EQ(r.pixel(0, 0), (Rgba{255, 131, 8, 255}));
}

TEST(RenderNativeScene, FlipBitsMirrorTheTile) {
    struct Case {
        bool h, v;
    };
    SmallScene scene;
    // Values run from 1 to 15, so no pixel is transparent. The corners hold 1, 8, 12 and 4 from
    // top left to bottom right, so a missing or wrong mirror changes the picture.
    scene.set_character(9, [](int x, int y) { return 1 + (x + 8 * y) % 15; });
    for (int i = 1; i < 16; ++i) scene.set_colour(16 + i, static_cast<std::uint16_t>(i | i << 6));
    // Rendered before the loop, because the flipped variants overwrite the same tile word.
    const Raster plain = [&] {
        scene.set_word(0, 0, 0, word(9, 1));
        return render_native_scene(scene.geometry, scene.vram, scene.cgram, 0, Region{0, 0, 8, 8});
    }();
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << "h=" << c.h << " v=" << c.v);
        scene.set_word(0, 0, 0, word(9, 1, c.h, c.v));
        const Raster flipped = render_native_scene(scene.geometry, scene.vram, scene.cgram, 0, Region{0, 0, 8, 8});
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(flipped.pixel(x, y), plain.pixel(c.h ? 7 - x : x, c.v ? 7 - y : y)) << x << "," << y;
    }
}

// The bank is added to the pixel value as bank * 16: value 4 takes colour 36 in bank 2 and colour
// 68 in bank 4. Bit 0x2000 must leave the picture as it is; word() has no argument for it, so it
// is set by hand.
TEST(RenderNativeScene, SameCharacterInAnotherBankOrWithPriorityBit) {
    SmallScene scene;
    scene.set_character(2, [](int, int) { return 4; });
    scene.set_colour(2 * 16 + 4, 0x001F);
    scene.set_colour(4 * 16 + 4, 0x7C00);
    scene.set_word(0, 0, 0, word(2, 2));
    scene.set_word(0, 8, 0, word(2, 4));
    scene.set_word(0, 16, 0, static_cast<std::uint16_t>(word(2, 2) | 0x2000));
    const Raster r = render_native_scene(scene.geometry, scene.vram, scene.cgram, 0, Region{0, 0, 24, 8});
    EXPECT_EQ(r.pixel(3, 3), colour_of(0x001F));
    EXPECT_EQ(r.pixel(11, 3), colour_of(0x7C00));
    EXPECT_EQ(r.pixel(19, 3), colour_of(0x001F));
}

// Layer 1 red everywhere on its tile at (0, 0); layer 0 green with a
// transparent left column on its tile at (16, 16).
SmallScene two_layer_scene() {
    SmallScene scene;
    scene.set_character(1, [](int, int) { return 1; });
    scene.set_character(2, [](int x, int) { return x == 0 ? 0 : 2; });
    scene.set_colour(2 * 16 + 0, 0x7FFF);  // bank colour 0: never drawn
    scene.set_colour(2 * 16 + 1, 0x001F);
    scene.set_colour(2 * 16 + 2, 0x03E0);
    scene.set_word(1, 0, 0, word(1, 2));
    scene.set_word(0, 16, 16, word(2, 2));
    // Makes layer 0's own corner red. In the combined view this tile lands at (-16, -16) and is
    // cut off, so it shows only when layer 0 is drawn alone.
    scene.set_word(0, 0, 0, word(1, 2));
    return scene;
}

// In the combined view layer 0 is read 16 pixels further right and down than layer 1, so output
// (x, y) shows layer 0 at (x + 16, y + 16).
TEST(RenderNativeScene, CombinedViewDrawsLayerZeroShiftedOverLayerOne) {
    const SmallScene scene = two_layer_scene();
    const Raster combined = render_native_scene(scene.geometry, scene.vram, scene.cgram, std::nullopt, Region{0, 0, 8, 8});
    EXPECT_EQ(combined.pixel(0, 0), colour_of(0x001F));  // layer 1 through layer 0's transparent column
    EXPECT_EQ(combined.pixel(1, 0), colour_of(0x03E0));  // layer 0 from (17, 16) on top
    EXPECT_EQ(combined.pixel(7, 7), colour_of(0x03E0));

    const Raster bg1 = render_native_scene(scene.geometry, scene.vram, scene.cgram, 0, Region{0, 0, 8, 8});
    // Red proves that a single layer is drawn without the shift; with it, this pixel would be the
    // green of (17, 16).
    EXPECT_EQ(bg1.pixel(1, 0), colour_of(0x001F));  // layer 0's own (1, 0)
    const Raster bg2 = render_native_scene(scene.geometry, scene.vram, scene.cgram, 1, Region{16, 16, 8, 8});
    // Layer 1 has word 0 here, and character 0 is blank in VRAM, so nothing is drawn.
    EXPECT_EQ(bg2.pixel(3, 3), TRANSPARENT);
}

TEST(RenderNativeScene, RegionsAreClippedToWholeTilesAndTheBackground) {
    SmallScene scene;
    // The value depends on x alone, so a pixel's colour tells which column of its tile it came
    // from.
    scene.set_character(1, [](int x, int) { return 1 + x; });
    for (int i = 1; i <= 8; ++i) scene.set_colour(16 + i, static_cast<std::uint16_t>(i * 3));
    for (int y = 0; y < 256; y += 8)
        for (int x = 0; x < 256; x += 8) scene.set_word(1, x, y, word(1, 1));
    const auto render = [&](Region region) {
        return render_native_scene(scene.geometry, scene.vram, scene.cgram, 1, region);
    };
    const Rgba column[8] = {colour_of(3), colour_of(6), colour_of(9), colour_of(12),
                            colour_of(15), colour_of(18), colour_of(21), colour_of(24)};

    // Starts inside a tile at x = 3 and ends in the next one. Output x = 5 is background x = 8,
    // the first column of the second tile.
    const Raster unaligned = render({3, 5, 10, 2});
    ASSERT_EQ(unaligned.width(), 10);
    ASSERT_EQ(unaligned.height(), 2);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(unaligned.pixel(x, 1), column[(3 + x) % 8]) << x;

    // The background's corner lies at output (12, 4), so rows 0 to 3 and columns 0 to 11 stay
    // empty.
    const Raster before = render({-12, -4, 16, 8});
    EXPECT_EQ(before.pixel(11, 3), TRANSPARENT);
    EXPECT_EQ(before.pixel(12, 3), TRANSPARENT);
    EXPECT_EQ(before.pixel(12, 4), column[0]);
    EXPECT_EQ(before.pixel(15, 7), column[3]);

    // Output (5, 3) is background (255, 255), the last pixel; one step right or down is outside.
    const Raster after = render({250, 252, 10, 10});
    EXPECT_EQ(after.pixel(5, 3), column[7]);
    EXPECT_EQ(after.pixel(6, 3), TRANSPARENT);
    EXPECT_EQ(after.pixel(5, 4), TRANSPARENT);

    // A region that misses the background still gives an image of the requested size, equal to a
    // fresh one.
    const Raster far = render({-1000, 4000, 3, 3});
    EXPECT_EQ(far, Raster(3, 3));
}

TEST(RenderNativeScene, WholeBackgroundByDefault) {
    SmallScene scene = two_layer_scene();
    // Two pages side by side hold 128 cells. Cells 64 to 127 form the right page and reuse blocks
    // 0 to 63.
    scene.geometry.page_dimensions = {2, 1};
    for (int layer = 0; layer < 2; ++layer)
        for (int cell = 0; cell < 128; ++cell) scene.geometry.world_maps[layer][cell] = static_cast<std::uint8_t>(cell % 64);
    const Raster whole = render_native_scene(scene.geometry, scene.vram, scene.cgram);
    EXPECT_EQ(whole.width(), 512);
    EXPECT_EQ(whole.height(), 256);
    EXPECT_EQ(whole.pixel(1, 0), colour_of(0x03E0));
    // The right page's first cell repeats block 0: layer 0's (256, 0) tile
    // shows at (240, -16) and is cut off, layer 1's at (256, 0).
    EXPECT_EQ(whole.pixel(256, 0), colour_of(0x001F));
    // Layer 0 would be read at (271, 271), below the background, and layer 1 is blank here.
    EXPECT_EQ(whole.pixel(255, 255), TRANSPARENT);
}

// The camera's x is (length + width) / 2 + 32, so 1792 by 576 gives 1216. The left goal stays at
// 64 for both sizes, while the centre and right cases fit length / 2 + 96 and length + 96.
TEST(PreviewRegion, FollowsThePitchSize) {
    struct Case {
        RegionChoice choice;
        int length, width;
        std::optional<Region> region;
    };
    const Case cases[] = {
        {RegionChoice::whole, 1792, 576, std::nullopt},
        {RegionChoice::initial_camera, 1792, 576, Region{1216, 384, 256, 224}},
        {RegionChoice::initial_camera, 1536, 704, Region{1152, 384, 256, 224}},
        {RegionChoice::left_goal, 1792, 576, Region{64, 224, 512, 640}},
        {RegionChoice::left_goal, 2176, 704, Region{64, 224, 512, 640}},
        {RegionChoice::center, 1792, 576, Region{992, 224, 512, 640}},
        {RegionChoice::right_goal, 1536, 704, Region{1632, 224, 512, 640}},
    };
    for (const Case& c : cases) EXPECT_EQ(preview_region(c.choice, c.length, c.width), c.region);
    EXPECT_EQ(region_choice_from_name("left-goal"), RegionChoice::left_goal);
    EXPECT_EQ(region_choice_from_name("camera"), RegionChoice::initial_camera);
    // Names must match exactly; an unknown one gives an empty result.
    EXPECT_EQ(region_choice_from_name("Left goal"), std::nullopt);
}

}  // namespace
}  // namespace kavra::geometry
