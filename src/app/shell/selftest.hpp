// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's self-test: builds the main window without showing it, shows
// every pane of a pack once, checks the knowledge snapshot and the captured
// pictures, builds the tile window, optionally runs the stadium workflow on an
// authored profile with the user's cartridge, runs the checker, and writes a
// text report. Meant for packaged builds, where a data file left out of the
// package goes unnoticed until the pane that needs it is opened.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kavra::app {

// The report file when none is named, in the current working folder.
inline constexpr const char* SELFTEST_REPORT = "selftest.txt";

// Runs the self-test and writes its report to `report_path` (replacing any
// earlier one) and, once the window is built, a picture of the window to the
// report path followed by ".png". Returns the exit status: 0 when every check
// passed, 1 otherwise. Needs a QApplication; never runs its event loop.
// Throws Error only when the report itself cannot be written.
int selftest(const std::filesystem::path& report_path,
             const std::optional<std::filesystem::path>& pack_path = std::nullopt,
             const std::optional<std::filesystem::path>& rom_path = std::nullopt);

// The self-test's command line after "--selftest": the report path, the pack
// path and the dump path, by position. Returns the exit status; a report that
// cannot be written ends with status 2 and the reason on standard error.
int selftest_command(const std::vector<std::string>& arguments);

}  // namespace kavra::app
