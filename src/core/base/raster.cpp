// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/raster.hpp"

namespace kavra {

// Allocates four bytes per pixel and paints them all one colour; width is widened first so the
// size is not multiplied in int.
Raster::Raster(int width, int height, Rgba fill_colour)
    : width_(width), height_(height), data_(static_cast<std::size_t>(width) * height * 4) {
    fill(fill_colour);
}

void Raster::fill(Rgba c) {
    for (std::size_t i = 0; i < data_.size(); i += 4) {
        data_[i] = c.r;
        data_[i + 1] = c.g;
        data_[i + 2] = c.b;
        data_[i + 3] = c.a;
    }
}

}  // namespace kavra
