// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resizing with the four filters the editor uses.
#include "base/raster.hpp"

namespace kavra::image {

enum class Filter {
    nearest,  // the source pixel under each output pixel's centre
    box,      // the average of the source area each output pixel covers
    bicubic,  // Keys cubic convolution, a = -0.5
    lanczos,  // Lanczos windowed sinc, a = 3
};

// The raster scaled to width x height (both at least 1). Box, bicubic and
// Lanczos are separable convolutions whose support widens with the reduction
// factor when shrinking; they work on premultiplied colour, so fully
// transparent pixels never bleed their colour into their neighbours.
Raster resize(const Raster& source, int width, int height, Filter filter);

// Shrinks by a whole factor in both directions: each output pixel is the plain
// average of the alpha of its factor x factor source pixels and the
// alpha-weighted average of their colours, rounded to nearest.
Raster reduce(const Raster& source, int factor);

}  // namespace kavra::image
