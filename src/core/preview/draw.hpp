// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing primitives on the RGBA raster. Corners are inclusive pixels; real
// coordinates are rounded to the nearest pixel; everything is clipped.
#include "base/raster.hpp"

#include <string_view>
#include <utility>
#include <vector>

namespace kavra::preview {

struct Point {
    double x = 0;
    double y = 0;
};

// Opaque colour from three channels.
constexpr Rgba rgb(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
}

void fill_rect(Raster& image, Point a, Point b, Rgba colour);
void outline_rect(Raster& image, Point a, Point b, Rgba colour);
void line(Raster& image, Point a, Point b, Rgba colour);
// Ellipse inside the box a-b; `outline` drawn over the fill when given.
void ellipse(Raster& image, Point a, Point b, const Rgba* fill, const Rgba* outline);
// Filled polygon, edges included.
void polygon(Raster& image, const std::vector<Point>& points, Rgba fill);
// Copies `source` with its top-left corner at (x, y).
void paste(Raster& image, const Raster& source, int x, int y);
// Nearest-neighbour resize to exactly width x height.
Raster scale_nearest(const Raster& source, int width, int height);
// A quarter turn counter-clockwise: the right edge becomes the top.
Raster rotate_left(const Raster& source);

// The project's bitmap font: 4 x 7 glyphs, one pixel between characters;
// digits, capital and small letters and a little punctuation. Text is
// anchored at its top-left corner.
inline constexpr int GLYPH_WIDTH = 4;
inline constexpr int GLYPH_HEIGHT = 7;
inline constexpr int GLYPH_ADVANCE = GLYPH_WIDTH + 1;
void text(Raster& image, Point at, std::string_view words, Rgba colour);
int text_width(std::string_view words);

}  // namespace kavra::preview
