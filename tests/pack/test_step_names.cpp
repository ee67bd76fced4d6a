// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the history's steps: derived from what changed, or given.
#include "pack/history.hpp"
#include "pack/model.hpp"
#include "pack/step_name.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace kavra {
namespace {

// The ids differ from the positions on purpose: the team at 0 has id 3 and the stadiums at 0 and 1
// have ids 8 and 9, so a name built from the position would fail the tests. The second team is
// given no id here and is expected to be called by its name, as "added team Dunmark". Calls must
// return equal packs, since tests compare the result of one call with a changed copy from another.
Json two_team_pack() {
    Json pack = pack::new_pack();
    pack["teams"] = Json::array({pack::new_team(false), pack::new_team(true)});
    pack["teams"][0]["team_id"] = 3;
    pack["teams"][1]["name"] = "Dunmark";
    pack["stadiums"] = Json::array({pack::new_stadium(8), pack::new_stadium(9)});
    return pack;
}

// The expected name comes from the deepest place that holds the whole difference. One changed
// field is named itself, two fields of a team give the team, and changes in two teams give the
// list.
TEST(StepName, NamesTheChangeInWordsOrByItsFieldPath) {
    const struct {
        const char* what;
        std::function<void(Json&)> change;
        const char* name;
    } cases[] = {
        {"pack name", [](Json& p) { p["name"] = "Other"; }, "Edit pack name"},
        {"team name", [](Json& p) { p["teams"][0]["name"] = "Rovers"; }, "Edit team 3 name"},
        {"plate", [](Json& p) { p["teams"][0]["plate_name"] = "ROVERS"; }, "Edit team 3 plate name"},
        {"added team", [](Json& p) { p["teams"][1]["formation"] = "5-3-2"; }, "Edit added team Dunmark formation"},
        {"player", [](Json& p) { p["teams"][0]["players"][4]["name"] = "Roberts"; }, "Edit team 3 slot 4 name"},
        {"stadium length",
         [](Json& p) { p["stadiums"][1]["stadium_profile"] = Json{{"geometry", {{"length_units", 1536}}}}; },
         "Edit stadium 9 stadium profile"},
        {"unknown member", [](Json& p) { p["teams"][0]["fan_club"] = Json{{"members", 1}}; }, "Edit team 3 fan club"},
        {"deep unknown field", [](Json& p) { p["stadiums"][0]["extra"] = Json{{"a", Json::array({1, 2})}}; },
         "Edit stadium 8 extra"},
        {"several fields of one team",
         [](Json& p) {
             // Both changes lie in the team with id 3, so the name stops at the team and mentions
             // neither field.
             p["teams"][0]["name"] = "A";
             p["teams"][0]["shirt"] = "#000000";
         },
         "Edit team 3"},
        {"two teams", [](Json& p) {
             // No single team holds both changes, so the name falls back to the list that does.
             p["teams"][0]["name"] = "A";
             p["teams"][1]["name"] = "B";
         }, "Edit pack teams"},
        {"deleted stadium", [](Json& p) { p["stadiums"].erase(0); }, "Delete stadium 8"},
        {"deleted player", [](Json& p) { p["teams"][0]["players"].erase(2); }, "Delete team 3 slot 2"},
        {"added stadium", [](Json& p) { p["stadiums"].push_back(pack::new_stadium(10)); }, "Add stadium 10"},
        {"added team", [](Json& p) { p["teams"].push_back(pack::new_team(true)); }, "Add team New Team"},
        {"deleted added team", [](Json& p) { p["teams"].erase(1); }, "Delete added team Dunmark"},
        {"inserted team", [](Json& p) {
             // Inserting at the front moves the other teams from 0 and 1 to 1 and 2. The step must
             // still be named as one added team, not as edits of those that moved.
             Json team = pack::new_team(false);
             team["team_id"] = 7;
             p["teams"].insert(p["teams"].begin(), team);
         }, "Add team 7"},
        {"several teams",
         [](Json& p) {
             // With more than one new entry the name gives their count instead of naming any of
             // them.
             p["teams"].push_back(pack::new_team(false));
             p["teams"].push_back(pack::new_team(false));
         },
         "Add 2 teams"},
        {"several players", [](Json& p) {
             // The second erase takes what was slot 1, since the first one moved it to 0. Two
             // players go, and the name counts them and gives the team.
             p["teams"][0]["players"].erase(0);
             p["teams"][0]["players"].erase(0);
         }, "Delete 2 players of team 3"},
        {"a list of the pack's own", [](Json& p) { p["tags"] = Json::array({"a"}); }, "Edit pack tags"},
    };
    // Each case starts from a fresh pack, so no change carries over into the next.
    for (const auto& c : cases) {
        Json after = two_team_pack();
        c.change(after);
        EXPECT_EQ(pack::step_name(two_team_pack(), after), c.name) << c.what;
    }
}

// An id is named as it is written, the way the checker's findings name it,
// however far beyond 64 bits it lies; one that is not a whole number leaves
// the entry named by its place.
TEST(StepName, NamesAnIdAsItIsWritten) {
    // The second column is joined straight onto the word before it, so it brings its own space or
    // bracket: " 41" makes "Edit team 41 name" and "[0]" makes "Edit team[0] name".
    const struct {
        const char* id;
        const char* place;  // after "team" or "stadium"
    } cases[] = {
        {"41", " 41"},
        {"-3", " -3"},
        {"18446744073709551615", " 18446744073709551615"},
        {"123456789012345678901234567890", " 123456789012345678901234567890"},
        {"1e400", "[0]"},
        {"3.5", "[0]"},
        {"\"3\"", "[0]"},
        {"true", "[0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The id is pasted in as JSON text, so that the parser meets the digits as written; a C++
        // integer could not hold the longest of them.
        const Json teams = parse_json(std::string(R"({"teams": [{"team_id": )") + c.id + R"(, "name": "A"}]})");
        Json renamed = teams;
        renamed["teams"][0]["name"] = "B";
        EXPECT_EQ(pack::step_name(teams, renamed), std::string("Edit team") + c.place + " name");
        const Json stadiums = parse_json(std::string(R"({"stadiums": [{"stadium_id": )") + c.id + R"(, "name": "A"}]})");
        Json other = stadiums;
        other["stadiums"][0]["name"] = "B";
        EXPECT_EQ(pack::step_name(stadiums, other), std::string("Edit stadium") + c.place + " name");
    }
}

// Both fields exist beforehand, so only the number inside differs and the name can reach "length"
// or "width". When the whole profile is new, as in the table above, the name stops at "stadium
// profile".
TEST(StepName, NamesTheKnownGeometryFields) {
    Json before = two_team_pack();
    before["stadiums"][1]["stadium_profile"] = Json{{"geometry", {{"length_units", 1792}, {"width_units", 576}}}};
    Json after = before;
    after["stadiums"][1]["stadium_profile"]["geometry"]["length_units"] = 1536;
    EXPECT_EQ(pack::step_name(before, after), "Edit stadium 9 length");
    // Starting again from the first pack leaves the width as the only difference; with the length
    // still changed, two fields would differ.
    after = before;
    after["stadiums"][1]["stadium_profile"]["geometry"]["width_units"] = 512;
    EXPECT_EQ(pack::step_name(before, after), "Edit stadium 9 width");
}

// The last argument of a drag name is the position in the list, which shows only when the stadium
// has no id: id 9 at position 1 gives "stadium 9", an empty object at 4 gives "stadium[4]". Import
// names take teams first and then stadiums, leave out a zero count and use the singular for 1.
TEST(StepName, NamesDragsAndImports) {
    const Json stadium = pack::new_stadium(9);
    EXPECT_EQ(pack::drag_step_name("length_units", stadium, 1), "Drag length of stadium 9");
    EXPECT_EQ(pack::drag_step_name("width_units", Json::object(), 4), "Drag width of stadium[4]");
    EXPECT_EQ(pack::import_step_name(12, 0), "Import 12 teams");
    EXPECT_EQ(pack::import_step_name(1, 0), "Import 1 team");
    EXPECT_EQ(pack::import_step_name(0, 3), "Import 3 stadiums");
    EXPECT_EQ(pack::import_step_name(2, 1), "Import 2 teams and 1 stadium");
}

// A history over the two-team pack with a hand-driven clock.
struct StepHistory : ::testing::Test {
    // This stands before the document because members are initialised in order and the document's
    // clock reads it.
    double now = 100.0;
    pack::Document doc{two_team_pack(), std::nullopt, [this] { return now; }};
    // A change made through this reference does not pass through set(), so the tests call
    // checkpoint() afterwards to record it as a step. It also shows the current state after an
    // undo, a redo or a jump.
    Json& pack = doc.pack();
    // Only the address matters: it is passed as the group that marks edits as belonging together.
    const int field = 0;

    // Without a group each call becomes a step of its own, although the clock moves on by only
    // 0.1. Calls that share a group can merge into one.
    void edit(const char* name, pack::Document::Group group = nullptr) {
        now += 0.1;
        doc.set({"teams", 0, "name"}, name, {}, group);
    }
};

TEST_F(StepHistory, ListsStepNamesAcrossUndoAndRedo) {
    edit("A");
    pack["stadiums"].erase(0);
    doc.checkpoint();
    // The name is given before the checkpoint that uses it, and replaces the "Edit pack name" that
    // the change would otherwise get.
    doc.name_next_step("Import 12 teams");
    pack["name"] = "Imported";
    doc.checkpoint();
    const std::vector<std::string> all = {"Edit team 3 name", "Delete stadium 8", "Import 12 teams"};
    EXPECT_EQ(doc.step_names(), all);
    ASSERT_TRUE(doc.undo());
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.step_names(), all) << "undone steps stay listed after the done ones";
    EXPECT_EQ(doc.undo_steps(), 1u);
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(doc.step_names(), all);
    // Two of the three steps are done at this point, so the new one takes the place of "Import 12
    // teams".
    pack["author"] = "me";
    doc.checkpoint();
    EXPECT_EQ(doc.step_names(), (std::vector<std::string>{"Edit team 3 name", "Delete stadium 8", "Edit pack author"}))
        << "a new step drops the undone ones";
}

TEST_F(StepHistory, AGivenNameIsUsedOnceAndDroppedWhenNothingIsRecorded) {
    // Nothing has changed, so the checkpoint returns false and uses up the name; the edit that
    // follows gets its derived name.
    doc.name_next_step("Drag length of stadium 9");
    EXPECT_FALSE(doc.checkpoint());
    edit("A");
    doc.name_next_step("Drag length of stadium 9");
    doc.begin_edit();
    doc.set({"name"}, "dragged");
    // Cancelling drops the given name together with the change, so the next checkpoint is named
    // after the author field and the history holds no trace of the drag.
    doc.cancel_edit();
    pack["author"] = "B";
    doc.checkpoint();
    EXPECT_EQ(doc.step_names(), (std::vector<std::string>{"Edit team 3 name", "Edit pack author"}));
}

TEST_F(StepHistory, MergedKeystrokesAreOneStep) {
    edit("A", &field);
    edit("AB", &field);
    edit("ABC", &field);
    EXPECT_EQ(doc.step_names(), std::vector<std::string>{"Edit team 3 name"});
}

TEST_F(StepHistory, GoesToAnyStepWithThePackAsItWasThen) {
    // The index is the number of steps done: states[0] is the pack before any edit and states[3]
    // the one after "C".
    std::vector<Json> states = {pack};
    for (const char* name : {"A", "B", "C"}) {
        edit(name);
        states.push_back(pack);
    }
    // The order makes jumps of several steps both ways: from 3 back to 1, on to 3, back to 0 and
    // on to 2.
    for (const std::size_t step : {std::size_t{1}, std::size_t{3}, std::size_t{0}, std::size_t{2}}) {
        ASSERT_TRUE(doc.go_to_step(step));
        EXPECT_EQ(doc.undo_steps(), step);
        EXPECT_EQ(pack, states[step]) << step;
    }
    EXPECT_FALSE(doc.go_to_step(2)) << "already there";
    EXPECT_FALSE(doc.go_to_step(4)) << "past the last step";
    EXPECT_EQ(pack, states[2]);
}

TEST_F(StepHistory, TracksTheSavedStep) {
    EXPECT_EQ(doc.saved_step(), 0u);
    edit("A");
    edit("B");
    doc.mark_saved();
    EXPECT_EQ(doc.saved_step(), 2u);
    doc.go_to_step(0);
    EXPECT_EQ(doc.saved_step(), 2u) << "undoing keeps the saved state in the history";
    // Recorded from step 0, this drops "A" and "B", and the saved state at step 2 goes with them.
    edit("C");
    EXPECT_EQ(doc.saved_step(), std::nullopt) << "a new step drops the saved state with the undone steps";
    doc.mark_saved();
    EXPECT_EQ(doc.saved_step(), 1u);
    doc.undo();
    // "D" takes the place of "C" as step 1, the number that was saved. The saved step must be
    // empty rather than 1, because the pack at step 1 is no longer the one that was saved.
    edit("D");
    EXPECT_EQ(doc.saved_step(), std::nullopt);
}

}  // namespace
}  // namespace kavra
