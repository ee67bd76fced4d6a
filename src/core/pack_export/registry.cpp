// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_export/registry.hpp"

#include "base/error.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace kavra::pack_export {

namespace fs = std::filesystem;

std::string Registry::add(const fs::path& file) {
    const fs::path resolved = fs::weakly_canonical(file);
    const fs::path relative = resolved.lexically_relative(root_);
    const auto first = relative.begin();
    if (relative.empty() || relative.is_absolute() || *first == ".." || *first == ".")
        throw Error("An export dependency escapes the source pack");
    const std::string name = relative.generic_string();
    if (name == "mod.json") throw Error("A resource collides with the exported mod.json");
    const auto held = std::find_if(files_.begin(), files_.end(), [&](const auto& f) { return f.first == name; });
    if (held == files_.end())
        files_.emplace_back(name, resolved);
    else if (held->second != resolved)
        throw Error("Export path collision: " + name);
    return name;
}

void Registry::replace_content(const std::string& relative, Json content) { replaced_[relative] = std::move(content); }

namespace {

// A write into the staging folder that failed with `error`: said of the
// export's destination, in words for a full disk.
[[noreturn]] void refuse_write(const fs::path& destination, const std::string& relative, int error) {
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        throw Error("Not enough space to export to " + destination.string() + ": " + relative +
                    " does not fit (" + std::strerror(error) + ")");
    throw Error("Cannot export to " + destination.string() + ": " + relative + ": " + std::strerror(error));
}

// 0, or the error that stopped the writing.
int write_fully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// A new file of the staging folder (a folder the export owns until it is
// published; nobody reads it before), written from `fill` and synced.
void write_new(const fs::path& folder, const fs::path& destination, const std::string& relative,
               const std::function<int(int fd)>& fill) {
    const fs::path target = folder / fs::path(relative);
    std::error_code made;
    fs::create_directories(target.parent_path(), made);
    if (made) refuse_write(destination, relative, made.value());
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) refuse_write(destination, relative, errno);
    int error = fill(fd);
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (error) refuse_write(destination, relative, error);
}

}  // namespace

void Registry::write_file(const fs::path& folder, const fs::path& destination, const std::string& relative,
                          std::string_view content) {
    write_new(folder, destination, relative, [content](int fd) { return write_fully(fd, content); });
}

void Registry::write_into(const fs::path& folder, const fs::path& destination) const {
    for (const auto& [relative, source] : files_) {
        const auto replacement = replaced_.find(relative);
        if (replacement != replaced_.end()) {
            write_file(folder, destination, relative, dump_json(replacement->second, 2, false));
            continue;
        }
        const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        if (from < 0) throw Error(source.string() + ": cannot be read: " + std::strerror(errno));
        const std::unique_ptr<const int, void (*)(const int*)> closed(&from, [](const int* fd) { ::close(*fd); });
        std::string read_error;
        write_new(folder, destination, relative, [&](int fd) {
            std::array<char, 1 << 16> buffer{};
            while (true) {
                const ssize_t n = ::read(from, buffer.data(), buffer.size());
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    read_error = std::strerror(errno);
                    return 0;
                }
                if (n == 0) return 0;
                if (const int error = write_fully(fd, std::string_view(buffer.data(), static_cast<std::size_t>(n))))
                    return error;
            }
        });
        if (!read_error.empty()) throw Error(source.string() + ": cannot be read: " + read_error);
    }
}

}  // namespace kavra::pack_export
