// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_stamp.hpp"

#include "base/platform_files.hpp"

#include <algorithm>
#include <chrono>

namespace kavra {

namespace fs = std::filesystem;

// Records a file's status as a stamp and later checks it by stamping the same path again and
// comparing all fields.
bool FileStamp::is_link() const { return exists && (mode & 0170000) == 0120000; }

FileStamp stamp_of(const fs::path& path, Links links) {
    FileStamp s{path};
    const FileStatus status = file_status(path, links);
    // Only the path is set here, so two stamps of a missing file compare equal.
    if (status.kind == FileKind::missing) return s;
    s.exists = true;
    s.device = status.device;
    s.inode = status.inode;
    s.size = status.size;
    s.mode = status.mode;
    s.mtime = status.mtime;
    s.ctime = status.ctime;
    return s;
}

std::int64_t stamp_clock_now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Needs the `links` mode the stamps were taken with; an empty list counts as unchanged.
bool unchanged(const std::vector<FileStamp>& stamps, Links links) {
    return std::all_of(stamps.begin(), stamps.end(), [links](const FileStamp& s) { return stamp_of(s.path, links) == s; });
}

}  // namespace kavra
