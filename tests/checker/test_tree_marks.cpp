// SPDX-License-Identifier: GPL-3.0-or-later
// Which tree item of the editor each finding marks.
#include "checker_cases.hpp"

#include "checker/tree_marks.hpp"

namespace kavra::checker {
namespace {

using testing::FixedFormations;

// Feeds small packs to validate_data, hands the Report to mark_tree and checks which editor tree
// item carries the result. One test picks single findings out of marks.findings and asks
// marks.find for the item each should mark. The other checks how errors and warnings colour the
// parents, up to the pack, and how the totals read as text. Item texts count array positions, not
// ids from the pack: "stadium:1" is the second entry of "stadiums", whatever its stadium_id.
TEST(TreeMarks, EachLocationMarksTheItemItNames) {
    // Must stay alive across validate_data: "4-4-2" is the host's known formation only while this
    // object exists.
    const FixedFormations formations({"4-4-2"});
    // Teams that share an id or a name: the finding marks the one it is about.
    const Json pack = parse_json(R"({
        "stadium_count": 9,
        "stadiums": [{"name": "X"}, {"stadium_id": 3, "name": "Bad9"}, {"stadium_id": 3, "name": "B"},
                     {"stadium_id": 4, "name": "Q", "stadium_profile": {"version": 2}}],
        "teams": [{"name": "Nobody"},
                  {"team_id": 5, "formation": "4-4-2", "players": [{"name": "A"}, {"name": "Ninechars"}]},
                  {"team_id": 5, "formation": "4-4-2"},
                  {"new_team": true, "name": "A"}, {"new_team": true, "name": "A"}, {"new_team": true, "name": "A"},
                  {"new_team": true, "name": "A"}, {"new_team": true, "name": "A"}, {"new_team": true, "name": "A"},
                  {"new_team": true, "team_id": 2, "name": "A", "formation": "4-4-2", "plate_name": 1}]})");
    Report report;
    validate_data(pack, report, ".", "my.json");
    const TreeMarks marks = mark_tree(report);
    // Where and message pick out a finding, item is where it must land. The location alone can be
    // ambiguous: seven teams are "added team 'A'", and only the one at position 9 has a bad
    // plate_name, so "team:9" is the single right answer.
    const struct {
        const char* where;
        const char* message;
        const char* item;
    } cases[] = {
        {"my.json", "no \"name\"", "pack"},
        {"my.json", "stadium 8 is added but never named", "pack"},
        {"stadium[0]", "no stadium_id", "stadium:0"},
        {"stadium 3", "name \"Bad9\"", "stadium:1"},
        {"stadium 3", "listed twice", "stadium:2"},
        {"stadiums.3.stadium_profile.version", "Only stadium profile version 1", "stadium:3"},
        {"teams", "7 added teams", "teams"},
        {"team[0]", "no team_id", "team:0"},
        {"team 5 slot 1", "name \"Ninechars\" is 9", "player:1:1"},
        {"team 5", "listed twice", "team:2"},
        {"team[9]", "new_team gives it", "team:9"},
        {"added team 'A'", "plate_name must be text", "team:9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.where) + ": " + c.message);
        // Matches the whole location but only the start of the message, so the cases need not
        // repeat full texts. The message is needed too, because "stadium 3" has several findings.
        const auto found = std::find_if(marks.findings.begin(), marks.findings.end(), [&](const Finding& f) {
            return f.location == c.where && f.message.rfind(c.message, 0) == 0;
        });
        // Stops the test here, since the lines below dereference found.
        ASSERT_NE(found, marks.findings.end());
        EXPECT_EQ(pack::ItemId::holding(found->item).text(), c.item);
        const ItemMarks* item = marks.find(c.item);
        ASSERT_NE(item, nullptr);
        // An item's own list holds positions in marks.findings, so the iterator is turned into an
        // index before the search.
        const auto position = static_cast<std::size_t>(found - marks.findings.begin());
        EXPECT_NE(std::find(item->own.begin(), item->own.end(), position), item->own.end());
    }
    EXPECT_EQ(marks.errors, static_cast<int>(report.errors.size()));
    EXPECT_EQ(marks.warnings, static_cast<int>(report.warnings.size()));
}

TEST(TreeMarks, ParentsShowTheWorstOfTheirChildren) {
    // A player's error and a stadium's warning: red up the team's line,
    // yellow up the stadium's, red on the pack.
    const Json pack = parse_json(R"({"name": "P",
        "stadiums": [{"stadium_id": 1, "name": "A", "pitch_length": 150}],
        "teams": [{"team_id": 1, "players": [{"name": "Ninechars"}]}, {"team_id": 2, "players": []}]})");
    Report report;
    validate_data(pack, report, ".", "p.json");
    const TreeMarks marks = mark_tree(report);
    const struct {
        const char* item;
        Mark worst;
        // True when a finding lies on the item itself, false when its mark only comes from items
        // below it.
        bool own;
    } cases[] = {
        {"player:0:0", Mark::error, true}, {"team:0", Mark::error, false}, {"teams", Mark::error, false},
        {"pack", Mark::error, false},      {"stadium:0", Mark::warning, true}, {"stadiums", Mark::warning, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const ItemMarks* item = marks.find(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->worst, c.worst);
        EXPECT_EQ(!item->own.empty(), c.own);
    }
    // Nothing was found on or under the second team, so it has no entry at all and find gives
    // null.
    EXPECT_EQ(marks.find("team:1"), nullptr);
    // Everything hangs below the pack, so its counts must equal the totals.
    EXPECT_EQ(marks.find("pack")->errors_below, marks.errors);
    EXPECT_EQ(marks.find("pack")->warnings_below, marks.warnings);
    EXPECT_EQ(count_text(marks.errors, marks.warnings),
              std::to_string(marks.errors) + " error" + (marks.errors == 1 ? "" : "s") + ", " +
                  std::to_string(marks.warnings) + " warning" + (marks.warnings == 1 ? "" : "s"));
    // Only a count of exactly 1 takes the singular; 0 takes the plural.
    EXPECT_EQ(count_text(2, 3), "2 errors, 3 warnings");
    EXPECT_EQ(count_text(1, 0), "1 error, 0 warnings");
    EXPECT_EQ(count_text(0, 1), "0 errors, 1 warning");
}

}  // namespace
}  // namespace kavra::checker
