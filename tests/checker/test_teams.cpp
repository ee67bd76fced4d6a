// SPDX-License-Identifier: GPL-3.0-or-later
// Team rules.
#include "checker_cases.hpp"

namespace kavra::checker {
namespace {

using testing::Case;
using testing::expect_findings;

// The order shows in the messages, which list these names after "Known:".
const std::vector<std::string> FORMATIONS = {"4-4-2", "4-3-3"};

// Checks a single team at position 0 and hands back its findings. Passing std::nullopt stands for
// formation names that cannot be had, which is a different case from a name that is not in the
// list.
Report check_one(const Json& team, const std::optional<std::vector<std::string>>& formations = FORMATIONS) {
    Report report;
    // New for each call, so rows that reuse a team_id do not count as repeats of one another.
    SeenIds seen;
    check_team(report, team, 0, formations, seen);
    return report;
}

// The label at the front of a finding depends on the id: "team[0]" when it is missing or unusable,
// "team 36" when it is accepted, and "added team 'Lions'" for a new team. Several rows carry a
// plate_name of 5 just to draw an error that shows the label.
TEST(CheckerTeams, IdsAndAddedTeams) {
    // A null team_id with new_team false reads as having neither, while new_team 1 counts as true.
    // Slots run from 0 to 41, and -1 does not stop the later checks, so its formation is reported
    // as well. In labels, a name that is absent, null or empty becomes '?', the number 0 is shown
    // bare, the text "0" is quoted, and a name with an apostrophe gets double quotes.
    const Case cases[] = {
        {R"(3)", {"team[0]: each team must be an object"}, {}},
        {R"({"formation": "4-4-2"})", {"team[0]: no team_id and no new_team, so it names no team and is dropped"}, {}},
        {R"({"team_id": null, "new_team": false, "formation": "4-4-2"})",
         {"team[0]: no team_id and no new_team, so it names no team and is dropped"}, {}},
        {R"({"team_id": "5", "formation": "4-4-2"})", {"team[0]: team_id must be a number, not '5'"}, {}},
        {R"({"team_id": 5.0, "formation": "4-4-2"})", {"team[0]: team_id must be a number, not 5.0"}, {}},
        {R"({"team_id": 42, "formation": "4-4-2"})",
         {"team[0]: team_id 42 does not exist; there are 42 team slots (0 to 41); to add one, say new_team"}, {}},
        {R"({"team_id": -1, "formation": "bad"})",
         {"team[0]: team_id -1 does not exist; there are 42 team slots (0 to 41); to add one, say new_team",
          "team[0]: formation \"bad\" is not one the game knows.\n    Known: 4-4-2, 4-3-3"},
         {}},
        {R"({"team_id": 41, "formation": "4-4-2"})", {}, {}},
        {R"({"new_team": true, "team_id": 3, "name": "Lions", "formation": "9-9-9"})",
         {"added team 'Lions': formation \"9-9-9\" is not one the game knows.\n    Known: 4-4-2, 4-3-3"},
         {"team[0]: new_team gives it one of the six added slots, so team_id is ignored"}},
        {R"({"new_team": 1, "team_id": null, "plate_name": 5})", {"added team '?': plate_name must be text"},
         {"added team '?': no players and no formation, so it changes nothing"}},
        {R"({"new_team": true, "name": "", "plate_name": 5, "formation": "4-4-2"})",
         {"added team '?': plate_name must be text"}, {}},
        {R"({"new_team": true, "name": null, "plate_name": 5, "formation": "4-4-2"})",
         {"added team '?': plate_name must be text"}, {}},
        {R"({"new_team": true, "name": 0, "plate_name": 5, "formation": "4-4-2"})",
         {"added team 0: plate_name must be text"}, {}},
        {R"({"new_team": true, "name": "0", "plate_name": 5, "formation": "4-4-2"})",
         {"added team '0': plate_name must be text"}, {}},
        {R"({"new_team": true, "name": "O'Neil", "plate_name": 5, "formation": "4-4-2"})",
         {R"(added team "O'Neil": plate_name must be text)"}, {}},
        {R"({"team_id": 36, "players": [{"name": "A", "shirt_number": 1}]})",
         {"team 36: team_id 36 is an all-star side, which picks its players from its group. To add a team with a "
          "squad of its own, drop team_id and say \"new_team\": true"},
         {}},
        {R"({"team_id": 36, "players": [], "formation": "4-4-2"})", {}, {}},
        {R"({"team_id": 35, "players": [{"name": "A", "shirt_number": 1}]})", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // The last rows mark out the all-star rule: team 36 may not bring players, yet an empty
        // players array passes, and team 35 may bring its own.
        expect_findings(check_one(Json::parse(c.input)), c.errors, c.warnings);
    }
}

// Nearly every row includes "4-4-2", because a team with neither players nor formation draws a
// warning of its own, whatever else it sets. Photo and flag are judged by name alone, as
// check_team gets no folder: "squad/A.BMP" passes in capitals, and "bmp" fails for want of the
// dot. A number as formation is compared as text, so 442 is reported as "442".
TEST(CheckerTeams, FieldsOfATeam) {
    // Colours take six hex digits with or without '#', and null counts as absent. kit_record runs
    // from 0 to 83. stripes takes just true or false, so 0 is refused. Teams 15 and 26 share a
    // strip, so a colour draws a warning unless a kit_record is given; a null one does not silence
    // it. An added team with team_id 15 gets no such warning, since its id is ignored.
    const Case cases[] = {
        // formation names
        {R"({"team_id": 1, "formation": "4-3-3"})", {}, {}},
        {R"({"team_id": 1, "formation": 442})",
         {"team 1: formation \"442\" is not one the game knows.\n    Known: 4-4-2, 4-3-3"}, {}},
        // plate
        {R"({"team_id": 1, "formation": "4-4-2", "plate_name": "ABCDEFGHIJKL"})", {}, {}},
        {R"({"team_id": 1, "formation": "4-4-2", "plate_name": "ABCDEFGHIJKLM"})",
         {R"(team 1: plate_name "ABCDEFGHIJKLM" is 13 characters; the plate the host draws fits 12)"}, {}},
        {R"({"team_id": 1, "formation": "4-4-2", "plate_name": ["x"]})", {"team 1: plate_name must be text"}, {}},
        // photo and flag
        {R"({"team_id": 1, "formation": "4-4-2", "photo": "squad/A.BMP", "flag": "f.bmp"})", {}, {}},
        {R"({"team_id": 1, "formation": "4-4-2", "photo": 5, "flag": false})",
         {"team 1: photo must be the name of a .bmp beside the pack", "team 1: flag must be the name of a .bmp beside the pack"},
         {}},
        {R"({"team_id": 1, "formation": "4-4-2", "photo": "a.png", "flag": "bmp"})",
         {"team 1: photo must be a 32-bit .bmp; 'a.png' is not", "team 1: flag must be a 32-bit .bmp; 'bmp' is not"}, {}},
        // colours
        {R"({"team_id": 1, "formation": "4-4-2", "shirt": "c8102e", "shorts": "#FFFFFF", "socks": null})", {}, {}},
        {R"({"team_id": 1, "formation": "4-4-2", "socks": 5, "shirt": "#C8102", "shorts": "red"})",
         {"team 1: shirt must be a colour like \"#C8102E\", not '#C8102'",
          "team 1: shorts must be a colour like \"#C8102E\", not 'red'",
          "team 1: socks must be a colour like \"#C8102E\", not 5"},
         {}},
        // kit record and stripes
        {R"({"team_id": 1, "formation": "4-4-2", "kit_record": 83, "stripes": true})", {}, {}},
        {R"({"team_id": 1, "formation": "4-4-2", "kit_record": "3", "stripes": "yes"})",
         {"team 1: kit_record must be a number", "team 1: stripes must be true or false"}, {}},
        {R"({"team_id": 1, "formation": "4-4-2", "kit_record": 84, "stripes": 0})",
         {"team 1: kit_record 84 does not exist; there are 84", "team 1: stripes must be true or false"}, {}},
        {R"({"team_id": 1, "formation": "4-4-2", "kit_record": -1})",
         {"team 1: kit_record -1 does not exist; there are 84"}, {}},
        // shared strips
        {R"({"team_id": 15, "formation": "4-4-2", "shirt": "#FFFFFF"})", {},
         {"team 15: this team shares its strip with others, so recolouring it recolours them too"}},
        {R"({"team_id": 26, "formation": "4-4-2", "socks": "#FFFFFF", "kit_record": null})", {},
         {"team 26: this team shares its strip with others, so recolouring it recolours them too"}},
        {R"({"team_id": 15, "formation": "4-4-2", "shirt": "#FFFFFF", "kit_record": 3})", {}, {}},
        {R"({"team_id": 15, "formation": "4-4-2", "shirt": ""})",
         {"team 15: shirt must be a colour like \"#C8102E\", not ''"}, {}},
        {R"({"team_id": 16, "formation": "4-4-2", "shirt": "#FFFFFF"})", {}, {}},
        {R"({"new_team": true, "team_id": 15, "name": "A", "formation": "4-4-2", "shirt": "#FFFFFF"})", {},
         {"team[0]: new_team gives it one of the six added slots, so team_id is ignored"}},
        // tactics and strategy
        {R"({"team_id": 1, "formation": "4-4-2", "tactics": "DefENCE"})", {}, {}},
        {R"({"team_id": 1, "formation": "4-4-2", "strategy": "normal"})", {}, {}},
        {R"({"team_id": 1, "formation": "4-4-2", "tactics": "Counter"})",
         {R"(team 1: tactics "Counter" is not attacking, balanced or defensive)"}, {}},
        {R"({"team_id": 1, "formation": "4-4-2", "strategy": "x"})",
         {R"(team 1: tactics "x" is not attacking, balanced or defensive)"}, {}},
        {R"({"team_id": 1, "formation": "4-4-2", "tactics": null, "strategy": "x"})", {}, {}},
        {R"({"team_id": 1, "formation": "4-4-2", "tactics": 3})",
         {R"(team 1: tactics "3" is not attacking, balanced or defensive)"}, {}},
        // squad
        {R"({"team_id": 1})", {}, {"team 1: no players and no formation, so it changes nothing"}},
        {R"({"team_id": 1, "players": null, "formation": null})", {},
         {"team 1: no players and no formation, so it changes nothing"}},
        {R"({"team_id": 1, "players": "x"})", {"team 1: players must be an array"}, {}},
        {R"({"team_id": 1, "players": [{"name": "A", "shirt_number": 1}, 7, {"name": "B"}]})",
         {"team 1 slot 1: each player must be an object"}, {"team 1 slot 2: no shirt_number"}},
    };
    // For tactics, case does not matter, and "defence" and "normal" are accepted beside the three
    // names in the message. strategy is read when the tactics key is absent, and its errors still
    // say tactics. A tactics of null is enough to keep strategy from being read, so "x" there
    // draws nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // Slots count from 0, so in the last row the bare 7 is slot 1 and gives an error. Checking
        // goes on past it: slot 2 still draws its warning for the missing shirt_number.
        expect_findings(check_one(Json::parse(c.input)), c.errors, c.warnings);
    }
}

// Without the list a name can be neither confirmed nor refused, so even "4-4-2" gets a warning
// rather than an error.
TEST(CheckerTeams, UnavailableFormationNamesDrawAWarning) {
    expect_findings(check_one(Json::parse(R"({"team_id": 1, "formation": "4-4-2"})"), std::nullopt), {},
                    {"team 1: cannot check the formation name from here"});
    // A null formation leaves no name to check, so the warning about the missing list does not
    // appear.
    expect_findings(check_one(Json::parse(R"({"team_id": 1, "formation": null})"), std::nullopt), {},
                    {"team 1: no players and no formation, so it changes nothing"});
}

// Two rules with different reach: the checks on a single player cover all 21, while the spread of
// an ability is measured over the 20 slots a squad has.
TEST(CheckerTeams, OversizedSquadChecksEveryPlayerButSpreadsOnlyTheFirstTwenty) {
    Json team = Json::parse(R"({"team_id": 2, "players": []})");
    // Slots 0 to 19 get speed 50 and slot 20 gets 99. If the extra player were counted, the range
    // in the warning would no longer read 50..50. The shirt numbers 0 to 20 are all different and
    // draw no findings.
    for (int slot = 0; slot < 21; ++slot)
        team["players"].push_back(Json{{"name", "A"}, {"shirt_number", slot}, {"speed", slot < 20 ? 50 : 99}});
    // Index 20 is the twenty-first player; the wrong type draws an error that proves this player
    // is still checked.
    team["players"][20]["name"] = 5;
    expect_findings(check_one(team),
                    {"team 2: 21 players; a squad has 20 slots and the rest are ignored",
                     "team 2 slot 20: name must be text"},
                    {"team 2: speed uses 1 of the 8 steps the cartridge has (50..50) - these players will feel "
                     "identical"});
}

// The added team goes first with the same team_id, to show that an ignored id does not take the
// slot. Had it been entered in seen, both later calls would report a repeat, and there would be
// two errors instead of one.
TEST(CheckerTeams, ASecondTeamWithTheSameIdIsListedTwice) {
    Report report;
    SeenIds seen;
    const Json team = Json::parse(R"({"team_id": 5, "formation": "4-4-2"})");
    const Json added = Json::parse(R"({"new_team": true, "team_id": 5, "name": "A", "formation": "4-4-2"})");
    // Position 0 shows in the expected warning as "team[0]", because the ignored id is reported by
    // position and not by the added team's name.
    check_team(report, added, 0, FORMATIONS, seen);
    EXPECT_TRUE(seen.empty()) << "an added team's id is not entered";
    // Enters id 5 without a finding; the next call, with the same team, gives the single error.
    check_team(report, team, 1, FORMATIONS, seen);
    check_team(report, team, 2, FORMATIONS, seen);
    expect_findings(report, {"team 5: listed twice in this pack; the later one wins"},
                    {"team[0]: new_team gives it one of the six added slots, so team_id is ignored"});
}

}  // namespace
}  // namespace kavra::checker
