// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/repo.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace kavra::knowledge {
namespace {

// Checks that stock_layout brings a number into 0 to 7 by a modulo that is never negative, so that
// -9 gives 7 (-9 + 16), even at the ends of the 64-bit ranges.
TEST(StockLayout, EveryNumberStandsForOneOfTheEightGrounds) {
    const struct {
        Json number;
        int layout;
    } cases[] = {
        {0, 0}, {7, 7}, {8, 0}, {13, 5}, {31, 7}, {-1, 7}, {-8, 0}, {-9, 7},
        {std::numeric_limits<std::int64_t>::min(), 0},
        {std::numeric_limits<std::int64_t>::max(), 7},
        {std::numeric_limits<std::uint64_t>::max(), 7},  // 2^64 - 1, past the signed range
        {Json(11.0), 3},
    };
    for (const auto& c : cases) EXPECT_EQ(stock_layout(c.number), c.layout) << c.number.dump();
    // A plain integer works too: -13 + 16 = 3.
    EXPECT_EQ(stock_layout(-13LL), 3);
}

}  // namespace
}  // namespace kavra::knowledge
