// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/draw.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kavra::preview {
namespace {

// The ink of one character drawn alone.
std::vector<std::uint8_t> ink_of(char ch) {
    Raster picture(GLYPH_WIDTH, GLYPH_HEIGHT, {0, 0, 0, 255});
    text(picture, {0, 0}, std::string(1, ch), {255, 255, 255, 255});
    return picture.bytes();
}

// Each character's ink is the key of a map, so drawing the same bytes as an earlier character
// makes emplace fail and hand back that earlier entry, whose character the failure message then
// names.
TEST(BitmapFont, EveryLetterAndDigitHasInkOfItsOwn) {
    const std::vector<std::uint8_t> blank = ink_of(' ');
    std::map<std::vector<std::uint8_t>, char> seen;
    std::string characters = "0123456789";
    for (char c = 'A'; c <= 'Z'; ++c) characters += c;
    for (char c = 'a'; c <= 'z'; ++c) characters += c;
    for (char c : characters) {
        const auto ink = ink_of(c);
        EXPECT_NE(ink, blank) << c << " draws nothing";
        const auto [at, added] = seen.emplace(ink, c);
        EXPECT_TRUE(added) << c << " draws like " << at->second;
    }
}

TEST(BitmapFont, TextAdvancesOneGlyphAndAGapPerCharacter) {
    EXPECT_EQ(text_width(""), 0);
    // The gap after the last glyph is not counted, hence five advances less one pixel.
    EXPECT_EQ(text_width("yards"), 5 * GLYPH_ADVANCE - 1);
    Raster picture(text_width("ab"), GLYPH_HEIGHT, {0, 0, 0, 255});
    text(picture, {0, 0}, "ab", {255, 255, 255, 255});
    Raster second(GLYPH_WIDTH, GLYPH_HEIGHT, {0, 0, 0, 255});
    // Cuts the second cell out, from column GLYPH_ADVANCE on, so that it can be compared byte for
    // byte with a b drawn alone at the origin.
    for (int y = 0; y < GLYPH_HEIGHT; ++y)
        for (int x = 0; x < GLYPH_WIDTH; ++x) second.set_pixel(x, y, picture.pixel(GLYPH_ADVANCE + x, y));
    EXPECT_EQ(second.bytes(), ink_of('b'));
}

}  // namespace
}  // namespace kavra::preview
