// SPDX-License-Identifier: GPL-3.0-or-later
// The undo and redo history: edits as values, merging, transactions, the
// saved mark and the memory budget.
#include "pack/history.hpp"

#include "base/error.hpp"
#include "pack/model.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace kavra {
namespace {

// A pack with two teams of two players, written as a modder might: members
// in no canonical order, a number written with a fraction.
Json two_teams() {
    // The odd member order and the 50.0 matter: tests compare dump() with this text, so an undo
    // that put a member back at the end, or restored 50 as an integer, would fail.
    return Json::parse(R"({"name": "P", "author": "me", "teams": [
        {"name": "A", "new_team": true, "players": [{"name": "A1", "speed": 50.0}, {"speed": 3, "name": "A2"}]},
        {"team_id": 4, "name": "B", "players": [{"name": "B1"}, {"name": "B2"}]}],
        "stadiums": [{"stadium_id": 8, "name": "Park"}], "version": "1"})");
}

// A history over the two-team pack with a hand-driven clock.
struct HistoryTest : ::testing::Test {
    // Declared before doc because members are initialised in order and doc's clock reads it. Time
    // stands still unless a test adds to it, so the gaps between changes are exact.
    double now = 100.0;
    pack::Document doc{two_teams(), std::nullopt, [this] { return now; }};
    // Refers into doc, so it stays valid only while doc keeps its pack in the same object; undo,
    // redo and cancel must therefore change that object and not swap it for another.
    Json& pack = doc.pack();
    // Only the addresses of these two are used, as group keys; the values play no part.
    const int field_a = 0;  // stand-ins for two text fields
    const int field_b = 0;

    // Sets the pack's name `seconds` after the last change.
    bool type_name(const std::string& name, double seconds, pack::Document::Group group) {
        // The clock moves before the change, so seconds is the gap that the merge rule sees
        // between the previous change and this one.
        now += seconds;
        return doc.set({"name"}, name, "Edit name", group);
    }
};

// Every kind of change, made and then undone and redone: the pack's text
// comes back byte for byte each way.
TEST_F(HistoryTest, EveryKindOfEditUndoneAndRedoneRestoresTheTextExactly) {
    const struct {
        const char* what;
        std::function<void(pack::Document&)> change;
    } cases[] = {
        {"a text", [](pack::Document& d) { d.set({"teams", 1, "name"}, "Bx", "name"); }},
        {"a rating over a fraction", [](pack::Document& d) { d.set({"teams", 0, "players", 0, "speed"}, 51, "r"); }},
        {"a new member", [](pack::Document& d) { d.set({"teams", 1, "kit_record"}, 3, "kit"); }},
        {"a member taken out from the middle", [](pack::Document& d) { d.erase({"author"}, "author"); }},
        {"a mode switch", [](pack::Document& d) {
             // The erase and the set need a transaction around them: the loop below expects
             // exactly one undo step from each case.
             d.begin_edit("mode");
             d.erase({"teams", 0, "new_team"});
             d.set({"teams", 0, "team_id"}, 0);
             d.commit_edit();
         }},
        {"a team added", [](pack::Document& d) { d.insert({"teams", 2}, pack::new_team(), "add"); }},
        {"a team put first", [](pack::Document& d) { d.insert({"teams", 0}, pack::new_team(false), "add"); }},
        {"a team deleted", [](pack::Document& d) { d.remove({"teams", 0}, "delete"); }},
        {"a player deleted", [](pack::Document& d) { d.remove({"teams", 1, "players", 0}, "delete"); }},
        {"a stadium duplicated", [](pack::Document& d) {
             d.begin_edit("duplicate");
             d.insert({"stadiums", 1}, d.pack()["stadiums"][0]);
             d.set({"stadium_count"}, 10);
             d.commit_edit();
         }},
        {"a drag", [](pack::Document& d) {
             d.begin_edit("drag");
             // Four values, 100, 110, 120 and 130, go to one place; the commit must leave a single
             // step that undoes straight to the state without a length.
             for (int length = 100; length <= 130; length += 10)
                 d.set_value({"stadiums", 0, "length"}, length);
             d.commit_edit();
         }},
        {"an import through a helper", [](pack::Document& d) {
             // These three edits go straight to the pack, so the history learns of them only at
             // the checkpoint, which must fold them all into one step.
             d.pack()["teams"].push_back(pack::new_team());
             d.pack()["teams"][1]["name"] = "Imported";
             d.pack().erase("version");
             d.checkpoint("Import 1 team");
         }},
        {"the whole pack replaced", [](pack::Document& d) { d.replace_pack(pack::new_pack(), "recover"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a document of its own rather than the fixture's, so the step count and
        // the saved state start afresh.
        pack::Document history(two_teams());
        const std::string saved = pack::canonical_text(history.pack());
        // Kept beside the canonical text because that form has its own layout, while the raw dump
        // shows the member order and number types actually held.
        const std::string raw = history.pack().dump();
        c.change(history);
        const std::string changed = pack::canonical_text(history.pack());
        ASSERT_NE(changed, saved);
        EXPECT_TRUE(history.dirty());
        ASSERT_EQ(history.undo_steps(), 1u);
        ASSERT_TRUE(history.undo());
        EXPECT_EQ(pack::canonical_text(history.pack()), saved);
        EXPECT_EQ(history.pack().dump(), raw) << "member order and number types come back";
        EXPECT_FALSE(history.dirty());
        ASSERT_TRUE(history.redo());
        EXPECT_EQ(pack::canonical_text(history.pack()), changed);
        // Undone a second time, so that the checkpoint check below runs after a redo as well as
        // after undos.
        ASSERT_TRUE(history.undo());
        EXPECT_EQ(history.pack().dump(), raw);
        // The copy that direct changes are found by follows too: nothing is left to record.
        EXPECT_FALSE(history.checkpoint());
    }
}

TEST_F(HistoryTest, ASetOfTheValueAlreadyThereRecordsNothing) {
    EXPECT_FALSE(doc.set({"name"}, "P", "Edit name"));
    // The comparison is by numeric value, so the integer does not replace the stored 50.0 and no
    // step is made.
    EXPECT_FALSE(doc.set({"teams", 0, "players", 0, "speed"}, 50)) << "50 equals the 50.0 written";
    EXPECT_EQ(doc.undo_steps(), 0u);
    EXPECT_FALSE(doc.dirty());
    EXPECT_FALSE(doc.checkpoint());
    ASSERT_TRUE(doc.set({"author"}, "A", "Edit author"));
    ASSERT_TRUE(doc.undo());
    // A checkpoint that finds no difference must not act as a new change, as that would empty the
    // redo stack.
    EXPECT_FALSE(doc.checkpoint());
    EXPECT_EQ(doc.redo_steps(), 1u) << "the redo stack is left as it was";
}

// Two changes merge only if they share a group that is not null and a path, lie less than 0.75 s
// apart and have no selection between them. Each case below the first four breaks one of these
// conditions; the first four move the gap across the limit.
TEST_F(HistoryTest, ChangesOfOneGroupToOnePlaceMergeWhileLessThanThreeQuarterSecondsApart) {
    const struct {
        const char* what;
        double gap;
        pack::Document::Group second_group;
        bool select_between;
        JsonPath second_place;
        std::size_t steps;
    } cases[] = {
        {"same field 0.5 s apart", 0.5, &field_a, false, {"name"}, 1},
        {"same field 0.74 s apart", 0.74, &field_a, false, {"name"}, 1},
        {"same field 0.75 s apart", 0.75, &field_a, false, {"name"}, 2},
        {"same field 1 s apart", 1.0, &field_a, false, {"name"}, 2},
        {"another field", 0.1, &field_b, false, {"name"}, 2},
        {"no group", 0.1, nullptr, false, {"name"}, 2},
        {"a selection between", 0.1, &field_a, true, {"name"}, 2},
        {"another place", 0.1, &field_a, false, {"author"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 10.0 and 0.75 are both exact in binary, so the case at the limit gives a gap of exactly
        // 0.75 and shows that the limit itself no longer merges.
        double clock = 10.0;
        pack::Document history(two_teams(), std::nullopt, [&clock] { return clock; });
        ASSERT_TRUE(history.set({"name"}, "A", "n", &field_a));
        if (c.select_between) history.select("teams");
        clock += c.gap;
        ASSERT_TRUE(history.set(c.second_place, "AB", "n", c.second_group));
        EXPECT_EQ(history.undo_steps(), c.steps);
        // Undoes until nothing is left, so one check of the original pack serves the merged and
        // the separate cases alike.
        while (history.undo()) {
        }
        EXPECT_EQ(history.pack(), two_teams());
    }
}

TEST_F(HistoryTest, EveryMergedChangeRestartsTheMergeWindowAndARunBackToItsStartIsNoStep) {
    // Five changes 0.6 s apart span 2.4 s, far beyond 0.75 s, yet make one step: the window is
    // measured from the latest merged change, not from the first.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(type_name(std::string(i + 1, 'x'), 0.6, &field_a));
    EXPECT_EQ(doc.undo_steps(), 1u);
    ASSERT_TRUE(type_name("y", 0.1, nullptr));
    ASSERT_TRUE(type_name("z", 0.1, nullptr));
    EXPECT_EQ(doc.undo_steps(), 3u) << "changes without a group make one step each";
    doc.mark_saved();
    ASSERT_TRUE(type_name("za", 1, &field_a));
    EXPECT_TRUE(doc.dirty());
    // Merges with the step that went from "z" to "za". Its start and end are now equal, so the
    // step is dropped: the count falls back from 4 to 3 and the pack is at its saved state again.
    ASSERT_TRUE(type_name("z", 0.1, &field_a));
    EXPECT_FALSE(doc.dirty()) << "typed back to the saved text";
    EXPECT_EQ(doc.undo_steps(), 3u);
}

TEST_F(HistoryTest, UndoAndRedoWorkInPlaceAndRestoreTheSelection) {
    const Json* address = &pack;
    doc.select("team:0");
    doc.insert({"teams", 2}, pack::new_team(), "Add team");
    doc.select("stadiums");
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(&doc.pack(), address);
    EXPECT_EQ(pack["teams"].size(), 2u);
    // A step restores the selection that was on show when it was left in the other direction. The
    // insert was made at team:0, the undo at stadiums and the redo at pack, so undo, redo and undo
    // show team:0, stadiums and pack in turn.
    EXPECT_EQ(doc.selection, "team:0");
    doc.select("pack");
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(pack["teams"].size(), 3u);
    EXPECT_EQ(doc.selection, "stadiums") << "redo shows the item on show when the undo was made";
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.selection, "pack");
    EXPECT_FALSE(doc.undo());
    // A change of a member leaves the objects around it where they are.
    const Json* first_team = &pack["teams"][0];
    // The address is taken after the team has been added and removed, because growing or shrinking
    // the array may move its elements; setting a member of a team must not.
    ASSERT_TRUE(doc.set({"teams", 0, "name"}, "Ax"));
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(&pack["teams"][0], first_team);
}

TEST_F(HistoryTest, TheHistoryReportsThePlacesEachChangeTouched) {
    // Empties the record first, so that the three entries counted below come from this test's
    // changes alone.
    doc.take_touched();
    doc.set({"teams", 1, "players", 0, "speed"}, 60);
    // Removing an element is reported as a change of the whole list, because the later indexes
    // shift: team B moves from 1 to 0. Undoing it reports the same list again.
    doc.remove({"teams", 0});
    ASSERT_TRUE(doc.undo());
    const std::vector<pack::Document::Touched> touched = doc.take_touched();
    ASSERT_EQ(touched.size(), 3u);
    EXPECT_EQ(touched[0].path, (JsonPath{"teams", 1, "players", 0, "speed"}));
    EXPECT_FALSE(touched[0].list);
    EXPECT_EQ(touched[1].path, JsonPath{"teams"});
    EXPECT_TRUE(touched[1].list);
    EXPECT_EQ(touched[2].path, JsonPath{"teams"});
    EXPECT_TRUE(doc.take_touched().empty());
    // Replacing the pack is reported with an empty path, which stands for the whole document.
    doc.replace_pack(pack::new_pack(), "Recover");
    EXPECT_TRUE(doc.take_touched().front().path.empty());
}

TEST(HistoryOwnership, TheHistoryKeepsItsOwnPack) {
    Json callers = pack::new_pack();
    pack::Document doc{callers};
    callers["name"] = "Changed by the caller";
    EXPECT_EQ(doc.pack(), pack::new_pack());
    EXPECT_FALSE(doc.dirty());
    Json value = "Keeper";
    ASSERT_TRUE(doc.set({"name"}, value));
    value = "Changed";
    EXPECT_EQ(doc.pack()["name"], "Keeper") << "the value stored is a copy";
}

TEST_F(HistoryTest, ANewChangeAfterAnUndoEmptiesRedo) {
    ASSERT_TRUE(type_name("A", 1, nullptr));
    ASSERT_TRUE(doc.undo());
    ASSERT_TRUE(type_name("B", 1, nullptr));
    EXPECT_FALSE(doc.redo());
    EXPECT_EQ(pack["name"], "B");
}

TEST_F(HistoryTest, TransactionIsOneStepAndCancelTakesItBack) {
    doc.begin_edit("Drag length");
    EXPECT_TRUE(doc.in_edit());
    for (int length = 100; length <= 130; length += 10) EXPECT_TRUE(doc.set_value({"stadiums", 0, "length"}, length));
    // Outside a transaction, setting an equal value gives false, as the test of equal values
    // shows.
    EXPECT_TRUE(doc.set_value({"stadiums", 0, "length"}, 130)) << "inside a transaction it always gives true";
    EXPECT_FALSE(doc.checkpoint()) << "a checkpoint inside joins the transaction";
    try {
        doc.begin_edit();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "An edit transaction is already open");
    }
    // An open transaction is not counted as a step until it is committed.
    EXPECT_EQ(doc.undo_steps(), 0u);
    EXPECT_TRUE(doc.commit_edit());
    EXPECT_FALSE(doc.commit_edit());
    EXPECT_EQ(doc.step_names(), std::vector<std::string>{"Drag length"});
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(pack, two_teams());

    doc.begin_edit();
    EXPECT_FALSE(doc.commit_edit()) << "a transaction without changes makes no step";

    EXPECT_FALSE(doc.cancel_edit());
    doc.begin_edit();
    doc.set({"name"}, "During");
    doc.insert({"teams", 0}, pack::new_team());
    // A direct edit enters the transaction through the checkpoint after it, so the cancel has to
    // take it back together with the recorded set and insert.
    doc.pack()["author"] = "direct";
    doc.checkpoint();
    EXPECT_TRUE(doc.cancel_edit());
    EXPECT_FALSE(doc.in_edit());
    EXPECT_EQ(pack.dump(), two_teams().dump());
    EXPECT_EQ(doc.undo_steps(), 0u);
}

TEST_F(HistoryTest, UndoCommitsAnOpenTransactionFirst) {
    doc.begin_edit();
    doc.set({"name"}, "Dragged");
    // The open transaction is closed as a step and then undone, not thrown away, so redo can bring
    // "Dragged" back.
    ASSERT_TRUE(doc.undo());
    EXPECT_FALSE(doc.in_edit());
    EXPECT_EQ(pack["name"], "P");
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(pack["name"], "Dragged");
}

TEST_F(HistoryTest, ABadPlaceFailsBeforeAnythingChanges) {
    const Json before = pack;
    // Parents must exist and indexes must lie in range, but a missing last member is no error,
    // since set may add one. With two teams, index 2 is already out of range for a set.
    const JsonPath bad_paths[] = {
        {},
        {"nope", "name"},
        {"teams", 2, "name"},
        {"teams", -1, "name"},
        {"teams", "0", "name"},
        {"name", "deeper"},
        {"teams", 0, "players", 20},
    };
    for (const JsonPath& path : bad_paths) {
        SCOPED_TRACE(dotted(path));
        EXPECT_THROW(doc.set_value(path, 1), Error);
        EXPECT_FALSE(doc.in_edit());
        EXPECT_EQ(pack, before);
    }
    // An insert may name the position just past the end, here 2, to append; 3 would leave a gap.
    // Remove takes list elements only, so a path ending in a member name fails.
    EXPECT_THROW(doc.insert({"teams", 3}, Json::object()), Error);
    EXPECT_THROW(doc.insert({"name", 0}, Json::object()), Error);
    EXPECT_THROW(doc.remove({"teams", 2}), Error);
    EXPECT_THROW(doc.remove({"teams"}), Error);
    try {
        doc.set_value({}, 1);
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "A field path is required");
    }
    EXPECT_EQ(pack, before);
    EXPECT_EQ(doc.undo_steps(), 0u);
}

TEST_F(HistoryTest, DirtyFollowsSaveUndoAndRedo) {
    EXPECT_FALSE(doc.dirty());
    ASSERT_TRUE(type_name("A", 1, nullptr));
    EXPECT_TRUE(doc.dirty());
    doc.mark_saved();
    EXPECT_FALSE(doc.dirty());
    // Dirty depends on the position in the history, not on whether anything was changed: leaving
    // the saved step by undo makes the pack dirty, and redo makes it clean again.
    ASSERT_TRUE(doc.undo());
    EXPECT_TRUE(doc.dirty());
    ASSERT_TRUE(doc.redo());
    EXPECT_FALSE(doc.dirty());
    ASSERT_TRUE(type_name("AB", 0.1, &field_a));
    EXPECT_EQ(doc.undo_steps(), 2u) << "a save ends the run of merged changes";
    doc.begin_edit();
    doc.set({"author"}, "Me");
    EXPECT_TRUE(doc.dirty());
    // Saving commits the open transaction first, which makes the third step, so that the saved
    // mark stands on a finished step.
    doc.mark_saved();
    EXPECT_FALSE(doc.in_edit());
    EXPECT_FALSE(doc.dirty());
    EXPECT_EQ(doc.undo_steps(), 3u);
}

TEST_F(HistoryTest, UndoAndRedoNameTheStepTheyWouldTake) {
    EXPECT_EQ(doc.undo_name(), std::nullopt);
    EXPECT_EQ(doc.redo_name(), std::nullopt);
    doc.set({"name"}, "Q", "Edit pack \u203a Name");
    doc.remove({"teams", 1}, "Delete team B");
    EXPECT_EQ(doc.undo_name(), "Delete team B");
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.undo_name(), "Edit pack \u203a Name");
    EXPECT_EQ(doc.redo_name(), "Delete team B");
}

// A thousand presses of a rating's arrow key: each is a step of its own, and
// all of them keep less than a megabyte, whatever the size of the pack.
TEST(HistoryMemory, AThousandRatingPressesKeepLessThanAMegabyte) {
    Json big = two_teams();
    // Copies of A and B alternate after the first two, giving 42 teams. Team 7 is a copy of B,
    // whose second player has no speed, so the first press adds that member and the later ones
    // replace it.
    for (int i = 0; i < 40; ++i) big["teams"].push_back(big["teams"][i % 2]);
    pack::Document doc(big);
    const std::size_t before = doc.history_bytes();
    // The values run from 10 to 89 and start over, so each press differs from the one before and
    // is recorded. Without a group none of them merge, although they follow each other quickly.
    for (int press = 0; press < 1000; ++press)
        ASSERT_TRUE(doc.set({"teams", 7, "players", 1, "speed"}, 10 + press % 80, "Edit Ulmstad \u203a 9 Roberts \u203a speed"));
    EXPECT_EQ(doc.undo_steps(), 1000u);
    EXPECT_LT(doc.history_bytes() - before, std::size_t{1} << 20);
    EXPECT_GT(doc.history_bytes() - before, 1000u * 64) << "every step is counted";
    // A deleted team counts what it holds.
    const std::size_t with_presses = doc.history_bytes();
    doc.remove({"teams", 3});
    // The team removed was a copy of B, while teams[2] is a copy of A and differs in size; asking
    // for only half of it leaves room for that.
    EXPECT_GT(doc.history_bytes() - with_presses, pack::approximate_bytes(doc.pack()["teams"][2]) / 2);
}

TEST(HistoryMemory, TheBudgetDropsTheOldestStepsAndKeepsTheSavedMarkRight) {
    pack::Document doc(two_teams());
    for (int i = 0; i < 10; ++i) doc.set({"name"}, "step " + std::to_string(i), "Edit name");
    doc.mark_saved();
    for (int i = 10; i < 20; ++i) doc.set({"name"}, "step " + std::to_string(i), "Edit name");
    // All twenty steps are alike, so the average serves as a unit for budgets counted in steps.
    const std::size_t per_step = doc.history_bytes() / 20;
    doc.set_budget(per_step * 15);
    EXPECT_LE(doc.history_bytes(), per_step * 15);
    const std::size_t dropped = doc.dropped_steps();
    EXPECT_GE(dropped, 5u);
    EXPECT_EQ(doc.undo_steps(), 20u - dropped);
    // Steps are counted from the oldest one kept, so the saved mark moves down with each step
    // dropped: 10 becomes 5 if five go.
    ASSERT_EQ(doc.saved_step(), 10u - dropped);
    // Back to the saved state: not dirty, and the text as saved.
    ASSERT_TRUE(doc.go_to_step(*doc.saved_step()));
    EXPECT_FALSE(doc.dirty());
    EXPECT_EQ(doc.pack()["name"], "step 9");
    // Goes to the newest state, the sum of both stacks, so that all steps lie on the undo side
    // before the budget shrinks again.
    ASSERT_TRUE(doc.go_to_step(doc.undo_steps() + doc.redo_steps()));
    // A budget below the saved state drops it: the pack stays dirty from then on.
    doc.set_budget(per_step * 5);
    EXPECT_EQ(doc.saved_step(), std::nullopt);
    EXPECT_TRUE(doc.dirty());
    while (doc.undo()) {
    }
    EXPECT_TRUE(doc.dirty()) << "the oldest state left is not the saved one";
    // The oldest state left depends on how many steps were kept: with 5 undone it is "step 14".
    EXPECT_EQ(doc.pack()["name"], "step " + std::to_string(19 - doc.redo_steps()));
    // One step larger than the whole budget is still kept, alone.
    doc.set_budget(1);
    // The new step empties redo, where all the remaining steps lay, and stays although it exceeds
    // the budget of one byte, so the latest change can still be undone.
    doc.replace_pack(pack::new_pack(), "Recover");
    EXPECT_EQ(doc.undo_steps() + doc.redo_steps(), 1u);
    ASSERT_TRUE(doc.undo());
}

}  // namespace
}  // namespace kavra
