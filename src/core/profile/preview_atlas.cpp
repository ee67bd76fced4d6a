// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/preview_atlas.hpp"

#include "base/bgr555.hpp"

#include <algorithm>
#include <array>

namespace kavra::profile {

namespace {

// Draws the uploaded characters one after another into a grid of 16 columns, in the order of the
// writes. The metatiles are scanned first to learn which palette bank each character is shown
// with, then each character is unpacked from its bit planes and coloured through that bank.
// Without a palette a single black bank stands in, so a picture results in either case.
constexpr int ATLAS_COLUMNS = 16;
constexpr int CHARACTER_SIDE = 8;
constexpr int CHARACTER_COUNT = 1024;
constexpr int NO_BANK = -1;

std::uint16_t word_at(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Bank b begins at colour b * 16. The fallback has 16 entries because bank 0 is used for
// characters of unknown bank; a given palette must hold at least one whole bank for the same
// reason.
std::vector<std::uint16_t> atlas_colours(const std::optional<Bytes>& palette) {
    if (!palette) return std::vector<std::uint16_t>(16, 0);
    std::vector<std::uint16_t> colours;
    for (std::size_t at = 0; at + 1 < palette->size(); at += 2) colours.push_back(word_at(*palette, at));
    return colours;
}

// Stadium bank of each character, as the first metatile word naming it says.
std::array<int, CHARACTER_COUNT> character_banks(const std::vector<const Bytes*>& layer_metatiles, int banks) {
    std::array<int, CHARACTER_COUNT> bank;
    bank.fill(NO_BANK);
    for (const Bytes* metatiles : layer_metatiles) {
        for (std::size_t at = 0; at + 1 < metatiles->size(); at += 2) {
            const std::uint16_t word = word_at(*metatiles, at);
            // Bits 10 to 12 hold the palette number, and stadium banks begin at palette 2. The
            // word 0x0C05 names character 5 with palette 3, hence bank 1. Palettes 0 and 1 come
            // out negative and are passed over, leaving the character open for a later word.
            const int stadium_bank = ((word >> 10) & 7) - 2;
            int& known = bank[word & 0x3FF];
            if (known == NO_BANK && stadium_bank >= 0 && stadium_bank < banks) known = stadium_bank;
        }
    }
    return bank;
}

}  // namespace

// Expects at least 32 bytes. Planes 0 and 1 alternate in the first 16, planes 2 and 3 in the rest,
// and the leftmost pixel is the top bit. If row 0 has 0x80 in planes 0 and 2, its first pixel is 1
// + 4 = 5.
std::array<std::uint8_t, 64> _tile_pixels(std::span<const std::uint8_t> character) {
    std::array<std::uint8_t, 64> pixels{};
    for (int y = 0; y < 8; ++y) {
        const std::uint8_t planes[4] = {character[2 * y], character[2 * y + 1], character[16 + 2 * y],
                                        character[16 + 2 * y + 1]};
        for (int x = 0; x < 8; ++x) {
            int value = 0;
            for (int p = 0; p < 4; ++p) value |= ((planes[p] >> (7 - x)) & 1) << p;
            pixels[y * 8 + x] = static_cast<std::uint8_t>(value);
        }
    }
    return pixels;
}

Raster build_preview_atlas(int base_layout, const std::vector<const Bytes*>& layer_metatiles,
                           const std::optional<Bytes>& palette, const std::vector<TileWrite>& writes) {
    const std::vector<std::uint16_t> colours = atlas_colours(palette);
    const std::array<int, CHARACTER_COUNT> banks =
        character_banks(layer_metatiles, static_cast<int>(colours.size() / 16));

    std::size_t count = 0;
    for (const TileWrite& write : writes) count += write.data.size() / CHARACTER_BYTES;
    // Rounds up to whole rows: 17 characters need 2. With no writes this is 0, and the max below
    // keeps the atlas one row high.
    const int rows = static_cast<int>((count + ATLAS_COLUMNS - 1) / ATLAS_COLUMNS);
    Raster atlas(ATLAS_COLUMNS * CHARACTER_SIDE, std::max(CHARACTER_SIDE, rows * CHARACTER_SIDE));

    // Runs on across writes, so uploads follow each other without gaps. Character 17 lands in
    // column 1 of row 1, at pixel (8, 8).
    std::size_t k = 0;
    for (const TileWrite& write : writes) {
        const Slot& slot = SLOTS[base_layout][write.slot];
        const std::size_t run = write.data.size() / CHARACTER_BYTES;
        for (std::size_t i = 0; i < run; ++i, ++k) {
            const int character = slot.first_character() + write.offset_tiles + static_cast<int>(i);
            // The range test guards the table of 1024 entries. Characters that no metatile names
            // with a stadium bank are shown in bank 0.
            const int known = character >= 0 && character < CHARACTER_COUNT ? banks[character] : NO_BANK;
            const int bank = known == NO_BANK ? 0 : known;
            const auto pixels = _tile_pixels(std::span(write.data).subspan(i * CHARACTER_BYTES, CHARACTER_BYTES));
            const int left = static_cast<int>(k % ATLAS_COLUMNS) * CHARACTER_SIDE;
            const int top = static_cast<int>(k / ATLAS_COLUMNS) * CHARACTER_SIDE;
            for (int p = 0; p < 64; ++p) {
                const int value = pixels[p];
                // Value 0 is the transparent index in every bank, so it gets alpha 0 whatever its
                // colour says.
                atlas.set_pixel(left + p % 8, top + p / 8,
                                bgr555_to_rgba(colours[bank * 16 + value], value == 0 ? 0 : 255));
            }
        }
    }
    return atlas;
}

}  // namespace kavra::profile
