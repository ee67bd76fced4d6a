// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by every test suite.
#include <filesystem>
#include <functional>
#include <string>

namespace kavra::test {

// The source tree and the folder of built programs (build/bin).
std::filesystem::path source_dir();
std::filesystem::path bin_dir();
// tests/fixtures/<relative>
std::filesystem::path fixture(const std::string& relative);

// A fresh folder under the system's temporary directory, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

void write_file(const std::filesystem::path& path, const std::string& content);
std::string read_file(const std::filesystem::path& path);

// Runs a command line through the shell; returns the exit status and fills
// `output` with what it printed on standard output and standard error.
int run_command(const std::string& command, std::string* output = nullptr);

// The message of the project's error that `action` raises, or "(no error)".
std::string message_of(const std::function<void()>& action);

}  // namespace kavra::test
