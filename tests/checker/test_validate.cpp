// SPDX-License-Identifier: GPL-3.0-or-later
// The top-level steps, files and formation names.
#include "checker_cases.hpp"

#include "test_support.hpp"

namespace kavra::checker {
namespace {

using testing::Case;
using testing::expect_findings;
using testing::FixedFormations;
using testing::located;

// Runs the checker at its three entry points: validate_data on parsed packs, validate on files in
// a temporary folder, and the lookup of formation names. The pack tests pin the order of the
// findings as well as their texts, because errors and warnings are compared as lists. The file
// tests show that a file which cannot be read or parsed ends in a single error that starts with
// its path. FixedFormations sets the host's formation list for as long as it lives, so the tests
// that need known names create it before they validate.
TEST(CheckerPack, TopLevelStepsInOrder) {
    FixedFormations formations({"4-4-2"});
    // Each case gives the input, then the expected errors, then the warnings. A null "teams"
    // counts as absent, and an empty "stadiums" does not make up for it, so that pair is an error;
    // an empty "teams" alone is only a warning. The last case fixes the order: stadium entries,
    // then stadium_count, then teams.
    const Case cases[] = {
        {R"([])", {"P: the file must hold one object"}, {}},
        {R"("text")", {"P: the file must hold one object"}, {}},
        {R"({"name": "N"})", {R"(P: no "teams" or "stadiums", so the pack changes nothing)"}, {}},
        {R"({"name": "N", "teams": null, "stadiums": []})", {R"(P: no "teams" or "stadiums", so the pack changes nothing)"}, {}},
        {R"({"name": "N", "teams": []})", {}, {R"(P: "teams" is empty, so the pack changes nothing)"}},
        {R"({})",
         {R"(P: no "name"; it is how the menu lists the pack and how the saved selection finds it again)",
          R"(P: no "teams" or "stadiums", so the pack changes nothing)"},
         {}},
        {R"({"name": "N", "teams": {}})", {R"(P: "teams" must be an array)"}, {}},
        {R"({"name": "N", "stadiums": 5, "teams": []})", {R"(P: "stadiums" must be an array)"}, {}},
        {R"({"name": "N", "stadiums": [{"stadium_id": 3, "name": "A"}]})", {}, {}},
        {R"({"name": "N", "stadiums": [{"stadium_id": 3, "name": "A"}], "teams": []})", {}, {}},
        {R"({"name": "", "teams": [{}], "stadiums": [{}], "stadium_count": 7})",
         {R"(P: no "name"; it is how the menu lists the pack and how the saved selection finds it again)",
          "stadium[0]: no stadium_id, so it names no stadium", "P: stadium_count 7 is outside 8 to 32",
          "team[0]: no team_id and no new_team, so it names no team and is dropped"},
         {"stadium[0]: changes nothing", "team[0]: no players and no formation, so it changes nothing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        Report report;
        // "P" is the label that stands in front of findings about the pack as a whole; findings
        // about an entry start with the entry instead.
        validate_data(Json::parse(c.input), report, std::filesystem::temp_directory_path(), "P");
        expect_findings(report, c.errors, c.warnings);
    }
    Report report;
    validate_data(Json::array(), report, ".");
    EXPECT_EQ(report.errors, testing::Texts{"<draft>: the file must hold one object"});
}

TEST(CheckerPack, AddedTeamsBeyondTheSixSlots) {
    FixedFormations formations({"4-4-2"});
    // 6 fills the slots exactly and 7 is the first count that is refused.
    for (int count : {6, 7}) {
        SCOPED_TRACE(count);
        Json pack = {{"name", "N"}, {"teams", Json::array()}};
        for (int i = 0; i < count; ++i)
            pack["teams"].push_back({{"new_team", true}, {"name", "T" + std::to_string(i)}, {"formation", "4-4-2"}});
        // new_team is false here, so this entry is an ordinary team and takes no slot: with count
        // 6 the array holds seven teams and still gives no error.
        pack["teams"].push_back({{"new_team", false}, {"team_id", 1}, {"formation", "4-4-2"}});
        Report report;
        validate_data(pack, report, ".", "P");
        EXPECT_TRUE(report.warnings.empty());
        // The finding belongs to the "teams" array and appears once, not once for each surplus
        // team.
        EXPECT_EQ(report.errors, count == 7 ? testing::Texts{"teams: 7 added teams; there are 6 slots for them"}
                                            : testing::Texts{});
    }
}

TEST(CheckerPack, StadiumProfileFindingsComeAfterStadiumsAndBeforeTeams) {
    FixedFormations formations({"4-4-2"});
    // One fault for each stage: a text as stadium_id, a text as profile version in the second
    // stadium, and a team_id of 99.
    const Json pack = Json::parse(R"({"name": "N",
        "stadiums": [{"stadium_id": "x", "name": "A"}, {"stadium_id": 3, "name": "B", "stadium_profile": {"version": "x"}}],
        "teams": [{"team_id": 99, "formation": "4-4-2"}]})");
    Report report;
    validate_data(pack, report, ".", "P");
    // Guards front and back below, and makes sure that at least one profile error lies between the
    // two outer ones, so that the loop has something to check.
    ASSERT_GE(report.errors.size(), 3u);
    EXPECT_EQ(report.errors.front(), "stadium[0]: stadium_id must be a number");
    EXPECT_EQ(report.errors.back().rfind("team[0]: team_id 99", 0), 0u);
    ASSERT_FALSE(report.diagnostics.empty());
    // Walks over all errors but the first and the last; with four errors it looks at 1 and 2.
    for (std::size_t i = 1; i + 1 < report.errors.size(); ++i)
        EXPECT_EQ(report.errors[i].rfind("stadiums.1.stadium_profile", 0), 0u) << report.errors[i];
    // Only the profile findings are also kept as diagnostics. The stadium_id and team_id errors
    // are not, hence the 2.
    EXPECT_EQ(report.diagnostics.size(), report.errors.size() - 2);
}

// Each text is written to a real file, because validate takes a path and does the reading and
// parsing itself.
TEST(CheckerFiles, FileLevelFaultsBecomeFindingsAtThePath) {
    FixedFormations formations({"4-4-2"});
    kavra::test::TempDir dir;
    const struct {
        const char* what;
        // A std::string rather than a C string, so that the text can hold a NUL byte. That case
        // passes its length: 26 characters of pack, the line break, the NUL and 17 characters
        // after it make 45.
        std::string text;
        const char* error_start;  // the one error's start, or null for a file without errors
    } cases[] = {
        {"clean", R"({"name": "N", "teams": [{"team_id": 1, "formation": "4-4-2"}]})", nullptr},
        {"the last value of a repeated key counts", R"({"name": "", "teams": [], "name": "N", "stadiums": [{"stadium_id": 1, "name": "A"}]})", nullptr},
        {"malformed", "{\"name\": \"N\",\n \"teams\": ]}", "line 2: "},
        {"trailing comma", "{\"name\": \"N\", \"teams\": [],}", "line 1: "},
        {"comments", "// c\n{\"name\": \"N\", \"teams\": []}", "line 1: "},
        {"byte-order mark", "\xEF\xBB\xBF{\"name\": \"N\", \"teams\": []}", "line 1: "},
        {"not UTF-8", "{\"name\": \"\xFF\", \"teams\": []}", "cannot be read: "},
        // beyond a double's range: read, and kept as written
        {"number too large for a double", "{\"name\": \"N\",\n \"teams\": [{\"team_id\": 1, \"formation\": \"4-4-2\"}], \"x\": -1e999}",
         nullptr},
        {"NUL byte after the pack", std::string("{\"name\": \"N\", \"teams\": []}\n\0 this is not json", 45),
         "line 2: syntax error - NUL byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir / "pack.json";
        kavra::test::write_file(path, c.text);
        Report report;
        validate(path, report);
        // Holds for the good and the bad files alike.
        EXPECT_TRUE(report.warnings.empty());
        // A null error_start means the file must give no errors, so there is no message to
        // compare.
        if (!c.error_start) {
            EXPECT_TRUE(report.errors.empty()) << report.errors.front();
            continue;
        }
        ASSERT_EQ(report.errors.size(), 1u);
        // Compares only the path and the start of the message; what follows may be the parser's
        // own wording.
        EXPECT_EQ(report.errors[0].rfind(path.string() + ": " + c.error_start, 0), 0u) << report.errors[0];
    }
    Report missing;
    validate(dir / "missing.json", missing);
    EXPECT_EQ(missing.errors, testing::Texts{(dir / "missing.json").string() + ": no such file"});
    // A folder exists but is no readable file, so its message differs from the one for a missing
    // path.
    Report folder;
    validate(dir.path(), folder);
    ASSERT_EQ(folder.errors.size(), 1u);
    EXPECT_EQ(folder.errors[0].rfind(dir.path().string() + ": cannot be read: ", 0), 0u) << folder.errors[0];
}

// A syntax error where a comment starts says that the game's strict reader
// refuses comments and how to remove them; other syntax errors do not, even
// beside a "//" in a string or a comment later on the line.
TEST(CheckerFiles, ASyntaxErrorAtACommentNamesTheFix) {
    // The exact end of the message, compared in full below.
    const std::string hint =
        "; comments are not part of the strict JSON the game reads: save the pack from the studio or run `kavra-mod fmt`";
    kavra::test::TempDir dir;
    const struct {
        const char* what;
        std::string text;
        const char* error_start;
        bool hinted;
    } cases[] = {
        {"a line comment first", "// c\n{\"name\": \"N\", \"teams\": []}", "line 1: ", true},
        {"a block comment after multi-byte characters", "{\"name\": \"\xC3\x89\",\n \"\xE2\x82\xAC\xE2\x82\xAC\": 1, /* c */ \"teams\": []}",
         "line 2: ", true},
        {"a lone slash", "{\"name\": \"N\", \"teams\": 1 / 2}", "line 1: ", false},
        {"a bad token after a slash pair in a string", "{\"name\": \"http://x\", \"teams\": ]}", "line 1: ", false},
        {"a bad token before a comment on its line", "{\"name\": \"\xC3\x89\",\n \"teams\": x // c\n}", "line 2: ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir / "pack.json";
        kavra::test::write_file(path, c.text);
        Report report;
        validate(path, report);
        ASSERT_EQ(report.errors.size(), 1u);
        const std::string& error = report.errors[0];
        EXPECT_EQ(error.rfind(path.string() + ": " + c.error_start + "syntax error", 0), 0u) << error;
        // The size is compared first: with an error shorter than the hint the subtraction would
        // wrap around, and compare would throw for a start beyond the end.
        const bool hinted = error.size() > hint.size() && error.compare(error.size() - hint.size(), hint.size(), hint) == 0;
        EXPECT_EQ(hinted, c.hinted) << error;
    }
}

TEST(CheckerFormations, NamesComeFromTheHostOrTheFormationTable) {
    kavra::test::TempDir dir;
    // A row counts when its brace is the first thing on the line after blanks, the name is not
    // empty and the comma follows the closing quote directly. The rest of the row may continue on
    // the next line.
    kavra::test::write_file(dir / "KAVRANative" / "kavra_formation.c", R"(/* formation library */
#include "kavra_formation.h"

static const KavraFormation kFormations[] = {
    { "4-4-2",  "Flat four", { {1, 10, 20}, {1, 30, 20} } },
  {"5-3-2","Sweeper", {0}},
    {"4-3-3" , "not a row: blank before the comma"},
    { "", "empty name" },
	{	"3-5-2",
       "name on the next line"},
    // { "9-9-9", "commented out: not a row" },
    x = { "1-1-1", "not at the start of the line" },
};
)");
    // Names come in the order of the table.
    EXPECT_EQ(formation_names_in(dir.path()), (std::vector<std::string>{"4-4-2", "5-3-2", "3-5-2"}));
    // A missing file gives no value rather than an empty list, so callers can tell "unknown" from
    // a list of names.
    EXPECT_EQ(formation_names_in(dir / "elsewhere"), std::nullopt);
    kavra::test::write_file(dir / "KAVRANative" / "kavra_formation.c", "int x;\n");
    EXPECT_EQ(formation_names_in(dir.path()), std::nullopt) << "a file without rows gives nothing";

    {
        // The inner block ends the host list's life, so the next check outside it runs without
        // one.
        FixedFormations host({"4-4-2", "4-3-3"});
        EXPECT_EQ(known_formations(), (std::vector<std::string>{"4-4-2", "4-3-3"}));
    }
    // This test program's folder lies in no port tree.
    EXPECT_EQ(known_formations(), std::nullopt);
    FixedFormations empty({});
    EXPECT_EQ(known_formations(), std::nullopt) << "an empty host list counts as unset";
}

}  // namespace
}  // namespace kavra::checker
