// SPDX-License-Identifier: GPL-3.0-or-later
// Where the members of a JSON text begin.
#include "base/error.hpp"
#include "base/json_positions.hpp"

#include <gtest/gtest.h>

namespace kavra {
namespace {

TEST(JsonPositions, MembersElementsRepeatsAndMissingPaths) {
    const std::string text =
        "{\"a\": [1,\n"
        "   {\"b\\u00e9\": true}],\n"
        "  \"c\": 1, \"c\": {\"d\": 2}}";
    JsonPositions positions;
    const Json value = parse_json(text, positions);
    EXPECT_EQ(value, parse_json(text));
    const struct {
        JsonPath path;
        TextPosition at;
    } cases[] = {
        {{}, {1, 1}},
        {{"a"}, {1, 2}},
        {{"a", 0}, {1, 8}},
        {{"a", 1}, {2, 4}},
        {{"a", 1, "b\xC3\xA9"}, {2, 5}},  // a name written with an escape
        {{"c"}, {3, 11}},                  // named twice: where its value is
        {{"c", "d"}, {3, 17}},
        {{"a", 5}, {1, 2}},  // not in the text: the nearest member that is
        {{"c", "d", "e", 0}, {3, 17}},
        {{"z"}, {1, 1}},
        {{"a", -1}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(dotted(c.path));
        const TextPosition at = positions.find(c.path);
        EXPECT_EQ(at.line, c.at.line);
        EXPECT_EQ(at.column, c.at.column);
    }
}

TEST(JsonPositions, ASyntaxErrorIsWhereTheWholeTextAnswers) {
    const std::string text = "{\"a\": 1,\n  oops}";
    JsonPositions positions;
    try {
        parse_json(text, positions);
        FAIL() << "parsed";
    } catch (const JsonSyntaxError& e) {
        ASSERT_TRUE(positions.syntax_error);
        EXPECT_EQ(*positions.syntax_error, (TextPosition{e.line, e.column}));
        EXPECT_EQ(positions.find({"a"}), (TextPosition{e.line, e.column}));
        EXPECT_EQ(e.line, 2);
    }
}

}  // namespace
}  // namespace kavra
