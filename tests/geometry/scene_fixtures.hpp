// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-page background (256 x 256 pixels) whose 64 cells each own a block,
// so single tile words can be set freely, plus hand-made VRAM and CGRAM.
#include "geometry/compiled_geometry.hpp"
#include "geometry/native_background.hpp"

#include <cstdint>
#include <functional>

namespace kavra::test {

struct SmallScene {
    geometry::CompiledGeometry geometry;
    Bytes vram = Bytes(65536, 0);
    Bytes cgram = Bytes(512, 0);

    SmallScene() {
        geometry.page_dimensions = {1, 1};
        for (int layer = 0; layer < 2; ++layer) {
            geometry.metatiles[layer].assign(8192, 0);
            geometry.world_maps[layer].assign(4096, 0);
            for (int cell = 0; cell < 64; ++cell) geometry.world_maps[layer][cell] = static_cast<std::uint8_t>(cell);
        }
    }

    // The tile word at background pixel (x, y) of a layer (x, y below 256).
    void set_word(int layer, int x, int y, std::uint16_t word) {
        const int cell = geometry::cell_index(x, y, 64);
        const int at = cell * 32 + geometry::word_offset_in_block(x, y);
        geometry.metatiles[layer][at] = static_cast<std::uint8_t>(word & 0xFF);
        geometry.metatiles[layer][at + 1] = static_cast<std::uint8_t>(word >> 8);
    }

    // Character n with pixel values from value(x, y), written as 4 bit planes.
    void set_character(int n, const std::function<int(int, int)>& value) {
        std::uint8_t* c = vram.data() + 16384 + 32 * n;
        std::fill(c, c + 32, 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const int v = value(x, y);
                for (int plane = 0; plane < 4; ++plane)
                    if (v >> plane & 1) c[2 * y + (plane & 1) + (plane >= 2 ? 16 : 0)] |= 1 << (7 - x);
            }
    }

    void set_colour(int index, std::uint16_t bgr555) {
        cgram[2 * index] = static_cast<std::uint8_t>(bgr555 & 0xFF);
        cgram[2 * index + 1] = static_cast<std::uint8_t>(bgr555 >> 8);
    }
};

inline std::uint16_t word(int character, int bank, bool hflip = false, bool vflip = false) {
    return static_cast<std::uint16_t>(character | bank << 10 | (hflip ? 0x4000 : 0) | (vflip ? 0x8000 : 0));
}

}  // namespace kavra::test
