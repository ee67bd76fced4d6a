// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/json.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

namespace fs = std::filesystem;
using kavra::test::run_command;
using kavra::test::TempDir;
using kavra::test::write_file;

namespace {

// A pack whose stadium 0 is stock ground 3, renamed: nothing to compile, so
// any file serves as the dump.
struct TestRunFixture : ::testing::Test {
    TempDir dir;

    void SetUp() override {
        const kavra::Json pack = {{"name", "Script Pack"},
                                  {"stadiums", kavra::Json::array({{{"stadium_id", 3}, {"name", "Harbour"}}})}};
        write_file(dir / "pack" / "pack.json", kavra::dump_json(pack, 2, true));
        write_file(dir / "game.sfc", std::string(1024, '\0'));
        fs::create_directories(dir / "tmp");
    }

    // The command line, run with the system's temporary directory inside the test's folder.
    std::string command(const std::string& mode, const fs::path& game) const {
        return "unset XDG_RUNTIME_DIR; TMPDIR='" + (dir / "tmp").string() + "' STANDIN_GAME_MODE=" + mode + " '" +
               (kavra::test::bin_dir() / "kavra-mod").string() + "' test-run --game '" + game.string() +
               "' --dump '" + (dir / "game.sfc").string() + "' '" + (dir / "pack" / "pack.json").string() +
               "' --stadium 0";
    }
    fs::path stand_in() const { return kavra::test::bin_dir() / "stand-in-game"; }
    // The user's own folder for runs in the temporary folder.
    fs::path test_root() const { return dir / "tmp" / ("kavra-studio-tests-" + std::to_string(::geteuid())); }

    fs::path only_run_directory() const {
        std::vector<fs::path> runs;
        for (const auto& entry : fs::directory_iterator(test_root())) runs.push_back(entry.path());
        EXPECT_EQ(runs.size(), 1u);
        return runs.empty() ? fs::path() : runs[0];
    }
};

}  // namespace

TEST_F(TestRunFixture, ReportsEachStatusAndExitsWithTheGamesStatus) {
    std::string output;
    EXPECT_EQ(run_command(command("exit:3", stand_in()), &output), 3);
    const fs::path log = only_run_directory() / "native.log";
    EXPECT_EQ(output, "Test running \xC2\xB7 Log: " + log.string() + "\nTest exited with code 3 \xC2\xB7 Log: " +
                          log.string() + "\n");
    // The game was handed the stadium's script.
    EXPECT_NE(kavra::test::read_file(log).find("file --script begin\n60 START\n"), std::string::npos);
}

TEST_F(TestRunFixture, InterruptStopsTheGameAndForcesItWhenIgnored) {
    // Ctrl+C reaches only the command here; the stand-in ignores the polite request.
    const std::string script = command("ignore-term", stand_in()) + " & pid=$!; "
                               "until grep -qs '^ready$' '" + test_root().string() +
                               "'/*/native.log; do sleep 0.02; done; "
                               "kill -INT $pid; wait $pid";
    std::string output;
    EXPECT_EQ(run_command(script, &output), 128 + 9);
    const fs::path log = only_run_directory() / "native.log";
    EXPECT_EQ(output, "Test running \xC2\xB7 Log: " + log.string() + "\nStopping test\xE2\x80\xA6 \xC2\xB7 Log: " +
                          log.string() + "\nTest stopped \xC2\xB7 Log: " + log.string() + "\n");
}

TEST_F(TestRunFixture, PreparationFailureExitsWithOne) {
    std::string output;
    EXPECT_EQ(run_command(command("exit:0", dir / "no-game"), &output), 1);
    EXPECT_EQ(output, "Test preparation failed: Choose an existing game executable\n");
    EXPECT_FALSE(fs::exists(test_root()));
}

TEST_F(TestRunFixture, AMissingTemporaryFolderIsAPreparationFailure) {
    fs::remove_all(dir / "tmp");
    std::string output;
    EXPECT_EQ(run_command(command("exit:0", stand_in()), &output), 1);
    EXPECT_EQ(output, "Test preparation failed: The temporary folder " + (dir / "tmp").string() +
                          " cannot be used: No such file or directory\n");
    EXPECT_FALSE(fs::exists(dir / "tmp"));
}

// A link planted under the name the runs would use, to a folder the user can
// write, turns the run away before anything is staged there.
TEST_F(TestRunFixture, ALinkWhereTheTestFolderGoesIsRefused) {
    fs::create_directories(dir / "elsewhere");
    fs::create_directory_symlink(dir / "elsewhere", test_root());
    std::string output;
    EXPECT_EQ(run_command(command("exit:0", stand_in()), &output), 1);
    EXPECT_EQ(output, "Test preparation failed: The test folder " + test_root().string() +
                          " is a link; test runs are staged only in a folder of your own\n");
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
}
