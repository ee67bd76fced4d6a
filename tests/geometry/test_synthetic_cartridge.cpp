// SPDX-License-Identifier: GPL-3.0-or-later
// The compiler and the preview against the synthetic cartridge's grounds.
#include "geometry/artwork_preview.hpp"
#include "geometry/geometry_compiler.hpp"

#include "base/bgr555.hpp"
#include "base/error.hpp"
#include "geometry_fixtures.hpp"
#include "profile/stadium_assets.hpp"
#include "profile/stadium_profile.hpp"
#include "resources/stadium_resources.hpp"
#include "roster_builder.hpp"
#include "scene_fixtures.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kavra::geometry {
using namespace kavra::resources;
namespace {

using profile::TEMPLATES;

// The image is built on the first call and kept in a static, so the tests here share one cartridge
// and the returned reference stays valid for the rest of the run.
const Bytes& cartridge() {
    static const Bytes image = synthetic::build_image();
    return image;
}

// The parameter is the base layout number, which also serves as the index into TEMPLATES.
class EveryLayout : public ::testing::TestWithParam<int> {};

TEST_P(EveryLayout, FullLengthIsTheTemplateAndShorteningMovesTheRightEnd) {
    const int base = GetParam();
    const resources::StadiumTemplate tmpl = read_template(cartridge(), base);
    const CompiledGeometry full = compile_geometry(profile::template_profile(base), tmpl);
    ASSERT_TRUE(full.diagnostics.empty());
    EXPECT_EQ(full.metatiles, tmpl.metatiles);
    EXPECT_EQ(full.world_maps, tmpl.world_maps);

    // A cut of 256 units should shift the right end by exactly 256 pixels, which is the x offset
    // applied to the template in the comparison below.
    const int length = TEMPLATES[base].length_units - 256;
    const CompiledGeometry shorter = compile_geometry(test::profile_with_length(base, length), tmpl);
    ASSERT_TRUE(shorter.diagnostics.empty()) << shorter.diagnostics.front().message();
    const int width = TEMPLATES[base].width_units;
    for (int layer = 0; layer < 2; ++layer) {
        const int origin_y = layer == 0 ? 240 : 224;
        // Samples the slanted band around the right end, one map word per 8-pixel tile. Starting v
        // at -4 keeps y on a tile row: in layer 0 the first y is -4 + 240 - 4 = 232, in layer 1 it
        // is 216. Since x grows with y, the band leans one pixel right for each pixel down; u =
        // length - 384 at y = 232 gives x = length - 216.
        for (int v = -4; v <= width + 4; v += 8)
            for (int u = length - 384; u <= length + 8; u += 8) {
                const int y = v + origin_y - 4, x = u + y - 64;
                ASSERT_EQ(test::word_of(shorter.metatiles[layer], shorter.world_maps[layer], tmpl.stride, x, y),
                          test::word_of(tmpl.metatiles[layer], tmpl.world_maps[layer], tmpl.stride, x + 256, y))
                    << "layer " << layer << " u " << u << " v " << v;
            }
    }
}

TEST_P(EveryLayout, PreviewDrawsTheWholeBackground) {
    const int base = GetParam();
    const Json profile = test::profile_with_length(base, TEMPLATES[base].length_units - 256);
    const Raster whole = preview_artwork_scene(cartridge(), profile);
    const resources::StadiumTemplate tmpl = read_template(cartridge(), base);
    // Template pages are 256 pixels on a side, so the default layer and region arguments must
    // yield every page.
    EXPECT_EQ(whole.width(), tmpl.page_dimensions.first * 256);
    EXPECT_EQ(whole.height(), tmpl.page_dimensions.second * 256);
    // The pitch centre is drawn opaque in the combined view.
    const auto camera = preview_region(RegionChoice::initial_camera, TEMPLATES[base].length_units - 256,
                                       TEMPLATES[base].width_units);
    // Half of a 256 by 224 view is 128 across and 112 down, hence the offsets from the camera's
    // corner.
    EXPECT_EQ(whole.pixel(camera->left + 128, camera->top + 112).a, 255);
}

// Range excludes its end, so this runs layouts 0 to 7.
INSTANTIATE_TEST_SUITE_P(Layouts, EveryLayout, ::testing::Range(0, 8));

// Turns a refusal into text that can be compared. The placeholder makes an unexpected success show
// up as a plain mismatch, while an exception other than Error still escapes to the test framework.
std::string preview_message(const Json& profile, const profile::CompiledAssets* assets = nullptr) {
    try {
        preview_artwork_scene(cartridge(), profile, assets);
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(PreviewArtworkScene, RefusesInvalidProfilesAndFaultyArtwork) {
    Json bad_length = test::profile_with_length(0, 1550);
    EXPECT_EQ(preview_message(bad_length), "Supply valid compiled maps, 64KiB VRAM and 256 native colors");
    Json bad_layout = profile::template_profile(0);
    bad_layout["base_layout"] = 9;
    EXPECT_EQ(preview_message(bad_layout), "Supply the original cartridge and a layout from 0 to 7");

    // One error diagnostic must be enough to stop the rendering, even though the profile beside it
    // is a plain template.
    profile::CompiledAssets faulty;
    faulty.diagnostics.push_back(Diagnostic::error({"palette"}, "x"));
    EXPECT_EQ(preview_message(profile::template_profile(0), &faulty),
              "Correct artwork errors before rendering the scene");
}

// Artwork on base layout 0 whose only tile, at (0, 0) of layer 1, shows
// character 609 (slot 1 starts at character 607) in bank 2.
profile::CompiledAssets artwork_with_upload(bool with_palette) {
    test::SmallScene scene;
    scene.set_word(1, 0, 0, test::word(609, 2));
    profile::CompiledAssets assets;
    assets.geometry = scene.geometry;
    // Only the character bytes of this second scene are used; its maps play no part in the result.
    test::SmallScene drawing;  // draws the uploaded character: values 1-3 by column
    drawing.set_character(0, [](int x, int) { return 1 + x % 3; });
    // Character 0 starts at byte 16384 of the scene's video memory, and an 8 by 8 character at 4
    // bits a pixel takes 32 bytes.
    const Bytes character(drawing.vram.begin() + 16384, drawing.vram.begin() + 16384 + 32);
    // Slot 1, index 2 is character 607 + 2 = 609, the one the map word above names.
    assets.tile_writes.push_back({1, 2, character});
    if (with_palette) {
        // 96 bytes hold 48 two-byte colours, three banks of 16. The first replaces bank 2, so
        // value 1 in that bank reads entry 1 here. Red sits in the low five bits, so setting the
        // low byte is enough.
        Bytes palette(96, 0);
        for (int i = 1; i < 4; ++i) palette[2 * i] = static_cast<std::uint8_t>(10 * i);  // red 10, 20, 30
        assets.palette = palette;
    }
    return assets;
}

TEST(PreviewArtworkScene, UploadsReplaceCharactersAndThePaletteReplacesStadiumBanks) {
    const Json profile = profile::template_profile(0);
    // One pixel row is enough because the drawn values vary by column only.
    const Region tile{0, 0, 8, 1};
    const profile::CompiledAssets painted = artwork_with_upload(true);
    const Raster with_palette = preview_artwork_scene(cartridge(), profile, &painted, 1, tile);
    for (int x = 0; x < 8; ++x) {
        // At x = 4 the value is 1 + 4 % 3 = 2, so red is 20 and scales to 20 * 255 / 31 = 164, the
        // division dropping the remainder.
        const int red = 10 * (1 + x % 3);
        EXPECT_EQ(with_palette.pixel(x, 0), (Rgba{static_cast<std::uint8_t>(red * 255 / 31), 0, 0, 255})) << x;
    }

    // Without a palette the stadium's own colours from the cartridge are used.
    const Bytes cgram = read_preview_resources(cartridge(), 0).cgram;
    const profile::CompiledAssets unpainted = artwork_with_upload(false);
    const Raster cartridge_colours = preview_artwork_scene(cartridge(), profile, &unpainted, 1, tile);
    for (int x = 0; x < 8; ++x) {
        // Bank 2 begins at colour 2 * 16 = 32. At x = 4 the index is 34, stored low byte first in
        // bytes 68 and 69.
        const int index = 32 + 1 + x % 3;
        EXPECT_EQ(cartridge_colours.pixel(x, 0),
                  bgr555_to_rgba(static_cast<std::uint16_t>(cgram[2 * index] | cgram[2 * index + 1] << 8)))
            << x;
    }
}

}  // namespace
}  // namespace kavra::geometry
