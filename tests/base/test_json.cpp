// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/error.hpp"
#include "base/json.hpp"
#include "base/text.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kavra;

// Follows JSON text from raw bytes to values and back: comments are stripped, text is parsed,
// values are tested, written or turned into words, and files and UTF-8 are read strictly or with
// repair. Most tests are tables of inputs and expected results run through one loop, with the
// input named in the failure message. Where a syntax error is expected, the parser is called
// inside a try block with an explicit failure after it, because a call that returned normally
// would otherwise check nothing. The tests share no state, so they can run in any order.
TEST(StripComments, RemovesCommentsOutsideStringsOnly) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"{\"a\": 1} // note\n", "{\"a\": 1} \n"},
        {"{/* x */\"a\": 1}", "{\"a\": 1}"},
        {"{\"url\": \"http://x/*y*/\"}", "{\"url\": \"http://x/*y*/\"}"},
        {"{\"q\": \"say \\\"//hi\\\"\"} // c", "{\"q\": \"say \\\"//hi\\\"\"} "},
        {"[1/**/2]", "[12]"},
        {"[1] /* never closed\n]", "[1] "},
        {"'//' x", "'"},
        {"// only", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(strip_comments(c.in), c.out) << c.in;
}

TEST(ParseJson, DuplicateKeysKeepFirstPlaceAndLastValue) {
    const Json v = parse_json(R"({"a": 1, "b": 2, "a": 3})");
    // Stops the test on a wrong size, because begin().key() needs a member to look at.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v.begin().key(), "a");
    EXPECT_EQ(v["a"], 3);
    EXPECT_EQ(dump_json_line(v), R"({"a": 3, "b": 2})");
}

TEST(ParseJson, SyntaxErrorsCarryLineAndColumn) {
    try {
        parse_json("{\n  \"a\": 1,\n  oops\n}");
        FAIL() << "no error";
    } catch (const JsonSyntaxError& e) {
        EXPECT_EQ(e.line, 3);
        EXPECT_GT(e.column, 0);
        EXPECT_FALSE(e.reason.empty());
        // The message names the line too, so a handler that prints only what() still shows the
        // place.
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos);
    }
}

// The reader's message quotes the token it read last, which can be as long as
// the file: such errors were read with a regular expression that recursed once
// per character and overflowed the stack (found by fuzzing).
TEST(ParseJson, SyntaxErrorsAfterAVeryLongTokenCarryTheirPlace) {
    const std::string long_text(300'000, 'x');
    // In the second text six characters come before the run of x, so the bad word begins at column
    // 7. The first text's string is broken by a raw newline 300,000 characters on, yet the error
    // belongs at the opening quote.
    const struct {
        std::string text;
        int line, column;
        std::string reason_start;
    } cases[] = {
        // at the string's opening quote
        {"{\n\"a\": \"" + long_text + "\n}", 2, 6, "syntax error while parsing value - invalid string: control"},
        {"{\"a\": " + long_text + "}", 1, 7, "syntax error while parsing value - invalid literal"},
    };
    for (const auto& c : cases) {
        try {
            parse_json(c.text);
            // Unlike FAIL, this does not leave the function, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const JsonSyntaxError& e) {
            EXPECT_EQ(e.line, c.line);
            EXPECT_EQ(e.column, c.column);
            EXPECT_TRUE(e.reason.starts_with(c.reason_start)) << e.reason.substr(0, 200);
            // The first case's bad token ends in a raw newline, which must not reach the reason as
            // it is.
            EXPECT_EQ(e.reason.find('\n'), std::string::npos);
        }
    }
}

TEST(ParseJson, NulOutsideAStringIsASyntaxErrorAtItsPlace) {
    using namespace std::string_literals;
    // The s suffix keeps each text's full length; built from a plain literal, the string would end
    // at its first NUL and the fault would vanish. In the first case {"a": 1} fills columns 1 to
    // 8, so the NUL stands at column 9.
    const struct {
        std::string text;
        int line, column;
    } cases[] = {
        {"{\"a\": 1}\0 this is not json"s, 1, 9},
        {"{\"a\": 1}\0"s, 1, 9},
        {"\0{}"s, 1, 1},
        {"{\n  \"a\":\0 1}"s, 2, 7},
        {"[1,\n 2\0]"s, 2, 3},
        {"[1,,2]\0"s, 1, 4},                 // an earlier fault is reported first
        {"{\"a\": \"x\0y\"}"s, 1, 7},        // inside a string it must be escaped: the string is at fault
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(literal(std::string_view(c.text)));
        try {
            parse_json(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const JsonSyntaxError& e) {
            EXPECT_EQ(e.line, c.line);
            EXPECT_EQ(e.column, c.column) << e.what();
        }
    }
    // Written as an escape, a NUL is accepted and gives a string of length one, not an empty one.
    EXPECT_EQ(parse_json(R"(["\u0000"])")[0], "\0"s);
}

TEST(Truthy, FollowsTheDefinition) {
    for (const char* falsy : {"false", "0", "0.0", "null", "\"\"", "[]", "{}"})
        EXPECT_FALSE(truthy(parse_json(falsy))) << falsy;
    // Only emptiness counts for strings and containers, not what they hold: a single space, [0]
    // and an object with a null member are all true.
    for (const char* yes : {"true", "1", "-2", "0.5", "\" \"", "[0]", "{\"a\":null}"})
        EXPECT_TRUE(truthy(parse_json(yes))) << yes;
    const Json obj = parse_json(R"({"a": 0, "b": "x"})");
    EXPECT_FALSE(truthy_member(obj, "a"));
    EXPECT_TRUE(truthy_member(obj, "b"));
    EXPECT_FALSE(truthy_member(obj, "missing"));
    // Asking a non-object for a member answers false instead of throwing.
    EXPECT_FALSE(truthy_member(parse_json("[1]"), "b"));
}

TEST(WholeNumber, OnlyPlainIntegers) {
    EXPECT_TRUE(is_whole(parse_json("12")));
    EXPECT_TRUE(is_whole(parse_json("-3")));
    // 1.0 and 1e2 are whole in value but written in floating-point form, so they do not count, and
    // neither does a boolean.
    for (const char* no : {"true", "1.0", "1e2", "\"1\"", "null"}) EXPECT_FALSE(is_whole(parse_json(no))) << no;
}

TEST(DumpJson, IndentedAsciiWithLowerCaseEscapes) {
    Json v = Json::object();
    v["name"] = "M\xC3\xBCller \xF0\x9F\x98\x80";  // ü and U+1F600
    v["empty"] = Json::array();
    v["obj"] = Json::object();
    v["list"] = {1, 2.5, true, nullptr};
    // U+1F600 does not fit in four hex digits, so it is written as the surrogate pair d83d and
    // de00. The last argument, true, adds the final newline; the next call passes false and gets
    // none.
    EXPECT_EQ(dump_json(v, 2, true),
              "{\n  \"name\": \"M\\u00fcller \\ud83d\\ude00\",\n  \"empty\": [],\n  \"obj\": {},\n"
              "  \"list\": [\n    1,\n    2.5,\n    true,\n    null\n  ]\n}\n");
    EXPECT_EQ(dump_json(Json::parse("[1]"), 1, false), "[\n 1\n]");
    EXPECT_EQ(dump_json_line(parse_json(R"({"rom_path": "/x/\u00e9.sfc", "n": [1, {}]})")),
              R"({"rom_path": "/x/\u00e9.sfc", "n": [1, {}]})");
}

TEST(TextForms, PlainAndLiteral) {
    struct Case {
        const char* json;
        const char* plain;
        const char* literal;
    } cases[] = {
        {R"("abc")", "abc", "'abc'"},
        {R"("it's")", "it's", "\"it's\""},
        {R"("it's \"x\"")", "it's \"x\"", "'it\\'s \"x\"'"},
        {R"("tab\there\n")", "tab\there\n", "'tab\\there\\n'"},
        {R"("bell\u0007")", "bell\a", "'bell\\x07'"},
        {R"("back\\slash")", "back\\slash", "'back\\\\slash'"},
        {"12", "12", "12"},
        {"1.5", "1.5", "1.5"},
        {"true", "True", "True"},
        {"null", "None", "None"},
        {R"(["a", 1])", "['a', 1]", "['a', 1]"},
        {R"({"k": "v"})", "{'k': 'v'}", "{'k': 'v'}"},
    };
    // The two forms differ only for a string at the top level, which plain gives bare; inside a
    // list or object both quote it. Quotes are single unless the text has an apostrophe and no
    // double quote; with both present, the apostrophe is escaped.
    for (const auto& c : cases) {
        const Json v = parse_json(c.json);
        EXPECT_EQ(plain(v), c.plain) << c.json;
        EXPECT_EQ(literal(v), c.literal) << c.json;
    }
    // Characters outside ASCII stay as they are here, unlike in dump_json's output.
    EXPECT_EQ(literal(std::string_view("\xC3\xBC")), "'\xC3\xBC'");
}

TEST(TextFiles, BomAndLineEndsAndEncoding) {
    test::TempDir dir;
    test::write_file(dir / "a.json", "\xEF\xBB\xBF{\r\n\"a\": 1 // c\r\"b\": 2}");
    EXPECT_THROW(read_json_file_lenient(dir / "a.json"), JsonSyntaxError);  // missing comma after comment removal
    // The comma now stands before the comment. Reading b back shows that the byte order mark is
    // skipped and that a lone carriage return ends a line comment; otherwise the second member
    // would be lost with the comment.
    test::write_file(dir / "b.json", "\xEF\xBB\xBF{\r\n\"a\": 1, // c\r\"b\": 2}");
    const Json v = read_json_file_lenient(dir / "b.json");
    EXPECT_EQ(v["b"], 2);
    test::write_file(dir / "bad.json", "{\"a\": \"\xFF\"}");
    EXPECT_THROW(read_text_strict(dir / "bad.json"), Error);
    // The lenient reader puts U+FFFD, three bytes long, in place of the bad byte that makes the
    // strict reader throw.
    EXPECT_EQ(read_text_lenient(dir / "bad.json"), "{\"a\": \"\xEF\xBF\xBD\"}");
    EXPECT_THROW(read_text_strict(dir / "missing.json"), Error);
}

TEST(Utf8, LengthTrimAndValidity) {
    // Seven bytes but six characters, as the second letter takes two bytes.
    EXPECT_EQ(utf8_length("M\xC3\xBCller"), 6u);
    EXPECT_EQ(trim(" \t x y \n"), "x y");
    EXPECT_EQ(trim_right("  a  "), "  a");
    EXPECT_FALSE(is_valid_utf8("\xC0\x80"));       // overlong
    EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));   // surrogate
    EXPECT_TRUE(is_valid_utf8("\xF0\x9F\x98\x80"));
}

TEST(Utf8, RepairReplacesEachBadByteAndKeepsTheRest) {
    // The literals are split after \xFF because a hex escape takes in every hex digit that
    // follows, and b is one.
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"M\xC3\xBCller", "M\xC3\xBCller"},
        {"\xFF", "\xEF\xBF\xBD"},
        {"a\xFF" "b\xFE", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
        {"\xC0\x80x", "\xEF\xBF\xBD\xEF\xBF\xBDx"},      // overlong: two bad bytes
        {"x\xE2\x82", "x\xEF\xBF\xBD\xEF\xBF\xBD"},      // cut sequence at the end
        {"\xF0\x9F\x98\x80\xFF\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    // Replacement goes byte by byte, so text can grow: the cut sequence x E2 82 is three bytes
    // long and comes out as seven, x and two marks of three bytes each.
    for (const auto& c : cases) EXPECT_EQ(repair_utf8(c.in), c.out) << c.in;
}
