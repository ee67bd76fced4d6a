// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's stadium loader leaves in work RAM for one base layout: the
// metatile definitions and world maps of both background layers, plus the
// layout's pitch dimensions and map stride.
#include "base/bytes.hpp"

#include <array>
#include <utility>

namespace kavra::resources {

struct StadiumTemplate {
    int base_layout = 0;
    int length_units = 0;
    int width_units = 0;
    int stride = 0;                          // bytes of world map per row of pages
    std::pair<int, int> page_dimensions;     // (stride / 64, 4096 / stride): pages across, pages down
    std::array<Bytes, 2> metatiles;          // per layer: 8192 bytes
    std::array<Bytes, 2> world_maps;         // per layer: 4096 bytes
};

}  // namespace kavra::resources
