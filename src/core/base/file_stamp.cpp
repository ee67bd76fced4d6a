// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_stamp.hpp"

#include <algorithm>
#include <chrono>

#ifndef _WIN32
#include <sys/stat.h>
#include <time.h>
#endif

namespace kavra {

namespace fs = std::filesystem;

#ifndef _WIN32

bool FileStamp::is_link() const { return exists && S_ISLNK(mode); }

FileStamp stamp_of(const fs::path& path, Links links) {
    FileStamp s{path};
    struct stat st {};
    const int status = links == Links::follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (status != 0) return s;
    s.exists = true;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.mode = static_cast<std::uint32_t>(st.st_mode);
    s.mtime = std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.ctime = std::int64_t{st.st_ctim.tv_sec} * 1'000'000'000 + st.st_ctim.tv_nsec;
    return s;
}

std::int64_t stamp_clock_now() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

#else

// Without POSIX stat: presence, size and modification time only.
bool FileStamp::is_link() const { return false; }

FileStamp stamp_of(const fs::path& path, Links links) {
    FileStamp s{path};
    std::error_code ec;
    const fs::file_status status = links == Links::follow ? fs::status(path, ec) : fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return s;
    s.exists = true;
    if (fs::is_regular_file(status)) s.size = fs::file_size(path, ec);
    if (ec) s.size = 0;
    const auto modified = fs::last_write_time(path, ec);
    if (!ec) s.mtime = static_cast<std::int64_t>(modified.time_since_epoch().count());
    return s;
}

std::int64_t stamp_clock_now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

#endif

bool unchanged(const std::vector<FileStamp>& stamps, Links links) {
    return std::all_of(stamps.begin(), stamps.end(), [links](const FileStamp& s) { return stamp_of(s.path, links) == s; });
}

}  // namespace kavra
