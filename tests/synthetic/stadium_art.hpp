// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The synthetic stock grounds in the game's native formats: 4-bit planar
// characters, tile words, metatile blocks, world maps and BGR555 palettes,
// built from the painted scene (stadium_scene.hpp).
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace kavra::synthetic {

using Character = std::array<std::uint8_t, 32>;

struct StadiumArt {
    int base_layout = 0;
    int pages_x = 0;
    int pages_y = 0;
    std::array<std::vector<std::uint8_t>, 2> metatiles;   // per layer, 8192 bytes
    std::array<std::vector<std::uint8_t>, 2> world_maps;  // per layer, 4096 bytes
    // The layout's own characters (stands, roof, boards) by character number,
    // ascending: first the upload slots of the layout, then from 656 on.
    std::vector<std::pair<int, Character>> scenery;
    std::vector<std::uint8_t> stadium_palette;  // banks 2-3 (64 bytes) or 2-4 (96 bytes)
    std::vector<std::uint8_t> board_palette;    // bank 6, 32 bytes
};

struct StadiumArtSet {
    std::vector<Character> pitch_characters;  // character n is element n - 1
    std::vector<std::uint8_t> pitch_palette;  // bank 0, 32 bytes
    std::vector<std::uint8_t> roof_palette;   // bank 5, 32 bytes
    std::array<StadiumArt, 8> layouts;
};

// Built once per process.
const StadiumArtSet& stadium_art();

// The character numbers of the upload slots of a base layout, slot by slot
// (a character shared by two slots is listed once, with the first).
std::vector<int> slot_characters(int base_layout);

// 64 colour indices (row-major) as a 4-bit planar character.
Character planar_character(const std::array<std::uint8_t, 64>& pixels);

}  // namespace kavra::synthetic
