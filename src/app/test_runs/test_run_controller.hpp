// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test runs of one window: stages a run on a worker thread, starts the
// game once it is staged and watches it until it ends, so the window stays
// usable all along. The worker owns nothing but its request (with its own
// copy of the pack); its result comes back to the window's thread through the
// thread's finished signal. Destroying the controller waits for a staging
// under way and drops its result, so nothing outlives the window.
#include "launch/game_runner.hpp"
#include "launch/records.hpp"

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QThread;
class QTimer;

namespace kavra::app {

class TestRunController : public QObject {
    Q_OBJECT
public:
    using Stager = std::function<launch::StagedRun(const launch::LaunchRequest&)>;

    static constexpr int RUNNING_POLL_MS = 200;

    explicit TestRunController(QObject* parent = nullptr);
    ~TestRunController() override;

    // True while a run is being staged or its game runs.
    bool busy();
    // True while a run is being staged.
    bool staging() const { return worker_ != nullptr; }
    // Stages `request` on a worker thread; the game starts once it is staged.
    // Throws Error when the worker cannot be started.
    void start(launch::LaunchRequest request);
    // Asks the game to stop and returns the runner's status line; cancels no staging.
    QString stop();
    // Waits for a staging under way; its result is dropped.
    void wait_for_staging();

    // The game chosen for this run of the editor, if any.
    const std::optional<std::filesystem::path>& game() const { return game_; }
    void set_game(std::optional<std::filesystem::path> game) { game_ = std::move(game); }

    launch::GameRunner& runner() { return *runner_; }
    // Replaces the game runner (tests give one with their own clock).
    void set_runner(std::unique_ptr<launch::GameRunner> runner) { runner_ = std::move(runner); }
    // Replaces what stages a run (tests hold it at a gate).
    void set_stager(Stager stager) { stager_ = std::move(stager); }
    // Milliseconds between looks at the running game; nothing while no look is due.
    std::optional<int> polling_interval() const;

signals:
    // A new line for the status bar: the game's state, as each look finds it.
    void status(const QString& line);
    // The run could not be staged or its game not started.
    void failed(const QString& message);

private:
    void staged(std::optional<launch::StagedRun> run, const std::string& error);
    void poll();

    std::unique_ptr<launch::GameRunner> runner_ = std::make_unique<launch::GameRunner>();
    Stager stager_;
    std::optional<std::filesystem::path> game_;
    QThread* worker_ = nullptr;
    QTimer* timer_ = nullptr;  // single shot, while the game runs
};

// The status bar's line for a runner status.
QString status_line(const launch::RunStatus& status);

}  // namespace kavra::app
