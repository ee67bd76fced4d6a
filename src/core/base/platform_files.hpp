// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operating system's files, behind one interface with a POSIX and a Win32
// implementation (platform_posix.cpp, platform_win32.cpp). Nothing else in the
// core calls the system for a file: the bounded reader, the atomic writer, the
// stamps, the asset resolver, the recovery store and the test root all come
// here. Errors are std::error_code values whose message() is the system's own
// text ("No such file or directory").
//
// On Windows: a link is a reparse point (a symbolic link or a junction), never
// followed where POSIX would not follow one; "mode" is 0444 for a read-only
// file and 0666 for others (0777 for folders); a folder or file is "private"
// when it lies in the user's own profile (%LOCALAPPDATA%), whose access list
// admits the user alone, so making it private changes nothing; the owner
// checks compare the file's owner with the user's account.
#include "base/file_stamp.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace kavra {

enum class FileKind { missing, regular, directory, link, other };

struct FileStatus {
    FileKind kind = FileKind::missing;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::uint32_t mode = 0;             // the file type and permission bits, as POSIX has them
    std::int64_t mtime = 0, ctime = 0;  // nanoseconds since 1970
    std::uint64_t owner = 0, group = 0;  // POSIX user and group ids (0 on Windows)
    bool owned_by_user = false;         // the file belongs to the user running the program
    bool writable_by_others = false;    // users other than its owner may write it
    std::error_code error;              // why the status is missing
};

// The status of `path`; a link is looked at as itself unless followed.
FileStatus file_status(const std::filesystem::path& path, Links links);

// Whether the user may write the existing file `path` of status `status`. The
// file's own mode decides for its owner, also for a superuser, who could write
// anyway: a file its owner made read-only is not replaced by this program.
bool may_write(const std::filesystem::path& path, const FileStatus& status);

// An open file. Moves, never copies; closed with the object.
class OsFile {
public:
    OsFile() = default;
    ~OsFile();
    OsFile(OsFile&& other) noexcept;
    OsFile& operator=(OsFile&& other) noexcept;
    OsFile(const OsFile&) = delete;
    OsFile& operator=(const OsFile&) = delete;

    // Opens for reading without waiting: a FIFO or a device never holds the
    // caller up, a terminal never becomes the controlling one. What it is
    // decides the caller (status()).
    static OsFile open_for_reading(const std::filesystem::path& path, std::error_code& error);
    // Creates a new file that was not there before (never through a link), with
    // `mode` less the process's umask (Windows: read-only when `mode` has no write bit).
    static OsFile create_new(const std::filesystem::path& path, std::uint32_t mode, std::error_code& error);

    bool is_open() const;
    FileStatus status() const;
    // Bytes read into `buffer` (0 at the end), or -1 with `error` set.
    long long read(char* buffer, std::size_t size, std::error_code& error);
    std::error_code write_all(std::string_view bytes);
    // Data and size on the disk.
    std::error_code sync();
    // Gives the file the owner (where allowed), group and mode of `like`.
    std::error_code take_owner_and_mode(const FileStatus& like);
    std::error_code close();

private:
    std::intptr_t handle_ = -1;
};

// Renames `from` over `to` in one step: a reader of `to` sees the old file or
// the new one. Windows: MoveFileExW(REPLACE_EXISTING | WRITE_THROUGH).
std::error_code replace_file(const std::filesystem::path& from, const std::filesystem::path& to);
// Renames a folder, failing when the destination exists (an empty folder too on Windows).
std::error_code rename_path(const std::filesystem::path& from, const std::filesystem::path& to);
// Makes a folder's entries durable (nothing to do on Windows). Never fails.
void sync_folder(const std::filesystem::path& folder) noexcept;
// Removes a file or a link itself, never what a link names.
std::error_code remove_file(const std::filesystem::path& path);
// Creates a folder for the user alone (0700); `error` is file_exists when it was there.
std::error_code create_private_folder(const std::filesystem::path& path);
// Gives a file (0600) or a folder (0700) to the user alone.
std::error_code make_private(const std::filesystem::path& path, bool folder);

// A text that tells this user from others on this machine: the user id on
// POSIX, the account name on Windows.
std::string user_tag();
// The folder for the user's own short-lived files: $XDG_RUNTIME_DIR when set
// and absolute, else empty (POSIX); %LOCALAPPDATA%\Temp (Windows).
std::filesystem::path user_runtime_folder();

}  // namespace kavra
