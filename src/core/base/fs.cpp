// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/fs.hpp"

#include "base/error.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavra {

std::string random_hex(int digits) {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < digits; ++i) out += hex[rng() & 15];
    return out;
}

std::filesystem::path make_unique_dir(const std::filesystem::path& parent, const std::string& prefix) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = parent / (prefix + random_hex(8));
        std::error_code ec;
        if (std::filesystem::create_directory(candidate, ec)) return candidate;
        if (ec) throw Error(candidate.string() + ": " + ec.message());
    }
    throw Error(parent.string() + ": could not create a unique folder");
}

void remove_tree_quietly(const std::filesystem::path& path) noexcept {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

namespace {

namespace fs = std::filesystem;

std::string reason(int error) { return std::strerror(error ? error : EIO); }

// The file a path names once links are followed: a link to a link is followed
// to its end, a link to a file that does not exist yet names that file.
fs::path resolve_links(const fs::path& path) {
    fs::path current = path;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec))) return current;
        const fs::path target = fs::read_symlink(current, ec);
        if (ec) throw Error(path.string() + ": " + ec.message());
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    throw Error(path.string() + ": " + reason(ELOOP));
}

// 0, or the error that stopped the writing.
int write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// The temporary file beside `target`: `.name.<8 hex digits>.tmp`, created
// exclusively, so it can never be a file that was there before.
int create_temporary(const fs::path& target, mode_t mode, fs::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".";
        name += target.filename().string();
        name += '.';
        name += random_hex(8);
        name += ".tmp";
        temporary = target.parent_path() / name;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) throw Error(target.string() + ": " + reason(errno));
    }
    throw Error(target.string() + ": could not create a temporary file");
}

void sync_folder(const fs::path& folder) noexcept {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The file is already in place; a file system that cannot sync folders
    // leaves nothing to report.
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void write_file_atomic(const std::filesystem::path& path, std::string_view content) {
    const fs::path target = resolve_links(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) throw Error(path.string() + ": not a regular file");
    // A new file gets the usual permissions (the process's umask applies); a
    // replaced one keeps its own.
    fs::path temporary;
    const int fd = create_temporary(target, exists ? S_IRUSR | S_IWUSR : 0666, temporary);
    int error = 0;
    if (exists) {
        // Keeping the owner needs privileges the editor rarely has; the group
        // is kept where the user belongs to it. Ownership first: a change of
        // owner clears the set-id bits that the mode then restores.
        if ((existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
            ::fchown(fd, existing.st_uid, existing.st_gid) != 0 &&
            ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) != 0) {
            // Neither: the new file is the user's own, like any file the user creates.
        }
        if (::fchmod(fd, existing.st_mode & 07777) != 0) error = errno;
    }
    if (!error) error = write_all(fd, content);
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && std::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        throw Error(path.string() + ": " + reason(error));
    }
    sync_folder(target.parent_path());
}

void publish_dir(const std::filesystem::path& staging, const std::filesystem::path& destination) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(destination, ec)))
        throw Error(destination.string() + ": already exists");
    // rename(2) over an empty folder would succeed; the check above keeps
    // publication from replacing anything.
    if (std::rename(staging.c_str(), destination.c_str()) != 0)
        throw Error(destination.string() + ": " + std::strerror(errno));
}

}  // namespace kavra
