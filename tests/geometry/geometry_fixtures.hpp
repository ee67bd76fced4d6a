// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small hand-made templates, VRAM and CGRAM images for the geometry suite.
#include "base/json.hpp"
#include "geometry/native_background.hpp"
#include "profile/stadium_profile.hpp"
#include "resources/template.hpp"

#include <cstdint>

namespace kavra::test {

// A template of `base` whose tile words name their own 8-pixel column modulo
// COLUMN_PERIOD (layer 1 adds 512), so a word tells which template column it
// came from up to whole periods. Seven columns keep a shortened ground within
// 256 blocks while no shift the compiler makes (2, 4, 16 or 32 columns, or
// the grass strip's 16 per step) is a whole number of periods.
inline constexpr int COLUMN_PERIOD = 7;

inline resources::StadiumTemplate column_template(int base, int stride) {
    const auto& row = profile::TEMPLATES[static_cast<std::size_t>(base)];
    resources::StadiumTemplate tmpl;
    tmpl.base_layout = base;
    tmpl.length_units = row.length_units;
    tmpl.width_units = row.width_units;
    tmpl.stride = stride;
    tmpl.page_dimensions = {stride / 64, 4096 / stride};
    const int columns = stride / 64 * 8;  // 32-pixel cell columns
    for (int layer = 0; layer < 2; ++layer) {
        Bytes& tiles = tmpl.metatiles[layer];
        tiles.assign(8192, 0);
        for (int block = 0; block < columns; ++block)
            for (int row_in_block = 0; row_in_block < 4; ++row_in_block)
                for (int col = 0; col < 4; ++col) {
                    const int word = (block * 4 + col) % COLUMN_PERIOD + 512 * layer;
                    const int at = block * 32 + row_in_block * 8 + col * 2;
                    tiles[at] = static_cast<std::uint8_t>(word & 0xFF);
                    tiles[at + 1] = static_cast<std::uint8_t>(word >> 8);
                }
        Bytes& map = tmpl.world_maps[layer];
        map.assign(4096, 0);
        for (int cell = 0; cell < 4096; ++cell)
            map[cell] = static_cast<std::uint8_t>(geometry::cell_origin(cell, stride).first / 32);
    }
    return tmpl;
}

// The stock profile of `base` with the pitch shortened to `length`.
inline Json profile_with_length(int base, int length) {
    Json profile = profile::template_profile(base);
    profile["geometry"]["length_units"] = length;
    return profile;
}

inline std::uint16_t word_of(const Bytes& metatiles, const Bytes& world_map, int stride, int x, int y) {
    return geometry::word_at(metatiles, world_map, stride, x, y);
}

}  // namespace kavra::test
