// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/preview.hpp"

#include "knowledge/repo.hpp"

#include <algorithm>
#include <cmath>

namespace kavra::preview {

// Draws a rating as a horizontal bar, coloured by the nibble it converts to, over a paler band
// marking the ratings that nibble_band gives for that nibble. The colour runs from (210, 90, 90)
// at the lowest nibble to (60, 210, 150) at the highest.
Rgba stat_bar_colour(int nibble) {
    const double ramp =
        double(nibble - knowledge::RATING_NIBBLE_MIN) / (knowledge::RATING_NIBBLE_MAX - knowledge::RATING_NIBBLE_MIN);
    return rgb(static_cast<int>(std::floor(210 - 150 * ramp)), static_cast<int>(std::floor(90 + 120 * ramp)),
               static_cast<int>(std::floor(90 + 60 * ramp)));
}

Raster stat_bar(int value, Size size) {
    const double w = size.width, h = size.height;
    Raster image(size.width, size.height, rgb(238, 240, 244));
    fill_rect(image, {0, 0}, {w - 1, h - 1}, rgb(226, 229, 235));
    const int n = knowledge::rating_to_nibble(value);
    const auto [lo, hi] = knowledge::nibble_band(n);
    fill_rect(image, {w * lo / 99, 0}, {w * hi / 99, h - 1}, rgb(206, 216, 234));
    const Rgba bar = stat_bar_colour(n);
    // A rating of 99 spans the full width, and low ratings still show a sliver. The inset leaves
    // the band visible above and below.
    fill_rect(image, {0, 4}, {std::max(2.0, w * value / 99), h - 5}, bar);
    outline_rect(image, {0, 0}, {w - 1, h - 1}, rgb(190, 194, 202));
    return image;
}

}  // namespace kavra::preview
