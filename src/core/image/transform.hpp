// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quarter turns, flips, crops and pastes of RGBA rasters.
#include "base/raster.hpp"

namespace kavra::image {

// Turned clockwise by `quarters` quarter turns (any integer, negative turns
// counter-clockwise).
Raster rotate_quarters(const Raster& source, int quarters);
Raster flip_horizontal(const Raster& source);
Raster flip_vertical(const Raster& source);

// The width x height area whose top-left corner is (left, top); parts outside
// the source are transparent.
Raster crop(const Raster& source, int left, int top, int width, int height);

// Copies `picture` into `target` with its top-left corner at (left, top),
// replacing the pixels it covers (alpha included) and clipped to the target.
void paste(Raster& target, const Raster& picture, int left, int top);

}  // namespace kavra::image
