// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod squad, run as a program.
#include "squad_fixture.hpp"
#include "test_support.hpp"

#include "pack/model.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace kavra::test {
namespace {

// These tests run the built program on a pack in a temporary directory and judge it by its exit
// status, its captured output and the bytes of the files it leaves. write_squad_pack() prepares
// the pack, squad_command() joins the command line and run_command() runs it. Where a pack must
// come through unchanged, its bytes are read before the first command, because an import without
// -o writes over it. Arguments are joined unquoted, so a path with a blank in it would split in
// two.
std::string squad_command(const std::string& args) { return (bin_dir() / "kavra-mod").string() + " squad " + args; }

// A pack file written as the editor writes it, its team 1 the squad team.
std::filesystem::path write_squad_pack(const TempDir& dir) {
    // squad_pack() holds one team. Putting a new team in front moves the squad to index 1, so a
    // command that ignored TEAM and took the first team would fail these tests.
    Json pack = squad_pack();
    pack["teams"].insert(pack["teams"].begin(), pack::new_team(false));
    pack::save(pack, dir / "pack.json");
    return dir / "pack.json";
}

TEST(SquadCommand, ExportThenImportGivesTheSameBytes) {
    TempDir dir;
    const auto pack = write_squad_pack(dir);
    const std::string original = read_file(pack);
    std::string output;
    ASSERT_EQ(run_command(squad_command("export " + pack.string() + " 1 -o " + (dir / "s.csv").string()), &output), 0)
        << output;
    EXPECT_TRUE(output.empty()) << output;
    const std::string table = read_file(dir / "s.csv");
    EXPECT_TRUE(table.starts_with("slot,name,shirt_number,")) << table;
    // Without -o the table goes to standard output, byte for byte.
    ASSERT_EQ(run_command(squad_command("export " + pack.string() + " 1"), &output), 0);
    // The captured output must equal the file exactly, so even one extra line printed beside the
    // table would fail here.
    EXPECT_EQ(output, table);

    ASSERT_EQ(run_command(squad_command("import " + pack.string() + " 1 " + (dir / "s.csv").string() + " -o " +
                                        (dir / "out.json").string()),
                          &output),
              0)
        << output;
    EXPECT_TRUE(output.empty()) << output;
    // Equal bytes show that the import changed no value and also kept the layout that pack::save()
    // gives the file.
    EXPECT_EQ(read_file(dir / "out.json"), original);
    EXPECT_EQ(read_file(pack), original);
}

// What a modder does: the table opened in LibreOffice Calc and saved again as
// CSV (its own defaults: LF line ends; and with semicolons and every text
// quoted). Skipped where LibreOffice is not installed.
TEST(SquadCommand, ATableSavedByLibreOfficeCalcReadsBackToTheSamePack) {
    if (run_command("command -v soffice") != 0) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    TempDir dir;
    const auto pack = write_squad_pack(dir);
    const std::string original = read_file(pack);
    std::string output;
    ASSERT_EQ(run_command(squad_command("export " + pack.string() + " 1 -o " + (dir / "squad.csv").string()), &output), 0)
        << output;
    // A profile of its own keeps the user's Calc settings out of the result, and the timeout ends
    // a conversion that hangs.
    const std::string soffice = "timeout 180 soffice -env:UserInstallation=file://" + (dir / "profile").string() +
                                " --headless --convert-to ";
    // In the second filter 59 and 34 are the character codes of the semicolon and the double
    // quote. The single quotes around it stop the shell from splitting it at its blanks and
    // parentheses.
    const struct {
        const char* what;
        std::string filter;
    } saves[] = {{"Calc's defaults", "csv"}, {"semicolons, text quoted", "'csv:Text - txt - csv (StarCalc):59,34,76,1'"}};
    int n = 0;
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        // The converted file keeps the name squad.csv, so each save needs its own directory,
        // saved1 and then saved2.
        const auto out = dir / ("saved" + std::to_string(++n));
        ASSERT_EQ(run_command(soffice + save.filter + " --outdir " + out.string() + " " + (dir / "squad.csv").string(),
                              &output),
                  0)
            << output;
        ASSERT_TRUE(std::filesystem::exists(out / "squad.csv")) << output;
        // If Calc gave back the exported bytes, the import below would repeat the plain round trip
        // and prove nothing about Calc.
        EXPECT_NE(read_file(out / "squad.csv"), read_file(dir / "squad.csv")) << "Calc writes its own CSV";
        ASSERT_EQ(run_command(squad_command("import " + pack.string() + " 1 " + (out / "squad.csv").string() + " -o " +
                                            (out / "pack.json").string()),
                              &output),
                  0)
            << output;
        EXPECT_EQ(read_file(out / "pack.json"), original);
    }
}

TEST(SquadCommand, ImportWritesThePackInPlaceAndPrintsWarnings) {
    TempDir dir;
    const auto pack = write_squad_pack(dir);
    write_file(dir / "s.csv", "slot;name;skin_tone\n3;Newman;2\n");
    std::string output;
    ASSERT_EQ(run_command(squad_command("import " + pack.string() + " 1 " + (dir / "s.csv").string()), &output), 0)
        << output;
    EXPECT_NE(output.find((dir / "s.csv").string() + ":2:10: warning: skin_tone is 2;"), std::string::npos) << output;
    const Json after = pack::load(pack);
    EXPECT_EQ(after["teams"][1]["players"][3]["name"], "Newman");
    EXPECT_EQ(after["teams"][1]["players"][3]["skin_tone"], 2);
    EXPECT_EQ(after["teams"][0], pack::new_team(false)) << "the other team is untouched";
}

TEST(SquadCommand, ABadTableExitsOneWithEveryProblemAndWritesNothing) {
    TempDir dir;
    const auto pack = write_squad_pack(dir);
    const std::string original = read_file(pack);
    // One fault in the header, one in a value and one in a slot: all three must be reported by a
    // single run, so neither the bad header nor the bad row may end the reading.
    write_file(dir / "s.csv", "slot,speed,pace\r\n3,120,1\r\n3,5,1\r\n");
    std::string output;
    EXPECT_EQ(run_command(squad_command("import " + pack.string() + " 1 " + (dir / "s.csv").string() + " -o " +
                                        (dir / "out.json").string()),
                          &output),
              1);
    const std::string file = (dir / "s.csv").string();
    EXPECT_NE(output.find(file + ":1:12: unknown column 'pace';"), std::string::npos) << output;
    EXPECT_NE(output.find(file + ":2:3: speed is 120; the scale is 0 to 99"), std::string::npos) << output;
    EXPECT_NE(output.find(file + ":3:1: slot 3 is listed twice (first on line 2)"), std::string::npos) << output;
    EXPECT_EQ(read_file(pack), original);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.json"));
}

TEST(SquadCommand, BadArgumentsExitTwoAndMissingThingsOne) {
    TempDir dir;
    const auto pack = write_squad_pack(dir);
    const std::string original = read_file(pack);
    std::string output;
    // Status 2 is for a command line that cannot be understood, status 1 for a well-formed one
    // that fails on its files. So TEAM "-1" gives 2, while TEAM "2" gives 1, because only the pack
    // tells that it has just two teams.
    const struct {
        std::string args;
        int status;
        const char* message;
    } cases[] = {
        {"", 2, "usage: kavra-mod squad export"},
        {"export " + pack.string(), 2, "usage:"},
        {"export " + pack.string() + " first", 2, "usage:"},
        {"export " + pack.string() + " -1", 2, "usage:"},
        {"import " + pack.string() + " 1", 2, "usage:"},
        {"swap " + pack.string() + " 1", 2, "usage:"},
        {"export " + pack.string() + " 1 --strict", 2, "usage:"},
        {"export " + pack.string() + " 2", 1, "the pack has 2 teams; TEAM is 0 to 1"},
        {"export " + (dir / "none.json").string() + " 0", 1, "none.json"},
        {"import " + pack.string() + " 1 " + (dir / "none.csv").string(), 1, "none.csv"},
        {"import " + pack.string() + " 1 " + dir.path().string(), 1, "Is a directory"},
        {"--help", 0, "TEAM is the team's place in the pack's team list, counted from 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(run_command(squad_command(c.args), &output), c.status);
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
    }
    EXPECT_EQ(read_file(pack), original);
}

}  // namespace
}  // namespace kavra::test
