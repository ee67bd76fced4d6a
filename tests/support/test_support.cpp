// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_support.hpp"

#include "base/error.hpp"
#include "base/fs.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace kavra::test {

// Gives tests their paths, scratch folders, file access and a way to run programs. fixture builds
// on source_dir; for both source_dir and bin_dir an environment variable, read at each call, takes
// precedence over the path compiled in. The file helpers throw std::runtime_error when a file
// cannot be opened.
std::filesystem::path source_dir() {
    if (const char* env = std::getenv("KAVRA_SOURCE_DIR")) return env;
    return KAVRA_TEST_SOURCE_DIR;
}

std::filesystem::path bin_dir() {
    if (const char* env = std::getenv("KAVRA_BIN_DIR")) return env;
    return KAVRA_TEST_BIN_DIR;
}

std::filesystem::path fixture(const std::string& relative) { return source_dir() / "tests" / "fixtures" / relative; }

TempDir::TempDir() : path_(kavra::make_unique_dir(std::filesystem::temp_directory_path(), "kavra-test-")) {}

TempDir::~TempDir() {
    // Each entry gets its permissions before increment descends into it, so a folder left
    // unreadable can still be opened. The error_code overloads keep filesystem errors in this loop
    // from throwing out of the destructor.
    std::error_code ec;
    // Tests may leave read-only files or folders behind; make them removable.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    kavra::remove_tree_quietly(path_);
}

void write_file(const std::filesystem::path& path, const std::string& content) {
    // A bare file name has no parent to create. Binary mode below keeps line feeds as given on
    // Windows too.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out << content;
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream buf;
    // An empty file yields an empty string: inserting no characters only sets buf's failbit.
    buf << in.rdbuf();
    return buf.str();
}

int run_command(const std::string& command, std::string* output) {
#ifdef _WIN32
    // cmd.exe runs the line; Windows programs end their lines with CR LF.
    FILE* pipe = ::_popen((command + " 2>&1").c_str(), "rb");
#else
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
#endif
    // A program the shell cannot find does not end here; it shows as the shell's exit status, 127
    // on POSIX.
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string text;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) text.append(buf.data(), n);
#ifdef _WIN32
    const int status = ::_pclose(pipe);
    std::erase(text, '\r');
    if (output) *output = text;
    return status;
#else
    const int status = ::pclose(pipe);
    if (output) *output = text;
    // pclose returns a wait status, not the plain exit code. A shell ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

std::string message_of(const std::function<void()>& action) {
    try {
        // Only Error is caught; other exceptions pass through to the test.
        action();
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace kavra::test
