// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/quantize.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace kavra;
using image::Rgb;

// Runs median cut on small hand-made pixel lists and checks the palette it returns together with
// one palette index per pixel. Pixels are read back as palette[indices[i]], so the checks hold
// whatever order the boxes take in the palette. The cases go from a list that already fits the
// limit, through forced reduction, to the choice of channel and an empty list.
TEST(MedianCut, KeepsFewColoursExactly) {
    const std::vector<Rgb> pixels{{10, 20, 30}, {200, 0, 0}, {10, 20, 30}, {0, 0, 250}};
    const auto q = image::median_cut(pixels, 15);
    ASSERT_EQ(q.palette.size(), 3u);
    ASSERT_EQ(q.indices.size(), pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) EXPECT_EQ(q.palette[q.indices[i]], pixels[i]);
}

TEST(MedianCut, ReducesToTheLimitAndMapsEachPixelToItsBox) {
    std::vector<Rgb> pixels;
    for (int i = 0; i < 16; ++i) pixels.push_back({static_cast<std::uint8_t>(i * 16), 0, 0});
    for (int limit : {15, 4, 1}) {
        const auto q = image::median_cut(pixels, limit);
        EXPECT_EQ(static_cast<int>(q.palette.size()), limit);
        // Boxes are runs of the sorted reds, so mapping is monotone and every entry is used.
        std::set<int> used(q.indices.begin(), q.indices.end());
        EXPECT_EQ(static_cast<int>(used.size()), limit);
        for (std::size_t i = 1; i < pixels.size(); ++i)
            EXPECT_LE(q.palette[q.indices[i - 1]][0], q.palette[q.indices[i]][0]);
        // At limit 1 the mean is 120 and the furthest pixel, 240, lies 120 away, so a tolerance of
        // 128 covers the coarsest case.
        for (std::size_t i = 0; i < pixels.size(); ++i) EXPECT_NEAR(q.palette[q.indices[i]][0], pixels[i][0], 128);
    }
    const auto one = image::median_cut(pixels, 1);
    EXPECT_EQ(one.palette[0], (Rgb{120, 0, 0}));  // mean of 0, 16, ..., 240
}

TEST(MedianCut, SplitsTheWidestChannelAtTheWeightedMedian) {
    // Many dark greens and one bright blue: two boxes separate them on blue.
    std::vector<Rgb> pixels(10, Rgb{0, 100, 0});
    // Blue now spans 0 to 255 while green spans just 90 to 100, so blue is the widest channel.
    pixels[9] = {0, 90, 255};
    const auto q = image::median_cut(pixels, 2);
    ASSERT_EQ(q.palette.size(), 2u);
    EXPECT_EQ(q.palette[q.indices[0]], (Rgb{0, 100, 0}));
    EXPECT_EQ(q.palette[q.indices[9]], (Rgb{0, 90, 255}));
    EXPECT_TRUE(image::median_cut({}, 15).palette.empty());
}
