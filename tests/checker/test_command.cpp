// SPDX-License-Identifier: GPL-3.0-or-later
// validate_mod, run as a program.
#include "checker_cases.hpp"

#include "base/build_info.hpp"
#include "base/error.hpp"
#include "knowledge/repo.hpp"
#include "test_support.hpp"

#include "pack/model.hpp"
#ifdef KAVRA_MAXIMAL_PACK
#include "maximal_pack.hpp"
#endif

namespace kavra::checker {
namespace {

using kavra::test::run_command;
using kavra::test::TempDir;
using kavra::test::write_file;

#ifdef _WIN32
// Runs the built validate_mod program through run_command and holds its exit status and printed
// text to exact expectations. Each test takes a new CommandTest fixture, whose temporary directory
// gets three small packs before the test body starts, and tests write further packs beside them.
// The plain output is compared as text, while the --json output is parsed and searched by
// entries(). expect_same_findings() ties the two forms together: it runs the program once for each
// and rebuilds the plain text from the JSON.
constexpr const char* PROGRAM = "validate_mod.exe";
#else
constexpr const char* PROGRAM = "validate_mod";
#endif
std::string program() { return (kavra::test::bin_dir() / PROGRAM).string(); }

// The three paths are built from dir, and members are initialised in declaration order, so dir has
// to stay first. GoogleTest makes a new fixture for each test, so a file one test writes is not
// there for the next.
struct CommandTest : ::testing::Test {
    TempDir dir;
    std::string clean = (dir / "clean.json").string();
    std::string warned = (dir / "warned.json").string();
    std::string broken = (dir / "broken.json").string();

    // The packs form a ladder: the first draws no finding, the second only the warning about its
    // empty "teams", and the third lacks a name as well, so it gives one error and that same
    // warning.
    void SetUp() override {
        write_file(clean, R"({"name": "Clean", "stadiums": [{"stadium_id": 2, "name": "A"}]})");
        write_file(warned, R"({"name": "Warned", "teams": []})");
        write_file(broken, R"({"teams": []})");
    }
};

TEST_F(CommandTest, ReportLinesAndExitStatusOverSeveralFiles) {
    // Warnings alone leave the status at 0, and --strict turns them into 1, while an error gives 1
    // without it. The third row shows that an option may follow the files and may be shortened,
    // here to --st. The fourth names one file twice, which is no failure.
    const struct {
        std::string args;
        int status;
    } cases[] = {
        {clean + " " + warned, 0},
        {"--strict " + clean + " " + warned, 1},
        {clean + " " + warned + " --st", 1},
        {clean + " " + clean, 0},
        {"--strict " + clean, 0},
        {clean + " " + broken, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        std::string output;
        EXPECT_EQ(run_command(program() + " " + c.args, &output), c.status) << output;
    }
    // A broken or absent file does not stop the run: each argument gets its own "== " heading in
    // the order given. Under the broken pack the error stands before the warning. The text is
    // compared whole, so one extra line or space fails the test.
    std::string output;
    run_command(program() + " " + clean + " " + warned + " " + broken + " " + (dir / "none.json").string(), &output);
    EXPECT_EQ(output, "== " + clean + "\n   looks good\n" +
                          "== " + warned + "\n   warning " + warned + ": \"teams\" is empty, so the pack changes nothing\n" +
                          "== " + broken + "\n   ERROR   " + broken +
                          ": no \"name\"; it is how the menu lists the pack and how the saved selection finds it again\n" +
                          "   warning " + broken + ": \"teams\" is empty, so the pack changes nothing\n" +
                          "== " + (dir / "none.json").string() + "\n   ERROR   " + (dir / "none.json").string() +
                          ": no such file\n");
}

TEST_F(CommandTest, BadCommandLinesExitTwoAndHelpExitsZero) {
    // The version is the project's, as the manual page and the package give it.
    const std::string version_line = "validate_mod (KAVRA Mod Studio) " + std::string(version()) + "\n";
    // Status 2 is kept for command lines that cannot be understood, and help and version end with
    // 0 even when a pack follows. After "--" the text --strict is a file name, so that row is an
    // ordinary missing file with status 1. The rows hold pointers into version_line, which
    // therefore has to outlive the table.
    const struct {
        std::string args;
        int status;
        const char* shows;
    } cases[] = {
        {"", 2, "usage: validate_mod [-h] [--version] [--strict] [--json] [--files] packs [packs ...]"},
        {"--strict", 2, "the following arguments are required: packs"},
        {"--bogus " + clean, 2, "unrecognized arguments: --bogus"},
        {"-h", 0, "one or more .json mod packs"},
        {"--help " + clean, 0, "treat warnings as failures too"},
        {"--version " + clean, 0, version_line.c_str()},
        {"--vers", 0, version_line.c_str()},
        {"-- --strict", 1, "== --strict\n   ERROR   --strict: no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        std::string output;
        EXPECT_EQ(run_command(program() + " " + c.args, &output), c.status) << output;
        EXPECT_NE(output.find(c.shows), std::string::npos) << output;
        // Three rows name the clean pack, a file that would pass, so a heading for it would show
        // that checking began despite the bad option, the help or the version request.
        EXPECT_EQ(output.find("== " + clean), std::string::npos) << "nothing is checked";
    }
}

TEST_F(CommandTest, OutsideAPortTreeFormationsComeFromTheKnowledgeTables) {
    const std::vector<std::string> names = knowledge::formation_names();
    // names.front() below is undefined on an empty list, so the test stops here if the tables give
    // nothing.
    ASSERT_FALSE(names.empty());
    const std::string known = (dir / "known.json").string();
    const std::string unknown = (dir / "unknown.json").string();
    write_file(known, R"({"name": "N", "teams": [{"team_id": 1, "formation": ")" + names.front() + R"("}]})");
    write_file(unknown, R"({"name": "N", "teams": [{"team_id": 1, "formation": "0-0-10"}]})");
    std::string output;
    // With --strict a warning would fail too, so status 0 means that the first known formation
    // draws no finding of either kind.
    EXPECT_EQ(run_command(program() + " --strict " + known, &output), 0) << output;
    EXPECT_EQ(run_command(program() + " " + unknown, &output), 1);
    std::string list;
    // Joins the names with ", " and puts nothing before the first, so a, b, c becomes "a, b, c".
    // The message must list them in the order formation_names() gives.
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    EXPECT_NE(output.find("team 1: formation \"0-0-10\" is not one the game knows.\n    Known: " + list + "\n"),
              std::string::npos)
        << output;
}

TEST_F(CommandTest, InsideAPortTreeTheTreesFormationsCount) {
    std::filesystem::create_directories(dir / "tree" / "bin");
    // The program is copied because the place it runs from decides which formations count: this
    // copy sits in the tree's bin folder, with KAVRANative next to that folder. The pack lies
    // outside the tree and plays no part in the choice.
    std::filesystem::copy_file(program(), dir / "tree" / "bin" / PROGRAM);
    write_file(dir / "tree" / "KAVRANative" / "kavra_formation.c", "{ \"2-2-6\", \"Blitz\" },\n");
    const std::string pack = (dir / "pack.json").string();
    write_file(pack, R"({"name": "N", "teams": [{"team_id": 1, "formation": "2-2-6"}, {"team_id": 2, "formation": "4-4-2"}]})");
    std::string output;
    EXPECT_EQ(run_command((dir / "tree" / "bin" / PROGRAM).string() + " " + pack, &output), 1);
    // The tree's list replaces the knowledge tables and is not added to them: "Known:" holds 2-2-6
    // alone. Team 1 uses that formation and is not mentioned.
    EXPECT_EQ(output, "== " + pack + "\n   ERROR   team 2: formation \"4-4-2\" is not one the game knows.\n    Known: 2-2-6\n");
}

// A pack with a finding at every kind of location, laid out so that each
// item starts at a known line and column.
constexpr const char* LOCATED_PACK =
    "{\n"
    "  \"stadiums\": [\n"
    "    {\"name\": \"X\"},\n"
    "    {\"stadium_id\": 3, \"name\": \"Bad9\"},\n"
    "    {\"stadium_id\": 4, \"name\": \"Q\",\n"
    "     \"stadium_profile\": {\"version\": 2}}\n"
    "  ],\n"
    "  \"teams\": [\n"
    "    {\"name\": \"Nobody\"},\n"
    "    {\"team_id\": 5, \"formation\": \"4-4-2\", \"players\": [{\"name\": \"A\"}, {\"name\": \"Ninechars\"}]},\n"
    "    {\"new_team\": true, \"name\": \"A\"}, {\"new_team\": true, \"name\": \"A\"}, {\"new_team\": true, \"name\": \"A\"},\n"
    "    {\"new_team\": true, \"name\": \"A\"}, {\"new_team\": true, \"name\": \"A\"}, {\"new_team\": true, \"name\": \"A\"},\n"
    "    {\"new_team\": true, \"name\": \"A\"}\n"
    "  ]\n"
    "}\n";

// The --json entries of `output` whose location is `where` and whose message starts with `message`.
std::vector<Json> entries(const std::string& output, const std::string& where, const std::string& message) {
    std::vector<Json> out;
    // Matches are copied out in output order, so a caller may index the result, as the test of the
    // seven added teams does. The location must be equal, but the message only has to begin with
    // the given text, which lets the tables quote just its opening words.
    for (const Json& entry : parse_json(output))
        if (entry["location"] == where && entry["message"].get<std::string>().rfind(message, 0) == 0) out.push_back(entry);
    return out;
}

// The default output rebuilt from the --json output of `pack` is the default
// output, word for word; every entry has a place.
void expect_same_findings(const std::string& pack) {
    SCOPED_TRACE(pack);
    std::string output;
    run_command(program() + " --json " + pack, &output);
    std::string lines;
    run_command(program() + " " + pack, &lines);
    // The plain form opens with the file's heading, which the JSON has no entry for, so it is put
    // in by hand before the findings.
    std::string rebuilt = "== " + pack + "\n";
    const Json all = parse_json(output);
    for (const Json& entry : all) {
        // Both severity labels are padded to eleven characters, so the locations line up. An error
        // at "teams" with the message "m" becomes "   ERROR   teams: m".
        rebuilt += std::string(entry["severity"] == "error" ? "   ERROR   " : "   warning ") +
                   entry["location"].get<std::string>() + ": " + entry["message"].get<std::string>() + "\n";
        // Places count from 1. A file that could not be read has null here, so this helper suits
        // only files whose text was read.
        EXPECT_TRUE(entry["line"].is_number_integer() && entry["line"] >= 1) << entry;
        EXPECT_TRUE(entry["column"].is_number_integer() && entry["column"] >= 1) << entry;
    }
    // An empty array corresponds to the plain form's "looks good" line, which is printed only when
    // there is nothing to report.
    if (all.empty()) rebuilt += "   looks good\n";
    EXPECT_EQ(rebuilt, lines);
}

TEST_F(CommandTest, JsonOutputPointsAtTheMemberEachLocationNames) {
    const std::string pack = (dir / "located.json").string();
    write_file(pack, LOCATED_PACK);
    std::string output;
    ASSERT_EQ(run_command(program() + " --json " + pack, &output), 1) << output;
    const struct {
        std::string where;
        std::string message;
        int line, column;
    } cases[] = {
        {pack, "no \"name\"", 1, 1},
        {"stadium[0]", "no stadium_id", 3, 5},
        {"stadium 3", "name \"Bad9\" has characters", 4, 5},
        {"stadiums.2.stadium_profile.version", "Only stadium profile version 1", 6, 26},
        // a member the file does not have: where the nearest one it has begins
        {"stadiums.2.stadium_profile.base_layout", "Choose an original layout", 6, 6},
        {"teams", "7 added teams", 8, 3},
        {"team[0]", "no team_id and no new_team", 9, 5},
        {"team 5 slot 1", "name \"Ninechars\" is 9 characters", 10, 69},
        {"added team 'A'", "no players and no formation", 11, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where + ": " + c.message);
        const std::vector<Json> found = entries(output, c.where, c.message);
        // front() needs at least one match. Where several entries match, as with the seven teams
        // named A, the first one belongs to the earliest team in the file.
        ASSERT_FALSE(found.empty()) << output;
        const Json& entry = found.front();
        EXPECT_EQ(entry["file"], pack);
        EXPECT_EQ(entry["line"], c.line);
        EXPECT_EQ(entry["column"], c.column);
    }
    // Seven added teams of the same name: each finding points at its own team.
    const std::vector<Json> added = entries(output, "added team 'A'", "no players and no formation");
    ASSERT_EQ(added.size(), 7u);
    EXPECT_EQ(added[1]["line"], 11);
    EXPECT_EQ(added[1]["column"], 38);
    EXPECT_EQ(added[6]["line"], 13);
    // Severity, and errors before warnings as in the default output.
    const Json all = parse_json(output);
    // Once a warning has been met, no later entry may be an error. The check on the severity
    // inside the loop comes first, so the else branch can only mean an error.
    bool seen_warning = false;
    for (const Json& entry : all) {
        ASSERT_TRUE(entry["severity"] == "error" || entry["severity"] == "warning") << entry;
        if (entry["severity"] == "warning") seen_warning = true;
        else EXPECT_FALSE(seen_warning);
    }
    expect_same_findings(pack);
}

// Pack-level findings point at the member they name; a number the reader
// cannot hold exactly moves no place.
TEST_F(CommandTest, JsonOutputOfPackLevelFindings) {
    const std::string first = (dir / "first.json").string();
    write_file(first, "{\n  \"name\": \"P\",\n  \"stadium_count\": 40,\n  \"teams\": {}\n}\n");
    const std::string second = (dir / "second.json").string();
    // Neither 1e-400 nor the thirty-digit number fits the usual number types, and both stand
    // before the members whose places are checked, so a slip in reading them would show up as a
    // wrong line or column.
    write_file(second,
               "{\n  \"name\": \"P\", \"tiny\": 1e-400, \"huge\": 123456789012345678901234567890,\n"
               "  \"stadium_count\": 9,\n"
               "  \"stadiums\": [\n"
               "    {\"stadium_id\": 9, \"name\": \"A\"},\n"
               "    {\"stadium_id\": 8, \"pitch_length\": 0}\n"
               "  ]\n"
               "}\n");
    const std::string third = (dir / "third.json").string();
    write_file(third, "{\"name\": \"\xC3\xA9\xC3\xA9\",\n \"teams\": []}");
    const std::string fourth = (dir / "fourth.json").string();
    // Columns count characters, not bytes. The name's one letter takes two bytes in UTF-8, yet
    // "stadium_count" is expected at column 15, where a count of bytes would give 16.
    write_file(fourth, "{\"name\": \"\xC3\xA9\", \"stadium_count\": \"x\",\n \"stadiums\": 3}");
    // These findings have the pack's path as their location, yet their line and column lead to the
    // member concerned. Ids start at 0, so a count of 9 covers 0 to 8: stadium 9 needs 10, and the
    // place given is that of stadium_count, not of the stadium.
    const struct {
        std::string pack;
        std::string message;
        int line, column;
    } cases[] = {
        {first, "stadium_count 40 is outside 8 to 32", 3, 3},
        {first, "\"teams\" must be an array", 4, 3},
        {second, "stadium_id 9 needs stadium_count of at least 10", 3, 3},
        {second, "stadium 8 is added but never named", 6, 5},
        {third, "\"teams\" is empty", 2, 2},
        {fourth, "stadium_count must be a number", 1, 15},
        {fourth, "\"stadiums\" must be an array", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack + ": " + c.message);
        std::string output;
        run_command(program() + " --json " + c.pack, &output);
        const std::vector<Json> found = entries(output, c.pack, c.message);
        // Exactly one match is required, so a finding reported twice fails here as well as one
        // left out.
        ASSERT_EQ(found.size(), 1u) << output;
        EXPECT_EQ(found.front()["line"], c.line);
        EXPECT_EQ(found.front()["column"], c.column);
    }
    for (const std::string& pack : {first, second, third, fourth}) expect_same_findings(pack);
}

// A syntax error quotes a few dozen characters of its token, however long.
TEST_F(CommandTest, ASyntaxErrorQuotesItsTokenBriefly) {
    const std::string pack = (dir / "tabs.json").string();
    // A million tabs separate the colon from a control character that cannot begin a value. The
    // expected message shows that character alone, as <U+0004>, and none of the blanks before it.
    write_file(pack, "{\"a\":" + std::string(1'000'000, '\t') + "\x04}");
    std::string output;
    EXPECT_EQ(run_command(program() + " " + pack, &output), 1);
    EXPECT_EQ(output, "== " + pack + "\n   ERROR   " + pack +
                          ": line 1: syntax error while parsing value - invalid literal; last read: '<U+0004>'\n");
    EXPECT_EQ(run_command(program() + " --json " + pack, &output), 1);
    const Json all = parse_json(output);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]["line"], 1);
    // Five characters, {"a":, come first, then a million tabs at one column each, so the bad
    // character is number 1,000,006.
    EXPECT_EQ(all[0]["column"], 1'000'006);
}

// The example pack and the maximal pack: --json gives the plain findings.
TEST_F(CommandTest, JsonOutputOfTheExampleAndMaximalPacks) {
    expect_same_findings((kavra::test::source_dir() / "assets" / "examples" / "example_pack.json").string());
#ifdef KAVRA_MAXIMAL_PACK
    const std::string maximal = (dir / "maximal.json").string();
    // The helper starts the program on a path, so a pack built in memory has to be written to disk
    // first.
    write_file(maximal, pack::canonical_text(bench::maximal_pack()));
    expect_same_findings(maximal);
#endif
}

TEST_F(CommandTest, JsonOutputOfFilesThatAreNotPacks) {
    const std::string bad = (dir / "bad.json").string();
    const std::string text = "{\n  \"name\": \"x\",\n  oops\n}\n";
    write_file(bad, text);
    // Parsing the same text here gives the place the program must report, so the column need not
    // be written out by hand. Both numbers stay 0 if nothing is thrown, and the assertion that the
    // line is 3 then stops the test.
    int line = 0, column = 0;
    try {
        parse_json(text);
    } catch (const JsonSyntaxError& e) {
        line = e.line;
        column = e.column;
    }
    ASSERT_EQ(line, 3);
    const std::string none = (dir / "none.json").string();
    std::string output;
    EXPECT_EQ(run_command(program() + " --json " + clean + " " + bad + " " + none, &output), 1);
    const Json all = parse_json(output);
    ASSERT_EQ(all.size(), 2u) << output;  // the clean pack adds nothing
    EXPECT_EQ(all[0]["file"], bad);
    EXPECT_EQ(all[0]["location"], bad);
    EXPECT_EQ(all[0]["message"].get<std::string>().rfind("line 3: ", 0), 0u) << all[0];
    EXPECT_EQ(all[0]["line"], line);
    EXPECT_EQ(all[0]["column"], column);
    // The message leaves out the path, which the plain form prints in front of it.
    EXPECT_EQ(all[1]["message"], "no such file");
    // A file that could not be read has no place in it.
    EXPECT_TRUE(all[1]["line"].is_null()) << all[1];
    EXPECT_TRUE(all[1]["column"].is_null()) << all[1];
    // Exit status as without --json; a clean run prints an empty array.
    EXPECT_EQ(run_command(program() + " --json " + clean + " " + warned, &output), 0);
    EXPECT_EQ(run_command(program() + " --json --strict " + clean + " " + warned, &output), 1);
    // --js is accepted as a short form of --json. run_command replaces what output held before, so
    // the comparison below sees this run alone.
    EXPECT_EQ(run_command(program() + " --js " + clean, &output), 0);
    EXPECT_EQ(output, "[]\n");
}

}  // namespace
}  // namespace kavra::checker
