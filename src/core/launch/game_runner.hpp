// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Owns the game process of a test run: starts it on a staged run directory,
// watches it without ever blocking, and stops it politely, then by force.
#include "base/platform_process.hpp"
#include "launch/records.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace kavra::launch {

class GameRunner {
public:
    // Seconds on a monotonic clock; tests inject their own.
    using Clock = std::function<double()>;
    // Seconds between the polite termination request and the forced kill.
    static constexpr double KILL_DELAY = 0.75;

    GameRunner();
    explicit GameRunner(Clock clock);
    // A game still running is left running.
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    // Launches the run's game. Throws Error while a game of this runner is
    // still running; a process that cannot be created gives RunState::failed.
    RunStatus start(const StagedRun& run);
    // Never blocks. Kills a stopping game once the deadline has passed.
    RunStatus poll();
    // Asks a running game to terminate; the kill follows at the first poll
    // KILL_DELAY seconds or more later. Returns the result of a poll.
    RunStatus stop();

    const RunStatus& status() const { return status_; }
    const std::optional<StagedRun>& run() const { return run_; }
    // The game's process id while it has not been reaped.
    std::optional<long long> child() const { return game_->id(); }

private:
    Clock clock_;
    std::unique_ptr<ChildProcess> game_;
    std::optional<StagedRun> run_;
    std::optional<double> stop_deadline_;
    RunStatus status_;
};

}  // namespace kavra::launch
