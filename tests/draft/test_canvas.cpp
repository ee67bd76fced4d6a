// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/canvas.hpp"

#include "base/error.hpp"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using kavra::draft::canvas_to_world;
using kavra::draft::Point;
using kavra::draft::world_to_canvas;

// Checks world_to_canvas and its inverse canvas_to_world, both with a scale and an origin. Fixed
// points pin the forward formula, a round trip ties the inverse to it, and scales of zero or below
// must be refused.
TEST(Canvas, WorldToCanvasShearsScalesAndMoves) {
    EXPECT_EQ(world_to_canvas(10, 5), (Point{15, 5}));
    // The shear comes first, then scale, then origin: (10 + 5) * 2 + 1 = 31 and 5 * 2 + 2 = 12.
    EXPECT_EQ(world_to_canvas(10, 5, 2.0, {1, 2}), (Point{31, 12}));
    EXPECT_EQ(world_to_canvas(0, 0, 0.2, {36, 36}), (Point{36, 36}));
}

TEST(Canvas, RoundTripGivesThePointBack) {
    const std::vector<std::tuple<double, double, double, Point>> cases = {
        {0, 0, 1.0, {0, 0}},          {1792, 576, 0.2, {36, 36}}, {-40.5, 13.25, 0.37, {-3, 7.5}},
        {2176, 704, 3.0, {100, 0}},   {5, -9, 0.001, {0.5, 0.5}},
    };
    for (const auto& [u, v, scale, origin] : cases) {
        const Point canvas = world_to_canvas(u, v, scale, origin);
        const Point world = canvas_to_world(canvas.first, canvas.second, scale, origin);
        // Scaling there and back rounds, so a small tolerance replaces equality.
        EXPECT_NEAR(world.first, u, 1e-9);
        EXPECT_NEAR(world.second, v, 1e-9);
    }
}

TEST(Canvas, RefusesScalesThatAreNotPositive) {
    for (double scale : {0.0, -1.0, -0.5}) {
        try {
            canvas_to_world(1, 1, scale);
            // Reached only when nothing was thrown; the loop still goes on to the next scale.
            ADD_FAILURE() << "accepted scale " << scale;
        } catch (const kavra::Error& e) {
            EXPECT_STREQ(e.what(), "Canvas scale must be positive");
        }
    }
}
