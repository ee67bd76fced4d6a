// SPDX-License-Identifier: GPL-3.0-or-later
// Player rules: names, positions, ratings, appearance, spread and the quantiser.
#include "checker_cases.hpp"

namespace kavra::checker {
namespace {

using testing::Case;
using testing::expect_findings;

// Calls the player rules directly, without files or the program, and compares the exact findings.
// Most tests walk a table of JSON snippets with a new Report for each row, so findings do not pile
// up from one row to the next. The label "L" handed to the checks comes back at the front of each
// message. The rules build on each other: the steps that rating_to_step gives are what
// check_spread counts, and check_player's findings must be the sum of what check_player_member
// gives key by key.
TEST(CheckerQuantiser, RatingToStepFollowsTheCartridgeBands) {
    // Both edges of each band are listed. The bands between the first and the last are 14 wide: 8
    // to 21 is step 3, 22 to 35 step 4, and so on up to 92, where step 9 starts. A fraction stays
    // in the lower band, so 49.9 is still 5, and values outside 0 to 99 take the nearest end, 2 or
    // 9.
    const struct {
        double rating;
        int step;
    } cases[] = {{0, 2},  {7, 2},  {8, 3},  {21, 3}, {22, 4},  {35, 4},  {36, 5},  {49, 5},  {49.9, 5},
                 {50, 6}, {63, 6}, {64, 7}, {77, 7}, {78, 8},  {91, 8},  {92, 9},  {99, 9},  {150, 9},
                 {-5, 2}};
    for (const auto& c : cases) EXPECT_EQ(rating_to_step(c.rating), c.step) << c.rating;
}

TEST(CheckerNames, LengthBeforeCharactersAndEachBadCharacterOnce) {
    // Length is counted in characters: eight u-umlauts are sixteen bytes, yet they draw no length
    // error. A name that is too long still has its characters checked, so "ABCDEFGH1" gives two
    // errors, and a bad character that comes up again is listed once. The apostrophe is quoted in
    // double quotes because it cannot stand inside single ones.
    const Case cases[] = {
        {R"("Abc. Def")", {}, {}},
        {R"("ABCDEFGH")", {}, {}},
        {R"(5)", {"L: name must be text"}, {}},
        {R"(null)", {"L: name must be text"}, {}},
        {R"("ABCDEFGH1")",
         {R"(L: name "ABCDEFGH1" is 9 characters; the cartridge stores 8)",
          R"(L: name "ABCDEFGH1" has characters the cartridge cannot show: '1')"},
         {}},
        {R"("b-a-1-2")", {R"(L: name "b-a-1-2" has characters the cartridge cannot show: '-' '1' '2')"}, {}},
        {"\"M\\u00fcller\"", {"L: name \"M\xC3\xBCller\" has characters the cartridge cannot show: '\xC3\xBC'"}, {}},
        {R"("O'Neil")", {R"(L: name "O'Neil" has characters the cartridge cannot show: "'")"}, {}},
        {"\"\\u00fc\\u00fc\\u00fc\\u00fc\\u00fc\\u00fc\\u00fc\\u00fc\"", {"L: name \"\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\" has characters the cartridge cannot show: '\xC3\xBC'"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        Report report;
        // The inputs are JSON text, so a name carries its own quotes, and 5 or null reaches the
        // check as a value that is not text.
        check_name(report, "L", Json::parse(c.input));
        expect_findings(report, c.errors, c.warnings);
    }
}

TEST(CheckerPlayers, EachRuleOfAPlayer) {
    // The slot is part of a row because the position rule depends on it: slots 0 and 11 belong to
    // goalkeepers, while 3 and 12 take a DF without a warning. A null shirt_number counts as
    // present. Findings come in the checker's own order, not the input's: the row that lists
    // jumping first reports acceleration first. A position code may also be text with blanks
    // around it, such as " 15 ".
    const struct {
        int slot;
        Case c;
    } cases[] = {
        {3, {R"("x")", {"L: each player must be an object"}, {}}},
        {3, {R"({})", {}, {"L: no shirt_number", "L: no name; the cartridge's own will be left in place"}}},
        {3, {R"({"name": "Ab", "shirt_number": null, "position": "MF", "speed": 99, "goalkeeping": 0})", {}, {}}},
        {3, {R"({"name": 7, "shirt_number": 1})", {"L: name must be text"}, {}}},
        // positions and position codes
        {3, {R"({"name": "A", "shirt_number": 1, "position": "ST"})",
             {R"(L: position "ST" is not one of GK, DF, MF, FW, nor a position code 0-15)"}, {}}},
        {3, {R"({"name": "A", "shirt_number": 1, "position": "gk"})",
             {R"(L: position "gk" is not one of GK, DF, MF, FW, nor a position code 0-15)"}, {}}},
        {3, {R"({"name": "A", "shirt_number": 1, "position": 3})", {}, {}}},
        {3, {R"({"name": "A", "shirt_number": 1, "position": " 15 "})", {}, {}}},
        {3, {R"({"name": "A", "shirt_number": 1, "position": "0"})", {}, {}}},
        {3, {R"({"name": "A", "shirt_number": 1, "position": 16})",
             {R"(L: position "16" is not one of GK, DF, MF, FW, nor a position code 0-15)"}, {}}},
        {3, {R"({"name": "A", "shirt_number": 1, "position": -1})",
             {R"(L: position "-1" is not one of GK, DF, MF, FW, nor a position code 0-15)"}, {}}},
        {3, {R"({"name": "A", "shirt_number": 1, "position": 3.5})",
             {R"(L: position "3.5" is not one of GK, DF, MF, FW, nor a position code 0-15)"}, {}}},
        {3, {R"({"name": "A", "shirt_number": 1, "position": true})",
             {R"(L: position "True" is not one of GK, DF, MF, FW, nor a position code 0-15)"}, {}}},
        {3, {R"({"name": "A", "shirt_number": 1, "position": null})", {}, {}}},
        // keeper slots
        {0, {R"({"name": "A", "shirt_number": 1, "position": "GK"})", {}, {}}},
        {0, {R"({"name": "A", "shirt_number": 1})", {}, {}}},
        {0, {R"({"name": "A", "shirt_number": 1, "position": "MF"})", {},
             {"L: slot 0 is the goalkeeper, but this player is MF"}}},
        {0, {R"({"name": "A", "shirt_number": 1, "position": 1})", {},
             {"L: slot 0 is the goalkeeper, but this player is 1"}}},
        {11, {R"({"name": "A", "shirt_number": 1, "position": "DF"})", {},
              {"L: slot 11 is the reserve goalkeeper, but this player is DF"}}},
        {12, {R"({"name": "A", "shirt_number": 1, "position": "DF"})", {}, {}}},
        // ratings
        {3, {R"({"name": "A", "shirt_number": 1, "speed": 100, "stamina": -1, "goalkeeping": 99})",
             {"L: speed is 100; the scale is 0 to 99", "L: stamina is -1; the scale is 0 to 99"}, {}}},
        {3, {R"({"name": "A", "shirt_number": 1, "jumping": 50.0, "balance": "50", "technique": null, "acceleration": true})",
             {"L: acceleration must be a whole number", "L: technique must be a whole number",
              "L: balance must be a whole number", "L: jumping must be a whole number"}, {}}},
        // skin and hair
        {3, {R"({"name": "A", "shirt_number": 1, "skin_tone": 1, "hair_style": 15})", {}, {}}},
        {3, {R"({"name": "A", "shirt_number": 1, "hair_style": 16, "skin_tone": -1})",
             {"L: skin_tone is -1; it is half a byte, 0 to 15", "L: hair_style is 16; it is half a byte, 0 to 15"}, {}}},
        {3, {R"({"name": "A", "shirt_number": 1, "hair_style": "3"})",
             {"L: hair_style is 3; it is half a byte, 0 to 15"}, {}}},
        {3, {R"({"name": "A", "shirt_number": 1, "skin_tone": 2})", {},
             {"L: skin_tone is 2; it picks the palette the player is drawn with, and only 0 (dark hair) and 1 (fair) "
              "leave a footballer on the screen"}}},
        {3, {R"({"name": "A", "shirt_number": 1, "skin_tone": 15})", {},
             {"L: skin_tone is 15; it picks the palette the player is drawn with, and only 0 (dark hair) and 1 "
              "(fair) leave a footballer on the screen"}}},
    };
    for (const auto& [slot, c] : cases) {
        SCOPED_TRACE(c.input);
        Report report;
        check_player(report, "L", Json::parse(c.input), slot);
        expect_findings(report, c.errors, c.warnings);
    }
}

// Numbers the reader cannot hold exactly are judged by their value: a whole
// number written beyond 64 bits is out of range and quoted as written; a number
// written with an exponent is no whole number, however large.
TEST(CheckerPlayers, NumbersBeyondWhatTheReaderHoldsAreJudgedByValue) {
    Report report;
    // The stamina value is one below the smallest signed 64-bit number and the hair_style value
    // one above the largest unsigned one, so both have to be quoted from the text as written.
    // 1e400 is too large for a double and 1e-400 too small, and both count as not whole. A
    // technique of -0 is simply 0 and draws nothing.
    check_player(report, "L",
                 parse_json(R"({"name": "A", "shirt_number": 1, "speed": 123456789012345678901234567890,
                    "stamina": -9223372036854775809, "jumping": 1e400, "balance": 1e-400, "technique": -0,
                    "hair_style": 18446744073709551616})"),
                 3);
    expect_findings(report,
                    {"L: speed is 123456789012345678901234567890; the scale is 0 to 99",
                     "L: balance must be a whole number", "L: jumping must be a whole number",
                     "L: stamina is -9223372036854775809; the scale is 0 to 99",
                     "L: hair_style is 18446744073709551616; it is half a byte, 0 to 15"},
                    {});
}

// A squad table judges one field at a time: each member's findings are its
// own, and together they are the player's.
TEST(CheckerPlayers, EachMemberIsJudgedOnItsOwn) {
    // The player breaks several rules at once. The errors are for the name, speed, hair_style and
    // goalkeeping, and the warnings for the missing shirt number, an MF in slot 0 and the skin
    // tone. The unknown nickname draws nothing.
    const Json player = parse_json(R"({"name": "Ab1", "position": "MF", "speed": 120, "skin_tone": 3,
        "hair_style": 16, "goalkeeping": "x", "nickname": 5})");
    Report whole;
    check_player(whole, "L", player, 0);
    Report members;
    // The loop goes over the rule keys and not over the player's own members, because the missing
    // shirt_number has to be reported although the object holds no such key.
    for (std::string_view key : PLAYER_RULE_KEYS) {
        Report one;
        check_player_member(one, "L", player, key, 0);
        // Only errors have to contain their key. The warning about slot 0 speaks of the goalkeeper
        // and never says "position", so the same demand on warnings would fail.
        for (const std::string& text : one.errors)
            EXPECT_NE(text.find(std::string(key)), std::string::npos) << key << ": " << text;
        members.errors.insert(members.errors.end(), one.errors.begin(), one.errors.end());
        members.warnings.insert(members.warnings.end(), one.warnings.begin(), one.warnings.end());
    }
    // The lists are compared in order, so PLAYER_RULE_KEYS has to run in the order in which
    // check_player reports. A rule moved in one place and not in the other fails here.
    EXPECT_EQ(members.errors, whole.errors);
    EXPECT_EQ(members.warnings, whole.warnings);
    // The two counts keep the comparison above from passing on empty lists.
    EXPECT_EQ(whole.errors.size(), 4u);
    EXPECT_EQ(whole.warnings.size(), 3u);

    // A single value is judged here without a player around it, so the slot has to be passed
    // along: MF draws a warning in slot 0 and none in slot 5. Keys without a rule on their value,
    // such as shirt_number and nickname, give no findings.
    const struct {
        const char* key;
        Json value;
        int slot;
        testing::Texts errors;
        testing::Texts warnings;
    } values[] = {
        {"speed", 120, 3, {"L: speed is 120; the scale is 0 to 99"}, {}},
        {"speed", 99, 3, {}, {}},
        {"name", "Ab1", 3, {"L: name \"Ab1\" has characters the cartridge cannot show: '1'"}, {}},
        {"position", "MF", 0, {}, {"L: slot 0 is the goalkeeper, but this player is MF"}},
        {"position", "MF", 5, {}, {}},
        {"skin_tone", 4, 3, {},
         {"L: skin_tone is 4; it picks the palette the player is drawn with, and only 0 (dark hair) and 1 (fair) "
          "leave a footballer on the screen"}},
        {"hair_style", "a", 3, {"L: hair_style is a; it is half a byte, 0 to 15"}, {}},
        {"shirt_number", 7, 3, {}, {}},
        {"nickname", 5, 3, {}, {}},
    };
    for (const auto& v : values) {
        SCOPED_TRACE(v.key);
        Report report;
        check_player_value(report, "L", v.key, v.value, v.slot);
        expect_findings(report, v.errors, v.warnings);
    }
}

// Builds players that differ only in speed. Goalkeeping is 50 for each of them, a single step, and
// still no row expects a warning about it, since the spread check leaves that rating out. The
// speeds are Json values so that a row can also pass true, text or null.
Json squad(std::initializer_list<Json> speeds) {
    Json players = Json::array();
    for (const Json& speed : speeds) players.push_back(Json{{"speed", speed}, {"goalkeeping", 50}});
    return players;
}

TEST(CheckerSpread, WarnsWhenASquadUsesTwoStepsOrFewer) {
    // At least six whole-number values are needed before a warning comes. 70, 72 and 75 fall in
    // step 7 and 80, 85 and 90 in step 8, which makes two steps, and a 60 adds step 6 and ends the
    // warning. The brackets show the lowest and highest value. In the row with "72", 72.0 and null
    // only five values count, so nothing is said.
    const struct {
        const char* what;
        Json players;
        std::vector<std::string> warnings;
    } cases[] = {
        {"eleven players all 72", squad({72, 72, 72, 72, 72, 72, 72, 72, 72, 72, 72}),
         {"L: speed uses 1 of the 8 steps the cartridge has (72..72) - these players will feel identical"}},
        {"five players", squad({72, 72, 72, 72, 72}), {}},
        {"two steps", squad({70, 90, 75, 80, 85, 72}),
         {"L: speed uses 2 of the 8 steps the cartridge has (70..90) - these players will feel identical"}},
        {"three steps", squad({60, 70, 90, 75, 80, 85}), {}},
        {"true and false count as 1 and 0", squad({true, false, true, 1, 0, 7}),
         {"L: speed uses 1 of the 8 steps the cartridge has (0..7) - these players will feel identical"}},
        {"values that are not whole numbers are left out", squad({72, 72, 72, 72, 72, "72", 72.0, nullptr}), {}},
        {"players that are not objects are left out", Json::array({5, "x", 1, 2, 3, 4}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Report report;
        check_spread(report, "L", c.players.get_ref<const Json::array_t&>());
        EXPECT_TRUE(report.errors.empty());
        EXPECT_EQ(report.warnings, c.warnings);
    }
}

TEST(CheckerSpread, ChecksEveryRatingButGoalkeepingInTableOrder) {
    Json players = Json::array();
    // Six players are the fewest that can draw the warning, and their ratings of 40 to 45 all lie
    // in the band from 36 to 49, which is step 5.
    for (int i = 0; i < 6; ++i) {
        Json player = Json::object();
        for (std::string_view attribute : ATTRIBUTES) player[std::string(attribute)] = 40 + i;
        players.push_back(player);
    }
    Report report;
    check_spread(report, "L", players.get_ref<const Json::array_t&>());
    // The loop below indexes the warnings, so the test stops here if the count is wrong. Warning i
    // has to name ATTRIBUTES[i], which means that goalkeeping, which draws no warning, must not be
    // among the first nine entries of that table.
    ASSERT_EQ(report.warnings.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(report.warnings[i], "L: " + std::string(ATTRIBUTES[i]) +
                                          " uses 1 of the 8 steps the cartridge has (40..45) - these players will "
                                          "feel identical");
}

}  // namespace
}  // namespace kavra::checker
