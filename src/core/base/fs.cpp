// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/fs.hpp"

#include "base/error.hpp"
#include "base/platform_files.hpp"
#include "base/platform_process.hpp"
#include "base/platform_utf8.hpp"

#include <mutex>
#include <optional>
#include <random>
#include <set>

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

// The file a path names once links are followed: a link to a link is followed
// to its end, a link to a file that does not exist yet names that file.
fs::path resolve_links(const fs::path& path) {
    fs::path current = path;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec))) return current;
        const fs::path target = fs::read_symlink(current, ec);
        if (ec) throw Error(path_to_utf8(path) + ": " + ec.message());
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    throw Error(path_to_utf8(path) + ": " + std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
}

// The temporary file beside `target`: `.name.<process id>.<8 hex digits>.tmp`,
// created exclusively, so it can never be a file that was there before; the
// process id tells a later writer whether its writer is still running.
OsFile create_temporary(const fs::path& target, std::uint32_t mode, fs::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path name = ".";
        name += target.filename();
        name += "." + std::to_string(process_id()) + "." + random_hex(8) + ".tmp";
        temporary = target.parent_path() / name;
        std::error_code error;
        OsFile file = OsFile::create_new(temporary, mode, error);
        if (file.is_open()) return file;
        if (error != std::errc::file_exists) throw Error(path_to_utf8(target) + ": " + error.message());
    }
    throw Error(path_to_utf8(target) + ": could not create a temporary file");
}

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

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
        const long long self = process_id();
        std::error_code ec;
        fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            const fs::path& entry = it->path();
            const std::optional<long long> writer = temporary_writer(path_to_utf8(entry.filename()));
            if (!writer || *writer == self || process_running(*writer)) continue;
            // Never through a link, and only the user's own plain files.
            const FileStatus status = file_status(entry, Links::as_themselves);
            if (status.kind != FileKind::regular || !status.owned_by_user) continue;
            if (!remove_file(entry)) ++removed;
        }
    } catch (...) {
        // Leftovers stay for another time.
    }
    return removed;
}

void write_file_atomic(const std::filesystem::path& path, std::string_view content) {
    const fs::path target = resolve_links(path);
    const FileStatus existing = file_status(target, Links::follow);
    const bool exists = existing.kind != FileKind::missing;
    if (exists && existing.kind != FileKind::regular) throw Error(path_to_utf8(path) + ": not a regular file");
    if (exists && !may_write(target, existing)) throw Error(path_to_utf8(path) + " is read-only");
    if (first_save_in(target.parent_path())) remove_stale_temporaries(target.parent_path());
    // A new file gets the usual permissions (the process's umask applies); a
    // replaced one keeps its own.
    fs::path temporary;
    OsFile file = create_temporary(target, exists ? 0600 : 0666, temporary);
    std::error_code error;
    if (exists) error = file.take_owner_and_mode(existing);
    if (!error) error = file.write_all(content);
    if (!error) error = file.sync();
    if (const std::error_code closing = file.close(); closing && !error) error = closing;
    if (!error) error = replace_file(temporary, target);
    if (error) {
        remove_file(temporary);
        throw Error(path_to_utf8(path) + ": " + error.message());
    }
    sync_folder(target.parent_path());
}

void publish_dir(const std::filesystem::path& staging, const std::filesystem::path& destination) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(destination, ec)))
        throw Error(destination.string() + ": already exists");
    // rename(2) over an empty folder would succeed; the check above keeps
    // publication from replacing anything.
    if (const std::error_code error = rename_path(staging, destination))
        throw Error(path_to_utf8(destination) + ": " + error.message());
}

}  // namespace kavra
