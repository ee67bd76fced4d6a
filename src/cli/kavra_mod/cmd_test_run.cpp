// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod test-run: try one of a pack's stadiums in the native game. Stages
// an isolated run, starts the game, reports each change of its status and
// exits with the game's exit status. Ctrl+C stops the game politely, and by
// force 0.75 s later.
#include "picture_subcommands.hpp"
#include "subcommand.hpp"

#include "base/error.hpp"
#include "launch/game_runner.hpp"
#include "launch/stage.hpp"
#include "knowledge/constants.hpp"
#include "pack/item_id.hpp"
#include "pack/model.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using kavra::launch::GameRunner;
using kavra::launch::RunStatus;

// Stages a run of one stadium, starts the game on it and follows it to its end. parse checks the
// words, request_for loads the pack and finds the stadium's id, and stage prepares the run that
// GameRunner starts. run_test_run then polls about five times a second and prints the status line
// when it changes. The SIGINT handler only sets a flag, which the loop turns into a single stop()
// call. The last status decides the exit status.
constexpr const char* TEST_RUN_USAGE = "usage: kavra-mod test-run --game EXE --dump DUMP PACK --stadium I\n";

// Shared by the signal handler and the polling loop. A handler may portably write to a volatile
// sig_atomic_t, which is not true of ordinary variables.
volatile std::sig_atomic_t interrupted = 0;

// Printing or stopping the game from here would not be safe inside a signal handler, so that work
// is left to the loop.
void on_interrupt(int) { interrupted = 1; }

std::string status_line(const RunStatus& status) {
    return status.log ? status.message + " \u00b7 Log: " + status.log->string() : status.message;
}

void sleep_poll_interval() {
    // 200,000,000 ns is 0.2 s, roughly the longest a change of status waits before it is noticed.
    const timespec interval{0, 200'000'000};
    nanosleep(&interval, nullptr);  // Ctrl+C cuts it short
}

// The shell's convention: a game ended by signal N exits the command with 128 + N.
int exit_status_of(const RunStatus& status) {
    if (!status.exit_code) return 1;
    // A negative exit code stands for a signal: -11 gives 128 + 11 = 139.
    return *status.exit_code >= 0 ? *status.exit_code : 128 - *status.exit_code;
}

// An empty string means the word was not given. The stadium needs an optional instead, because 0
// is a valid position.
struct Arguments {
    std::string game, dump, pack;
    std::optional<int> stadium;
};

std::optional<Arguments> parse(const std::vector<std::string>& args) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool has_value = i + 1 < args.size();
        if (arg == "--game" && has_value) {
            parsed.game = args[++i];
        } else if (arg == "--dump" && has_value) {
            parsed.dump = args[++i];
        } else if (arg == "--stadium" && has_value) {
            const std::string& text = args[++i];
            char* end = nullptr;
            const long value = std::strtol(text.c_str(), &end, 10);
            // strtol stops at the first character it cannot use, so "3x" is refused at the x.
            // Empty text needs its own test, since there end already points at the terminator. A
            // number too large for long comes back as the largest long and fails the upper bound.
            if (text.empty() || *end != '\0' || value < 0 || value > 1000) return std::nullopt;
            parsed.stadium = static_cast<int>(value);
        } else if (!arg.empty() && arg[0] != '-' && parsed.pack.empty()) {
            // Only the first plain word becomes the pack; a second one is refused, as is an option
            // that lacks its value.
            parsed.pack = arg;
        } else {
            return std::nullopt;
        }
    }
    if (parsed.game.empty() || parsed.dump.empty() || parsed.pack.empty() || !parsed.stadium) return std::nullopt;
    return parsed;
}

// The request for the stadium at `index` of the pack's "stadiums".
kavra::launch::LaunchRequest request_for(const Arguments& args) {
    // Made absolute because a bare "my.json" has an empty parent path, and source_dir below needs
    // the real folder.
    const fs::path pack_path = fs::absolute(args.pack);
    kavra::launch::LaunchRequest request;
    request.pack = kavra::pack::load(pack_path);
    const kavra::Json* stadium = kavra::pack::stadium_at(request.pack, static_cast<std::size_t>(*args.stadium));
    if (!stadium) throw kavra::Error("The pack has no stadium at position " + std::to_string(*args.stadium));
    // --stadium gives a place in the list, but the request carries the id stored there: position 0
    // holding stadium_id 5 asks for 5.
    const auto id = kavra::whole_member(*stadium, "stadium_id");
    if (!id || *id < 0 || *id >= kavra::knowledge::STADIUM_MAX)
        throw kavra::Error("Choose a stadium within this pack's 8\u201332 slots");
    request.stadium_id = static_cast<int>(*id);
    request.executable = args.game;
    request.rom = args.dump;
    request.source_dir = pack_path.parent_path();
    request.test_root = kavra::launch::user_test_root();
    return request;
}

int run_test_run(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        std::printf("%s\nStages an isolated run of the stadium at position I of PACK's \"stadiums\",\n"
                    "starts the game EXE on it and reports its status until it ends.\n",
                    TEST_RUN_USAGE);
        return 0;
    }
    const std::optional<Arguments> parsed = parse(args);
    if (!parsed) {
        std::fprintf(stderr, "%s", TEST_RUN_USAGE);
        return 2;
    }
    kavra::launch::StagedRun run;
    try {
        run = kavra::launch::stage(request_for(*parsed));
    } catch (const kavra::Error& e) {
        std::fprintf(stderr, "Test preparation failed: %s\n", e.what());
        return 1;
    }

    // Set before the game starts, so that a Ctrl+C during the run reaches the loop instead of
    // ending this command. During staging it still has its default effect.
    std::signal(SIGINT, on_interrupt);
    GameRunner runner;
    RunStatus status = runner.start(run);
    std::string shown = status_line(status);
    std::printf("%s\n", shown.c_str());
    // Flushed after each status line, as output to a pipe or file would otherwise sit in the
    // buffer while the game runs.
    std::fflush(stdout);
    bool stop_requested = false;
    // When start() does not lead to a running game the loop is skipped, and its message has
    // already been printed.
    while (status.state == kavra::launch::RunState::running) {
        sleep_poll_interval();
        if (interrupted && !stop_requested) {
            // stop() is called once. Later turns go back to poll() until the state is no longer
            // running, and further Ctrl+C presses change nothing.
            stop_requested = true;
            status = runner.stop();
        } else {
            status = runner.poll();
        }
        if (status_line(status) != shown) {
            shown = status_line(status);
            std::printf("%s\n", shown.c_str());
            std::fflush(stdout);
        }
    }
    std::signal(SIGINT, SIG_DFL);
    return exit_status_of(status);
}

}  // namespace

KAVRA_SUBCOMMAND("test-run", kavra::cli::picture_help("test-run"), run_test_run);
