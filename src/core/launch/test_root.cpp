// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/test_root.hpp"

#include "base/error.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kavra::launch {
namespace fs = std::filesystem;

fs::path user_test_root() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && fs::path(runtime).is_absolute())
        return fs::path(runtime) / "kavra-studio-tests";
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) {
        // The folder the environment names (as the library looks for it) is missing or no folder.
        std::string named = "/tmp";
        for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
            if (const char* value = std::getenv(variable)) {
                named = value;
                break;
            }
        throw Error("The temporary folder " + named + " cannot be used: " + error.message());
    }
    return temporary / ("kavra-studio-tests-" + std::to_string(::geteuid()));
}

void make_private_root(const fs::path& root) {
    const auto refuse = [&](const std::string& why) { throw Error("The test folder " + root.string() + " " + why); };
    std::error_code error;
    if (root.has_parent_path()) fs::create_directories(root.parent_path(), error);
    if (error) refuse("cannot be made: " + error.message());
    if (::mkdir(root.c_str(), S_IRWXU) == 0) {
        if (::chmod(root.c_str(), S_IRWXU) != 0) refuse("cannot be made private: " + std::string(std::strerror(errno)));
        return;
    }
    if (errno != EEXIST) refuse("cannot be made: " + std::string(std::strerror(errno)));
    struct stat status {};
    if (::lstat(root.c_str(), &status) != 0) refuse("cannot be used: " + std::string(std::strerror(errno)));
    if (S_ISLNK(status.st_mode)) refuse("is a link; test runs are staged only in a folder of your own");
    if (!S_ISDIR(status.st_mode)) refuse("is not a folder");
    if (status.st_uid != ::geteuid()) refuse("belongs to another user");
    if (status.st_mode & (S_IWGRP | S_IWOTH)) refuse("can be written by other users");
}

void make_private_tree(const fs::path& top) {
    const auto make_private = [](const fs::path& path) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) throw Error(path.string() + ": " + std::strerror(errno));
        if (S_ISLNK(status.st_mode)) return;
        const mode_t mode = S_ISDIR(status.st_mode) ? S_IRWXU : S_IRUSR | S_IWUSR;
        if ((status.st_mode & 07777) != mode && ::chmod(path.c_str(), mode) != 0)
            throw Error(path.string() + ": " + std::strerror(errno));
    };
    make_private(top);
    std::error_code error;
    fs::recursive_directory_iterator it(top, fs::directory_options::none, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) make_private(it->path());
    if (error) throw Error(top.string() + ": " + error.message());
}

}  // namespace kavra::launch
