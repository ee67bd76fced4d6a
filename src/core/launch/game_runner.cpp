// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/game_runner.hpp"

#include "base/error.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kavra::launch {

namespace {

double steady_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

RunStatus not_launched() { return {RunState::staged, std::nullopt, "No test launched", std::nullopt}; }

// The exit status of an ended process; a signal N gives -N.
int exit_code_of(int wait_status) {
    if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
    if (WIFSIGNALED(wait_status)) return -WTERMSIG(wait_status);
    return -1;
}

// Null-terminated pointer arrays over strings that outlive the spawn call.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

// Starts the game; returns the process id or the errno of the failure.
pid_t spawn_game(const StagedRun& run, int log_fd, int* error) {
    std::vector<std::string> argv_texts = {
        run.request.executable.string(), "--rom",      run.request.rom.string(), "--config",
        run.config.string(),             "--mods-dir", run.mods.string(),        "--save-dir",
        run.saves.string(),              "--script",   run.script.string(),
    };
    std::vector<std::string> env_texts;
    for (const auto& [name, value] : run.environment) env_texts.push_back(name + "=" + value);
    std::vector<char*> argv = pointers(argv_texts);
    std::vector<char*> envp = pointers(env_texts);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log_fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, log_fd, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, run.directory.c_str());
    // The game starts with default signal handling whatever the editor set.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all_signals, no_signals;
    sigfillset(&all_signals);
    sigemptyset(&no_signals);
    posix_spawnattr_setsigdefault(&attributes, &all_signals);
    posix_spawnattr_setsigmask(&attributes, &no_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = -1;
    *error = posix_spawn(&pid, argv_texts[0].c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return *error == 0 ? pid : -1;
}

}  // namespace

GameRunner::GameRunner() : GameRunner(steady_seconds) {}

GameRunner::GameRunner(Clock clock) : clock_(std::move(clock)), status_(not_launched()) {}

GameRunner::~GameRunner() { close_log(); }

void GameRunner::close_log() {
    if (log_fd_ >= 0) ::close(log_fd_);
    log_fd_ = -1;
}

RunStatus GameRunner::start(const StagedRun& run) {
    poll();  // reaps a game that has ended and closes its log
    if (child_) throw Error("Stop the current test before launching another");
    run_ = run;
    stop_deadline_.reset();

    log_fd_ = ::open(run.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log_fd_ < 0) {
        status_ = {RunState::failed, std::nullopt, std::strerror(errno), run.log};
        return status_;
    }
    int error = 0;
    const pid_t pid = spawn_game(run, log_fd_, &error);
    if (pid < 0) {
        close_log();
        child_.reset();
        status_ = {RunState::failed, std::nullopt, std::strerror(error), run.log};
        return status_;
    }
    child_ = pid;
    status_ = {RunState::running, std::nullopt, "Test running", run.log};
    return status_;
}

RunStatus GameRunner::poll() {
    if (!child_) return status_;
    int wait_status = 0;
    pid_t ended = ::waitpid(*child_, &wait_status, WNOHANG);
    while (ended < 0 && errno == EINTR) ended = ::waitpid(*child_, &wait_status, WNOHANG);
    if (ended == 0) {
        if (stop_deadline_ && clock_() >= *stop_deadline_) ::kill(*child_, SIGKILL);
        return status_;
    }
    // Ended (or, should someone else have reaped it, gone: reported as -1).
    const int code = ended == *child_ ? exit_code_of(wait_status) : -1;
    child_.reset();
    close_log();
    const auto log = run_ ? std::optional(run_->log) : std::nullopt;
    if (stop_deadline_)
        status_ = {RunState::stopped, code, "Test stopped", log};
    else if (code == 0)
        status_ = {RunState::exited, code, "Test exited with code 0", log};
    else
        status_ = {RunState::failed, code, "Test exited with code " + std::to_string(code), log};
    return status_;
}

RunStatus GameRunner::stop() {
    if (child_) poll();
    if (child_) {
        stop_deadline_ = clock_() + KILL_DELAY;
        ::kill(*child_, SIGTERM);
        status_ = {RunState::running, std::nullopt, "Stopping test\u2026", run_ ? std::optional(run_->log) : std::nullopt};
    }
    return poll();
}

}  // namespace kavra::launch
