// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod cartridge on the synthetic dump.
#include "cartridge_fixture.hpp"
#include "roster_builder.hpp"

namespace kavra::test {
namespace {

// The tests run the real program as a child process and look at its exit status and output. They
// share one dump file, written once for the suite, so a test must leave that file as it is.
class CartridgeCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Held by pointer so that the directory lives exactly from suite set-up to suite
        // tear-down, not as long as the static itself.
        temp_ = new TempDir;
        const auto image = synthetic::build_image();
        write_file(dump(), std::string(image.begin(), image.end()));
    }
    static void TearDownTestSuite() {
        delete temp_;
        temp_ = nullptr;
    }
    static std::filesystem::path dump() { return *temp_ / "synthetic.sfc"; }
    static int run(const std::string& args, std::string* output) {
        return run_command((bin_dir() / "kavra-mod").string() + " cartridge " + args, output);
    }
    static TempDir* temp_;
};

TempDir* CartridgeCommand::temp_ = nullptr;

TEST_F(CartridgeCommand, ListsTeamsThenGrounds) {
    std::string output;
    ASSERT_EQ(run(dump().string(), &output), 0) << output;
    std::vector<std::string> lines;
    // Cuts the output at its newlines and drops them, so "a\nb\n" gives two entries and no empty
    // third.
    for (std::size_t at = 0, next; at < output.size(); at = next + 1) {
        next = output.find('\n', at);
        lines.push_back(output.substr(at, next - at));
    }
    // 42 teams come first, so the first ground is at index 42. ASSERT stops the test before the
    // fixed indexes below could run off a short list.
    ASSERT_EQ(lines.size(), 42u + 8u);
    const auto& players = synthetic::roster_data().teams[0].players;
    EXPECT_EQ(lines[0], format(" 0  %-18s %s", "Ardenia", (players[0].name + ", " + players[1].name + ", " +
                                                          players[2].name).c_str()));
    // 23 characters are two for the number, two blanks, the name padded to 18 and one blank; the
    // player names after them are left out.
    EXPECT_EQ(lines[41].substr(0, 23), "41  Young Guns         ");
    EXPECT_EQ(lines[42], "0  HARBOR    110 x 72 yards");
    EXPECT_EQ(lines[47], "5  ST. ANN   108 x 70 yards");
}

TEST_F(CartridgeCommand, ShowsOneEntryAsJson) {
    std::string output;
    ASSERT_EQ(run(dump().string() + " --stadium 1", &output), 0) << output;
    // Comparing the raw text also pins the key order, the indentation and the final newline, which
    // a parsed comparison would miss.
    EXPECT_EQ(output, "{\n  \"stadium_id\": 1,\n  \"name\": \"GRANITE\",\n  \"display_name\": \"GRANITE\",\n"
                      "  \"pitch_length\": 120,\n  \"pitch_width\": 80\n}\n");
    ASSERT_EQ(run(dump().string() + " --team 9", &output), 0) << output;
    const Json team = parse_json(output);
    EXPECT_EQ(team["name"], "Jorvania");
    EXPECT_EQ(team["_label"], "1-4-5");
    EXPECT_EQ(team["players"].size(), 20u);
}

TEST_F(CartridgeCommand, RefusedDumpPrintsItsMessage) {
    const auto small = *temp_ / "small.sfc";
    write_file(small, std::string(4096, '\0'));
    std::string output;
    EXPECT_EQ(run(small.string(), &output), 1);
    EXPECT_EQ(output, "small.sfc is too small to be a cartridge\n");
    // The dump itself is good here, so status 2 comes from asking for a team and a stadium
    // together; a refused dump gives 1.
    EXPECT_EQ(run(dump().string() + " --team 1 --stadium 1", &output), 2);
}

}  // namespace
}  // namespace kavra::test
