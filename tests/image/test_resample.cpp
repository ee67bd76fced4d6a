// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/error.hpp"
#include "image/resample.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace kavra;
using image::Filter;

namespace {

// Builds one-row images from short lists of greys, resizes them and compares the red channel with
// values worked out by hand. Since each grey is opaque and has equal channels, one channel is
// enough to judge a filter. The later tests build coloured and partly transparent images instead,
// to check that resize and reduce weight colour by alpha and that empty sizes are refused.
Raster row_of_greys(const std::vector<int>& values) {
    Raster r(static_cast<int>(values.size()), 1);
    for (int x = 0; x < r.width(); ++x) {
        const auto v = static_cast<std::uint8_t>(values[x]);
        r.set_pixel(x, 0, {v, v, v, 255});
    }
    return r;
}

std::vector<int> reds(const Raster& r) {
    std::vector<int> out;
    for (int x = 0; x < r.width(); ++x) out.push_back(r.pixel(x, 0).r);
    return out;
}

}  // namespace

TEST(Resize, FiltersGiveTheirKernelsValues) {
    // Values worked out by hand from each filter's formula.
    struct Case {
        Filter filter;
        std::vector<int> in;
        int width;
        // For the first bicubic pixel the weights are 0.867 at offset 0.25 and -0.070 at 1.25,
        // which sum to 0.797. (64 * 0.867 - 192 * 0.070) / 0.797 is about 52.7, hence 53, below
        // both inputs because of the negative weight.
        std::vector<int> out;
    } cases[] = {
        {Filter::nearest, {0, 100, 200, 250}, 2, {100, 250}},
        {Filter::box, {0, 100, 200, 250}, 2, {50, 225}},
        {Filter::box, {0, 90}, 4, {0, 0, 90, 90}},
        // Keys a = -0.5 at offsets 0.25/1.25 and 0.25/0.75, weights normalised.
        {Filter::bicubic, {64, 192}, 4, {53, 91, 165, 203}},
        // Lanczos a = 3 at the same offsets.
        {Filter::lanczos, {64, 192}, 4, {42, 94, 162, 214}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reds(image::resize(row_of_greys(c.in), c.width, 1, c.filter)), c.out)
            << static_cast<int>(c.filter);
}

TEST(Resize, KeepsFlatColourAndTheRequestedSize) {
    const Raster flat(7, 5, {30, 140, 220, 255});
    // Weights that did not sum to one would brighten or darken a flat image, and the comparison
    // covers alpha as well.
    for (Filter f : {Filter::nearest, Filter::box, Filter::bicubic, Filter::lanczos})
        for (auto [w, h] : {std::pair{3, 2}, std::pair{16, 9}, std::pair{1, 1}}) {
            const Raster out = image::resize(flat, w, h, f);
            ASSERT_EQ(out.width(), w);
            ASSERT_EQ(out.height(), h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) ASSERT_EQ(out.pixel(x, y), flat.pixel(0, 0)) << static_cast<int>(f);
        }
}

TEST(Resize, TransparentPixelsDoNotBleedColour) {
    Raster r(2, 1);
    r.set_pixel(0, 0, {255, 0, 0, 255});
    r.set_pixel(1, 0, {0, 0, 255, 0});
    // Alpha is the plain mean, 127.5 rounded up to 128, while the blue pixel has weight 0 and
    // leaves the red undimmed.
    const Raster out = image::resize(r, 1, 1, Filter::box);
    EXPECT_EQ(out.pixel(0, 0), (Rgba{255, 0, 0, 128}));
}

TEST(Resize, RefusesEmptySizes) {
    EXPECT_THROW(image::resize(Raster(2, 2), 0, 2, Filter::box), Error);
    EXPECT_THROW(image::resize(Raster(), 2, 2, Filter::lanczos), Error);
}

TEST(Reduce, AveragesAlphaPlainlyAndColourByAlpha) {
    Raster r(4, 2);
    // Left block: one opaque red pixel among three transparent blue ones.
    r.set_pixel(0, 0, {255, 0, 0, 255});
    r.set_pixel(1, 0, {0, 0, 255, 0});
    r.set_pixel(0, 1, {0, 0, 255, 0});
    r.set_pixel(1, 1, {0, 0, 255, 0});
    // Right block: two opaque colours with different weights.
    r.set_pixel(2, 0, {200, 0, 0, 255});
    r.set_pixel(3, 0, {200, 0, 0, 255});
    r.set_pixel(2, 1, {0, 100, 0, 255});
    r.set_pixel(3, 1, {100, 100, 0, 85});
    const Raster out = image::reduce(r, 2);
    ASSERT_EQ(out.width(), 2);
    ASSERT_EQ(out.height(), 1);
    // The alpha is 255 / 4 = 63.75, rounded to 64.
    EXPECT_EQ(out.pixel(0, 0), (Rgba{255, 0, 0, 64}));
    // alpha (255*3+85)/4 = 212.5 -> 213; red (400*255+100*85)/850 = 130; green (100*255+100*85)/850 = 40.
    EXPECT_EQ(out.pixel(1, 0), (Rgba{130, 40, 0, 213}));
    // Factor 1 makes each block a single pixel, so the image must come back unchanged.
    const Raster opaque(3, 2, {5, 6, 7, 255});
    EXPECT_EQ(image::reduce(opaque, 1), opaque);
}
