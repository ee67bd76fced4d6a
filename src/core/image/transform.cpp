// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/transform.hpp"

#include "base/error.hpp"

#include <algorithm>
#include <cstring>

namespace kavra::image {

// Rearranges pixels into a new raster without blending or changing their values. Rotation and the
// horizontal flip move single pixels, while the vertical flip and paste copy whole runs of bytes.
// crop is a paste into a fresh raster at a negated offset, so the clipping for both lives in
// paste.
Raster rotate_quarters(const Raster& source, int quarters) {
    // The remainder of a negative number is negative or zero in C++, so 4 is added first: -1
    // becomes 3, three clockwise turns.
    const int turns = ((quarters % 4) + 4) % 4;
    if (turns == 0) return source;
    const int w = source.width(), h = source.height();
    Raster out(turns == 2 ? w : h, turns == 2 ? h : w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = source.pixel(x, y);
            // One clockwise turn sends the top-left pixel to the top-right corner, x = h - 1.
            if (turns == 1) out.set_pixel(h - 1 - y, x, c);
            else if (turns == 2) out.set_pixel(w - 1 - x, h - 1 - y, c);
            else out.set_pixel(y, w - 1 - x, c);
        }
    return out;
}

Raster flip_horizontal(const Raster& source) {
    Raster out(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) out.set_pixel(source.width() - 1 - x, y, source.pixel(x, y));
    return out;
}

Raster flip_vertical(const Raster& source) {
    Raster out(source.width(), source.height());
    const std::size_t row = static_cast<std::size_t>(source.width()) * 4;
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(out.data() + (source.height() - 1 - y) * row, source.data() + y * row, row);
    return out;
}

Raster crop(const Raster& source, int left, int top, int width, int height) {
    if (width < 0 || height < 0) throw Error("A crop cannot have a negative size");
    Raster out(width, height);
    // Cropping at left 2 pastes at -2, so source column 2 lands in column 0.
    paste(out, source, -left, -top);
    return out;
}

void paste(Raster& target, const Raster& picture, int left, int top) {
    const int x0 = std::max(0, left), x1 = std::min(target.width(), left + picture.width());
    // Must come before span is computed, since a negative difference would turn into a huge
    // size_t.
    if (x0 >= x1) return;
    const std::size_t span = static_cast<std::size_t>(x1 - x0) * 4;
    for (int y = std::max(0, top); y < std::min(target.height(), top + picture.height()); ++y)
        std::memcpy(target.data() + (static_cast<std::size_t>(y) * target.width() + x0) * 4,
                    picture.data() + (static_cast<std::size_t>(y - top) * picture.width() + (x0 - left)) * 4, span);
}

}  // namespace kavra::image
