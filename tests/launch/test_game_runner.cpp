// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/game_runner.hpp"

#include "base/error.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using kavra::launch::GameRunner;
using kavra::launch::RunState;
using kavra::launch::RunStatus;
using kavra::launch::StagedRun;
using kavra::test::TempDir;

namespace {

// A run directory as the stager leaves it, with the stand-in game in the
// game's place, told what to do by `mode`.
StagedRun stand_in_run(const TempDir& dir, const std::string& mode) {
    StagedRun run;
    run.directory = dir.path() / "run";
    run.config = run.directory / "isolated.cfg";
    run.mods = run.directory / "mods";
    run.saves = run.directory / "saves";
    run.script = run.directory / "input.txt";
    run.log = run.directory / "native.log";
    // This also makes the run directory itself, which has to exist before the files below are
    // written. The log is only named here, not created.
    fs::create_directories(run.saves);
    fs::create_directories(run.mods);
    kavra::test::write_file(run.mods / "mod.json", "{}");
    kavra::test::write_file(run.config, "active_mod_packs = Studio Test 0123456789ab\n");
    kavra::test::write_file(run.script, "60 START\n70 NONE\n");
    // This is the game's whole environment, so PATH has to be handed on, with a fallback because a
    // std::string cannot be built from a null pointer. The last entry has a space in its name and
    // an equals sign in its value, to show that such pairs arrive unchanged.
    run.environment = {{"PATH", std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"},
                       {"STANDIN_GAME_MODE", mode},
                       {"STANDIN_GAME_LIFETIME", "30"},
                       {"WITH SPACE", "a b=c"}};
    run.request.executable = kavra::test::bin_dir() / "stand-in-game";
    // No file is made under this name: these tests only check that its path reaches the command
    // line.
    run.request.rom = dir.path() / "game.sfc";
    return run;
}

std::string log_of(const StagedRun& run) { return kavra::test::read_file(run.log); }

// Polls in short steps until the status leaves "running" (or ten seconds pass).
RunStatus poll_until_ended(GameRunner& runner) {
    for (int i = 0; i < 1000; ++i) {
        RunStatus status = runner.poll();
        if (status.state != RunState::running) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // After a timeout this hands back the running status, so the caller's comparison fails instead
    // of the test hanging.
    return runner.poll();
}

// Waits until the stand-in game has set up its signals and said so.
void wait_until_ready(const StagedRun& run) {
    for (int i = 0; i < 1000; ++i) {
        // The leading newline makes sure that "ready" starts a line. A signal sent before this
        // point could arrive before the game has set up its handling, and "ignore-term" would then
        // die from the polite request.
        if (log_of(run).find("\nready\n") != std::string::npos) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // FAIL leaves only this function; the calling test records the failure and goes on.
    FAIL() << "the stand-in game never became ready";
}

// Collects what follows the prefix on each matching line. A set forgets order, which suits the
// environment, but also merges repeated lines into one.
std::set<std::string> lines_starting(const std::string& text, const std::string& prefix) {
    std::set<std::string> found;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) found.insert(line.substr(prefix.size()));
    return found;
}

}  // namespace

// Without a run, poll() and stop() are harmless calls that return the initial status, which has
// neither an exit code nor a log.
TEST(GameRunner, NothingLaunched) {
    GameRunner runner;
    const RunStatus expected{RunState::staged, std::nullopt, "No test launched", std::nullopt};
    EXPECT_EQ(runner.status(), expected);
    EXPECT_EQ(runner.poll(), expected);
    EXPECT_EQ(runner.stop(), expected);
}

TEST(GameRunner, GameGetsTheRunsCommandLineDirectoryEnvironmentAndLog) {
    TempDir dir;
    const StagedRun run = stand_in_run(dir, "exit:0");
    GameRunner runner;
    const RunStatus started = runner.start(run);
    EXPECT_EQ(started, (RunStatus{RunState::running, std::nullopt, "Test running", run.log}));
    const RunStatus ended = poll_until_ended(runner);
    EXPECT_EQ(ended, (RunStatus{RunState::exited, 0, "Test exited with code 0", run.log}));

    const std::string log = log_of(run);
    std::ostringstream expected_args;
    const std::vector<std::string> args = {
        run.request.executable.string(), "--rom",      run.request.rom.string(), "--config",
        run.config.string(),             "--mods-dir", run.mods.string(),        "--save-dir",
        run.saves.string(),              "--script",   run.script.string()};
    for (std::size_t i = 0; i < args.size(); ++i) expected_args << "arg " << i << " " << args[i] << "\n";
    EXPECT_EQ(log.substr(0, expected_args.str().size()), expected_args.str());
    EXPECT_EQ(lines_starting(log, "cwd "), std::set<std::string>{run.directory.string()});
    std::set<std::string> expected_env;
    for (const auto& [name, value] : run.environment) expected_env.insert(name + "=" + value);
    // Comparing whole sets, not searching for entries, shows that nothing from the test's own
    // environment was added.
    EXPECT_EQ(lines_starting(log, "env "), expected_env);
    EXPECT_NE(log.find("file --config begin\nactive_mod_packs = Studio Test 0123456789ab\nfile --config end\n"),
              std::string::npos);
    EXPECT_EQ(lines_starting(log, "tree --mods-dir "), std::set<std::string>{"mod.json"});
    // Standard error goes into the same log.
    EXPECT_EQ(lines_starting(log, "stderr line").size(), 1u);

    // The final status stays until the next start.
    EXPECT_EQ(runner.poll(), ended);
    EXPECT_EQ(runner.stop(), ended);
    // Once the game has ended no process id is kept, since the system may give the same number to
    // another process.
    EXPECT_FALSE(runner.child());
}

TEST(GameRunner, ExitStatusDecidesBetweenExitedAndFailed) {
    TempDir dir;
    struct Case {
        std::string mode;
        // The log path is known only when the run is built, so the loop fills it in before
        // comparing.
        RunStatus expected_without_log;
    };
    const std::vector<Case> cases = {
        {"exit:0", {RunState::exited, 0, "Test exited with code 0", std::nullopt}},
        {"exit:1", {RunState::failed, 1, "Test exited with code 1", std::nullopt}},
        {"exit:42", {RunState::failed, 42, "Test exited with code 42", std::nullopt}},
    };
    GameRunner runner;  // one runner: a run that has ended lets the next start
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const StagedRun run = stand_in_run(dir, c.mode);
        runner.start(run);
        RunStatus expected = c.expected_without_log;
        expected.log = run.log;
        EXPECT_EQ(poll_until_ended(runner), expected);
    }
}

TEST(GameRunner, StopEndsTheGamePolitely) {
    TempDir dir;
    const StagedRun run = stand_in_run(dir, "run");
    // The runner reads its time from this variable. It stays at 100 for the whole test, so the
    // deadline for a forced kill is never reached and the game's end has to come from the request
    // itself.
    double now = 100.0;
    GameRunner runner([&] { return now; });
    runner.start(run);
    wait_until_ready(run);
    // A second start while a game runs must throw and leave the first one untouched, as the stop
    // below still has to find it.
    try {
        runner.start(run);
        ADD_FAILURE() << "a second game started";
    } catch (const kavra::Error& e) {
        EXPECT_STREQ(e.what(), "Stop the current test before launching another");
    }
    // stop() ends with a poll: a game quick to obey may already be reaped.
    const RunStatus stopping = runner.stop();
    if (stopping.state == RunState::running) {
        EXPECT_EQ(stopping.message, "Stopping test\xE2\x80\xA6");
    } else {
        EXPECT_EQ(stopping.state, RunState::stopped);
        EXPECT_EQ(stopping.message, "Test stopped");
    }
    EXPECT_EQ(stopping.log, run.log);
    // The polite request alone ends it, long before the deadline.
    const RunStatus ended = poll_until_ended(runner);
    // Death by a signal is reported as the negative signal number, here -15. Because a stop was
    // asked for, the state is stopped and not failed.
    EXPECT_EQ(ended, (RunStatus{RunState::stopped, -SIGTERM, "Test stopped", run.log}));
}

TEST(GameRunner, GameIgnoringTheRequestIsKilledAtTheFirstPollAfterTheDelay) {
    TempDir dir;
    const StagedRun run = stand_in_run(dir, "ignore-term");
    double now = 100.0;
    GameRunner runner([&] { return now; });
    runner.start(run);
    wait_until_ready(run);
    ASSERT_EQ(runner.stop().message, "Stopping test\xE2\x80\xA6");

    // The delay is 0.75 seconds, counted from the stop at 100. At 100.74 it has not passed, so
    // none of these polls may kill the game, although about 200 ms of real time go by.
    now = 100.74;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(runner.poll().state, RunState::running);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Stops the test here if there is no child, because the next line dereferences the id.
    ASSERT_TRUE(runner.child());
    EXPECT_EQ(::kill(*runner.child(), 0), 0);  // still alive after ignoring SIGTERM

    // The limit itself counts as reached. 100.75 has an exact binary form, so no rounding blurs
    // the comparison.
    now = 100.75;
    runner.poll();  // kills
    const RunStatus ended = poll_until_ended(runner);
    EXPECT_EQ(ended, (RunStatus{RunState::stopped, -SIGKILL, "Test stopped", run.log}));
}

TEST(GameRunner, StartThatFailsReportsTheSystemsError) {
    TempDir dir;
    StagedRun run = stand_in_run(dir, "exit:0");
    run.request.executable = dir.path() / "no-such-game";
    GameRunner runner;
    const RunStatus failed = runner.start(run);
    // A failed launch is returned as a status, not thrown. There is no exit code, because no game
    // ran, and the message is the system's text for the error.
    EXPECT_EQ(failed, (RunStatus{RunState::failed, std::nullopt, "No such file or directory", run.log}));
    EXPECT_FALSE(runner.child());
    EXPECT_EQ(runner.poll(), failed);

    // A file that is not executable fails the same way, with its own reason.
    kavra::test::write_file(dir.path() / "not-a-program", "text");
    run.request.executable = dir.path() / "not-a-program";
    EXPECT_EQ(runner.start(run).message, "Permission denied");

    // The runner is free for the next run.
    run.request.executable = kavra::test::bin_dir() / "stand-in-game";
    // This start would throw if one of the failed launches still counted as a running test.
    runner.start(run);
    EXPECT_EQ(poll_until_ended(runner).state, RunState::exited);
}
