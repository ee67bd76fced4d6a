// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture at native resolution reduced to what the game draws: binary
// transparency, one bank of at most 15 colours and 4-bit planar characters.
#include "base/raster.hpp"
#include "base/report.hpp"
#include "resources/template.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace kavra::artwork {

struct NativeAtlas {
    Bytes characters;                     // 32 bytes each, in atlas order
    std::array<std::uint16_t, 16> bank{};  // BGR555 colours; index 0 stays 0x0000
    std::vector<Diagnostic> warnings;     // at path `image`
};

// `picture` must have sides that are multiples of 8. A pixel is opaque when
// its alpha is at least 128; opaque colours are quantised by median cut to at
// most 15 colours, numbered 1, 2, ... in palette order among the used ones.
NativeAtlas encode_native_atlas(const Raster& picture);

// An 8-bit component as 5 bits, rounded to nearest.
constexpr int to_5_bits(int c) { return (c * 31 + 127) / 255; }

}  // namespace kavra::artwork
