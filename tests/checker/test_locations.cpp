// SPDX-License-Identifier: GPL-3.0-or-later
// Where the findings about a team or a stadium are located.
#include "checker/validate_mod.hpp"

#include <gtest/gtest.h>

namespace kavra::checker {
namespace {

// Parses small team and stadium objects and compares the text that team_location and
// stadium_location give for them. An id that is a whole number in range names the slot, and
// otherwise the position passed as second argument appears in brackets. A team marked as new goes
// by its name, even when it has an id.
TEST(Locations, AnEntryIsLocatedByItsSlotOrElseItsPosition) {
    // Slots run from 0 to 41, so 42 falls back to team[3], as do 5.0 and "5". An empty, null or
    // absent name gives '?', but the number 0 is shown. A new_team of 0 counts as not set.
    const struct {
        const char* team;
        const char* location;
    } teams[] = {
        {R"({"team_id": 0})", "team 0"},
        {R"({"team_id": 41})", "team 41"},
        {R"({"team_id": 42})", "team[3]"},
        {R"({"team_id": -1})", "team[3]"},
        {R"({"team_id": 18446744073709551615})", "team[3]"},
        {R"({"team_id": 123456789012345678901234567890})", "team[3]"},
        {R"({"team_id": 5.0})", "team[3]"},
        {R"({"team_id": "5"})", "team[3]"},
        {R"({"team_id": null})", "team[3]"},
        {R"({})", "team[3]"},
        {R"({"new_team": true, "team_id": 5, "name": "Rovers"})", "added team 'Rovers'"},
        {R"({"new_team": true, "name": 0})", "added team 0"},
        {R"({"new_team": true, "name": ""})", "added team '?'"},
        {R"({"new_team": true, "name": null})", "added team '?'"},
        {R"({"new_team": true})", "added team '?'"},
        {R"({"new_team": true, "name": "it's"})", "added team \"it's\""},
        {R"({"new_team": 0, "team_id": 5})", "team 5"},
    };
    for (const auto& c : teams) {
        SCOPED_TRACE(c.team);
        EXPECT_EQ(team_location(parse_json(c.team), 3), c.location);
    }
    // Here the last slot is 31, and true is no id.
    const struct {
        const char* stadium;
        const char* location;
    } stadiums[] = {
        {R"({"stadium_id": 0})", "stadium 0"},
        {R"({"stadium_id": 31})", "stadium 31"},
        {R"({"stadium_id": 32})", "stadium[2]"},
        {R"({"stadium_id": -1})", "stadium[2]"},
        {R"({"stadium_id": 18446744073709551616})", "stadium[2]"},
        {R"({"stadium_id": 8.5})", "stadium[2]"},
        {R"({"stadium_id": true})", "stadium[2]"},
        {R"({"name": "X"})", "stadium[2]"},
    };
    for (const auto& c : stadiums) {
        SCOPED_TRACE(c.stadium);
        EXPECT_EQ(stadium_location(parse_json(c.stadium), 2), c.location);
    }
}

}  // namespace
}  // namespace kavra::checker
