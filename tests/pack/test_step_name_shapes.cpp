// SPDX-License-Identifier: GPL-3.0-or-later
// A step is named whatever shape the pack has: lists that are objects,
// entries that are not objects, players outside an array of teams. The
// editor names the entries it knows; anything else by its field path.
#include "pack/step_name.hpp"

#include "base/json.hpp"

#include <gtest/gtest.h>

namespace kavra {
namespace {

TEST(StepNameShapes, AnyPackGetsAName) {
    const struct {
        const char* before;
        const char* after;
        const char* name;
    } cases[] = {
        // "teams" an object whose entry holds players: a player added, one removed, one edited.
        {R"({"teams": {"x": {"players": [{}]}}})", R"({"teams": {"x": {"players": [{}, {}]}}})",
         "Add 1 entries of teams.x.players"},
        {R"({"teams": {"x": {"players": [{}, {}]}}})", R"({"teams": {"x": {"players": [{}]}}})",
         "Delete 1 entries of teams.x.players"},
        {R"({"teams": {"x": {"players": [{"name": "A"}]}}})", R"({"teams": {"x": {"players": [{"name": "B"}]}}})",
         "Edit pack teams.x.players.0.name"},
        // Entries that are not objects, and players that are not an array.
        {R"({"teams": [3]})", R"({"teams": [3, 4]})", "Add team[1]"},
        {R"({"teams": [{"team_id": 2, "players": {"a": 1}}]})", R"({"teams": [{"team_id": 2, "players": {"a": 2}}]})",
         "Edit team 2 players.a"},
        {R"({"stadiums": {"s": [1]}})", R"({"stadiums": {"s": [1, 2]}})", "Add 1 entries of stadiums.s"},
    };
    for (const auto& c : cases) {
        std::string name;
        EXPECT_NO_THROW(name = pack::step_name(parse_json(c.before), parse_json(c.after))) << c.before;
        EXPECT_EQ(name, c.name) << c.before;
    }
}

}  // namespace
}  // namespace kavra
