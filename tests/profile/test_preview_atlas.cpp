// SPDX-License-Identifier: GPL-3.0-or-later
// The preview atlas of uploaded characters, and the character decoder.
#include "artwork_fixture.hpp"

#include <gtest/gtest.h>

using kavra::Json;
using kavra::Rgba;
using kavra::test::ArtworkFolder;

namespace {

TEST(TilePixels, DecodesFourInterleavedBitPlanes) {
    std::array<std::uint8_t, 32> character{};
    character[0] = 0x80;   // row 0, plane 0: pixel 0
    character[1] = 0x80;   // row 0, plane 1: pixel 0
    character[16] = 0x01;  // row 0, plane 2: pixel 7
    character[2] = 0x40;   // row 1, plane 0: pixel 1
    character[31] = 0xFF;  // row 7, plane 3: every pixel
    std::array<std::uint8_t, 64> expected{};
    expected[0] = 3;
    expected[7] = 4;
    expected[9] = 1;
    for (int x = 0; x < 8; ++x) expected[56 + x] = 8;
    EXPECT_EQ(kavra::profile::_tile_pixels(character), expected);
}

// A character whose pixels are all value 5 except the top-left one (0).
std::string character_of_fives() {
    std::string c(32, '\0');
    for (int y = 0; y < 8; ++y) {
        c[2 * y] = '\xFF';       // plane 0
        c[16 + 2 * y] = '\xFF';  // plane 2
    }
    c[0] = '\x7F';
    c[16] = '\x7F';
    return c;
}

std::uint8_t widen(int component) { return static_cast<std::uint8_t>(component * 255 / 31); }

// Metatile definitions holding the given words at the start, zero elsewhere.
std::string metatiles_with(std::initializer_list<std::uint16_t> words) {
    std::string bytes;
    for (std::uint16_t w : words) bytes += kavra::test::word_bytes(w);
    return bytes + std::string(8192 - bytes.size(), '\0');
}

constexpr std::uint16_t word(int character, int bank_field) {
    return static_cast<std::uint16_t>(character | bank_field << 10);
}

TEST(PreviewAtlas, ColoursEachCharacterWithTheFirstStadiumBankThatDrawsIt) {
    ArtworkFolder art(0);  // slot 0 starts at character 512; palette colour i of bank b = i + 32b
    // Layer 1's record comes first, so its words are seen first.
    std::swap(art.manifest["layers"][0], art.manifest["layers"][1]);
    art.write("layers/bg2.meta", metatiles_with({word(512, 4), word(514, 6), word(515, 1)}));
    art.write("layers/bg1.meta", metatiles_with({word(512, 3), word(513, 3), word(514, 4)}));
    art.add_upload(0, 0, 4);
    art.write("tiles/0.bin", character_of_fives() + character_of_fives() + character_of_fives() + character_of_fives());

    const auto compiled = art.compile();
    ASSERT_TRUE(compiled.diagnostics.empty());
    ASSERT_EQ(compiled.preview.width(), 128);
    ASSERT_EQ(compiled.preview.height(), 8);
    // Character 512: bank field 4 (stadium bank 2) from layer 1; 513: field 3
    // (bank 1); 514: field 6 is not a stadium bank, then field 4 (bank 2);
    // 515: only a non-stadium bank, so stadium bank 0.
    const int banks[] = {2, 1, 2, 0};
    for (int k = 0; k < 4; ++k) {
        const int colour = 5 + 32 * banks[k];
        EXPECT_EQ(compiled.preview.pixel(8 * k + 3, 4), (Rgba{widen(colour & 31), widen(colour >> 5), 0, 255})) << k;
        EXPECT_EQ(compiled.preview.pixel(8 * k, 0).a, 0) << k;
    }
    EXPECT_EQ(compiled.preview.pixel(40, 4), Rgba{}) << "beyond the uploads the atlas is transparent";
}

TEST(PreviewAtlas, WithoutPaletteCharactersAreBlackAndRowsFollowTheCount) {
    ArtworkFolder art(3);
    art.manifest.erase("palette");
    art.add_upload(2, 0, 16);
    art.add_upload(3, 5, 1);  // the 17th character starts the second row
    art.write("tiles/1.bin", character_of_fives());
    const auto compiled = art.compile();
    ASSERT_TRUE(compiled.diagnostics.empty());
    ASSERT_EQ(compiled.preview.width(), 128);
    ASSERT_EQ(compiled.preview.height(), 16);
    EXPECT_EQ(compiled.preview.pixel(1, 9), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(compiled.preview.pixel(0, 8).a, 0);
    EXPECT_EQ(compiled.preview.pixel(9, 9), Rgba{});
}

TEST(PreviewAtlas, NoUploadsGiveOneTransparentRow) {
    const auto compiled = ArtworkFolder(5).compile();
    ASSERT_TRUE(compiled.diagnostics.empty());
    EXPECT_EQ(compiled.preview, kavra::Raster(128, 8));
}

}  // namespace
