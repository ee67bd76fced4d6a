// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 15-bit BGR colour words, as the console's palettes and the cartridge store
// them: bits 0-4 red, 5-9 green, 10-14 blue; bit 15 is ignored.
#include "base/raster.hpp"

#include <cstdint>

namespace kavra {

// The colour of a BGR555 word in 8 bits per component (c * 255 / 31), with
// the given opacity.
inline constexpr Rgba bgr555_to_rgba(std::uint16_t word, std::uint8_t alpha = 255) {
    auto widen = [](int c) { return static_cast<std::uint8_t>(c * 255 / 31); };
    return {widen(word & 31), widen((word >> 5) & 31), widen((word >> 10) & 31), alpha};
}

}  // namespace kavra
