// SPDX-License-Identifier: GPL-3.0-or-later
// A stored rating as the editor takes it up: whole, clamped to 0-99.
#include "pack/model.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kavra::pack {
namespace {

// The table fixes how the text is reduced: a fraction is cut, not rounded, so "72.9" gives 72, and
// then the range is applied, so 140 gives 99 and -1 gives 0. A quoted number reads like a bare
// one, with spaces around it allowed, so " 64.5 " gives 64. Text that is not wholly a decimal
// number gives 0.
TEST(StoredRating, EveryStoredFormReadsAsAWholeRatingFrom0To99) {
    const struct {
        const char* stored;  // the member's JSON text; nullptr: no member
        int rating;
    } cases[] = {
        {nullptr, 50},
        {"0", 0},
        {"72", 72},
        {"99", 99},
        {"100", 99},
        {"140", 99},
        {"-1", 0},
        {"-0", 0},
        {"72.9", 72},
        {"-0.5", 0},
        {"18446744073709551615", 99},
        {"123456789012345678901234567890", 99},
        {"1e400", 99},
        {"-1e400", 0},
        {"1e-400", 0},
        {"\"72\"", 72},
        {"\" 64.5 \"", 64},
        {"\"+12\"", 12},
        {"\".5e2\"", 50},
        {"\"1e400\"", 99},
        {"\"1e-400\"", 0},
        {"\"-7\"", 0},
        {"\"\"", 0},
        {"\"12a\"", 0},
        {"\"0x20\"", 0},
        {"\"inf\"", 0},
        {"\"nan\"", 0},
        {"\"1e\"", 0},
        {"\".\"", 0},
        {"true", 1},
        {"false", 0},
        {"null", 0},
        {"[]", 0},
        {"[70]", 0},
        {"{}", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        // A missing member is tested with an object that holds another one, and gives 50, whereas
        // a stored null gives 0.
        const Json player =
            parse_json(c.stored ? std::string(R"({"speed": )") + c.stored + "}" : std::string(R"({"pace": 3})"));
        EXPECT_EQ(stored_rating(player, "speed"), c.rating);
    }
}

}  // namespace
}  // namespace kavra::pack
