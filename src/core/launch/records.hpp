// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The immutable records of a native test run: what to test, the prepared run
// directory, and what the runner last saw of the game process.
#include "base/json.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace kavra::launch {

// What to test. The caller hands over its own deep copy of the pack.
struct LaunchRequest {
    std::filesystem::path executable;  // the native game's executable
    std::filesystem::path rom;         // the user's cartridge dump
    int stadium_id = 0;                // the stadium to play in
    Json pack;                         // the pack as edited
    std::filesystem::path source_dir;  // where the pack's resource files are
    std::filesystem::path test_root;   // under which runs are staged
};

// A prepared run directory.
struct StagedRun {
    std::filesystem::path directory;
    std::filesystem::path config;  // "isolated.cfg"
    std::filesystem::path mods;    // "mods": the exported pack
    std::filesystem::path saves;   // "saves"
    std::filesystem::path script;  // "input.txt"
    std::filesystem::path log;     // "native.log"
    std::map<std::string, std::string> environment;
    LaunchRequest request;  // normalised: absolute paths, the pack as it came in
};

// Where a test run's game is: not started yet, running (also while it is being
// stopped), ended by itself with code 0, ended with another code or never
// started, or ended by a stop.
enum class RunState { staged, running, exited, failed, stopped };

// What the runner last saw.
struct RunStatus {
    RunState state = RunState::staged;
    std::optional<int> exit_code;   // once the game has ended; -N when signal N ended it
    std::string message;            // a line for the status bar
    std::optional<std::filesystem::path> log;

    friend bool operator==(const RunStatus&, const RunStatus&) = default;
};

}  // namespace kavra::launch
