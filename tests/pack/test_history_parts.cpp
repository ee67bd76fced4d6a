// SPDX-License-Identifier: GPL-3.0-or-later
// Checkpoints that name the part of the pack they changed: the same steps,
// merges, undo, redo and dirty state as whole-pack checkpoints.
#include "pack/history.hpp"

#include <gtest/gtest.h>

namespace kavra {
namespace {

Json two_teams() {
    Json pack = Json::parse(R"({"name": "P", "teams": [
        {"name": "A", "players": [{"name": "A1"}, {"name": "A2"}]},
        {"name": "B", "players": [{"name": "B1"}, {"name": "B2"}]}]})");
    return pack;
}

struct PartsTest : ::testing::Test {
    double now = 100.0;
    pack::Document doc{two_teams(), std::nullopt, [this] { return now; }};
    Json& pack = doc.pack();
    const int field_a = 0;  // stand-ins for two text fields
    const int field_b = 0;

    Json& player(int team, int index) { return pack["teams"][team]["players"][index]; }
    // Types `name` into a player's name field and checkpoints with that player as the part.
    bool type(int team, int index, const std::string& name, double seconds, pack::Document::Group group) {
        now += seconds;
        Json& target = player(team, index);
        target["name"] = name;
        return doc.checkpoint(group, target);
    }
};

TEST_F(PartsTest, TypingMergesIntoOneStepThatUndoAndRedoTakeBackAndForth) {
    doc.select("player:1:0");
    ASSERT_TRUE(type(1, 0, "B1x", 1, &field_a));
    ASSERT_TRUE(type(1, 0, "B1xy", 0.5, &field_a));
    EXPECT_FALSE(doc.checkpoint(&field_a, player(1, 0))) << "nothing changed";
    EXPECT_EQ(doc.undo_steps(), 1u);
    doc.select("teams");
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(pack, two_teams());
    EXPECT_EQ(doc.selection, "player:1:0");
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(player(1, 0)["name"], "B1xy");
    EXPECT_EQ(doc.selection, "teams");
    // Far apart, or from another field: steps of their own.
    ASSERT_TRUE(type(1, 0, "B1", 1, &field_a));
    ASSERT_TRUE(type(1, 0, "B", 0.1, &field_b));
    EXPECT_EQ(doc.undo_steps(), 3u);
}

TEST_F(PartsTest, APartOutsideTheItemOnShowIsFoundAndOneOutsideThePackMeansAll) {
    doc.select("player:0:1");
    ASSERT_TRUE(type(1, 1, "elsewhere", 1, &field_a));
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(player(1, 1)["name"], "B2");
    // A value that is no part of the pack: the whole pack is compared.
    Json outside = Json::object();
    pack["name"] = "Q";
    EXPECT_TRUE(doc.checkpoint(&field_b, outside));
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(pack["name"], "P");
}

TEST_F(PartsTest, AWholePackChangeNeverMergesIntoAStepThatKeptOnePart) {
    ASSERT_TRUE(type(0, 0, "A1x", 1, &field_a));
    now += 0.2;
    pack["name"] = "Renamed";
    ASSERT_TRUE(doc.checkpoint(&field_a));
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(pack["name"], "P");
    EXPECT_EQ(player(0, 0)["name"], "A1x");
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(pack, two_teams());
    // Nor does a change of another part merge into it.
    ASSERT_TRUE(type(0, 0, "A1x", 1, &field_a));
    now += 0.2;
    pack["teams"][1]["name"] = "Bx";
    ASSERT_TRUE(doc.checkpoint(&field_a, pack["teams"][1]));
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(pack["teams"][1]["name"], "B");
    EXPECT_EQ(player(0, 0)["name"], "A1x");
}

TEST_F(PartsTest, AMemberNamedAloneIsEnoughAndANewMemberFallsBackToItsEntry) {
    doc.select("player:0:1");
    now += 1;
    player(0, 1)["name"] = "A2x";
    ASSERT_TRUE(doc.checkpoint(&field_a, player(0, 1)["name"]));
    now += 1;
    player(0, 1)["nickname"] = "Ace";
    ASSERT_TRUE(doc.checkpoint(&field_b, player(0, 1)["nickname"]));
    EXPECT_EQ(doc.undo_steps(), 2u);
    ASSERT_TRUE(doc.undo());
    EXPECT_FALSE(player(0, 1).contains("nickname"));
    EXPECT_EQ(player(0, 1)["name"], "A2x");
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(pack, two_teams());
    ASSERT_TRUE(doc.redo());
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(player(0, 1)["nickname"], "Ace");
    EXPECT_TRUE(doc.dirty());
}

TEST_F(PartsTest, DirtyFollowsTypingSavingAndUndoing) {
    doc.select("player:0:0");
    EXPECT_FALSE(doc.dirty());
    ASSERT_TRUE(type(0, 0, "A1x", 1, &field_a));
    EXPECT_TRUE(doc.dirty());
    ASSERT_TRUE(type(0, 0, "A1", 0.1, &field_a));
    EXPECT_FALSE(doc.dirty()) << "typed back to the saved text";
    ASSERT_TRUE(type(0, 0, "A1y", 0.1, &field_a));
    doc.mark_saved();
    EXPECT_FALSE(doc.dirty());
    ASSERT_TRUE(doc.undo());
    EXPECT_TRUE(doc.dirty());
    ASSERT_TRUE(doc.redo());
    EXPECT_FALSE(doc.dirty());
    // Changes in two parts: the second part's check does not hide the first.
    ASSERT_TRUE(type(0, 0, "A1z", 1, &field_a));
    ASSERT_TRUE(type(1, 1, "B2z", 1, &field_b));
    EXPECT_TRUE(doc.dirty());
    ASSERT_TRUE(type(0, 0, "A1y", 1, &field_a));
    EXPECT_TRUE(doc.dirty()) << "player 1:1 still differs from the save";
}

}  // namespace
}  // namespace kavra
