// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/game_runner.hpp"

#include "base/error.hpp"

#include <chrono>
#include <string>
#include <vector>

namespace kavra::launch {

namespace {

// Runs one child process at a time and turns what it sees into a RunStatus. A stop only asks for
// termination and sets a deadline; poll() notices the exit, or kills once the deadline has passed.
// Nothing here runs by itself, so the caller must keep polling. stop_deadline_ also marks that a
// stop was asked for, and stays set until the next start.
double steady_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

RunStatus not_launched() { return {RunState::staged, std::nullopt, "No test launched", std::nullopt}; }

}  // namespace

GameRunner::GameRunner() : GameRunner(steady_seconds) {}

GameRunner::GameRunner(Clock clock)
    : clock_(std::move(clock)), game_(std::make_unique<ChildProcess>()), status_(not_launched()) {}

GameRunner::~GameRunner() = default;

RunStatus GameRunner::start(const StagedRun& run) {
    poll();  // reaps a game that has ended
    if (game_->running()) throw Error("Stop the current test before launching another");
    run_ = run;
    // A deadline left from an earlier stop would get the new game killed at the first poll and
    // reported as stopped.
    stop_deadline_.reset();

    ChildProcess::Options options;
    options.program = run.request.executable;
    options.arguments = {"--rom",      run.request.rom.string(), "--config", run.config.string(),
                         "--mods-dir", run.mods.string(),        "--save-dir", run.saves.string(),
                         "--script",   run.script.string()};
    options.folder = run.directory;
    options.environment.assign(run.environment.begin(), run.environment.end());
    options.output = run.log;
    if (const std::error_code error = game_->start(options)) {
        status_ = {RunState::failed, std::nullopt, error.message(), run.log};
        return status_;
    }
    status_ = {RunState::running, std::nullopt, "Test running", run.log};
    return status_;
}

RunStatus GameRunner::poll() {
    if (!game_->running()) return status_;
    const std::optional<int> code = game_->poll();
    if (!code) {
        if (stop_deadline_ && clock_() >= *stop_deadline_) game_->kill();
        return status_;
    }
    const auto log = run_ ? std::optional(run_->log) : std::nullopt;
    // Tested before the code, so a game that ends after a stop request counts as stopped even with
    // code 0.
    if (stop_deadline_)
        status_ = {RunState::stopped, code, "Test stopped", log};
    else if (*code == 0)
        status_ = {RunState::exited, code, "Test exited with code 0", log};
    else
        status_ = {RunState::failed, code, "Test exited with code " + std::to_string(*code), log};
    return status_;
}

RunStatus GameRunner::stop() {
    // Reaps a game that has already ended by itself, so it keeps its exited or failed state.
    if (game_->running()) poll();
    if (game_->running()) {
        // A repeated stop moves the deadline: calls at 10.0 and 10.5 allow the kill from 11.25,
        // not 10.75.
        stop_deadline_ = clock_() + KILL_DELAY;
        game_->terminate();
        status_ = {RunState::running, std::nullopt, "Stopping test\u2026", run_ ? std::optional(run_->log) : std::nullopt};
    }
    return poll();
}

}  // namespace kavra::launch
