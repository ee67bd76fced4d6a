// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers kept as written inside arrays travel with their elements: an
// element removed takes its text away, elements inserted before others move
// the others' texts along, whichever way the array is changed.
#include "base/json.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace kavra {
namespace {

// Ten numbers beyond a double's range: held as one value, told apart by their texts.
constexpr const char* HUGE_NUMBERS = "[1e400, 2e400, 3e400, 4e400, 5e400, 6e400, 7e400, 8e400, 9e400, 10e400]";

// Both numbers are held as infinity, so only their texts tell them apart. If erasing the first
// element left the texts at their old indexes, the result would be written as [1e400] instead of
// [2e400].
TEST(JsonArrayTexts, EachEditKeepsTextsWithTheirElements) {
    const struct {
        const char* what;
        std::function<void(Json&)> edit;
        const char* written;
    } cases[] = {
        {"erase the first", [](Json& a) { a.erase(0); }, "[2e400]"},
        {"erase by iterator", [](Json& a) { a.erase(a.begin()); }, "[2e400]"},
        {"erase the last", [](Json& a) { a.erase(1); }, "[1e400]"},
        {"insert in front", [](Json& a) { a.insert(a.begin(), 5); }, "[5, 1e400, 2e400]"},
        {"insert in the middle", [](Json& a) { a.insert(a.begin() + 1, Json("x")); }, R"([1e400, "x", 2e400])"},
        {"insert copies", [](Json& a) { a.insert(a.begin(), 2, Json(0)); }, "[0, 0, 1e400, 2e400]"},
        {"insert a list", [](Json& a) { a.insert(a.begin(), {true, false}); }, "[true, false, 1e400, 2e400]"},
        {"insert another array's elements",
         [](Json& a) {
             // Named so that both iterators come from one array; the library refuses a range taken
             // from the array being inserted into.
             const Json other = Json::array({7, 8});
             a.insert(a.begin() + 1, other.begin(), other.end());
         },
         "[1e400, 7, 8, 2e400]"},
        {"erase a range", [](Json& a) { a.erase(a.begin(), a.begin() + 1); }, "[2e400]"},
        {"push back", [](Json& a) { a.push_back(3); }, "[1e400, 2e400, 3]"},
        {"clear, then a number", [](Json& a) {
             // The new number lands at index 0, where 1e400 stood, and must be written as itself.
             a.clear();
             a.push_back(1);
         },
         "[1]"},
    };
    for (const auto& c : cases) {
        // Parsed anew for each case, since the edit changes the array in place.
        Json array = parse_json("[1e400, 2e400]");
        c.edit(array);
        EXPECT_EQ(dump_json_line(array), c.written) << c.what;
    }
}

// The vector's own members, reached through the array itself.
TEST(JsonArrayTexts, TheArraysOwnMembersMoveTextsToo) {
    Json array = parse_json(HUGE_NUMBERS);
    // A reference to the container inside the value, so the edits below bypass Json's own erase
    // and insert.
    auto& items = array.get_ref<Json::array_t&>();
    items.pop_back();                                  // 10e400 goes
    items.resize(8);                                   // 9e400 goes
    items.emplace(items.begin() + 2, "x");             // in front of 3e400
    // Grows the array from nine elements to twelve, which adds three zeros.
    items.resize(12, Json(0));                         // room at the end: no text there
    EXPECT_EQ(dump_json_line(array), R"([1e400, 2e400, "x", 3e400, 4e400, 5e400, 6e400, 7e400, 8e400, 0, 0, 0])");
    // The inserted "x" moved 3e400 from index 2 to 3. The assertion stops the test before the next
    // line could dereference a null pointer.
    ASSERT_NE(kept_number_text(array, 3), nullptr);
    EXPECT_EQ(*kept_number_text(array, 3), "3e400");
    // Index 9 is the first of the added zeros, which must not pick up the text of an element
    // removed earlier.
    EXPECT_EQ(kept_number_text(array, 9), nullptr);
}

// Random inserts and removals against a list of the texts each element should show.
TEST(JsonArrayTexts, RandomEditsAgreeWithAPlainList) {
    // A fixed seed, so a failing round and step come up again on the next run with the same
    // standard library.
    std::mt19937 random(37);
    for (int round = 0; round < 200; ++round) {
        Json array = parse_json(HUGE_NUMBERS);
        std::vector<std::string> expected;
        // Must spell the numbers exactly as HUGE_NUMBERS does, from 1e400 to 10e400.
        for (int i = 1; i <= 10; ++i) expected.push_back(std::to_string(i) + "e400");
        for (int step = 0; step < 12; ++step) {
            // The bound is inclusive: pick(3) gives 0 to 3, one value for each branch of the
            // switch.
            const auto pick = [&](std::size_t below) { return std::uniform_int_distribution<std::size_t>(0, below)(random); };
            switch (pick(3)) {
                case 0:
                    // On an empty list size() - 1 would wrap round to a huge index, so both
                    // erasing branches do nothing then.
                    if (!expected.empty()) {
                        const std::size_t at = pick(expected.size() - 1);
                        array.erase(at);
                        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
                    }
                    break;
                case 1: {
                    // May equal the size, which inserts at the end; this also works when the list
                    // is empty.
                    const std::size_t at = pick(expected.size());
                    const int value = static_cast<int>(pick(99));
                    array.insert(array.begin() + static_cast<std::ptrdiff_t>(at), value);
                    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), std::to_string(value));
                    break;
                }
                case 2:
                    if (!expected.empty()) {
                        const std::size_t first = pick(expected.size() - 1);
                        // One past the last element to erase. With five elements and first at 3,
                        // last is 3, 4 or 5; when it equals first, nothing is removed on either
                        // side.
                        const std::size_t last = first + pick(expected.size() - first);
                        array.erase(array.begin() + static_cast<std::ptrdiff_t>(first),
                                    array.begin() + static_cast<std::ptrdiff_t>(last));
                        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(first),
                                       expected.begin() + static_cast<std::ptrdiff_t>(last));
                    }
                    break;
                // Reached when the pick is 3: two copies go in with one call, so later texts must
                // move by two places.
                default: {
                    const std::size_t at = pick(expected.size());
                    array.insert(array.begin() + static_cast<std::ptrdiff_t>(at), 2, Json(-1));
                    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), 2, "-1");
                }
            }
            std::string written = "[";
            // Builds the line in dump_json_line's own layout, a comma and a space between
            // elements; an empty list gives [].
            for (std::size_t i = 0; i < expected.size(); ++i) written += (i ? ", " : "") + expected[i];
            written += "]";
            // Compared after each step, because the array carries over to the next one: the first
            // mismatch names the edit that caused it, and later steps would only repeat the
            // damage.
            ASSERT_EQ(dump_json_line(array), written) << "round " << round << " step " << step;
        }
    }
}

}  // namespace
}  // namespace kavra
