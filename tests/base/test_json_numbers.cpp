// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers the reader cannot hold exactly keep the text they were written with.
#include "base/error.hpp"
#include "base/json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kavra {
namespace {

// Each number a double or a 64-bit integer cannot give back as written.
const char* const INEXACT[] = {
    "123456789012345678901234567890",          // beyond 64-bit integers
    "18446744073709551616",                    // one past the largest unsigned
    "-9223372036854775809",                    // one below the smallest signed
    "9007199254740993.0",                      // beyond a double's precision
    "1e-400",                                  // below a double's range
    "1e400",                                   // above it
    "-1E+999",                                 //
    "-0",                                      // a negative zero written as a whole number
    "3.14159265358979323846264338327950288",   // 36 digits of pi
};

TEST(JsonNumbers, InexactNumbersKeepTheirTextAsMembersAndElements) {
    for (const char* number : INEXACT) {
        SCOPED_TRACE(number);
        const std::string text = std::string("{\"a\": ") + number + ", \"b\": [1, " + number + "]}";
        const Json value = parse_json(text);
        ASSERT_NE(kept_number_text(value, "a"), nullptr);
        EXPECT_EQ(*kept_number_text(value, "a"), number);
        ASSERT_NE(kept_number_text(value["b"], 1), nullptr);
        EXPECT_EQ(*kept_number_text(value["b"], 1), number);
        EXPECT_EQ(kept_number_text(value["b"], 0), nullptr);
        EXPECT_EQ(plain_member(value, "a"), number);
        // Written back as read, indented and on one line, and again after a copy.
        const std::string expected =
            std::string("{\n  \"a\": ") + number + ",\n  \"b\": [\n    1,\n    " + number + "\n  ]\n}";
        EXPECT_EQ(dump_json(value, 2, false), expected);
        EXPECT_EQ(dump_json_line(value), std::string("{\"a\": ") + number + ", \"b\": [1, " + number + "]}");
        const Json copy = value;
        EXPECT_EQ(dump_json(copy, 2, false), expected);
        EXPECT_EQ(dump_json(parse_json(dump_json(copy, 2, false)), 2, false), expected);
        EXPECT_EQ(copy, value);
    }
}

TEST(JsonNumbers, TheValueHeldIsTheNearestAndCompares) {
    const Json value = parse_json(
        R"({"big": 18446744073709551616, "tiny": 1e-400, "huge": 1e400, "low": -1e400, "zero": -0, "exact": 9007199254740993.0})");
    EXPECT_TRUE(value["big"].is_number_float());
    EXPECT_EQ(value["big"].get<double>(), 18446744073709551616.0);
    EXPECT_EQ(value["tiny"].get<double>(), 0.0);
    EXPECT_EQ(value["huge"].get<double>(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(value["low"].get<double>(), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(value["zero"].is_number_integer());
    EXPECT_EQ(value["zero"], 0);
    EXPECT_EQ(value["exact"].get<double>(), 9007199254740992.0);
}

// Numbers held exactly keep the writer's own spelling, so canonical files do
// not change; only numbers that would change value keep their text.
TEST(JsonNumbers, ExactNumbersKeepTheCanonicalSpelling) {
    const struct {
        const char* read;
        const char* written;
    } cases[] = {
        {"0", "0"},        {"-5", "-5"},       {"18446744073709551615", "18446744073709551615"},
        {"1.5", "1.5"},    {"1.50", "1.5"},    {"1e2", "100.0"},
        {"0.1", "0.1"},    {"-0.0", "-0.0"},   {"9007199254740992.0", "9.007199254740992e+15"},
        {"2.5E-3", "0.0025"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        const Json value = parse_json(std::string("{\"a\": ") + c.read + "}");
        EXPECT_EQ(kept_number_text(value, "a"), nullptr);
        EXPECT_EQ(dump_json_line(value), std::string("{\"a\": ") + c.written + "}");
    }
}

// An edited value drops the kept text; one whose text no longer reads as the
// value held (the member was replaced) is not written. An element that moves
// keeps its text (the -0 below).
TEST(JsonNumbers, EditedNumbersAreWrittenAsTheirValue) {
    Json value = parse_json(R"({"a": 1e400, "b": [1e-400, 2, -0], "c": 123456789012345678901234567890})");
    value["a"] = 5;
    value["b"].erase(0);
    value["c"] = 7.5;
    EXPECT_EQ(dump_json_line(value), R"({"a": 5, "b": [2, -0], "c": 7.5})");
    EXPECT_EQ(plain_member(value, "a"), "5");
}

// A member named twice takes the text of the value it keeps.
TEST(JsonNumbers, ARepeatedMemberKeepsTheTextOfItsLastValue) {
    EXPECT_EQ(dump_json_line(parse_json(R"({"a": 1e-400, "a": 0.0})")), R"({"a": 0.0})");
    EXPECT_EQ(dump_json_line(parse_json(R"({"a": 0.0, "a": 1e-400})")), R"({"a": 1e-400})");
}

// A syntax error after a number beyond a double's range is still reported at
// its own place (the fallback reader refuses such numbers).
TEST(JsonNumbers, ASyntaxErrorAfterAHugeNumberIsFoundWhereItIs) {
    try {
        parse_json("{\"a\": 1e400,\n \"b\": tru}");
        FAIL() << "accepted";
    } catch (const JsonSyntaxError& e) {
        EXPECT_EQ(e.line, 2);
        EXPECT_EQ(e.column, 7);
        EXPECT_NE(e.reason.find("invalid literal"), std::string::npos) << e.reason;
    }
}

// Containers nested deeper than a few levels are written on one line, so a
// save is never more than a small multiple of the text it came from.
TEST(JsonWriter, DeepValuesAreWrittenOnOneLine) {
    std::string deep;
    for (int i = 0; i < 900; ++i) deep += '[';
    for (int i = 0; i < 900; ++i) deep += ']';
    std::string text = "{\"chains\": [";
    for (int i = 0; i < 50; ++i) text += (i ? "," : "") + deep;
    text += "]}";
    const std::string saved = dump_json(parse_json(text), 2, true);
    EXPECT_LT(saved.size(), 3 * text.size());
    EXPECT_EQ(parse_json(saved), parse_json(text));
    // Shallow values keep one entry per line.
    EXPECT_EQ(dump_json(parse_json(R"({"a": [1, {"b": [2]}]})"), 2, false),
              "{\n  \"a\": [\n    1,\n    {\n      \"b\": [\n        2\n      ]\n    }\n  ]\n}");
    // The eighth level down is the first written on one line.
    const std::string nested = std::string(10, '[') + "1, 2" + std::string(10, ']');
    const std::string written = dump_json(parse_json(nested), 2, false);
    EXPECT_NE(written.find("[[1, 2]]"), std::string::npos) << written;
    EXPECT_EQ(written.find("[[[1, 2]]]"), std::string::npos) << written;
}

}  // namespace
}  // namespace kavra
