// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/draw.hpp"

#include <algorithm>
#include <cmath>

namespace kavra::preview {
namespace {

// Draws shapes by writing pixels straight into a raster, replacing what was there without
// blending. Corners are rounded by px and may come in either order where ordered sorts them, while
// put drops pixels outside the image, so shapes may hang over its edges. polygon relies on line to
// finish its boundary.
int px(double v) { return static_cast<int>(std::lround(v)); }

void put(Raster& image, int x, int y, Rgba colour) {
    if (image.contains(x, y)) image.set_pixel(x, y, colour);
}

// Rounds first and sorts afterwards: 7.6 and 2.4 give {2, 8}.
std::pair<int, int> ordered(double a, double b) {
    const int lo = px(a), hi = px(b);
    return {std::min(lo, hi), std::max(lo, hi)};
}

// Whether the pixel centre (x, y) lies inside the ellipse of box a-b
// (pixels included: the radii reach the outer edges of the corner pixels).
struct EllipseShape {
    double cx, cy, rx, ry;
    bool inside(int x, int y) const {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    }
};

}  // namespace

void fill_rect(Raster& image, Point a, Point b, Rgba colour) {
    const auto [x0, x1] = ordered(a.x, b.x);
    const auto [y0, y1] = ordered(a.y, b.y);
    // The loop limits do the clipping, so set_pixel needs no test for each pixel, and a rectangle
    // wholly outside the image gives an empty loop.
    for (int y = std::max(y0, 0); y <= std::min(y1, image.height() - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, image.width() - 1); ++x) image.set_pixel(x, y, colour);
}

void outline_rect(Raster& image, Point a, Point b, Rgba colour) {
    const auto [x0, x1] = ordered(a.x, b.x);
    const auto [y0, y1] = ordered(a.y, b.y);
    for (int x = x0; x <= x1; ++x) {
        put(image, x, y0, colour);
        put(image, x, y1, colour);
    }
    for (int y = y0; y <= y1; ++y) {
        put(image, x0, y, colour);
        put(image, x1, y, colour);
    }
}

void line(Raster& image, Point a, Point b, Rgba colour) {
    int x0 = px(a.x), y0 = px(a.y);
    const int x1 = px(b.x), y1 = px(b.y);
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // Integer Bresenham with dy kept negative, which lets one loop serve every direction. From (0,
    // 0) to (3, 1) err starts at 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
    int err = dx + dy;
    for (;;) {
        put(image, x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        // Taken once per round so that both tests see the error as it was before the step; when
        // both pass, the step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void ellipse(Raster& image, Point a, Point b, const Rgba* fill, const Rgba* outline) {
    const auto [x0, x1] = ordered(a.x, b.x);
    const auto [y0, y1] = ordered(a.y, b.y);
    // The extra half pixel takes in the corner pixels' full width: corners 2 and 6 give centre 4
    // and radius 2.5. It also keeps the radii above zero when both corners coincide, so inside
    // never divides by zero.
    const EllipseShape shape{(x0 + x1) / 2.0, (y0 + y1) / 2.0, (x1 - x0) / 2.0 + 0.5, (y1 - y0) / 2.0 + 0.5};
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!shape.inside(x, y)) continue;
            // An inside pixel is on the edge when one of its four direct neighbours is outside.
            // Without an outline it gets the fill; without a fill the interior keeps what was
            // drawn before.
            const bool edge = !shape.inside(x - 1, y) || !shape.inside(x + 1, y) || !shape.inside(x, y - 1) ||
                              !shape.inside(x, y + 1);
            if (edge && outline)
                put(image, x, y, *outline);
            else if (fill)
                put(image, x, y, *fill);
        }
}

void polygon(Raster& image, const std::vector<Point>& points, Rgba fill) {
    if (points.empty()) return;
    double top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const std::size_t n = points.size();
    for (int y = std::max(px(top), 0); y <= std::min(px(bottom), image.height() - 1); ++y) {
        std::vector<double> crossings;
        for (std::size_t i = 0; i < n; ++i) {
            const Point& p = points[i];
            const Point& q = points[(i + 1) % n];
            // One end is included and the other is not, so a vertex where the boundary passes
            // through the row counts once and crossings come in pairs. Horizontal edges never
            // match, which keeps the division below from dividing by zero.
            if ((p.y <= y && q.y > y) || (q.y <= y && p.y > y))
                crossings.push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
        }
        std::sort(crossings.begin(), crossings.end());
        // Even-odd filling between sorted pairs, which also handles concave shapes: crossings at
        // 2.3 and 6.8 fill pixels 3 to 6.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(crossings[i])); x <= static_cast<int>(std::floor(crossings[i + 1]));
                 ++x)
                put(image, x, y, fill);
    }
    // The row scan leaves out a flat bottom edge and rounds slanted sides inwards; drawing every
    // edge, including last to first, covers those pixels.
    for (std::size_t i = 0; i < n; ++i) line(image, points[i], points[(i + 1) % n], fill);
}

void paste(Raster& image, const Raster& source, int x, int y) {
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx) put(image, x + sx, y + sy, source.pixel(sx, sy));
}

// Samples at the centre of each target pixel: going from 4 columns to 2, column 0 reads source
// column 1 and column 1 reads column 3.
Raster scale_nearest(const Raster& source, int width, int height) {
    Raster out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.set_pixel(x, y,
                          source.pixel(static_cast<int>((x + 0.5) * source.width() / width),
                                       static_cast<int>((y + 0.5) * source.height() / height)));
    return out;
}

Raster rotate_left(const Raster& source) {
    Raster out(source.height(), source.width());
    // Output row y comes from source column width - 1 - y, so for a source 3 wide the top row is
    // column 2, read downwards.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set_pixel(x, y, source.pixel(source.width() - 1 - y, x));
    return out;
}

}  // namespace kavra::preview
