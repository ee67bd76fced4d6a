// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's background model shared by the geometry compiler, the scene
// renderer and the artwork writers.
//
// A tile word is 16 bits, little-endian in every buffer: bits 0-9 character,
// 10-12 palette bank, 13 priority (carried, never interpreted), 14 horizontal
// flip, 15 vertical flip. A metatile block is 32 bytes, 4 rows of 4 words
// covering 32x32 pixels. A layer has 256 blocks (8192 bytes) and a world map of
// 4096 block numbers, one per 32x32 cell, grouped into 256x256 pages of 8x8
// cells; pages run left to right, `stride` / 64 to a row.
#include "resources/template.hpp"

#include <cstdint>
#include <utility>

namespace kavra::geometry {

inline constexpr int BLOCK_BYTES = 32;
inline constexpr int METATILE_BYTES = 8192;
inline constexpr int WORLD_MAP_BYTES = 4096;
inline constexpr int MAX_BLOCKS = 256;
inline constexpr int PAGE_PIXELS = 256;
// Background character n starts at VRAM byte CHARACTER_BASE + 32 n.
inline constexpr int CHARACTER_BASE = 16384;
// The stadium's own colours start at CGRAM byte 64 (bank 2).
inline constexpr int STADIUM_PALETTE_OFFSET = 64;

inline constexpr std::uint16_t CHARACTER_MASK = 0x03FF;
inline constexpr std::uint16_t HFLIP_BIT = 0x4000;
inline constexpr std::uint16_t VFLIP_BIT = 0x8000;
inline constexpr int character_of(std::uint16_t word) { return word & CHARACTER_MASK; }
inline constexpr int bank_of(std::uint16_t word) { return (word >> 10) & 7; }

// Index into the world map of the cell holding background pixel (x, y)
// (x, y >= 0).
inline constexpr int cell_index(int x, int y, int stride) {
    return (y >> 8) * stride + ((y >> 5) & 7) * 8 + (x >> 8) * 64 + ((x >> 5) & 7);
}
// Top-left background pixel of cell i.
inline constexpr std::pair<int, int> cell_origin(int i, int stride) {
    return {((i % stride) / 64) * 256 + (i & 7) * 32, (i / stride) * 256 + ((i & 63) >> 3) * 32};
}
// Byte offset of pixel (x, y)'s word inside its 32-byte block.
inline constexpr int word_offset_in_block(int x, int y) { return ((y & 31) >> 3) * 8 + ((x & 31) >> 3) * 2; }

// The tile word drawn at background pixel (x, y); the caller keeps (x, y)
// inside the map (cell index below 4096) and the buffers at their full sizes.
inline std::uint16_t word_at(const Bytes& metatiles, const Bytes& world_map, int stride, int x, int y) {
    const int block = world_map[static_cast<std::size_t>(cell_index(x, y, stride))];
    const std::size_t at = static_cast<std::size_t>(block * BLOCK_BYTES + word_offset_in_block(x, y));
    return static_cast<std::uint16_t>(metatiles[at] | (metatiles[at + 1] << 8));
}

// Pixel value (0-15) of pixel (x, y) of a 32-byte 4-bit planar character.
inline constexpr int planar_pixel(const std::uint8_t* character, int x, int y) {
    const int bit = 7 - x;
    return ((character[2 * y] >> bit) & 1) | (((character[2 * y + 1] >> bit) & 1) << 1) |
           (((character[2 * y + 16] >> bit) & 1) << 2) | (((character[2 * y + 17] >> bit) & 1) << 3);
}

}  // namespace kavra::geometry
