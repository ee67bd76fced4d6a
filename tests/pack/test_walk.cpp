// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over a pack's teams, players and stadiums, and the stadium at a position.
#include "pack/item_id.hpp"
#include "pack/walk.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavra::pack {
namespace {

std::vector<std::string> walked(const Json& pack) {
    std::vector<std::string> seen;
    walk_entries(pack, [&seen, &pack](const ItemId& item, const Json& entry) {
        EXPECT_EQ(item_object(pack, item), &entry) << item.text();
        seen.push_back(item.text() + "=" + plain_member(entry, "n"));
    });
    return seen;
}

TEST(Walk, VisitsTeamsWithTheirPlayersThenStadiumsInTreeOrder) {
    const struct {
        const char* pack;
        std::vector<std::string> seen;
    } cases[] = {
        {R"({"teams": [{"n": 1, "players": [{"n": 2}, 5, {"n": 3}]}, "x", {"n": 4}],
             "stadiums": [{"n": 5}, null, {"n": 6}]})",
         {"team:0=1", "player:0:0=2", "player:0:2=3", "team:2=4", "stadium:0=5", "stadium:2=6"}},
        // Lists that are not arrays hold nothing; "players" that is no list neither.
        {R"({"teams": {"n": 1}, "stadiums": [{"n": 2}]})", {"stadium:0=2"}},
        {R"({"teams": [{"n": 1, "players": {"n": 2}}], "stadiums": "none"})", {"team:0=1"}},
        // The stadiums follow the teams whatever the member order.
        {R"({"stadiums": [{"n": 1}], "teams": [{"n": 2}]})", {"team:0=2", "stadium:0=1"}},
        {R"({})", {}},
        {R"([{"n": 1}])", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        EXPECT_EQ(walked(parse_json(c.pack)), c.seen);
    }
}

TEST(Walk, TheStadiumAtAPositionIsAnObjectOfTheList) {
    Json pack = parse_json(R"({"stadiums": [{"stadium_id": 8}, 3, {"stadium_id": 9}]})");
    ASSERT_NE(stadium_at(pack, 0), nullptr);
    EXPECT_EQ((*stadium_at(pack, 2))["stadium_id"], 9);
    EXPECT_EQ(stadium_at(pack, 1), nullptr);  // not an object
    EXPECT_EQ(stadium_at(pack, 3), nullptr);  // past the end
    EXPECT_EQ(stadium_at(parse_json(R"({"stadiums": {"0": {}}})"), 0), nullptr);
    EXPECT_EQ(stadium_at(parse_json("[]"), 0), nullptr);
    // The one the walk reaches, which a caller may change.
    (*stadium_at(pack, 0))["name"] = "NEW";
    EXPECT_EQ(pack["stadiums"][0]["name"], "NEW");
}

}  // namespace
}  // namespace kavra::pack
