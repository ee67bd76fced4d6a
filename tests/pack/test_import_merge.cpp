// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/error.hpp"
#include "pack/model.hpp"

#include <gtest/gtest.h>

namespace kavra::pack {
namespace {

// Values that count as empty, such as null, false, 0, "" and {}, are turned into an empty list. A
// non-empty array is taken as it is. Text, a filled object or a non-zero number gives a null
// pointer, and the value must then still stand in the pack unchanged.
TEST(ListToExtend, CreatesEmptyListsAndLeavesOtherValuesAlone) {
    const struct {
        Json value;
        bool list;
    } cases[] = {{nullptr, true}, {false, true}, {0, true}, {"", true}, {Json::object(), true},
                 {Json::array({1}), true}, {"text", false}, {Json{{"a", 1}}, false}, {3, false}};
    for (const auto& c : cases) {
        Json pack = {{"teams", c.value}};
        Json* list = list_to_extend(pack, "teams");
        EXPECT_EQ(list != nullptr, c.list) << c.value.dump();
        if (list) EXPECT_TRUE(pack["teams"].is_array());
        else EXPECT_EQ(pack["teams"], c.value) << "what the user wrote stays";
    }
    // A member that is absent altogether is treated like an empty one: the list is created in the
    // pack, not just returned.
    Json missing = Json::object();
    ASSERT_NE(list_to_extend(missing, "stadiums"), nullptr);
    EXPECT_EQ(missing["stadiums"], Json::array());
    EXPECT_EQ(not_a_list("teams"), "The pack's \"teams\" is not a list, so nothing can be added to it.");
}

// A count is replaced only when it is not a number or is below the need: 9.5 becomes 10, while
// 10.5 stays although it is no whole number. The text "12" is replaced by 10, since text never
// counts as a number. The largest unsigned 64-bit value must stay; a comparison that first cast it
// to signed would see -1 and lower it to 10.
TEST(RaiseStadiumCount, RaisesOnlyWhatIsTooSmall) {
    const struct {
        Json count;
        long long needed;
        Json after;
    } cases[] = {
        {nullptr, 10, 10},          {8, 10, 10},       {12, 10, 12},   {10, 10, 10},
        {9.5, 10, 10},              {10.5, 10, 10.5},  {"12", 10, 10}, {Json(1e300), 10, Json(1e300)},
        {std::numeric_limits<std::uint64_t>::max(), 10, std::numeric_limits<std::uint64_t>::max()},
    };
    for (const auto& c : cases) {
        Json pack = {{"stadium_count", c.count}};
        raise_stadium_count(pack, c.needed);
        EXPECT_EQ(pack["stadium_count"], c.after) << c.count.dump();
    }
}

TEST(MergeImported, TeamReplacesItsStockEntryKeepingAFormationOrJoinsAtTheEnd) {
    Json pack = {{"teams",
                  {{{"team_id", 4}, {"new_team", true}, {"name", "ADDED"}},
                   {{"team_id", 4}, {"name", "OLD"}, {"formation", "5-3-2"}, {"note", "mine"}},
                   {{"team_id", 5}, {"name", "FIVE"}}}}};
    const Json read = {{"team_id", 4}, {"name", "READ"}, {"formation", "4-4-2"}, {"_label", "Team 4"}};
    // Entry 0 has team_id 4 as well, but its new_team flag makes the search pass over it, so the
    // match is index 1.
    EXPECT_EQ(merge_imported_team(pack, read, 4), 1u) << "an added team is never replaced";
    // The merge goes member by member: the name comes from the import, the formation already in
    // the pack wins over "4-4-2", a note the import lacks survives, and "_label" is not carried
    // over.
    EXPECT_EQ(pack["teams"][1],
              (Json{{"team_id", 4}, {"name", "READ"}, {"formation", "5-3-2"}, {"note", "mine"}}));
    EXPECT_EQ(pack["teams"][0]["name"], "ADDED");

    pack["teams"][2].erase("formation");
    EXPECT_EQ(merge_imported_team(pack, {{"team_id", 5}, {"formation", "4-4-2"}}, 5), 2u);
    EXPECT_EQ(pack["teams"][2]["formation"], "4-4-2") << "a team without a formation takes the cartridge's";

    // No entry has id 7, so the team is appended and the returned index is the old size, 3.
    EXPECT_EQ(merge_imported_team(pack, read, 7), 3u);
    EXPECT_FALSE(pack["teams"][3].contains("_label"));

    Json odd = {{"teams", "not a list"}};
    EXPECT_THROW(merge_imported_team(odd, read, 4), Error);
    EXPECT_EQ(odd["teams"], "not a list");
}

TEST(MergeImported, StadiumReplacesTheEntryWithItsIdOrJoinsAtTheEnd) {
    Json pack = {{"stadiums", {{{"stadium_id", 3}, {"name", "OLD"}, {"pitch_length", 110}}}}};
    EXPECT_EQ(merge_imported_stadium(pack, {{"stadium_id", 3}, {"name", "READ"}}, 3), 0u);
    // The import has no pitch_length, so the 110 already in the pack stays.
    EXPECT_EQ(pack["stadiums"][0], (Json{{"stadium_id", 3}, {"name", "READ"}, {"pitch_length", 110}}));
    EXPECT_EQ(merge_imported_stadium(pack, {{"stadium_id", 5}}, 5), 1u);
    // With no stadium list in the pack, one is created first and the new entry lands at index 0.
    Json missing = Json::object();
    EXPECT_EQ(merge_imported_stadium(missing, {{"stadium_id", 2}}, 2), 0u);
    // A non-zero number cannot become a list, so the merge throws instead of discarding it.
    Json odd = {{"stadiums", 7}};
    EXPECT_THROW(merge_imported_stadium(odd, {{"stadium_id", 2}}, 2), Error);
}

}  // namespace
}  // namespace kavra::pack
