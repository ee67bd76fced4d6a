// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/transform.hpp"

#include <gtest/gtest.h>

using namespace kavra;

namespace {

// 3 x 2, each pixel's red is its index 1..6 in reading order.
Raster numbered() {
    Raster r(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) r.set_pixel(x, y, {static_cast<std::uint8_t>(1 + y * 3 + x), 0, 0, 255});
    return r;
}

// Puts the size in front of the pixels, so a result with the right pixels in the wrong shape still
// differs. A transparent pixel becomes 0, which cannot be confused with the reds 1 to 6 of
// numbered().
std::vector<int> rows(const Raster& r) {
    std::vector<int> out{r.width(), r.height()};
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) out.push_back(r.pixel(x, y).a ? r.pixel(x, y).r : 0);
    return out;
}

}  // namespace

TEST(Transform, TurnsAndFlips) {
    // A positive count turns clockwise: the rows 1 2 3 and 4 5 6 become 4 1, 5 2 and 6 3, each old
    // column read from the bottom up.
    struct Case {
        const char* name;
        Raster out;
        std::vector<int> expected;  // width, height, then reds row by row (0 = transparent)
    } cases[] = {
        {"clockwise", image::rotate_quarters(numbered(), 1), {2, 3, 4, 1, 5, 2, 6, 3}},
        {"half", image::rotate_quarters(numbered(), 2), {3, 2, 6, 5, 4, 3, 2, 1}},
        {"counter-clockwise", image::rotate_quarters(numbered(), -1), {2, 3, 3, 6, 2, 5, 1, 4}},
        {"full", image::rotate_quarters(numbered(), 4), {3, 2, 1, 2, 3, 4, 5, 6}},
        {"mirror", image::flip_horizontal(numbered()), {3, 2, 3, 2, 1, 6, 5, 4}},
        {"upside down", image::flip_vertical(numbered()), {3, 2, 4, 5, 6, 1, 2, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.out), c.expected) << c.name;
}

TEST(Transform, CropsAndPastesWithClipping) {
    EXPECT_EQ(rows(image::crop(numbered(), 1, 0, 2, 2)), (std::vector<int>{2, 2, 2, 3, 5, 6}));
    // The area starts one column left of the image and ends one row below it; pixels outside the
    // source come out transparent.
    EXPECT_EQ(rows(image::crop(numbered(), -1, 1, 3, 2)), (std::vector<int>{3, 2, 0, 4, 5, 0, 0, 0}));

    Raster target(4, 3, {9, 0, 0, 255});
    // Of the six pixels, 1 and 2 land inside the target, at (2, 2) and (3, 2).
    image::paste(target, numbered(), 2, 2);
    EXPECT_EQ(rows(target), (std::vector<int>{4, 3, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 2}));
    image::paste(target, Raster(2, 2), -1, -1);  // transparent pixels replace too
    // Entries 0 and 1 hold the size, so entry 2 is pixel (0, 0), the one place the shifted 2 x 2
    // image covers.
    EXPECT_EQ(rows(target)[2], 0);
    EXPECT_EQ(rows(target)[3], 9);
}
