// validate_mod, run as a program.
#include "checker_cases.hpp"

#include "knowledge/repo.hpp"
#include "test_support.hpp"

namespace kavra::checker {
namespace {

using kavra::test::run_command;
using kavra::test::TempDir;
using kavra::test::write_file;

std::string program() { return (kavra::test::bin_dir() / "validate_mod").string(); }

struct CommandTest : ::testing::Test {
    TempDir dir;
    std::string clean = (dir / "clean.json").string();
    std::string warned = (dir / "warned.json").string();
    std::string broken = (dir / "broken.json").string();

    void SetUp() override {
        write_file(clean, R"({"name": "Clean", "stadiums": [{"stadium_id": 2, "name": "A"}]})");
        write_file(warned, R"({"name": "Warned", "teams": []})");
        write_file(broken, R"({"teams": []})");
    }
};

TEST_F(CommandTest, ReportLinesAndExitStatusOverSeveralFiles) {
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
    const struct {
        std::string args;
        int status;
        const char* shows;
    } cases[] = {
        {"", 2, "usage: validate_mod [-h] [--strict] packs [packs ...]"},
        {"--strict", 2, "the following arguments are required: packs"},
        {"--bogus " + clean, 2, "unrecognized arguments: --bogus"},
        {"-h", 0, "one or more .json mod packs"},
        {"--help " + clean, 0, "treat warnings as failures too"},
        {"-- --strict", 1, "== --strict\n   ERROR   --strict: no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        std::string output;
        EXPECT_EQ(run_command(program() + " " + c.args, &output), c.status) << output;
        EXPECT_NE(output.find(c.shows), std::string::npos) << output;
        EXPECT_EQ(output.find("== " + clean), std::string::npos) << "nothing is checked";
    }
}

TEST_F(CommandTest, OutsideAPortTreeFormationsComeFromTheKnowledgeTables) {
    const std::vector<std::string> names = knowledge::formation_names();
    ASSERT_FALSE(names.empty());
    const std::string known = (dir / "known.json").string();
    const std::string unknown = (dir / "unknown.json").string();
    write_file(known, R"({"name": "N", "teams": [{"team_id": 1, "formation": ")" + names.front() + R"("}]})");
    write_file(unknown, R"({"name": "N", "teams": [{"team_id": 1, "formation": "0-0-10"}]})");
    std::string output;
    EXPECT_EQ(run_command(program() + " --strict " + known, &output), 0) << output;
    EXPECT_EQ(run_command(program() + " " + unknown, &output), 1);
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    EXPECT_NE(output.find("team 1: formation \"0-0-10\" is not one the game knows.\n    Known: " + list + "\n"),
              std::string::npos)
        << output;
}

TEST_F(CommandTest, InsideAPortTreeTheTreesFormationsCount) {
    std::filesystem::create_directories(dir / "tree" / "bin");
    std::filesystem::copy_file(program(), dir / "tree" / "bin" / "validate_mod");
    write_file(dir / "tree" / "KAVRANative" / "kavra_formation.c", "{ \"2-2-6\", \"Blitz\" },\n");
    const std::string pack = (dir / "pack.json").string();
    write_file(pack, R"({"name": "N", "teams": [{"team_id": 1, "formation": "2-2-6"}, {"team_id": 2, "formation": "4-4-2"}]})");
    std::string output;
    EXPECT_EQ(run_command((dir / "tree" / "bin" / "validate_mod").string() + " " + pack, &output), 1);
    EXPECT_EQ(output, "== " + pack + "\n   ERROR   team 2: formation \"4-4-2\" is not one the game knows.\n    Known: 2-2-6\n");
}

}  // namespace
}  // namespace kavra::checker
