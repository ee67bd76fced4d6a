// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Processes: this one's id and environment, whether another is still running,
// and a child started with arguments, a working folder, an environment and its
// output in a file, watched without blocking. POSIX: posix_spawn, waitpid,
// SIGTERM and SIGKILL. Windows: CreateProcessW with each argument quoted as
// the C runtime splits them, a polite stop by WM_CLOSE to the child's
// windows, and TerminateProcess.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kavra {

long long process_id();
// False only when the process is certainly gone; true for a running process,
// also one of another user's that cannot be asked.
bool process_running(long long id);
// Sets a variable of this process's environment (UTF-8).
void set_environment(const std::string& name, const std::string& value);
void unset_environment(const std::string& name);

class ChildProcess {
public:
    struct Options {
        std::filesystem::path program;        // a path, never looked up on the PATH
        std::vector<std::string> arguments;   // after the program's own name
        std::filesystem::path folder;         // the working folder
        std::vector<std::pair<std::string, std::string>> environment;  // all of it
        std::filesystem::path output;         // standard output and error, truncated
    };

    ChildProcess() = default;
    // A child still running is left running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts the program; the error when it cannot be started. The child starts
    // with default signal handling whatever this process set.
    std::error_code start(const Options& options);
    // The exit code once the child has ended (a signal N gives -N), never
    // blocking; nothing while it runs. After an end it is no longer running.
    std::optional<int> poll();
    // Asks the child to end; then ends it by force.
    void terminate();
    void kill();
    bool running() const { return id_.has_value(); }
    std::optional<long long> id() const { return id_; }

private:
    std::optional<long long> id_;
    std::intptr_t handle_ = -1;  // Windows: the process handle
};

// Runs `program` in place of this one with `arguments` (argv[0] first):
// POSIX replaces the process (execv) and returns only on failure; Windows
// starts it with this console and waits, setting `exit_code`.
std::error_code hand_over(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          int& exit_code);

// Whether this program's console window closes when it ends: on Windows, a
// program started by dropping a file on it in Explorer has a console of its
// own. Always false on POSIX.
bool console_closes_with_program();

// Whether `path` is a program this user may start.
bool is_program(const std::filesystem::path& path);

}  // namespace kavra
