// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a file or folder is at one moment, to tell later whether it changed:
// its identity (device and inode), size, type and mode, modification time and
// change time (ctime, which no program can set back). A missing file has a
// stamp too, so a file that appears counts as a change. The caches of compiled
// artwork and of artwork findings compare these stamps.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace kavra {

struct FileStamp {
    std::filesystem::path path;
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::uint32_t mode = 0;
    std::int64_t mtime = 0, ctime = 0;  // nanoseconds
    bool is_link() const;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

enum class Links {
    follow,         // a link is stamped as the file it leads to
    as_themselves,  // a link is stamped as the link (see is_link)
};

FileStamp stamp_of(const std::filesystem::path& path, Links links = Links::follow);
// True when every file is still as its stamp says.
bool unchanged(const std::vector<FileStamp>& stamps, Links links = Links::follow);
// Now, on the wall clock that file systems stamp change times with.
std::int64_t stamp_clock_now();

}  // namespace kavra
