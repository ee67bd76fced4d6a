// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edits of one native background layer shared by recompilation and import:
// recolouring the words that show a run of characters, and laying an image's
// characters onto the layer.
#include "base/json.hpp"
#include "resources/template.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace kavra::artwork {

struct NativeLayer {
    Bytes metatiles;  // 8192 bytes
    Bytes world_map;  // 4096 bytes
};

// Sets the bank field (bits 10-12) of every tile word whose character lies in
// first .. first + count - 1 to `bank_field`, keeping all other bits.
void recolour_characters(Bytes& metatiles, int first, int count, int bank_field);

// Lays a width x height native image, whose characters are first, first + 1,
// ... in atlas order, onto a layer at `placement` ({layer, x, y} in background
// pixels), drawn with stadium bank `bank`. Cells under the image get edited
// private copies of their blocks; equal blocks are then merged and unused ones
// dropped. Throws Error with the placement's messages.
NativeLayer _place_native_image(const Bytes& definitions, const Bytes& world, std::pair<int, int> pages,
                                const Json& placement, int width, int height, int first, int bank);

// The native tile key by which the game finds an HD replacement: FNV-1a over
// 16-bit words (4, the character's 16 words, the bank's 16 colours).
std::uint64_t _native_hd_key(std::span<const std::uint8_t> character, std::span<const std::uint8_t> bank_palette);
// The key as 16 lower-case hexadecimal digits.
std::string hd_key_text(std::uint64_t key);

}  // namespace kavra::artwork
