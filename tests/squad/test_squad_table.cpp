// SPDX-License-Identifier: GPL-3.0-or-later
// A squad to a CSV table and back: the round trip, the files that are refused
// and where, and the variants that are read.
#include "squad/squad_table.hpp"
#include "squad_fixture.hpp"

#include "base/error.hpp"
#include "pack/model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavra::squad {
namespace {

// The tests call export_squad() and import_squad() directly on teams held in memory. An import
// changes the team it is given and returns a list of problems, errors and warnings together;
// has_errors() tells whether the table was refused, and then the team must be as it was.
// problem_texts() turns that list into the lines a user would read, under the file name t.csv, so
// that one comparison covers wording, place, order and number of problems. Tables that must be
// accepted mostly go through imported(), which starts from a fresh squad_team().
std::vector<std::string> problem_texts(const SquadImport& result) {
    std::vector<std::string> texts;
    for (const SquadProblem& problem : result.problems) texts.push_back(problem_text("t.csv", problem));
    return texts;
}

TEST(SquadTable, ExportWritesTheHeaderAndOneRowPerSlotInCrLfWithoutAByteOrderMark) {
    const std::string table = export_squad(test::squad_team());
    const std::string header =
        "slot,name,shirt_number,position,skin_tone,hair_style,acceleration,speed,shooting,technique,balance,"
        "intelligence,dribbling,jumping,stamina,goalkeeping\r\n";
    ASSERT_TRUE(table.starts_with(header)) << table;
    // The fixture's ratings start at five times the slot and rise by 7 from column to column: slot
    // 2 has 10, 17, 24 and so on. They wrap at 100, which is why slot 19 goes from 95 to 2.
    EXPECT_NE(table.find("\r\n2,A. Bc,3,3,0,0,10,17,24,31,38,45,52,59,66,73\r\n"), std::string::npos) << table;
    EXPECT_NE(table.find("\r\n4,Ple,5,5,0,0,20,27,"), std::string::npos) << "a number written as a number";
    EXPECT_NE(table.find("\r\n5,Plf,6,MF,0,,25,"), std::string::npos) << "a missing member is an empty field";
    EXPECT_TRUE(table.ends_with("\r\n19,Plt,20,MF,0,0,95,2,9,16,23,30,37,44,51,58\r\n")) << table;
    std::size_t lines = 0;
    // Stepping by 2 moves past the pair just found. The 21 line ends are the header's and those of
    // twenty rows.
    for (std::size_t at = table.find("\r\n"); at != std::string::npos; at = table.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 21u);
    EXPECT_EQ(table.find('\n'), table.find("\r\n") + 1) << "no line feed without its carriage return";
}

TEST(SquadTable, ExportThenImportGivesTheSameBytes) {
    Json pack = test::squad_pack();
    // A squad longer than twenty: the table holds the first twenty and the
    // rest stays as it was.
    pack["teams"][0]["players"].push_back(pack::new_player(20));
    const std::string before = pack::canonical_text(pack);
    const std::string table = export_squad(pack["teams"][0]);
    // The import works on the team inside the pack, so comparing the whole pack's text afterwards
    // also shows that the twenty-first player was neither dropped nor changed.
    const SquadImport result = import_squad(pack["teams"][0], table);
    EXPECT_FALSE(result.has_errors()) << testing::PrintToString(problem_texts(result));
    EXPECT_TRUE(result.problems.empty()) << testing::PrintToString(problem_texts(result));
    EXPECT_EQ(pack::canonical_text(pack), before);
    EXPECT_EQ(export_squad(pack["teams"][0]), table);
    // Slot 4 holds the number 5, which the table can only give as text. The same value read back
    // must not turn the number into a string.
    EXPECT_TRUE(pack["teams"][0]["players"][4]["position"].is_number()) << "an unchanged field keeps its type";

    // A team without a squad: its table is the header alone, and it stays without one.
    Json colours = {{"team_id", 3}, {"shirt", "#FF0000"}};
    Json with_null = colours;
    with_null["players"] = nullptr;
    // A missing "players" and a null one must both stay as they are; an import that put an empty
    // list there would change the pack's bytes.
    for (const Json& team : {colours, with_null}) {
        Json copy = team;
        EXPECT_FALSE(import_squad(copy, export_squad(team)).has_errors());
        EXPECT_EQ(copy, team);
    }
}

TEST(SquadTable, ABadFileIsRefusedWithEveryProblemAndItsPlaceAndTheTeamStaysAsItWas) {
    const struct {
        const char* what;
        std::string table;
        // The full list in the expected order. Reading goes on after most faults, as with the text
        // after a closing quote, where the bad speed at column 9 is still found; a quote left open
        // takes in the rest of the table, so it stands alone.
        std::vector<std::string> problems;
    } cases[] = {
        {"unknown column", "slot,name,pace\r\n0,Abc,5\r\n",
         {"t.csv:1:11: unknown column 'pace'; the columns are slot, name, shirt_number, position, skin_tone, "
          "hair_style, acceleration, speed, shooting, technique, balance, intelligence, dribbling, jumping, "
          "stamina, goalkeeping"}},
        {"rating 120", "slot,speed\r\n3,120\r\n", {"t.csv:2:3: speed is 120; the scale is 0 to 99"}},
        {"a rating beyond any machine number", "slot,speed\r\n3,99999999999999999999\r\n",
         {"t.csv:2:3: speed is 99999999999999999999; the scale is 0 to 99"}},
        {"a name the cartridge cannot draw", "slot,name\r\n1,M\xC3\xBCller\r\n",
         {"t.csv:2:3: name \"M\xC3\xBCller\" has characters the cartridge cannot show: '\xC3\xBC'"}},
        {"a name too long", "slot,name\r\n1,Abcdefghi\r\n",
         {"t.csv:2:3: name \"Abcdefghi\" is 9 characters; the cartridge stores 8"}},
        {"a duplicated slot", "slot,name\r\n1,Abc\r\n1,Def\r\n", {"t.csv:3:1: slot 1 is listed twice (first on line 2)"}},
        {"a short row", "slot,name,speed\r\n1,Abc\r\n", {"t.csv:2:6: this row has 2 fields; the header has 3"}},
        {"a long row", "slot,name\r\n1,Abc,9\r\n", {"t.csv:2:7: this row has 3 fields; the header has 2"}},
        {"a quote left open", "slot,name\r\n1,\"Abc\r\n2,Def\r\n", {"t.csv:2:3: this quote is never closed"}},
        {"text after a closing quote", "slot,name,speed\r\n1,\"Ab\"c,101\r\n",
         {"t.csv:2:7: a field in quotes must end at its closing quote; put the whole field in quotes",
          "t.csv:2:9: speed is 101; the scale is 0 to 99"}},
        {"not UTF-8", "slot,name\r\n1,Ab\xFF\r\n", {"t.csv:2:5: this is not UTF-8 text; save the table as UTF-8"}},
        {"a slot outside the squad", "slot,name\r\n20,Abc\r\nx,Abc\r\n",
         {"t.csv:2:1: slot '20' is not a squad slot; the slots are 0 to 19",
          "t.csv:3:1: slot 'x' is not a squad slot; the slots are 0 to 19"}},
        {"a row without its slot", "name,slot\r\nAbc,\r\n", {"t.csv:2:5: no slot; each row needs the squad slot it is for"}},
        {"no slot column", "name,speed\r\nAbc,5\r\n",
         {"t.csv:1:1: no \"slot\" column; each row needs the squad slot it is for"}},
        {"a column named twice", "slot,speed,Speed\r\n1,5,6\r\n",
         {"t.csv:1:12: column \"speed\" is named twice (first at column 6)"}},
        {"a rating that is no whole number", "slot,speed,stamina,balance\r\n1,5.5,fast,5e1\r\n",
         {"t.csv:2:3: speed must be a whole number", "t.csv:2:7: stamina must be a whole number",
          "t.csv:2:12: balance must be a whole number"}},
        {"half a byte", "slot,skin_tone,hair_style\r\n1,16,-1\r\n",
         {"t.csv:2:3: skin_tone is 16; it is half a byte, 0 to 15",
          "t.csv:2:6: hair_style is -1; it is half a byte, 0 to 15"}},
        {"a position the game does not know", "slot,position\r\n3,ST\r\n",
         {"t.csv:2:3: position \"ST\" is not one of GK, DF, MF, FW, nor a position code 0-15"}},
        {"a shirt number that is no number", "slot,shirt_number\r\n1,ten\r\n",
         {"t.csv:2:3: shirt_number must be a whole number"}},
        {"an empty table", "", {"t.csv:1:1: the table is empty; its first row names the columns, \"slot\" among them"}},
        {"every problem of a row, in the order of the line",
         "slot,speed,name\n4,100,Ab1\n",
         {"t.csv:2:3: speed is 100; the scale is 0 to 99",
          "t.csv:2:7: name \"Ab1\" has characters the cartridge cannot show: '1'"}},
        {"lines counted inside quotes", "slot,name,speed\r\n1,\"Ab\r\ncd\",5\r\n2,Abc,101\r\n",
         {"t.csv:2:3: name \"Ab\r\ncd\" has characters the cartridge cannot show: '\\n' '\\r'",
          "t.csv:4:7: speed is 101; the scale is 0 to 99"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh team for each case, so that a change let through by one case cannot hide or
        // cause a failure in the next.
        Json team = test::squad_team();
        const SquadImport result = import_squad(team, c.table);
        EXPECT_TRUE(result.has_errors());
        EXPECT_EQ(problem_texts(result), c.problems);
        EXPECT_EQ(team, test::squad_team());
    }
}

// The team after importing `table`, which must hold no error.
Json imported(const std::string& table, std::vector<std::string>* warnings = nullptr) {
    Json team = test::squad_team();
    const SquadImport result = import_squad(team, table);
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // cannot be used in a function that returns one. After an error the caller gets the unchanged
    // team.
    EXPECT_FALSE(result.has_errors()) << testing::PrintToString(problem_texts(result));
    // With no errors in the list, whatever it holds is a warning. Callers that pass no vector do
    // not check for warnings.
    if (warnings) *warnings = problem_texts(result);
    return team;
}

TEST(SquadTable, VariantsOfTheSameTableAreReadAlike) {
    // Just three values change. Each table below also has empty fields, such as the position of
    // slot 1, and these must leave the team's value alone instead of clearing it.
    Json expected = test::squad_team();
    expected["players"][1]["name"] = "Xy";
    expected["players"][1]["speed"] = 77;
    expected["players"][3]["position"] = "FW";
    // The variants differ in separator, line end, quoting and order. Blanks around a column name
    // and a line break before a quoted number are ignored, the last line may lack its line end,
    // and a row of nothing but separators is skipped, although a row with a name and no slot is an
    // error.
    const struct {
        const char* what;
        std::string table;
    } cases[] = {
        {"commas and CR LF", "slot,name,speed,position\r\n1,Xy,77,\r\n3,,,FW\r\n"},
        {"a byte-order mark and LF", "\xEF\xBB\xBF" "slot,name,speed,position\n1,Xy,77,\n3,,,FW\n"},
        {"semicolons", "slot;name;speed;position\n1;Xy;77;\n3;;;FW"},
        {"every field quoted", "\"slot\",\"name\",\"speed\",\"position\"\r\n\"1\",\"Xy\",\"77\",\"\"\r\n\"3\",\"\",\"\",\"FW\"\r\n"},
        {"a quoted number across a line break", "slot,name,speed,position\r\n1,Xy,\"\r\n77\",\r\n3,,,FW\r\n"},
        {"columns in another order, names in capitals", " Position ,SPEED,Slot,name\n,77,1,Xy\nFW,,3,\n"},
        {"rows in another order, rows left empty and blank lines", "slot,name,speed,position\n\n3,,,FW\n,,,\n1,Xy,77,\n\n"},
        {"fields that say what the team holds", "slot,name,speed,position\n1,Xy,77,MF\n3,Pld,,FW\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(imported(c.table), expected);
    }
    // Two tables of a column or two each.
    Json team = test::squad_team();
    // Columns a table lacks leave their members alone, so the two imports add up to the same
    // result on one team. The row "1," has a slot and no value, and sets nothing.
    EXPECT_FALSE(import_squad(team, "slot,position\n3,FW\n1,\n").has_errors());
    EXPECT_FALSE(import_squad(team, "name,slot,speed\nXy,1,77\n").has_errors());
    EXPECT_EQ(team, expected);
}

TEST(SquadTable, WarningsAreGivenAndTheValuesStillSet) {
    std::vector<std::string> warnings;
    const Json team = imported("slot,position,skin_tone\r\n0,DF,3\r\n11,MF,\r\n", &warnings);
    // Warnings come in the order of the table, and one row may give several: "0,DF,3" has one at
    // column 3 for the position and one at column 6 for the skin tone.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "t.csv:2:3: warning: slot 0 is the goalkeeper, but this player is DF",
                            "t.csv:2:6: warning: skin_tone is 3; it picks the palette the player is drawn with, and "
                            "only 0 (dark hair) and 1 (fair) leave a footballer on the screen",
                            "t.csv:3:4: warning: slot 11 is the reserve goalkeeper, but this player is MF"}));
    EXPECT_EQ(team["players"][0]["position"], "DF");
    EXPECT_EQ(team["players"][0]["skin_tone"], 3);
    EXPECT_EQ(team["players"][11]["position"], "MF");
}

TEST(SquadTable, RatingsBunchedTogetherDrawTheSpreadWarningAtTheirColumn) {
    std::string table = "slot,name,speed\r\n";
    for (int slot = 0; slot < 20; ++slot) table += std::to_string(slot) + ",,72\r\n";
    std::vector<std::string> warnings;
    imported(table, &warnings);
    EXPECT_EQ(warnings, (std::vector<std::string>{"t.csv:1:11: warning: speed uses 1 of the 8 steps the cartridge has "
                                                  "(72..72) - these players will feel identical"}));
}

TEST(SquadTable, NumbersAreReadAsNumbersAndTextAsText) {
    // Number fields drop blanks, a plus sign and leading zeros, even within quotes: " 7 " gives 7,
    // +3 gives 3 and 007 gives 7. The name keeps its blanks and the position stays a string.
    const Json team = imported(
        "slot,name,shirt_number,position,goalkeeping,hair_style,speed\n6, Ab ,\" 7 \",4,-0,+3,007\n");
    const Json& player = team["players"][6];
    EXPECT_EQ(player["name"], " Ab ") << "a name is text, blanks and all";
    EXPECT_EQ(player["shirt_number"], 7);
    EXPECT_EQ(player["position"], "4") << "a position code stays text, as the pack writes it";
    EXPECT_EQ(player["goalkeeping"], 0);
    EXPECT_EQ(player["hair_style"], 3);
    EXPECT_EQ(player["speed"], 7);
    // A floating-point -0.0 also compares equal to 0, so the comparison above cannot tell the two
    // apart; the written text can.
    const std::string text = pack::canonical_text(team);
    EXPECT_NE(text.find("\"goalkeeping\": 0\n"), std::string::npos) << "no -0 in the pack";
    EXPECT_NE(text.find("\"speed\": 7,"), std::string::npos);
    // Members and players the table does not name are kept.
    EXPECT_EQ(team["players"][4]["nickname"], "Bo");
    EXPECT_EQ(team["_preview_stadium"], 2);
}

TEST(SquadTable, SlotsBeyondTheSquadAddNewPlayersUpToThem) {
    Json team = test::squad_team();
    // One player is left, so slot 3 lies two places past the end. The import has to fill slots 1
    // and 2 as well, because a player's slot is its index in the list.
    team["players"] = Json::array({team["players"][0]});
    ASSERT_FALSE(import_squad(team, "slot,name\r\n3,Newman\r\n").has_errors());
    ASSERT_EQ(team["players"].size(), 4u);
    // The filled places hold the defaults for their own slot, not copies of one entry. Only slot 3
    // gets the value from the table.
    EXPECT_EQ(team["players"][1], pack::new_player(1));
    EXPECT_EQ(team["players"][2], pack::new_player(2));
    Json fourth = pack::new_player(3);
    fourth["name"] = "Newman";
    EXPECT_EQ(team["players"][3], fourth);

    // A team without a squad gets one.
    Json bare = {{"team_id", 4}, {"shirt", "#FF0000"}};
    ASSERT_FALSE(import_squad(bare, "slot,speed\n0,60\n").has_errors());
    ASSERT_EQ(bare["players"].size(), 1u);
    EXPECT_EQ(bare["players"][0]["speed"], 60);
}

TEST(SquadTable, ATeamWhoseSquadIsNoListIsRefused) {
    Json team = {{"new_team", true}, {"players", "none"}};
    // An export has no list of problems to return, so it throws; the import below meets the same
    // team and reports it as a problem at the table's start.
    EXPECT_THROW(export_squad(team), Error);
    const SquadImport result = import_squad(team, "slot,name\n0,Abc\n");
    EXPECT_EQ(problem_texts(result),
              (std::vector<std::string>{"t.csv:1:1: the team's \"players\" is not a list, so no squad can be read into it"}));
    EXPECT_EQ(team["players"], "none");

    // Here the list is sound and one entry in it is not a player. Only a row that has values for
    // that slot is refused, at the place of the slot.
    Json odd = test::squad_team();
    odd["players"][2] = "gone";
    const SquadImport refused = import_squad(odd, "slot,name\n2,Abc\n");
    EXPECT_EQ(problem_texts(refused),
              (std::vector<std::string>{"t.csv:2:1: slot 2 of the team is not a player entry, so it takes no values"}));
    // Its row in an export is the slot alone, which reads back as nothing.
    const std::string table = export_squad(odd);
    EXPECT_NE(table.find("\r\n2,,,,,,,,,,,,,,,\r\n"), std::string::npos);
    const Json before = odd;
    // The row holds its slot and fifteen empty fields, so there is nothing to set and the odd
    // entry is no error. Such a team can therefore still be exported and read back.
    EXPECT_FALSE(import_squad(odd, table).has_errors());
    EXPECT_EQ(odd, before);
}

}  // namespace
}  // namespace kavra::squad
