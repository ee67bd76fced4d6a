// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour reduction by median cut, without dithering.
#include <array>
#include <cstdint>
#include <vector>

namespace kavra::image {

using Rgb = std::array<std::uint8_t, 3>;

struct Quantized {
    std::vector<Rgb> palette;            // at most the requested number of colours
    std::vector<std::uint16_t> indices;  // one palette position per input colour, in input order
};

// Median cut over the colours (each occurrence counts): start with one box
// holding every distinct colour; repeatedly split the box whose widest channel
// range is largest (ties: the earlier box) at the weighted median of that
// channel, until there are `max_colours` boxes or no box holds two distinct
// colours. Each box's palette entry is the rounded mean of its pixels, and
// each pixel maps to the entry of its box. Empty input gives an empty palette.
Quantized median_cut(const std::vector<Rgb>& colours, int max_colours);

}  // namespace kavra::image
