// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/repo.hpp"

#include <gtest/gtest.h>

namespace kavra::knowledge {
namespace {

// Checks both directions between a rating and its stored value, then ties them together, so that a
// band edge moved in rating_to_nibble but not in nibble_band fails.
TEST(Quantiser, RatingsStoreInTheirBands) {
    const struct {
        double rating;
        int nibble;
    } cases[] = {{-5, 2}, {0, 2}, {7, 2}, {7.9, 2}, {8, 3}, {21, 3}, {22, 4}, {35, 4}, {36, 5},
                 {49, 5}, {50, 6}, {63, 6}, {64, 7}, {77, 7}, {78, 8}, {91, 8}, {91.99, 8},
                 {92, 9}, {99, 9}, {150, 9}, {-0.5, 2}};
    // Fractions stay below the next edge: 7.9 is still 2 and 8 is 3. Ratings under 0 or over 99
    // clamp to 2 and 9.
    for (const auto& c : cases) EXPECT_EQ(rating_to_nibble(c.rating), c.nibble) << "rating " << c.rating;
}

TEST(Quantiser, BandsCoverEveryStoredValue) {
    const struct {
        int value;
        std::pair<int, int> band;
    } cases[] = {{0, {0, 99}},  {1, {0, 99}},  {2, {0, 7}},   {3, {8, 21}},  {4, {22, 35}}, {5, {36, 49}},
                 {6, {50, 63}}, {7, {64, 77}}, {8, {78, 91}}, {9, {92, 99}}, {10, {0, 99}}, {-1, {0, 99}}};
    // Values outside 2 to 9 give the full band, 0 to 99, not an error.
    for (const auto& c : cases) EXPECT_EQ(nibble_band(c.value), c.band) << "value " << c.value;
}

TEST(Quantiser, EveryRatingOfABandStoresAsItsValue) {
    for (int value = RATING_NIBBLE_MIN; value <= RATING_NIBBLE_MAX; ++value) {
        const auto [low, high] = nibble_band(value);
        for (int rating = low; rating <= high; ++rating) EXPECT_EQ(rating_to_nibble(rating), value) << rating;
    }
}

}  // namespace
}  // namespace kavra::knowledge
