// SPDX-License-Identifier: GPL-3.0-or-later
// The photo and flag file rules: through validate_mod --files and through
// validate_data, as the editor's check runs them.
#include "checker/team_files.hpp"
#include "checker/tree_marks.hpp"
#include "checker/validate_mod.hpp"

#include "../bitmap/bmp_writer.hpp"
#include "base/json.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace kavra::checker {
namespace {

namespace fs = std::filesystem;
using kavra::test::run_command;
using kavra::test::write_file;

// A 4 x 4 picture of `bits` bits per pixel (a palette of two for 8 bits).
std::string picture(int bits) {
    // Fields not set here keep the defaults of BmpLayout.
    kavra::test::BmpLayout layout;
    layout.bits = bits;
    layout.palette = bits <= 8 ? 2 : 0;
    // At 8 bits a pixel is an index, here 1 for the second palette entry; at 32 bits it is the
    // colour value itself.
    const std::vector<std::vector<std::uint32_t>> rows(4, std::vector<std::uint32_t>(4, bits <= 8 ? 1 : 0x00C80000));
    return kavra::test::encode_bmp_layout(layout, 4, 4, rows, {0x000000, 0xFFFFFF});
}

// Gives each test its own pack folder inside a temporary directory, so a file can also sit beside
// the folder, out of the pack's reach. SetUp writes the pictures but not mod.json; a test that
// calls run writes pack_file first.
struct TeamFiles : ::testing::Test {
    kavra::test::TempDir dir;
    // Members are initialised in the order they are declared, so dir has to stay above folder, and
    // folder above pack_file.
    fs::path folder = dir / "pack";
    fs::path pack_file = folder / "mod.json";

    // pics/missing.bmp is left unwritten, since faulty_pack needs a name with no file behind it.
    void SetUp() override {
        fs::create_directories(folder / "pics");
        write_file(folder / "pics" / "p8.bmp", picture(8));
        write_file(folder / "pics" / "good.bmp", picture(32));
        // The name ends in .bmp but the bytes begin with the PNG signature, so the fault shows
        // only once the contents are read.
        write_file(folder / "pics" / "renamed.bmp", "\x89PNG\r\n\x1a\n and the rest of a PNG file");
        const std::string whole = picture(32);
        // Four bytes are one 32-bit pixel. The header at the front is untouched and still declares
        // the full 4 x 4 picture.
        write_file(folder / "pics" / "cut.bmp", whole.substr(0, whole.size() - 4));
        // A sound 32-bit picture, so the refusal rests on its place alone.
        write_file(dir / "outside.bmp", picture(32));
    }

    // key is "photo" or "flag". A null name leaves the member out, which turns the label "team 3
    // (Ulmstad)" into a plain "team 5". The empty players array matters too: a team with neither
    // players nor formation draws a warning, and the tests expect a plain "looks good".
    static Json team(int id, const char* name, const char* key, const char* file) {
        Json t = {{"team_id", id}, {key, file}, {"players", Json::array()}};
        if (name) t["name"] = name;
        return t;
    }

    // Team ids 3 to 8 sit at positions 0 to 5. Position 3, team 6, is the sound one; the other
    // five each fail for a different reason.
    Json faulty_pack() const {
        Json pack = {{"name", "Pictures"}, {"teams", Json::array()}};
        pack["teams"].push_back(team(3, "Ulmstad", "photo", "pics/p8.bmp"));
        pack["teams"].push_back(team(4, "Borg", "photo", "pics/missing.bmp"));
        pack["teams"].push_back(team(5, nullptr, "photo", "../outside.bmp"));
        pack["teams"].push_back(team(6, "Fine", "flag", "pics/good.bmp"));
        pack["teams"].push_back(team(7, nullptr, "photo", "pics/renamed.bmp"));
        pack["teams"].push_back(team(8, nullptr, "flag", "pics/cut.bmp"));
        return pack;
    }

    // Returns the exit status, a newline and then the output, so one comparison covers both. A
    // caller that parses the output drops the first two characters, which works for a one-digit
    // status.
    std::string run(const std::string& options) const {
        std::string output;
        const int status = run_command((kavra::test::bin_dir() / "validate_mod").string() + " " + options + " " +
                                           pack_file.string(),
                                       &output);
        return std::to_string(status) + "\n" + output;
    }
};

TEST_F(TeamFiles, ValidateModRefusesWhatExportRefusesOnlyWhenAskedTo) {
    write_file(pack_file, dump_json(faulty_pack(), 2, false));
    // Its output without --files stays what it was: only the names are judged.
    EXPECT_EQ(run(""), "0\n== " + pack_file.string() + "\n   looks good\n");
    EXPECT_EQ(run("--files"),
              "1\n== " + pack_file.string() +
                  "\n"
                  "   ERROR   team 3 (Ulmstad): photo pics/p8.bmp has 8 bits per pixel; the game reads 32-bit BMP files\n"
                  "   ERROR   team 4 (Borg): photo pics/missing.bmp: Asset file does not exist\n"
                  "   ERROR   team 5: photo ../outside.bmp: Asset must stay inside the pack directory\n"
                  "   ERROR   team 7: photo pics/renamed.bmp is not a BMP file; the game reads 32-bit BMP files\n"
                  "   ERROR   team 8: flag pics/cut.bmp: the BMP file is cut short: it ends before the pixels its "
                  "header declares\n");
    // A prefix serves, and the findings point at the member that names the file.
    const Json listed = parse_json(run("--fi --json").substr(2));
    // Stops the test here on a wrong count, before the elements are indexed.
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(listed[0]["location"], "team 3 (Ulmstad)");
    EXPECT_EQ(listed[0]["message"], "photo pics/p8.bmp has 8 bits per pixel; the game reads 32-bit BMP files");
    EXPECT_EQ(listed[0]["line"], 6);  // the line of "photo"

    Json good = {{"name", "Pictures"}, {"teams", Json::array({team(3, "Ulmstad", "photo", "pics/good.bmp")})}};
    // Photo and flag may name the same file.
    good["teams"][0]["flag"] = "pics/good.bmp";
    write_file(pack_file, dump_json(good, 2, false));
    EXPECT_EQ(run("--files"), "0\n== " + pack_file.string() + "\n   looks good\n");
}

// The number in "team:4" is the position in the teams array, not the team_id: it marks team 7.
TEST_F(TeamFiles, TheEditorsCheckMarksTheTeamOfEachFile) {
    Report report;
    validate_data(faulty_pack(), report, folder, "<draft>", nullptr, CheckFiles::yes);
    ASSERT_EQ(report.errors.size(), 5u);
    const TreeMarks marks = mark_tree(report);
    for (const char* iid : {"team:0", "team:1", "team:2", "team:4", "team:5"}) {
        // Has to hold before the next line follows the result of find.
        ASSERT_TRUE(marks.find(iid)) << iid;
        EXPECT_EQ(marks.find(iid)->worst, Mark::error) << iid;
    }
    // Position 3 is team 6, whose flag is sound, so it gets no mark.
    EXPECT_FALSE(marks.find("team:3"));
    Report names_only;
    // Without CheckFiles::yes the files are not judged, and the same pack gives no errors.
    validate_data(faulty_pack(), names_only, folder);
    EXPECT_TRUE(names_only.errors.empty());
}

// An id outside the 42 slots falls back to the position, so 99 at position 2 gives "team[2]".
// new_team replaces the id with the quoted name, or '?' when the name is empty.
TEST(TeamLabel, NamesTheTeamAsTheCheckerLocatesIt) {
    EXPECT_EQ(team_label({{"team_id", 3}, {"name", "Ulmstad"}}, 0), "team 3 (Ulmstad)");
    EXPECT_EQ(team_label({{"team_id", 3}}, 0), "team 3");
    EXPECT_EQ(team_label({{"team_id", 99}, {"name", "Far"}}, 2), "team[2] (Far)");
    EXPECT_EQ(team_label({{"new_team", true}, {"name", "Rovers"}}, 1), "added team 'Rovers'");
    EXPECT_EQ(team_label({{"new_team", true}, {"name", ""}}, 1), "added team '?'");
}

}  // namespace
}  // namespace kavra::checker
