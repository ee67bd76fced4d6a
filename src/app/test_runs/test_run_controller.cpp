// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_runs/test_run_controller.hpp"

#include "base/error.hpp"
#include "launch/stage.hpp"

#include <QThread>
#include <QTimer>

#include <exception>

namespace kavra::app {

using launch::RunState;

// The log part is added only when the status carries a log path; otherwise the line is the message
// alone.
QString status_line(const launch::RunStatus& status) {
    QString line = QString::fromStdString(status.message);
    if (status.log) line += TestRunController::tr(" · Log: %1").arg(QString::fromStdString(status.log->string()));
    return line;
}

TestRunController::TestRunController(QObject* parent)
    : QObject(parent), stager_([](const launch::LaunchRequest& request) { return launch::stage(request); }) {
    // Single shot on purpose: poll() arms it again only while the game runs, so the looks end by
    // themselves with the game.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { poll(); });
}

TestRunController::~TestRunController() { wait_for_staging(); }

void TestRunController::wait_for_staging() {
    if (!worker_) return;
    // Nobody takes the result any more: the run stays staged, its game unstarted.
    disconnect(worker_, nullptr, this, nullptr);
    worker_->wait();
    delete worker_;
    // Makes staging() false again. A finished call that was already queued then meets a different
    // worker_ in start() and does nothing.
    worker_ = nullptr;
}

bool TestRunController::busy() { return staging() || runner_->poll().state == RunState::running; }

std::optional<int> TestRunController::polling_interval() const {
    if (timer_->isActive()) return timer_->interval();
    return std::nullopt;
}

// The worker writes into the shared outcome and the finished handler reads it only after the
// thread has ended, so no lock is needed. The stager is copied, so set_stager() affects later runs
// only. worker_ follows a single thread: call this when no staging is under way.
void TestRunController::start(launch::LaunchRequest request) {
    struct Outcome {
        std::optional<launch::StagedRun> run;
        std::string error;
    };
    auto outcome = std::make_shared<Outcome>();
    QThread* worker = QThread::create([outcome, stage = stager_, request = std::move(request)] {
        // An exception that left the thread's function would end the whole program, so every kind
        // is turned into text for staged().
        try {
            outcome->run = stage(request);
        } catch (const std::exception& e) {
            outcome->error = e.what();
        } catch (...) {
            outcome->error = TestRunController::tr("Unknown error").toStdString();
        }
    });
    // Runs on this object's thread once the worker has ended.
    connect(worker, &QThread::finished, this, [this, worker, outcome] {
        if (worker_ != worker) return;
        worker_ = nullptr;
        worker->deleteLater();
        staged(std::move(outcome->run), outcome->error);
    });
    worker_ = worker;
    worker->start();
    // A thread that failed to start is neither running nor finished and will send no finished
    // signal, so worker_ must be cleared here or staging() would stay true. A very quick worker
    // may already have finished, which counts as started.
    if (!worker->isRunning() && !worker->isFinished()) {
        worker_ = nullptr;
        delete worker;
        throw Error(tr("Cannot start a thread for the test preparation").toStdString());
    }
}

void TestRunController::staged(std::optional<launch::StagedRun> run, const std::string& error) {
    if (!run) {
        emit failed(tr("Test preparation failed: %1").arg(QString::fromStdString(error)));
        return;
    }
    try {
        runner_->start(*run);
    } catch (const std::exception& e) {
        emit failed(QString::fromStdString(e.what()));
        return;
    }
    // The first look comes at once, so the status bar need not wait 200 ms, and it arms the timer
    // if the game runs.
    poll();
}

void TestRunController::poll() {
    const launch::RunStatus now = runner_->poll();
    emit status(status_line(now));
    if (now.state == RunState::running) timer_->start(RUNNING_POLL_MS);
}

QString TestRunController::stop() { return QString::fromStdString(runner_->stop().message); }

}  // namespace kavra::app
