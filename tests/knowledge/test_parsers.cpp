// SPDX-License-Identifier: GPL-3.0-or-later
// The three table parsers on the fixture port tree and on altered copies of it.
#include "repo_fixture.hpp"

#include "base/error.hpp"

#include <gmock/gmock.h>

namespace kavra::test {
namespace {

using knowledge::parse_formations;
using knowledge::parse_stock_stadiums;
using knowledge::parse_team_names;

// Replaces the first occurrence of `from` in a file (which must hold it).
void edit(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::string text = read_file(file);
    const auto at = text.find(from);
    // A fatal failure here leaves just this helper, with the file unwritten; the calling test
    // carries on with unaltered text.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    write_file(file, text);
}

TEST(Parsers, FixtureFormationsAreReadInTableOrder) {
    const Json formations = parse_formations(fixture("port"));
    ASSERT_EQ(formations.size(), 14u);
    std::vector<std::string> names;
    // The order of the names matters, since the checks below pick formations by their index in the
    // table.
    for (const Json& f : formations) {
        names.push_back(f["name"]);
        EXPECT_EQ(f["slots"].size(), 10u) << f["name"];
    }
    EXPECT_THAT(names, ::testing::ElementsAre("4-4-2", "4-3-3", "5-3-2", "3-5-2", "4-2-4", "4-5-1", "3-4-3", "5-4-1",
                                              "Diamond", "3-3-4", "2-3-5", "5-2-3", "2-4-4", "Sweeper"));
    const Json& first = formations[0];
    // Comparing the dumped text pins the order of the members as well as their values, negative
    // depths and widths included.
    EXPECT_EQ(first.dump(), R"({"name":"4-4-2","blurb":"Two banks of four behind a front pair.","label":"4-4-2",)"
                            R"("slots":[{"depth":-2,"width":-29,"role":1},{"depth":2,"width":-10,"role":1},)"
                            R"({"depth":2,"width":10,"role":1},{"depth":-2,"width":29,"role":1},)"
                            R"({"depth":-5,"width":-29,"role":2},{"depth":0,"width":-10,"role":2},)"
                            R"({"depth":0,"width":10,"role":2},{"depth":-5,"width":29,"role":2},)"
                            R"({"depth":0,"width":-10,"role":3},{"depth":0,"width":10,"role":3}]})");
    EXPECT_EQ(formations[1]["blurb"], "Three forwards stretch the line.");  // trimmed
    EXPECT_EQ(formations[6]["blurb"], "");                                  // empty literal
    EXPECT_EQ(formations[2]["slots"][0]["role"], 5);                        // DFA
    EXPECT_EQ(formations[3]["slots"][3]["role"], 6);                        // MFA
    // Entry 13 is named Sweeper but labelled 3-5-2: the label comes from its own constant and not
    // from the name.
    EXPECT_EQ(formations[13]["label"], "3-5-2");
    EXPECT_EQ(formations[12]["slots"][9].dump(), R"({"depth":5,"width":34,"role":3})");
}

TEST(Parsers, UnusualButValidFormationTextIsRead) {
    TempDir temp;
    const auto root = temp / "port";
    std::filesystem::copy(fixture("port"), root, std::filesystem::copy_options::recursive);
    const auto source = root / "KAVRANative" / "kavra_formation.c";
    // A later definition of a label constant wins; an entry without a name is
    // no entry; a stray brace line inside the table is skipped.
    edit(source, "#define LBL_145   15", "#define LBL_145   15\n#define LBL_442 2");
    // Puts two entries ahead of the first real one. Keeping either would raise the count above 14
    // and move 4-4-2 away from index 0.
    edit(source, "const KavraFormation kFormations[] = {\n",
         "const KavraFormation kFormations[] = {\n    { \"\", \"nameless\", LBL_451, { {1,2,DF} } },\n    {  },\n");
    const Json formations = parse_formations(root);
    ASSERT_EQ(formations.size(), 14u);
    EXPECT_EQ(formations[0]["name"], "4-4-2");
    // The later define changes LBL_442 to 2, so the entry keeps its name 4-4-2 but takes the label
    // 4-3-3 from the list.
    EXPECT_EQ(formations[0]["label"], "4-3-3");
}

TEST(Parsers, AnyBrokenFormationConstructFailsTheWholeParse) {
    // Each case breaks one link that the parser follows: a table head or end, a label constant and
    // its index, or a role alias and its value. Spacing counts too, as one missing space hides the
    // formation table. Index 16 is the first past a list of 16 labels.
    const struct {
        const char* what;
        const char* file;
        // An empty text stands for removing the file instead of editing it.
        const char* from;
        const char* to;
    } cases[] = {
        {"no label table", "kavra_formation.c", "kLabelText[16] =", "kLabelText[] ="},
        {"no formation table", "kavra_formation.c", "kFormations[] = {", "kFormations[]= {"},
        {"table never closed", "kavra_formation.c", "\n};\n\nconst int kFormationCount", "\n}\n\nconst int kFormationCount"},
        {"undefined label constant", "kavra_formation.c", "LBL_523,", "LBL_522,"},
        {"label past the label list", "kavra_formation.c", "#define LBL_523   13", "#define LBL_523   16"},
        {"alias without a role name", "kavra_formation.c", "#define FW   KAVRA_ROLE_ATTACK", "#define FW   3"},
        {"role name without a value", "kavra_formation.h", "KAVRA_ROLE_ATTACK    = 3,", "KAVRA_ROLE_ATTACK,"},
        {"missing header", "kavra_formation.h", "", ""},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that exactly one construct is broken when the parser is
        // called.
        TempDir temp;
        const auto root = temp / "port";
        std::filesystem::copy(fixture("port"), root, std::filesystem::copy_options::recursive);
        const auto file = root / "KAVRANative" / c.file;
        if (*c.from)
            edit(file, c.from, c.to);
        else
            std::filesystem::remove(file);
        // One bad entry must fail the parse as a whole; a shortened list would look like a valid
        // answer to the caller.
        EXPECT_THROW(parse_formations(root), Error) << c.what;
    }
}

TEST(Parsers, TeamNamesAreEveryLiteralOfTheTable) {
    const Json names = parse_team_names(fixture("port"));
    ASSERT_EQ(names.size(), 42u);
    EXPECT_EQ(names[0], "Ardenia");
    EXPECT_EQ(names[35], "Jastrow");
    // Index 36 is the name test_load.cpp looks up to tell the tree from its snapshot.
    EXPECT_EQ(names[36], "North Stars");
    EXPECT_EQ(names[41], "Young Guns");

    TempDir temp;
    // A table declared without a size and holding one name must raise an Error, not come back as a
    // list of one.
    write_file(temp / "KAVRANative" / "kavra_mod_rom.c", "const char *kTeamName[] = { \"A\" };\n");
    EXPECT_THROW(parse_team_names(temp.path()), Error);
}

TEST(Parsers, StockStadiumsComeFromTheGuideTable) {
    const Json stadiums = parse_stock_stadiums(fixture("port"));
    ASSERT_EQ(stadiums.size(), 8u);
    EXPECT_EQ(stadiums[0].dump(), R"({"id":0,"name":"HARBOR","length":110,"width":72})");
    EXPECT_EQ(stadiums[1].dump(), R"({"id":1,"name":"GRANITE","length":120,"width":80})");
    EXPECT_EQ(stadiums[3]["name"], "SOLENNE");
    // The name keeps its dot and inner space, and its seven characters just meet the limit checked
    // below.
    EXPECT_EQ(stadiums[5]["name"], "ST. ANN");
    for (const Json& s : stadiums) {
        EXPECT_LE(s["name"].get<std::string>().size(), 7u);
        // The bounds are inclusive: lengths run from 100 to 140 and widths from 64 to 96.
        EXPECT_GE(s["length"], 100);
        EXPECT_LE(s["length"], 140);
        EXPECT_GE(s["width"], 64);
        EXPECT_LE(s["width"], 96);
    }
}

TEST(Parsers, GuideRowsOfOtherShapesAreSkipped) {
    const struct {
        const char* line;
        // True if the line yields one stadium. A line of another shape is skipped without an
        // Error, unlike a broken formation entry, because a guide also holds ordinary text and
        // other tables.
        bool read;
    } cases[] = {
        {"| 3 | OAK | 110 x 70 |", true},
        {"|3|OAK|110x70|rest ignored", true},
        {"\t| 3 |\tOAK. A | 110 x 70 |", true},
        {"| 12 | OAK | 110 x 70 |", false},  // two-digit id
        {"| 3 | Oak | 110 x 70 |", false},   // lower-case letter
        {"| 3 | OAK2 | 110 x 70 |", false},  // digit in the name
        {"| 3 |  | 110 x 70 |", false},      // no name
        {"| 3 | OAK | 110 by 70 |", false},
        {"| 3 | OAK | 110 x 70", false},     // no closing bar
        {"x | 3 | OAK | 110 x 70 |", false},
    };
    for (const auto& c : cases) {
        TempDir temp;
        // The heading and the blank line have to be passed over in every case before the row under
        // test is reached.
        write_file(temp / "docs" / "MODDING.md", std::string("# Grounds\n\n") + c.line + "\n");
        const Json stadiums = parse_stock_stadiums(temp.path());
        EXPECT_EQ(stadiums.size(), c.read ? 1u : 0u) << c.line;
    }
    TempDir temp;
    write_file(temp / "docs" / "MODDING.md", "|\t3 |  OAK. A   | 110x70 |\n");
    // Padding around the name is trimmed while the space inside it stays, and 110x70 without
    // spaces splits into the numbers 110 and 70.
    EXPECT_EQ(parse_stock_stadiums(temp.path())[0].dump(), R"({"id":3,"name":"OAK. A","length":110,"width":70})");
}

}  // namespace
}  // namespace kavra::test
