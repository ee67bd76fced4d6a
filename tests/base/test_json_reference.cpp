// SPDX-License-Identifier: GPL-3.0-or-later
// The project's reader and writer against nlohmann's own parser and
// serializer, on random documents and on damaged copies of them: the same
// values with the same number types, the same text, the same refusals, but
// for numbers beyond a double's range, which nlohmann refuses and the
// project's reader takes (as infinities that keep their text).
#include "base/error.hpp"
#include "base/json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

using namespace kavra;

namespace {

// Stands in nlohmann's reading for a number beyond a double's range.
constexpr std::int64_t OUT_OF_RANGE_MARK = 987654321987;

class RandomDocuments {
public:
    explicit RandomDocuments(unsigned seed) : rng_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Text mixing plain ASCII, characters that need escapes and UTF-8 of
    // every length; with `broken`, sometimes bytes that are not UTF-8.
    std::string text(bool broken) {
        static const char* const pieces[] = {
            "a", "Team", " ", "/", "\"", "\\", "\n", "\t", "\b", "\f", "\r", "\x01", "\x1f", "\x7f",
            "\xC3\xBC", "\xE2\x82\xAC", "\xEF\xBF\xBF", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF", "'", "//", "/*"};
        static const char* const bad[] = {"\xFF", "\xC3", "\xE2\x82", "\xC0\x80", "\xED\xA0\x80", "\xF5\x80\x80\x80"};
        std::string out;
        const int n = below(6);
        for (int i = 0; i < n; ++i) {
            if (broken && below(10) == 0) out += bad[below(std::size(bad))];
            else out += pieces[below(std::size(pieces))];
        }
        if (below(4) == 0) out += std::string(20 + below(30), 'x');  // longer than the small-string buffer
        return out;
    }

    Json number() {
        switch (below(7)) {
            case 0: return Json(static_cast<std::int64_t>(-below(1000)));
            case 1: return Json(static_cast<std::uint64_t>(below(1000)));
            case 2: return Json(std::numeric_limits<std::int64_t>::min());
            case 3: return Json(std::numeric_limits<std::uint64_t>::max());
            case 4: return Json(std::ldexp(below(2000) - 1000, below(80) - 40));
            case 5: return Json(below(2) ? 1e300 * (below(100) + 1) : -2.5e-300 / (below(100) + 1));
            default: return Json(static_cast<double>(below(50)));
        }
    }

    Json value(int depth, bool broken) {
        const int kind = depth >= 4 ? below(4) : below(7);
        switch (kind) {
            case 0: return number();
            case 1: return Json(text(broken));
            case 2: return below(2) ? Json(below(2) == 1) : Json(nullptr);
            case 3: return number();
            case 4:
            case 5: {
                Json object = Json::object();
                const int n = below(6);
                for (int i = 0; i < n; ++i) object[below(3) ? text(broken) : "k" + std::to_string(i)] = value(depth + 1, broken);
                return object;
            }
            default: {
                Json array = Json::array();
                const int n = below(6);
                for (int i = 0; i < n; ++i) array.push_back(value(depth + 1, broken));
                return array;
            }
        }
    }

    std::mt19937 rng_;
};

// Equal values, the same number types and the same member order.
::testing::AssertionResult same_tree(const Json& a, const Json& b, const std::string& where = "$") {
    // A number beyond a double's range stands in the reference as a marker.
    if (a.is_number_float() && std::isinf(a.get<double>()) && (b == OUT_OF_RANGE_MARK || b == -OUT_OF_RANGE_MARK))
        return ::testing::AssertionSuccess();
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << where << ": " << a.type_name() << " against " << b.type_name();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << where << ": member counts differ";
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key()) return ::testing::AssertionFailure() << where << ": member order differs";
            if (auto r = same_tree(ia.value(), ib.value(), where + "." + ia.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << where << ": lengths differ";
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto r = same_tree(a[i], b[i], where + "[" + std::to_string(i) + "]"); !r) return r;
        return ::testing::AssertionSuccess();
    }
    if (a != b) return ::testing::AssertionFailure() << where << ": " << a.dump() << " against " << b.dump();
    return ::testing::AssertionSuccess();
}

// What nlohmann makes of the text: the value, or nothing when it refuses it.
// A number it refuses as too large for a double is replaced by a marker (each
// place its text appears), and the text read again.
std::optional<Json> reference_parse(std::string text) {
    for (int numbers = 0; numbers < 20; ++numbers) {
        try {
            return Json::parse(text);
        } catch (const Json::out_of_range& e) {
            // "... number overflow parsing '<number>'"
            const std::string what = e.what();
            const std::size_t open = what.find('\'');
            const std::string number = what.substr(open + 1, what.rfind('\'') - open - 1);
            // (a space after it, so that what followed the number stays apart)
            const std::string mark = std::to_string(OUT_OF_RANGE_MARK) + " ";
            for (std::size_t at = text.find(number); at != std::string::npos; at = text.find(number, at + mark.size()))
                text.replace(at, number.size(), mark);
        } catch (const Json::exception&) {  // syntax errors
            return std::nullopt;
        }
    }
    return std::nullopt;
}

::testing::AssertionResult parses_like_reference(const std::string& text) {
    const std::optional<Json> expected = reference_parse(text);
    try {
        const Json got = parse_json(text);
        if (!expected) return ::testing::AssertionFailure() << "accepted text the reference refuses: " << text;
        return same_tree(got, *expected);
    } catch (const JsonSyntaxError&) {
        if (expected) return ::testing::AssertionFailure() << "refused text the reference accepts: " << text;
        return ::testing::AssertionSuccess();
    }
}

}  // namespace

TEST(JsonReference, WriterMatchesTheReferenceSerializer) {
    RandomDocuments docs(7);
    for (int round = 0; round < 400; ++round) {
        const Json v = docs.value(0, /*broken=*/true);
        for (int indent : {0, 1, 2, 4})
            ASSERT_EQ(dump_json(v, indent, false), v.dump(indent, ' ', true, Json::error_handler_t::replace)) << round;
        ASSERT_EQ(dump_json(v, 2, true), v.dump(2, ' ', true, Json::error_handler_t::replace) + "\n");
    }
    for (double odd : {std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(dump_json(Json::array({odd}), 2, false), "[\n  null\n]");
}

TEST(JsonReference, ReaderMatchesTheReferenceParserOnEveryLayout) {
    RandomDocuments docs(11);
    for (int round = 0; round < 300; ++round) {
        const Json v = docs.value(0, /*broken=*/false);
        for (const std::string& text : {v.dump(), v.dump(2), v.dump(1, '\t', false), " \r\n\t" + v.dump(3) + "\n\t "})
            ASSERT_TRUE(parses_like_reference(text)) << round;
        // What the writer writes reads back as the same tree.
        ASSERT_TRUE(same_tree(parse_json(dump_json(v, 2, true)), Json::parse(v.dump()))) << round;
    }
}

TEST(JsonReference, ReaderRefusesWhatTheReferenceRefusesInDamagedText) {
    RandomDocuments docs(23);
    static const char inserts[] = "{}[],:\"\\-+.0123456789eEtfn \t\n\x01\x80\xC3\xFF/u";
    for (int round = 0; round < 1500; ++round) {
        std::string text = docs.value(0, false).dump(docs.below(2) ? -1 : 2, ' ', docs.below(2) == 1);
        const int damage = 1 + docs.below(3);
        for (int d = 0; d < damage && !text.empty(); ++d) {
            const std::size_t at = static_cast<std::size_t>(docs.below(static_cast<int>(text.size())));
            switch (docs.below(4)) {
                case 0: text.erase(at, 1); break;
                case 1: text.insert(at, 1, inserts[docs.below(sizeof inserts - 1)]); break;
                case 2: text[at] = inserts[docs.below(sizeof inserts - 1)]; break;
                default: text.resize(at); break;
            }
        }
        ASSERT_TRUE(parses_like_reference(text)) << round;
    }
}

TEST(JsonReference, ReaderEdgeCases) {
    const char* const cases[] = {
        "0", "-0", "-0.0", "1E2", "1e-2", "2.5E+3", "01", "1.", ".5", "-", "+1", "1e", "0x10",
        "9223372036854775807", "9223372036854775808", "18446744073709551615", "18446744073709551616",
        "-9223372036854775808", "-9223372036854775809", "1e400", "-1e400", "1e-400", "123456789012345678901234567890",
        "\"\\ud83d\\ude00\"", "\"\\ud83d\"", "\"\\ude00\"", "\"\\ud83dx\"", "\"\\u00e9\\u0000\"", "\"\\uD83D\\uDE00\"",
        "\"\\x\"", "\"\\u12\"", "\"tab\there\"", "\"del\x7f\"", "\"\xC3\xBC\"", "\"\xC3\"", "\"\xED\xA0\x80\"",
        "\xEF\xBB\xBF{}", "{}", "[]", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{a:1}", "[1 2]", "", "   ", "null x",
        "true", "tru", "nul", "[true,false,null]", "{\"a\":{\"a\":{\"a\":[]}}}", "\"unterminated", "[\"a\"]]",
        "{\"a\": 1, \"b\": 2, \"a\": 3}", "/* no comments */ 1",
    };
    for (const char* text : cases) EXPECT_TRUE(parses_like_reference(text)) << text;
}

TEST(JsonReference, ReaderTakesAThousandLevelsAndRefusesDeeperText) {
    const auto nested = [](std::size_t levels, const std::string& before = "") {
        return before + std::string(levels, '[') + std::string(levels, ']');
    };
    EXPECT_TRUE(parses_like_reference(nested(1000)));
    EXPECT_TRUE(parses_like_reference("{\"a\": \"[[[\", \"b\": " + nested(999) + "}"));
    struct Case {
        std::string text;
        int column;
    } cases[] = {
        {nested(1001), 1001},
        {nested(100000), 1001},
        {"{\"a\": " + nested(1000) + "}", 1006},
        // Deep text the direct reader hands over (a number below a double's
        // range comes first) is refused all the same.
        {"[1e-400, " + nested(5000) + "]", 1009},
    };
    for (const auto& c : cases) {
        try {
            parse_json(c.text);
            ADD_FAILURE() << "accepted " << c.text.substr(0, 40);
        } catch (const JsonSyntaxError& e) {
            EXPECT_EQ(e.reason, "the JSON text is nested more than 1000 levels deep");
            EXPECT_EQ(e.line, 1);
            EXPECT_EQ(e.column, c.column) << c.text.substr(0, 40);
        }
    }
}

TEST(JsonReference, ReaderFindsRepeatedNamesInLargeObjects) {
    // Past a few dozen members repeated names are found through a table.
    std::string big = "{";
    for (int i = 0; i < 100; ++i) big += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    big += "\"k5\": \"again\", \"k70\": [70], \"k0\": {}}";
    EXPECT_TRUE(parses_like_reference(big));
    const Json v = parse_json(big);
    EXPECT_EQ(v.size(), 100u);
    EXPECT_EQ(v["k70"], Json::array({70}));
    EXPECT_EQ(v.begin().key(), "k0");
}

TEST(JsonReference, NumbersBeyondADoublesRangeAreReadAsInfinities) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"[1, 2,\n  1e400]", std::numeric_limits<double>::infinity()},
        {"[-2E4674]", -std::numeric_limits<double>::infinity()},
        {"[123456789e301]", std::numeric_limits<double>::infinity()},
        {"[0.000001e320]", std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Json value = parse_json(c.text);
        EXPECT_EQ(value.back().get<double>(), c.value);
        ASSERT_NE(kept_number_text(value, value.size() - 1), nullptr);
    }
    // Too small is not too large: it reads as zero or a tiny fraction.
    EXPECT_EQ(parse_json("1e-400"), Json(0.0));
    EXPECT_EQ(parse_json("[1000e-320]")[0], Json(1e-317));
}
