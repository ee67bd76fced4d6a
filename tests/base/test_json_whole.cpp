// SPDX-License-Identifier: GPL-3.0-or-later
// The one reading of a whole number from JSON, as members, as elements and
// as values on their own.
#include "base/json.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace kavra {
namespace {

constexpr std::int64_t HIGHEST = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t LOWEST = std::numeric_limits<std::int64_t>::min();

struct WholeCase {
    const char* written;                 // the JSON text of the value
    std::optional<std::int64_t> whole;   // what it reads as, from its container
    std::optional<std::int64_t> alone;   // what the value reads as, taken out of its container
};

const WholeCase CASES[] = {
    {"0", 0, 0},
    {"7", 7, 7},
    {"-41", -41, -41},
    {"-0", 0, 0},
    {"9223372036854775807", HIGHEST, HIGHEST},
    {"-9223372036854775808", LOWEST, LOWEST},
    // Unsigned 64-bit values above the signed range are held at its end.
    {"9223372036854775808", HIGHEST, HIGHEST},
    {"18446744073709551615", HIGHEST, HIGHEST},
    // Beyond 64 bits: whole by their kept text, held at the nearer end.
    {"18446744073709551616", HIGHEST, std::nullopt},
    {"123456789012345678901234567890", HIGHEST, std::nullopt},
    {"-9223372036854775809", LOWEST, std::nullopt},
    {"-99999999999999999999999", LOWEST, std::nullopt},
    // An exponent or a fraction is never whole, however large or exact.
    {"1e400", std::nullopt, std::nullopt},
    {"-1E+999", std::nullopt, std::nullopt},
    {"1e2", std::nullopt, std::nullopt},
    {"12.0", std::nullopt, std::nullopt},
    {"0.5", std::nullopt, std::nullopt},
    {"9007199254740993.0", std::nullopt, std::nullopt},
    {"123456789012345678901234567890.0", std::nullopt, std::nullopt},
    // Not numbers at all.
    {"\"12\"", std::nullopt, std::nullopt},
    {"true", std::nullopt, std::nullopt},
    {"false", std::nullopt, std::nullopt},
    {"null", std::nullopt, std::nullopt},
    {"[1]", std::nullopt, std::nullopt},
    {"{\"a\": 1}", std::nullopt, std::nullopt},
};

TEST(JsonWhole, EveryReadingAgreesOnEachValue) {
    for (const WholeCase& c : CASES) {
        SCOPED_TRACE(c.written);
        const Json object = parse_json(std::string("{\"n\": ") + c.written + "}");
        const Json array = parse_json(std::string("[0, ") + c.written + "]");
        EXPECT_EQ(whole_member(object, "n"), c.whole);
        EXPECT_EQ(whole_element(array, 1), c.whole);
        EXPECT_EQ(whole_value(object["n"]), c.alone);
    }
}

TEST(JsonWhole, AMessageNamesAValueBeyond64BitsAsWritten) {
    const Json team = parse_json(R"({"team_id": 18446744073709551616, "kit": 18446744073709551615})");
    EXPECT_EQ(plain_member(team, "team_id"), "18446744073709551616");
    EXPECT_EQ(plain_member(team, "kit"), "18446744073709551615");
}

TEST(JsonWhole, MissingMembersAndElementsAndOtherContainersAreNothing) {
    const Json object = parse_json(R"({"n": 3})");
    const Json array = parse_json("[3]");
    EXPECT_EQ(whole_member(object, "m"), std::nullopt);
    EXPECT_EQ(whole_member(array, "n"), std::nullopt);
    EXPECT_EQ(whole_element(array, 1), std::nullopt);
    EXPECT_EQ(whole_element(object, 0), std::nullopt);
    EXPECT_EQ(whole_element(array, 0), 3);
}

TEST(JsonWhole, AnEditedNumberNoLongerReadsByItsOldText) {
    Json object = parse_json(R"({"n": 123456789012345678901234567890})");
    object["n"] = 2.5;  // the text no longer stands for the value
    EXPECT_EQ(whole_member(object, "n"), std::nullopt);
    object["n"] = 12;
    EXPECT_EQ(whole_member(object, "n"), 12);
}

}  // namespace
}  // namespace kavra
