// SPDX-License-Identifier: GPL-3.0-or-later
// Where the members of a JSON text begin.
#include "base/error.hpp"
#include "base/json_positions.hpp"

#include <gtest/gtest.h>

#include <string>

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

// Every well-formed text is read by the same reader, so numbers it cannot
// hold exactly do not move the places of what follows them.
TEST(JsonPositions, NumbersOfEveryKindLeaveThePlacesWhereTheyAre) {
    for (const char* number : {"1", "1e-400", "1e400", "123456789012345678901234567890", "-0", "0.1000000000000000000001"}) {
        SCOPED_TRACE(number);
        const std::string text = std::string("{\"tiny\": ") + number + ",\n  \"teams\": [\n    {\"name\": \"A\"}]}";
        JsonPositions positions;
        parse_json(text, positions);
        EXPECT_EQ(positions.find({"tiny"}), (TextPosition{1, 2}));
        EXPECT_EQ(positions.find({"teams"}), (TextPosition{2, 3}));
        EXPECT_EQ(positions.find({"teams", 0, "name"}), (TextPosition{3, 6}));
    }
}

// Columns count characters (code points), not bytes.
TEST(JsonPositions, ColumnsCountCharacters) {
    const std::string text = "{\"\xC3\xA9t\xC3\xA9\": 1, \"\xF0\x9F\x98\x80\": [\"\xE2\x82\xAC\", 2]}";
    JsonPositions positions;
    parse_json(text, positions);
    EXPECT_EQ(positions.find({"\xC3\xA9t\xC3\xA9"}), (TextPosition{1, 2}));
    EXPECT_EQ(positions.find({"\xF0\x9F\x98\x80"}), (TextPosition{1, 12}));
    EXPECT_EQ(positions.find({"\xF0\x9F\x98\x80", 1}), (TextPosition{1, 23}));
}

// A member nested far down is found; each recorded place holds only its own
// step, so the positions of deep text cost no more than the text.
TEST(JsonPositions, DeepMembersAreFound) {
    std::string text = "{\"a\": ";
    for (int i = 0; i < 990; ++i) text += "{\"n\":\n";
    text += "1";
    for (int i = 0; i < 990; ++i) text += "}";
    text += "}";
    JsonPositions positions;
    parse_json(text, positions);
    JsonPath path{"a"};
    for (int i = 0; i < 990; ++i) path.emplace_back("n");
    EXPECT_EQ(positions.find(path), (TextPosition{990, 2}));
    EXPECT_TRUE(positions.holds_text());
    EXPECT_FALSE(JsonPositions().holds_text());
}

// A syntax error is placed at the start of the bad token, in characters from
// 1 (a line break inside a string no longer gives column 0), and its reason
// quotes at most about sixty characters of the token.
TEST(JsonSyntaxErrors, PlacedAtTheStartOfTheBadToken) {
    const std::string tabs(1'000, '\t');
    const struct {
        std::string text;
        int line, column;
        std::string quoted;  // what the reason quotes, when it quotes
    } cases[] = {
        {"{\"a\": tru}", 1, 7, "'tru}'"},
        {"{\"a\": 1.}", 1, 7, "'1.}'"},
        {"{\"a\": -x}", 1, 7, "'-x'"},
        {"{\"\xC3\xA9\": x}", 1, 7, "'x'"},
        {"{\"\xC3\xA9\": \"x\ny\"}", 1, 7, "'\"x<U+000A>'"},
        {"{\n  \"a\": \"\xE2\x82\xACx\ny\"}", 2, 8, "'\"\xE2\x82\xACx<U+000A>'"},
        {"[1,]", 1, 4, ""},
        {"{\"a\": 1 2}", 1, 9, ""},
        {"{\"a\": \"abc", 1, 7, "'\"abc'"},
        {"{\"a\": 1", 1, 8, ""},  // just past the end
        {"{\"a\":" + tabs + "\x04}", 1, 6 + 1'000, "'<U+0004>'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(literal(std::string_view(c.text)).substr(0, 80));
        try {
            parse_json(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const JsonSyntaxError& e) {
            EXPECT_EQ(e.line, c.line) << e.what();
            EXPECT_EQ(e.column, c.column) << e.what();
            if (!c.quoted.empty()) {
                EXPECT_NE(e.reason.find("last read: " + c.quoted), std::string::npos) << e.reason;
            }
            EXPECT_LT(e.reason.size(), 200u);
        }
    }
}

TEST(JsonSyntaxErrors, ALongTokenIsQuotedBriefly) {
    const std::string xs(300'000, 'x');
    const std::string digits(300'000, '5');
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"{\"a\": \"" + xs + "\n}", "'\"" + std::string(59, 'x') + "\xE2\x80\xA6'"},
        {"[\"" + xs, "'\"" + std::string(59, 'x') + "\xE2\x80\xA6'"},
        {"[1." + digits + "ex]", "'1." + std::string(58, '5') + "\xE2\x80\xA6'"},
    };
    for (const auto& c : cases) {
        try {
            parse_json(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const JsonSyntaxError& e) {
            EXPECT_NE(e.reason.find("; last read: " + c.quoted), std::string::npos) << e.reason.substr(0, 300);
            EXPECT_LT(e.reason.size(), 200u) << e.reason.substr(0, 300);
        }
    }
}

}  // namespace
}  // namespace kavra
