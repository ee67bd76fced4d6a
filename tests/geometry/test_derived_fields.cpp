// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry_compiler.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kavra::geometry {
using namespace kavra::resources;
namespace {

// Checks the numbers handed to the game engine: derived_fields must list its variables in a fixed
// order, and the values must follow from pitch length and width. A last test covers
// world_to_screen, which turns pitch positions into screen positions. The functions are called
// directly, without a profile or template.
TEST(DerivedFields, ThirtyThreeEngineVariablesInTheEnginesOrder) {
    std::vector<int> variables;
    for (const auto& [variable, value] : derived_fields(1792, 576)) variables.push_back(variable);
    const std::vector<int> expected = {0x12A2, 0x12A4, 0x12F2, 0x12D6, 0x12D8, 0x12D0, 0x12C6, 0x12C8, 0x12CA,
                                       0x12CC, 0x12E4, 0x12E6, 0x12E0, 0x12E8, 0x12EA, 0x12E2, 0x12C2, 0x12B4,
                                       0x12B6, 0x12C0, 0x12BE, 0x12C4, 0x12B8, 0x12BA, 0x12BC, 0x12CE, 0x1C80,
                                       0x1C82, 0x1C84, 0x1C86, 0x1C88, 0x1C8C, 0x1C8A};
    EXPECT_EQ(variables, expected);
}

// derived_fields takes sizes that a profile would refuse, which is how the negative values arise.
// The cases of 0x12B6 fit length - 768: 1536 gives 768, and 600 gives -168, stored as 65536 - 168
// = 65368.
TEST(DerivedFields, ValuesFollowLengthAndHalfWidth) {
    struct Case {
        int length, width, variable, value;
    };
    const Case cases[] = {
        {1792, 576, 0x12F2, 896},   {1792, 576, 0x12C8, 96},    {1792, 576, 0x12E0, 600},
        {1792, 576, 0x1C8A, 1864},  {1792, 576, 0x12E8, 65480}, {1536, 704, 0x12E8, 65480},
        {1536, 704, 0x12B6, 768},   {1536, 704, 0x12BE, 800},   {1536, 704, 0x12C4, 928},
        {1536, 704, 0x12BA, 512},   {1536, 704, 0x12BC, 1152},  {1536, 704, 0x12CC, 544},
        {1536, 704, 0x1C80, 296},   {1536, 704, 0x1C86, 408},   {1536, 704, 0x12CE, 672},
        {2176, 704, 0x12B4, 1792},  {2176, 704, 0x12E2, 2304},  {2176, 704, 0x1C8C, 2232},
        // A negative value is stored as its 16-bit form.
        {600, 200, 0x12B6, 65368},  {600, 200, 0x12D0, 65508},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << "x" << c.width << " variable " << std::hex << c.variable);
        // No expected value is negative, so a variable absent from the list shows up as -1 and
        // fails.
        int found = -1;
        for (const auto& [variable, value] : derived_fields(c.length, c.width))
            if (variable == c.variable) found = value;
        EXPECT_EQ(found, c.value);
    }
}

// x is u + v - cx and y is v - cy: 100 + 50 - 120 = 30 and 50 - 40 = 10. The fractions are exact
// in binary, so comparing for equality works.
TEST(WorldToScreen, ShearsAlongThePitch) {
    struct Case {
        double u, v, cx, cy, x, y;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0}, {100, 50, 0, 0, 150, 50}, {100, 50, 120, 40, 30, 10}, {0.5, 0.25, 0, 1, 0.75, -0.75}};
    for (const Case& c : cases) EXPECT_EQ(world_to_screen(c.u, c.v, c.cx, c.cy), std::make_pair(c.x, c.y));
}

}  // namespace
}  // namespace kavra::geometry
