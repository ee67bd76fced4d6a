// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/resample.hpp"

#include "base/error.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kavra::image {

namespace {

// Scales rasters, either by picking single pixels, by convolving with a filter kernel, or by
// averaging whole blocks. For the kernel filters, resize turns the source into premultiplied
// doubles, convolves along x and then along y, and converts back to bytes at the very end, so
// rounding happens once. taps_for works out the weights for one axis, and convolve applies them to
// every line across it. An axis whose size does not change is skipped. reduce stands apart and
// uses integer sums only.
struct Kernel {
    double support;
    double (*weight)(double);
};

// Half open, so a sample lying exactly on the border of two neighbouring boxes counts in one of
// them, not both.
double box_weight(double x) { return (x >= -0.5 && x < 0.5) ? 1.0 : 0.0; }

// Gives 1 at 0 and 0 at 1 and 2, and goes negative between 1 and 2 (-0.0625 at 1.5), so results
// can overshoot the source values.
double bicubic_weight(double x) {
    constexpr double a = -0.5;
    x = std::fabs(x);
    if (x < 1.0) return ((a + 2.0) * x - (a + 3.0)) * x * x + 1.0;
    if (x < 2.0) return (((x - 5.0) * x + 8.0) * x - 4.0) * a;
    return 0.0;
}

double sinc(double x) {
    // The limit at 0; the formula below would divide zero by zero.
    if (x == 0.0) return 1.0;
    x *= std::numbers::pi;
    return std::sin(x) / x;
}

double lanczos_weight(double x) {
    if (x <= -3.0 || x >= 3.0) return 0.0;
    return sinc(x) * sinc(x / 3.0);
}

Kernel kernel_of(Filter filter) {
    switch (filter) {
        case Filter::box: return {0.5, box_weight};
        case Filter::bicubic: return {2.0, bicubic_weight};
        case Filter::lanczos: return {3.0, lanczos_weight};
        // resize handles nearest before it asks for a kernel, so the throw guards against a change
        // in that order.
        case Filter::nearest: break;
    }
    throw Error("Nearest-neighbour sampling has no convolution kernel");
}

// For each output position: the first source index and the normalised weights.
struct Taps {
    std::vector<int> first;
    std::vector<std::vector<double>> weights;
};

// Shrinking 4 pixels to 2 with the box filter gives scale 2 and support 1. Output 0 has its centre
// at 1.0, so it takes source pixels 0 and 1, each with weight 0.5 after normalising.
Taps taps_for(int in_size, int out_size, const Kernel& kernel) {
    const double scale = static_cast<double>(in_size) / out_size;
    // When shrinking, the kernel widens to cover all the source pixels that fall into one output
    // pixel; when enlarging it keeps its own width.
    const double stretch = std::max(scale, 1.0);
    const double support = kernel.support * stretch;
    Taps taps;
    taps.first.resize(out_size);
    taps.weights.resize(out_size);
    for (int i = 0; i < out_size; ++i) {
        const double centre = (i + 0.5) * scale;
        // The window is clipped to the source, so positions near an edge have fewer taps, and
        // `first` is never negative.
        const int lo = std::max(0, static_cast<int>(std::floor(centre - support + 0.5)));
        const int hi = std::min(in_size, static_cast<int>(std::floor(centre + support + 0.5)));
        std::vector<double> w;
        double total = 0.0;
        for (int x = lo; x < hi; ++x) {
            // Source pixel x has its centre at x + 0.5, hence the half added to the distance.
            const double v = kernel.weight((x - centre + 0.5) / stretch);
            w.push_back(v);
            total += v;
        }
        // Dividing by the total makes the weights sum to 1, so a flat area keeps its value even
        // where the window was clipped at an edge.
        if (total != 0.0)
            for (double& v : w) v /= total;
        taps.first[i] = lo;
        taps.weights[i] = std::move(w);
    }
    return taps;
}

// Premultiplied planes: 4 doubles per pixel (r*a, g*a, b*a, a), all in 0..255.
using Plane = std::vector<double>;

Plane premultiply(const Raster& r) {
    Plane p(static_cast<std::size_t>(r.width()) * r.height() * 4);
    const std::uint8_t* s = r.data();
    for (std::size_t i = 0; i < p.size(); i += 4) {
        const double a = s[i + 3];
        p[i] = s[i] * a / 255.0;
        p[i + 1] = s[i + 1] * a / 255.0;
        p[i + 2] = s[i + 2] * a / 255.0;
        p[i + 3] = a;
    }
    return p;
}

// Rounds, then clamps, because the negative weights of bicubic and Lanczos can push a value below
// 0 or above 255.
std::uint8_t to_byte(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

Raster unpremultiply(const Plane& p, int width, int height) {
    Raster out(width, height);
    std::uint8_t* d = out.data();
    for (std::size_t i = 0; i < p.size(); i += 4) {
        const double a = std::clamp(p[i + 3], 0.0, 255.0);
        const std::uint8_t alpha = to_byte(a);
        d[i + 3] = alpha;
        // An alpha that rounds to 0 leaves no colour worth recovering. Past this line a is at
        // least 0.5, so the division is well defined: a stored 50 with alpha 100 gives 127.5,
        // written as 128.
        if (alpha == 0) continue;
        for (int c = 0; c < 3; ++c) d[i + c] = to_byte(p[i + c] * 255.0 / a);
    }
    return out;
}

// Convolves along x (horizontal) or y, producing a plane of the new size.
Plane convolve(const Plane& in, int width, int height, const Taps& taps, bool horizontal) {
    // The taps hold one item per output position, so their count is the new size of the axis being
    // convolved.
    const int out_w = horizontal ? static_cast<int>(taps.first.size()) : width;
    const int out_h = horizontal ? height : static_cast<int>(taps.first.size());
    Plane out(static_cast<std::size_t>(out_w) * out_h * 4, 0.0);
    for (int y = 0; y < out_h; ++y)
        for (int x = 0; x < out_w; ++x) {
            const int i = horizontal ? x : y;
            const auto& w = taps.weights[i];
            double acc[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < w.size(); ++k) {
                const int sx = horizontal ? taps.first[i] + static_cast<int>(k) : x;
                const int sy = horizontal ? y : taps.first[i] + static_cast<int>(k);
                // Input rows are `width` pixels long while output rows below are out_w long; the
                // two differ in the horizontal pass.
                const double* s = &in[(static_cast<std::size_t>(sy) * width + sx) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += s[c] * w[k];
            }
            double* d = &out[(static_cast<std::size_t>(y) * out_w + x) * 4];
            for (int c = 0; c < 4; ++c) d[c] = acc[c];
        }
    return out;
}

Raster resize_nearest(const Raster& source, int width, int height) {
    Raster out(width, height);
    const double sx = static_cast<double>(source.width()) / width;
    const double sy = static_cast<double>(source.height()) / height;
    for (int y = 0; y < height; ++y) {
        // Takes the pixel under the output pixel's centre: from 4 rows to 2, rows 1 and 3. The min
        // keeps the index on the last row at most.
        const int from_y = std::min(source.height() - 1, static_cast<int>((y + 0.5) * sy));
        for (int x = 0; x < width; ++x) {
            const int from_x = std::min(source.width() - 1, static_cast<int>((x + 0.5) * sx));
            out.set_pixel(x, y, source.pixel(from_x, from_y));
        }
    }
    return out;
}

}  // namespace

Raster resize(const Raster& source, int width, int height, Filter filter) {
    if (width < 1 || height < 1) throw Error("A resized picture needs at least one pixel each way");
    if (source.empty()) throw Error("An empty picture cannot be resized");
    // An unchanged size returns a plain copy whatever the filter, with no trip through
    // premultiplied values.
    if (width == source.width() && height == source.height()) return source;
    if (filter == Filter::nearest) return resize_nearest(source, width, height);
    const Kernel kernel = kernel_of(filter);
    Plane plane = premultiply(source);
    int w = source.width();
    if (width != w) {
        plane = convolve(plane, w, source.height(), taps_for(w, width, kernel), true);
        // The plane now has the new width, which the vertical pass needs as its row length.
        w = width;
    }
    if (height != source.height())
        plane = convolve(plane, w, source.height(), taps_for(source.height(), height, kernel), false);
    return unpremultiply(plane, width, height);
}

Raster reduce(const Raster& source, int factor) {
    if (factor < 1) throw Error("A reduction factor must be at least 1");
    // Whole division drops the remainder: a width of 10 with factor 4 gives 2, and the last two
    // source columns are not read.
    const int width = source.width() / factor;
    const int height = source.height() / factor;
    Raster out(width, height);
    const int n = factor * factor;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            long alpha = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const Rgba p = source.pixel(x * factor + dx, y * factor + dy);
                    alpha += p.a;
                    r += static_cast<long>(p.r) * p.a;
                    g += static_cast<long>(p.g) * p.a;
                    b += static_cast<long>(p.b) * p.a;
                }
            Rgba c;
            // With factor 2, alphas 255, 255, 0 and 0 give (510 + 2) / 4 = 128.
            c.a = static_cast<std::uint8_t>((alpha + n / 2) / n);
            // The colour is divided by the summed alpha, so transparent pixels do not darken it;
            // the test avoids dividing by zero.
            if (alpha > 0) {
                c.r = static_cast<std::uint8_t>((r + alpha / 2) / alpha);
                c.g = static_cast<std::uint8_t>((g + alpha / 2) / alpha);
                c.b = static_cast<std::uint8_t>((b + alpha / 2) / alpha);
            }
            out.set_pixel(x, y, c);
        }
    return out;
}

}  // namespace kavra::image
