// SPDX-License-Identifier: GPL-3.0-or-later
// The undo and redo history.
#include "pack/history.hpp"

#include "base/error.hpp"
#include "pack/model.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace kavra {
namespace {

// A history over a small pack with a hand-driven clock.
struct HistoryTest : ::testing::Test {
    double now = 100.0;
    pack::Document doc{pack::new_pack(), std::nullopt, [this] { return now; }};
    Json& pack = doc.pack();
    const int field_a = 0;  // stand-ins for two text fields
    const int field_b = 0;

    // Changes the name and records a checkpoint `seconds` after the last change.
    bool type_name(const std::string& name, double seconds, pack::Document::Group group) {
        now += seconds;
        pack["name"] = name;
        return doc.checkpoint(group);
    }
};

TEST_F(HistoryTest, CheckpointWithoutChangeRecordsNothing) {
    pack["author"] = "A";
    ASSERT_TRUE(doc.checkpoint());
    ASSERT_TRUE(doc.undo());
    EXPECT_FALSE(doc.checkpoint());
    EXPECT_EQ(doc.undo_steps(), 0u);
    EXPECT_EQ(doc.redo_steps(), 1u) << "the redo stack is left as it was";
}

TEST_F(HistoryTest, ChangesOfOneGroupMergeWhileLessThanThreeQuarterSecondsApart) {
    const struct {
        const char* what;
        double gap;
        pack::Document::Group second_group;
        bool select_between;
        std::size_t steps;
    } cases[] = {
        {"same field 0.5 s apart", 0.5, &field_a, false, 1},
        {"same field 0.74 s apart", 0.74, &field_a, false, 1},
        {"same field 0.75 s apart", 0.75, &field_a, false, 2},
        {"same field 1 s apart", 1.0, &field_a, false, 2},
        {"another field", 0.1, &field_b, false, 2},
        {"no group", 0.1, nullptr, false, 2},
        {"a selection between", 0.1, &field_a, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double clock = 10.0;
        pack::Document history(pack::new_pack(), std::nullopt, [&clock] { return clock; });
        Json& local = history.pack();
        local["name"] = "A";
        ASSERT_TRUE(history.checkpoint(&field_a));
        if (c.select_between) history.select("teams");
        clock += c.gap;
        local["name"] = "AB";
        ASSERT_TRUE(history.checkpoint(c.second_group));
        EXPECT_EQ(history.undo_steps(), c.steps);
        while (history.undo()) {
        }
        EXPECT_EQ(local["name"], "Untitled Pack");
    }
}

TEST_F(HistoryTest, EveryMergedChangeRestartsTheMergeWindow) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(type_name(std::string(i + 1, 'x'), 0.6, &field_a));
    EXPECT_EQ(doc.undo_steps(), 1u);
    ASSERT_TRUE(type_name("y", 0.1, nullptr));
    ASSERT_TRUE(type_name("z", 0.1, nullptr));
    EXPECT_EQ(doc.undo_steps(), 3u) << "changes without a group make one step each";
}

TEST_F(HistoryTest, MergedChangesLeaveTheLatestStateForTheNextStep) {
    pack["teams"].push_back(pack::new_team());
    ASSERT_TRUE(doc.checkpoint());
    const Json first = pack;
    const struct {
        const char* what;
        std::function<void(Json&)> change;
    } merged_changes[] = {
        {"a scalar", [](Json& p) { p["name"] = "A"; }},
        {"a whole number is written as a fraction", [](Json& p) {
             p["teams"][0]["players"][3]["speed"] = 50.0;  // equal to 50, so another change comes with it
             p["name"] = "B";
         }},
        {"a member is added", [](Json& p) { p["teams"][0]["kit_record"] = 3; }},
        {"a member is removed", [](Json& p) { p.erase("author"); }},
        {"members change places", [](Json& p) {
             const Json version = p["version"];
             p.erase("version");
             p["version"] = version;
         }},
        {"an array grows", [](Json& p) { p["stadiums"].push_back(pack::new_stadium()); }},
        {"a value changes type", [](Json& p) { p["teams"][0]["players"] = Json::object(); }},
    };
    for (const auto& c : merged_changes) {
        SCOPED_TRACE(c.what);
        c.change(pack);
        now += 0.1;
        ASSERT_TRUE(doc.checkpoint(&field_a));
    }
    EXPECT_EQ(doc.undo_steps(), 2u);
    const Json merged = pack;
    ASSERT_TRUE(type_name("Z", 0.1, nullptr));
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(pack, merged);
    EXPECT_EQ(pack.dump(), merged.dump()) << "number types and member order come back exactly";
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(pack, first);
}

TEST_F(HistoryTest, UndoAndRedoRestoreThePackInPlaceAndTheSelection) {
    const Json* address = &pack;
    doc.select("team:0");
    pack["teams"].push_back(pack::new_team());
    ASSERT_TRUE(doc.checkpoint());
    doc.select("stadiums");
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(&doc.pack(), address);
    EXPECT_TRUE(pack["teams"].empty());
    EXPECT_EQ(doc.selection, "team:0");
    doc.select("pack");
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(pack["teams"].size(), 1u);
    EXPECT_EQ(doc.selection, "stadiums") << "redo shows the item on show when the undo was made";
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.selection, "pack");
    EXPECT_FALSE(doc.undo());
}

TEST(HistoryOwnership, TheHistoryKeepsItsOwnPackAndTheSameObjectThroughUndoAndRedo) {
    Json callers = pack::new_pack();
    pack::Document doc{callers};
    Json& live = doc.pack();
    const pack::Document& shown = doc;
    EXPECT_EQ(&shown.pack(), &live);
    EXPECT_NE(&live, &callers);

    // What the caller does with its Json afterwards is none of the history's business.
    callers["name"] = "Changed by the caller";
    callers["teams"].push_back(pack::new_team());
    EXPECT_EQ(live, pack::new_pack());
    EXPECT_FALSE(doc.dirty());
    EXPECT_FALSE(doc.checkpoint());
    EXPECT_EQ(doc.undo_steps(), 0u);

    live["name"] = "First";
    ASSERT_TRUE(doc.checkpoint());
    live["teams"].push_back(pack::new_team());
    ASSERT_TRUE(doc.checkpoint());
    EXPECT_EQ(callers["name"], "Changed by the caller") << "edits of the history stay in its own pack";
    EXPECT_EQ(callers["teams"].size(), 1u);

    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(&doc.pack(), &live);
    EXPECT_EQ(live["name"], "First");
    EXPECT_TRUE(live["teams"].empty());
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(&doc.pack(), &live);
    EXPECT_EQ(live, pack::new_pack());
    EXPECT_FALSE(doc.dirty());
    ASSERT_TRUE(doc.redo());
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(&doc.pack(), &live);
    EXPECT_EQ(live["name"], "First");
    EXPECT_EQ(live["teams"].size(), 1u);
    EXPECT_TRUE(doc.dirty());
    EXPECT_EQ(callers["name"], "Changed by the caller");
}

TEST_F(HistoryTest, ANewChangeAfterAnUndoEmptiesRedo) {
    ASSERT_TRUE(type_name("A", 1, nullptr));
    ASSERT_TRUE(doc.undo());
    ASSERT_TRUE(type_name("B", 1, nullptr));
    EXPECT_FALSE(doc.redo());
    EXPECT_EQ(pack["name"], "B");
}

TEST_F(HistoryTest, TransactionIsOneStepAndCheckpointsInsideRecordNothing) {
    doc.begin_edit();
    EXPECT_TRUE(doc.in_edit());
    for (int length = 100; length <= 130; length += 10) {
        pack["name"] = std::to_string(length);
        EXPECT_FALSE(doc.checkpoint(&field_a));
    }
    try {
        doc.begin_edit();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "An edit transaction is already open");
    }
    EXPECT_TRUE(doc.commit_edit());
    EXPECT_FALSE(doc.commit_edit());
    EXPECT_EQ(doc.undo_steps(), 1u);
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(pack["name"], "Untitled Pack");

    doc.begin_edit();
    EXPECT_FALSE(doc.commit_edit()) << "a transaction without changes makes no step";
}

TEST_F(HistoryTest, CancelEditRestoresTheStateAtBeginEdit) {
    ASSERT_TRUE(type_name("Before", 1, nullptr));
    EXPECT_FALSE(doc.cancel_edit());
    doc.begin_edit();
    pack["name"] = "During";
    pack["teams"].push_back(pack::new_team());
    EXPECT_TRUE(doc.cancel_edit());
    EXPECT_FALSE(doc.in_edit());
    EXPECT_EQ(pack["name"], "Before");
    EXPECT_TRUE(pack["teams"].empty());
    EXPECT_EQ(doc.undo_steps(), 1u);
}

TEST_F(HistoryTest, UndoCommitsAnOpenTransactionFirst) {
    doc.begin_edit();
    pack["name"] = "Dragged";
    ASSERT_TRUE(doc.undo());
    EXPECT_FALSE(doc.in_edit());
    EXPECT_EQ(pack["name"], "Untitled Pack");
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(pack["name"], "Dragged");
}

TEST_F(HistoryTest, SetValueStoresACopyAndRecordsOnlyChanges) {
    pack["teams"].push_back(pack::new_team());
    ASSERT_TRUE(doc.checkpoint());
    Json value = "Keeper";
    EXPECT_TRUE(doc.set_value({"teams", 0, "players", 0, "name"}, value));
    value = "Changed";
    EXPECT_EQ(pack["teams"][0]["players"][0]["name"], "Keeper");
    EXPECT_EQ(doc.undo_steps(), 2u);
    EXPECT_FALSE(doc.set_value({"teams", 0, "players", 0, "name"}, "Keeper")) << "the same value changes nothing";
    EXPECT_EQ(doc.undo_steps(), 2u);
    EXPECT_TRUE(doc.set_value({"teams", 0, "kit_record"}, 3)) << "a missing last member is created";
    EXPECT_EQ(pack["teams"][0]["kit_record"], 3);

    doc.begin_edit();
    EXPECT_TRUE(doc.set_value({"name"}, "Untitled Pack")) << "inside a transaction it always gives true";
    EXPECT_TRUE(doc.set_value({"name"}, "In transaction"));
    EXPECT_EQ(doc.undo_steps(), 3u);
    EXPECT_TRUE(doc.commit_edit());
    EXPECT_EQ(doc.undo_steps(), 4u);
}

TEST_F(HistoryTest, SetValueWithABadPathFailsBeforeAnythingChanges) {
    pack["teams"].push_back(pack::new_team());
    ASSERT_TRUE(doc.checkpoint());
    const Json before = pack;
    const JsonPath bad_paths[] = {
        {},
        {"nope", "name"},
        {"teams", 1, "name"},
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
    try {
        doc.set_value({}, 1);
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "A field path is required");
    }
    EXPECT_EQ(doc.undo_steps(), 1u);
}

TEST_F(HistoryTest, DirtyFollowsSaveUndoAndRedo) {
    EXPECT_FALSE(doc.dirty());
    ASSERT_TRUE(type_name("A", 1, nullptr));
    EXPECT_TRUE(doc.dirty());
    doc.mark_saved();
    EXPECT_FALSE(doc.dirty());
    ASSERT_TRUE(doc.undo());
    EXPECT_TRUE(doc.dirty());
    ASSERT_TRUE(doc.redo());
    EXPECT_FALSE(doc.dirty());
}

TEST_F(HistoryTest, MarkSavedEndsTheGroupAndCommitsAnOpenTransaction) {
    ASSERT_TRUE(type_name("A", 1, &field_a));
    doc.mark_saved();
    ASSERT_TRUE(type_name("AB", 0.1, &field_a));
    EXPECT_EQ(doc.undo_steps(), 2u) << "a save ends the run of merged changes";
    doc.begin_edit();
    pack["author"] = "Me";
    doc.mark_saved();
    EXPECT_FALSE(doc.in_edit());
    EXPECT_FALSE(doc.dirty());
    EXPECT_EQ(doc.undo_steps(), 3u);
}

}  // namespace
}  // namespace kavra
