// SPDX-License-Identifier: GPL-3.0-or-later
// A name of any length ranks: a match far into a 9 MB name scores worse than
// the same match in a short one, whichever tier finds it (the locator orders
// its list by these scores).
#include "locate/search.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kavra {
namespace {

constexpr std::size_t LONG = 9'000'000;

TEST(LongNames, RankInEveryTierWithoutWrapping) {
    const std::string filler(LONG, 'x');
    const struct {
        const char* tier;
        std::string short_name;
        std::string long_name;
        const char* query;
    } cases[] = {
        {"fuzzy", "axb", "a" + filler + "b", "ab"},
        {"fuzzy, late start", "zzaxb", filler + "a" + filler + "b", "ab"},
        {"infix", "xxab", filler + "ab", "ab"},
        {"word", "x ab", filler + " ab", "ab"},
        {"prefix", "ab", "ab" + filler, "ab"},
    };
    for (const auto& c : cases) {
        const auto near = locate::rank(c.short_name, c.query);
        const auto far = locate::rank(c.long_name, c.query);
        ASSERT_TRUE(near && far) << c.tier;
        EXPECT_EQ(near->tier, far->tier) << c.tier;
        EXPECT_GT(far->score, 0) << c.tier;
        EXPECT_LT(near->score, far->score) << c.tier;
    }
}

}  // namespace
}  // namespace kavra
