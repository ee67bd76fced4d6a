// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer on Windows (Win32, built with MinGW-w64 or MSVC).
#ifdef _WIN32

#include "base/platform_files.hpp"
#include "base/platform_lock.hpp"
#include "base/platform_process.hpp"
#include "base/platform_program.hpp"
#include "base/platform_utf8.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <iterator>
#include <string>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h>

namespace kavra {

namespace fs = std::filesystem;

namespace {

// A Windows error as the POSIX error it means where there is one, so that
// messages and comparisons (std::errc) read as they do elsewhere.
std::error_code windows_error(DWORD code) {
    const auto generic = [](int value) { return std::error_code(value, std::generic_category()); };
    // Several Windows codes may share one meaning, such as a missing file, folder or drive as
    // ENOENT. Codes without a case keep their number in the system category, so no information is
    // lost, but comparing them with errno values is then up to the library's mapping.
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
        case ERROR_INVALID_DRIVE:
            return generic(ENOENT);
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return generic(EACCES);
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return generic(EEXIST);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return generic(ENOSPC);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return generic(EBUSY);
        case ERROR_DIRECTORY:
            return generic(ENOTDIR);
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return generic(ENOMEM);
        case ERROR_CANT_RESOLVE_FILENAME:
            return generic(ELOOP);
        case ERROR_FILE_TOO_LARGE:
            return generic(EFBIG);
        default:
            return {static_cast<int>(code), std::system_category()};
    }
}

// Must be called before any other system call, a CloseHandle included, since that may change the
// thread's last error.
std::error_code last_error() { return windows_error(::GetLastError()); }

// Handles are stored as integers so that the headers need no windows.h. INVALID_HANDLE_VALUE
// becomes -1, the same value that marks a closed OsFile.
HANDLE handle_of(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
std::intptr_t value_of(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

std::wstring widen(std::string_view text) {
    // The conversion call treats a length of 0 as an error, so empty text is answered here.
    if (text.empty()) return {};
    // The first call only measures, the second fills. With an explicit length no terminator is
    // counted, so the string gets exactly the converted units.
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string narrow(std::wstring_view wide) {
    if (wide.empty()) return {};
    // Measured first and filled second, as in widen(). For UTF-8 the last two arguments have to be
    // null.
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
    return text;
}

// 100-nanosecond units since 1601 as nanoseconds since 1970.
std::int64_t unix_nanoseconds(std::int64_t ticks) { return (ticks - 116444736000000000LL) * 100; }

std::int64_t ticks_of(const FILETIME& time) {
    // The two halves are joined through the union rather than by casting the pointer, as a
    // FILETIME may be aligned to 4 bytes only.
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<std::int64_t>(value.QuadPart);
}

// Only symbolic links and junctions redirect to another name; files with other reparse tags are
// treated as the ordinary files or folders they appear to be.
bool is_link_tag(DWORD tag) { return tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT; }

// The user's security identifier, read once.
const std::vector<unsigned char>& user_sid() {
    // The lambda runs on the first call only, and a failure is kept as well: an empty result stays
    // empty, and owned_by_user() then answers true.
    static const std::vector<unsigned char> sid = [] {
        std::vector<unsigned char> out;
        HANDLE token = nullptr;
        if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return out;
        // Asked without a buffer first, the call fails but stores the size needed; a size still at
        // 0 skips the second call.
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::vector<unsigned char> buffer(size);
        if (size && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
            const auto* user = reinterpret_cast<const TOKEN_USER*>(buffer.data());
            const DWORD length = ::GetLengthSid(user->User.Sid);
            const auto* bytes = static_cast<const unsigned char*>(user->User.Sid);
            // The identifier lies inside `buffer`, which ends with the lambda, so its bytes are
            // copied out.
            out.assign(bytes, bytes + length);
        }
        ::CloseHandle(token);
        return out;
    }();
    return sid;
}

// Whether the open file belongs to the user; true when the system cannot say
// (a file system without owners, such as FAT).
bool owned_by_user(HANDLE file) {
    // The call without a buffer is expected to fail; what matters is the size it leaves, and 0
    // means there is no owner to read.
    DWORD size = 0;
    ::GetKernelObjectSecurity(file, OWNER_SECURITY_INFORMATION, nullptr, 0, &size);
    if (size == 0) return true;
    std::vector<unsigned char> buffer(size);
    if (!::GetKernelObjectSecurity(file, OWNER_SECURITY_INFORMATION, buffer.data(), size, &size)) return true;
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    if (!::GetSecurityDescriptorOwner(buffer.data(), &owner, &defaulted) || !owner) return true;
    const std::vector<unsigned char>& user = user_sid();
    if (user.empty()) return true;
    if (::EqualSid(owner, const_cast<unsigned char*>(user.data()))) return true;
    // Files an administrator creates belong to the Administrators group.
    BOOL member = FALSE;
    // The null token stands for the caller's own. A group counts only when it is enabled there, so
    // an administrator running without elevation does not pass as owner by this route.
    return ::CheckTokenMembership(nullptr, owner, &member) && member;
}

// `as_themselves` must match the way the handle was opened: a handle that followed a link shows
// the target's attributes. The numeric owner and group and `writable_by_others` keep their
// defaults.
FileStatus status_of_handle(HANDLE file, bool as_themselves) {
    FileStatus s;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file, &info)) {
        // A device or a pipe has no file information: "other".
        if (::GetFileType(file) != FILE_TYPE_DISK) {
            s.kind = FileKind::other;
            s.owned_by_user = true;
            return s;
        }
        s.error = last_error();
        return s;
    }
    FILE_BASIC_INFO basic{};
    // Asked for the change time alone, which the first structure does not have; failing here only
    // costs that detail.
    const bool has_basic = ::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic);
    bool link = false;
    // The attribute says only that there is some reparse point; the tag decides whether it is a
    // link.
    if (as_themselves && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        FILE_ATTRIBUTE_TAG_INFO tag{};
        link = ::GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag) &&
               is_link_tag(tag.ReparseTag);
    }
    // Tested before the folder attribute, because a junction carries both.
    if (link)
        s.kind = FileKind::link;
    else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        s.kind = FileKind::directory;
    else if (::GetFileType(file) == FILE_TYPE_DISK)
        s.kind = FileKind::regular;
    else
        s.kind = FileKind::other;
    s.device = info.dwVolumeSerialNumber;
    // Two 32-bit halves make one number: high 1 and low 2 give 0x100000002. Together with the
    // volume's serial number it identifies the file, which try_lock() relies on.
    s.inode = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    s.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    const bool read_only = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    // The octal prefixes are the POSIX file types: 0100000 regular, 0040000 folder, 0120000 link.
    // The read-only attribute counts for regular files only, as on a folder it does not stop
    // entries from being made.
    switch (s.kind) {
        case FileKind::regular: s.mode = 0100000u | (read_only ? 0444u : 0666u); break;
        case FileKind::directory: s.mode = 0040000u | 0777u; break;
        case FileKind::link: s.mode = 0120000u | 0777u; break;
        default: s.mode = 0; break;
    }
    s.mtime = unix_nanoseconds(ticks_of(info.ftLastWriteTime));
    s.ctime = has_basic ? unix_nanoseconds(basic.ChangeTime.QuadPart) : s.mtime;
    s.owned_by_user = owned_by_user(file);
    return s;
}

}  // namespace

// Opens the path for its attributes and owner, without access to the data, and leaves the reading
// to status_of_handle(). Full sharing keeps this short look from getting in the way of others.
FileStatus file_status(const fs::path& path, Links links) {
    const bool as_themselves = links == Links::as_themselves;
    // Folders can be opened only with backup semantics; the second flag stops at the link instead
    // of going through it.
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (as_themselves ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    HANDLE file = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES | READ_CONTROL,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, flags,
                                nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Kept at once, since the attribute query below replaces the last error and the reason for
        // the failed open must still be reported.
        const DWORD code = ::GetLastError();
        FileStatus s;
        WIN32_FILE_ATTRIBUTE_DATA data{};
        // In use without sharing, or not to be opened at all: the folder entry still tells.
        if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND &&
            ::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
            const bool link = as_themselves && (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
            // Only what the folder entry holds is filled in: device and inode stay 0 and
            // `owned_by_user` stays false.
            s.kind = link ? FileKind::link
                          : (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::directory : FileKind::regular;
            s.size = (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
            // A regular file that could not be opened counts as read-only whatever its attribute
            // says, so may_write() answers false for it.
            s.mode = s.kind == FileKind::regular ? 0100000u | 0444u : 0040000u | 0777u;
            s.mtime = s.ctime = unix_nanoseconds(ticks_of(data.ftLastWriteTime));
            return s;
        }
        s.error = windows_error(code);
        return s;
    }
    FileStatus s = status_of_handle(file, as_themselves);
    ::CloseHandle(file);
    return s;
}

// Tests the owner's write bit of the mode made up above: 0666 passes, 0444 does not, and a failed
// status with mode 0 does not either.
bool may_write(const fs::path&, const FileStatus& status) { return (status.mode & 0200) != 0; }

// Ignores the result of the close; a caller who needs it closes the file beforehand.
OsFile::~OsFile() { close(); }

// The source is left at -1, so just one of the two objects closes the handle.
OsFile::OsFile(OsFile&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }

OsFile& OsFile::operator=(OsFile&& other) noexcept {
    // Moving a file onto itself must not close the handle it keeps.
    if (this != &other) {
        close();
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

// Folders open too because of the backup flag, so a successful open does not yet mean a readable
// file. `error` is left untouched on success.
OsFile OsFile::open_for_reading(const fs::path& path, std::error_code& error) {
    OsFile file;
    // A link is followed, as on POSIX; a device, console or pipe opens without
    // waiting and is then refused by its type (status().kind).
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | READ_CONTROL,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        error = last_error();
    else
        file.handle_ = value_of(handle);
    return file;
}

OsFile OsFile::create_new(const fs::path& path, std::uint32_t mode, std::error_code& error) {
    OsFile file;
    // 0444 has none of the bits in 0222 and makes a read-only file, 0600 an ordinary one. The
    // attribute binds later opens; the handle returned here can still write. Others may read,
    // rename or delete the file meanwhile, but not write to it.
    const DWORD attributes = (mode & 0222) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
    // CREATE_NEW fails on any entry of that name, a link included.
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE | READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                  nullptr, CREATE_NEW, attributes, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        error = last_error();
    else
        file.handle_ = value_of(handle);
    return file;
}

// Compared with -1 instead of tested for its sign, because a handle is an opaque value and not a
// small number like a descriptor.
bool OsFile::is_open() const { return handle_ != -1; }

// Passes false because both ways of opening give a handle to the file itself, never to a link.
FileStatus OsFile::status() const { return status_of_handle(handle_of(handle_), false); }

long long OsFile::read(char* buffer, std::size_t size, std::error_code& error) {
    DWORD got = 0;
    // ReadFile counts in 32 bits, so one call asks for 1 GiB at most; a larger request comes back
    // short and the caller reads on.
    const DWORD want = static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
    if (::ReadFile(handle_of(handle_), buffer, want, &got, nullptr)) return got;
    // A pipe whose writer has closed reports an error where POSIX reports the end, so both codes
    // become 0 bytes.
    if (::GetLastError() == ERROR_BROKEN_PIPE || ::GetLastError() == ERROR_HANDLE_EOF) return 0;
    error = last_error();
    return -1;
}

std::error_code OsFile::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD done = 0;
        // Cut to 1 GiB because the count is a 32-bit DWORD: 2.5 GiB goes out in at least three
        // rounds of 1, 1 and 0.5.
        const DWORD chunk = static_cast<DWORD>(bytes.size() < (1u << 30) ? bytes.size() : (1u << 30));
        if (!::WriteFile(handle_of(handle_), bytes.data(), chunk, &done, nullptr)) return last_error();
        // Stops a write that reports success without progress from repeating endlessly.
        if (done == 0) return {EIO, std::generic_category()};
        bytes.remove_prefix(done);
    }
    return {};
}

std::error_code OsFile::sync() {
    return ::FlushFileBuffers(handle_of(handle_)) ? std::error_code{} : last_error();
}

std::error_code OsFile::take_owner_and_mode(const FileStatus&) {
    // A file keeps its owner and access list from the folder it is made in;
    // a read-only file is never replaced, so there is no mode to carry over.
    return {};
}

std::error_code OsFile::close() {
    if (handle_ == -1) return {};
    HANDLE handle = handle_of(handle_);
    // Marked closed before the call, so the destructor never closes the same handle again, even
    // after a failure.
    handle_ = -1;
    return ::CloseHandle(handle) ? std::error_code{} : last_error();
}

std::error_code replace_file(const fs::path& from, const fs::path& to) {
    // No permission to copy is given, so a move to another volume fails instead of turning into a
    // copy that readers could see half done.
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? std::error_code{}
               : last_error();
}

std::error_code rename_path(const fs::path& from, const fs::path& to) {
    // Leaves out the replace flag that replace_file() sets, so any existing destination makes it
    // fail.
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) ? std::error_code{} : last_error();
}

void sync_folder(const fs::path&) noexcept {
    // MOVEFILE_WRITE_THROUGH already waited for the rename to reach the disk.
}

std::error_code remove_file(const fs::path& path) {
    // If the attributes cannot be read, the code goes on to DeleteFileW, whose error is then the
    // one reported.
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // A link to a folder is removed as a folder entry, never what it names.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return ::RemoveDirectoryW(path.c_str()) ? std::error_code{} : last_error();
    // Takes files and links to files; an ordinary folder is refused here.
    return ::DeleteFileW(path.c_str()) ? std::error_code{} : last_error();
}

std::error_code create_private_folder(const fs::path& path) {
    // The folder takes the access list of the one it is made in: the user's
    // own under %LOCALAPPDATA%.
    return ::CreateDirectoryW(path.c_str(), nullptr) ? std::error_code{} : last_error();
}

std::error_code make_private(const fs::path&, bool) { return {}; }

std::string user_tag() {
    wchar_t name[256 + 1];
    DWORD size = static_cast<DWORD>(std::size(name));
    // On success `size` includes the terminator: "anna" gives 5, of which 4 characters are kept. A
    // size of 1 would be an empty name and falls through to the fixed text.
    if (::GetUserNameW(name, &size) && size > 1) return narrow(std::wstring_view(name, size - 1));
    return "user";
}

fs::path user_runtime_folder() {
    // An unset or blank variable gives an empty path, not a relative "Temp".
    if (const wchar_t* local = ::_wgetenv(L"LOCALAPPDATA"); local && *local) return fs::path(local) / "Temp";
    return {};
}

// Processes.

long long process_id() { return static_cast<long long>(::GetCurrentProcessId()); }

bool process_running(long long id) {
    // Ids outside the 32-bit range would be cut by the cast and name some other process, so they
    // count as running, the answer for whatever is uncertain.
    if (id <= 0 || id > 0xFFFFFFFFLL) return true;
    HANDLE process = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    // For an id that no process has, OpenProcess reports an invalid parameter; any other failure,
    // such as denied access, means the process may exist.
    if (!process) return ::GetLastError() != ERROR_INVALID_PARAMETER;
    // Opening is no proof of life, since an ended process stays known while someone holds a handle
    // to it. Its handle is signalled at the end, so a timeout means it still runs.
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

// An empty `value` removes the variable here, because _wputenv_s takes it that way.
void set_environment(const std::string& name, const std::string& value) {
    ::_wputenv_s(widen(name).c_str(), widen(value).c_str());
}

// An empty value removes the variable.
void unset_environment(const std::string& name) { ::_wputenv_s(widen(name).c_str(), L""); }

namespace {

// One argument as the C runtime's command-line parser gives it back: quoted
// when it holds a blank or quote (or is empty), backslashes doubled before a
// quote and at the end.
void append_argument(std::wstring& line, const std::wstring& argument) {
    // `line` is empty only before the first argument, as even an empty argument adds two quotes.
    if (!line.empty()) line += L' ';
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    // Counts the backslashes in a row not yet written; how many are needed depends on the
    // character after them.
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote each backslash is doubled and one more escapes the quote: one backslash
        // and a quote become three and the quote. Before any other character they are written as
        // they are.
        if (c == L'"') line.append(backslashes * 2 + 1, L'\\');
        else line.append(backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

std::wstring command_line(const fs::path& program, const std::vector<std::string>& arguments) {
    std::wstring line;
    // The program's path comes first because the child takes the first word as its own name.
    append_argument(line, program.wstring());
    for (const std::string& argument : arguments) append_argument(line, widen(argument));
    return line;
}

BOOL CALLBACK close_window_of(HWND window, LPARAM process) {
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    // Posted, not sent, so a child that has stopped answering cannot hold this program up.
    if (owner == static_cast<DWORD>(process)) ::PostMessageW(window, WM_CLOSE, 0, 0);
    // TRUE continues the enumeration, since one process may own several windows.
    return TRUE;
}

}  // namespace

ChildProcess::~ChildProcess() {
    // Gives up the handle only; the process itself goes on running.
    if (handle_ != -1) ::CloseHandle(handle_of(handle_));
}

std::error_code ChildProcess::start(const Options& options) {
    // The id is cleared by poll() alone, so an ended child has to be polled before the next start,
    // which would otherwise overwrite its open handle.
    if (id_) return {EBUSY, std::generic_category()};
    // The TRUE makes the log handle inheritable, without which the child could not write to it.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE log = ::CreateFileW(options.output.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, &inherit,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE) return last_error();
    // The block is a row of NAME=value texts, each ended by a zero, with one more zero at the end:
    // A=1, 0, B=2, 0, 0. With no variables, the string's own terminator supplies the second zero.
    std::wstring environment;
    for (const auto& [name, value] : options.environment) {
        environment += widen(name + "=" + value);
        environment += L'\0';
    }
    environment += L'\0';
    // Kept in a variable because CreateProcessW may write into the command line it is given.
    std::wstring line = command_line(options.program, options.arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    // The child gets no standard input, while output and errors share one handle and so one file
    // position.
    startup.hStdInput = nullptr;
    startup.hStdOutput = log;
    startup.hStdError = log;
    PROCESS_INFORMATION started{};
    // Naming the program apart from the command line avoids a search for it. The fifth argument,
    // TRUE, lets the log handle through, and the new process group keeps a Ctrl+C typed for this
    // program from reaching the child.
    const BOOL ok = ::CreateProcessW(options.program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                     CREATE_UNICODE_ENVIRONMENT | CREATE_NEW_PROCESS_GROUP, environment.data(),
                                     options.folder.empty() ? nullptr : options.folder.c_str(), &startup, &started);
    // Fetched before the log is closed, as CloseHandle may change the last error.
    const std::error_code error = ok ? std::error_code{} : last_error();
    ::CloseHandle(log);
    if (!ok) return error;
    ::CloseHandle(started.hThread);
    // Holding the process handle also keeps the system from giving the id to another process, so
    // terminate() cannot reach a stranger's windows.
    handle_ = value_of(started.hProcess);
    id_ = static_cast<long long>(started.dwProcessId);
    return {};
}

std::optional<int> ChildProcess::poll() {
    if (!id_) return std::nullopt;
    HANDLE process = handle_of(handle_);
    if (::WaitForSingleObject(process, 0) == WAIT_TIMEOUT) return std::nullopt;
    DWORD code = 0;
    // Codes above the int range turn negative: 0xC0000005, an access violation, is reported as
    // -1073741819.
    const int result = ::GetExitCodeProcess(process, &code) ? static_cast<int>(code) : -1;
    ::CloseHandle(process);
    // Cleared together with the id, so the destructor does not close the handle a second time.
    handle_ = -1;
    id_.reset();
    return result;
}

void ChildProcess::terminate() {
    // Only top-level windows are visited; a child without one receives nothing and can be ended by
    // kill().
    if (id_) ::EnumWindows(close_window_of, static_cast<LPARAM>(*id_));
}

void ChildProcess::kill() {
    // The child's exit code becomes 1, and the id stays set until poll() sees the end.
    if (id_) ::TerminateProcess(handle_of(handle_), 1);
}

std::error_code hand_over(const fs::path& program, const std::vector<std::string>& arguments, int& exit_code) {
    std::wstring line;
    // `arguments` already begins with the program's name, so command_line(), which would add it
    // again, is not used.
    for (const std::string& argument : arguments) append_argument(line, widen(argument));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Text still in the buffers would otherwise appear after the child's output on the same
    // console.
    std::fflush(nullptr);
    // The null environment and folder mean those of this process. On failure `exit_code` is left
    // as it was.
    if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &started))
        return last_error();
    ::CloseHandle(started.hThread);
    ::WaitForSingleObject(started.hProcess, INFINITE);
    // Stays 1, a failure, should the real code not be readable.
    DWORD code = 1;
    ::GetExitCodeProcess(started.hProcess, &code);
    ::CloseHandle(started.hProcess);
    exit_code = static_cast<int>(code);
    return {};
}

bool console_closes_with_program() {
    DWORD processes[2];
    // A count of 1 means this program alone is attached and the console goes when it ends; a shell
    // that started it would be counted too. Two slots suffice, as only the count matters.
    return ::GetConsoleProcessList(processes, 2) == 1;
}

bool is_program(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    std::wstring extension = path.extension().wstring();
    // Lower case first, so TOOL.EXE is accepted as well.
    for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towlower(c));
    return extension == L".exe";
}

// The program's own path.

fs::path own_program_path() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        // The length excludes the terminator, so a complete path is always shorter than the
        // buffer. A cut one returns the full buffer size, and the next round tries with twice the
        // room, 260 and then 520.
        if (length < buffer.size()) {
            buffer.resize(length);
            return fs::path(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}

// A lock held by a running program.

std::unique_ptr<FileLock> FileLock::try_lock(const fs::path& file) {
    // A link planted under the name is opened as itself and refused below.
    HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE | READ_CONTROL,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    // Asked with true to match the flag above, so a link shows as a link and is turned away.
    const FileStatus opened = status_of_handle(handle, true);
    // All zero, so the lock starts at offset 0. One byte is enough, even in an empty file, because
    // every holder asks for that same byte.
    OVERLAPPED whole{};
    if (opened.kind != FileKind::regular ||
        !::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        ::CloseHandle(handle);
        return nullptr;
    }
    // Locked; the name must still lead to this file (a releasing holder may have removed it).
    const FileStatus named = file_status(file, Links::as_themselves);
    // Volume and file number must both agree; otherwise the lock is on a removed file while
    // another program may hold one on its successor.
    if (named.kind != FileKind::regular || named.device != opened.device || named.inode != opened.inode) {
        ::CloseHandle(handle);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it. From here the object owns
    // the handle.
    return std::unique_ptr<FileLock>(new FileLock(file, value_of(handle)));
}

// The lock goes with the handle; the file stays unless it was removed before.
FileLock::~FileLock() { ::CloseHandle(handle_of(handle_)); }

// Works while the handle is open because try_lock() opened the file with delete sharing.
void FileLock::remove_file() { ::DeleteFileW(file_.c_str()); }

// Paths and UTF-8.

fs::path path_from_utf8(std::string_view text) { return fs::path(widen(text)); }

std::string path_to_utf8(const fs::path& path) { return narrow(path.native()); }

std::vector<std::string> utf8_arguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // The narrow arguments are a fallback for when the wide line cannot be split; they are passed
    // on in whatever encoding they have.
    if (!wide) return {argv, argv + argc};
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(narrow(wide[i]));
    ::LocalFree(wide);
    return out;
}

}  // namespace kavra

#endif
