// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/fs.hpp"

#include "base/error.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <set>

#include <fcntl.h>
#include <signal.h>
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

// The temporary file beside `target`: `.name.<process id>.<8 hex digits>.tmp`,
// created exclusively, so it can never be a file that was there before; the
// process id tells a later writer whether its writer is still running.
int create_temporary(const fs::path& target, mode_t mode, fs::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".";
        name += target.filename().string();
        name += '.';
        name += std::to_string(static_cast<long long>(::getpid()));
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

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Whether the user may write `existing` (the status of `target`). The owner's
// write bit decides for the owner, the superuser included (who could write
// anyway, but a file its owner made read-only is not to be replaced); the
// superuser may write another user's file that anyone may write; everyone
// else is asked of the system.
bool may_write(const fs::path& target, const struct stat& existing) {
    if (existing.st_uid == ::geteuid()) return (existing.st_mode & S_IWUSR) != 0;
    if (::geteuid() == 0) return (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

// Folders whose leftovers this process has already removed on a save.
bool first_save_in(const fs::path& folder) {
    static std::mutex mutex;
    static std::set<fs::path> swept;
    std::error_code ec;
    fs::path key = fs::absolute(folder.empty() ? fs::path(".") : folder, ec).lexically_normal();
    if (ec) key = folder;
    const std::lock_guard lock(mutex);
    return swept.insert(std::move(key)).second;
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

std::optional<long long> temporary_writer(const std::string& name) {
    // ".<name>.<process id>.<8 hex digits>.tmp"
    constexpr std::string_view suffix = ".tmp";
    if (name.size() < 1 + 1 + 1 + 1 + 1 + 8 + suffix.size() || name.front() != '.' || !name.ends_with(suffix))
        return std::nullopt;
    const std::size_t hex_end = name.size() - suffix.size();
    const std::size_t hex_start = hex_end - 8;
    for (std::size_t i = hex_start; i < hex_end; ++i)
        if (!is_hex_digit(name[i])) return std::nullopt;
    if (name[hex_start - 1] != '.') return std::nullopt;
    const std::size_t pid_end = hex_start - 1;
    std::size_t pid_start = pid_end;
    while (pid_start > 0 && name[pid_start - 1] >= '0' && name[pid_start - 1] <= '9') --pid_start;
    const std::size_t digits = pid_end - pid_start;
    // A process id of 1 to 10 digits, after a dot that ends a name of its own.
    if (digits == 0 || digits > 10 || name[pid_start] == '0' || pid_start < 3 || name[pid_start - 1] != '.')
        return std::nullopt;
    return std::stoll(name.substr(pid_start, digits));
}

int remove_stale_temporaries(const std::filesystem::path& folder) noexcept {
    int removed = 0;
    try {
        const long long self = static_cast<long long>(::getpid());
        std::error_code ec;
        fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            const fs::path& entry = it->path();
            const std::optional<long long> writer = temporary_writer(entry.filename().string());
            if (!writer || *writer == self || *writer > std::numeric_limits<pid_t>::max()) continue;
            // A running process, or one of another user's that cannot be asked.
            if (::kill(static_cast<pid_t>(*writer), 0) == 0 || errno != ESRCH) continue;
            struct stat st {};
            // Never through a link, and only the user's own plain files.
            if (::lstat(entry.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
            if (::unlink(entry.c_str()) == 0) ++removed;
        }
    } catch (...) {
        // Leftovers stay for another time.
    }
    return removed;
}

void write_file_atomic(const std::filesystem::path& path, std::string_view content) {
    const fs::path target = resolve_links(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) throw Error(path.string() + ": not a regular file");
    if (exists && !may_write(target, existing)) throw Error(path.string() + " is read-only");
    if (first_save_in(target.parent_path())) remove_stale_temporaries(target.parent_path());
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
