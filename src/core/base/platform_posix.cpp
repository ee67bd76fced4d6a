// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer on POSIX systems (Linux first).
#ifndef _WIN32

#include "base/platform_files.hpp"
#include "base/platform_lock.hpp"
#include "base/platform_process.hpp"
#include "base/platform_program.hpp"
#include "base/platform_utf8.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kavra {

namespace fs = std::filesystem;

namespace {

// Carries out the file, process, lock and path interfaces with plain POSIX calls, turning each
// failure into a std::error_code from errno. Files are held as descriptors in an OsFile, which
// closes them, and every status passes through one conversion, whether it came from a path or an
// open descriptor. A child process is started with its output in a log file, and its id is kept
// until poll() has collected its end; only then may another be started. A lock lives as long as
// its FileLock's descriptor and counts only while the file's name still leads to the locked file.
// When errno is 0, EIO stands in, so a failure never reads as success.
std::error_code last_error() { return {errno ? errno : EIO, std::generic_category()}; }

// Pipes, sockets and devices all end up as `other`; `missing` never comes from here, only from a
// failed call.
FileKind kind_of(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::regular;
    if (S_ISDIR(mode)) return FileKind::directory;
    if (S_ISLNK(mode)) return FileKind::link;
    return FileKind::other;
}

FileStatus status_from(const struct stat& st) {
    FileStatus s;
    s.kind = kind_of(st.st_mode);
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.mode = static_cast<std::uint32_t>(st.st_mode);
    // Seconds are widened to 64 bits before the multiplication, so a narrower time_t cannot
    // overflow: 5 s and 7 ns give 5000000007.
    s.mtime = std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.ctime = std::int64_t{st.st_ctim.tv_sec} * 1'000'000'000 + st.st_ctim.tv_nsec;
    s.owner = st.st_uid;
    s.group = st.st_gid;
    // The effective user id counts, the one the system checks file access with.
    s.owned_by_user = st.st_uid == ::geteuid();
    // Either bit is enough: 0664 and 0646 give true, 0644 false.
    s.writable_by_others = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return s;
}

int fd_of(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

FileStatus file_status(const fs::path& path, Links links) {
    struct stat st {};
    const int status = links == Links::follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (status != 0) {
        // The kind stays `missing` for every failure, also when a folder on the way may not be
        // searched; `error` tells the cases apart.
        FileStatus missing;
        missing.error = last_error();
        return missing;
    }
    return status_from(st);
}

// Three cases: the owner is judged by the owner's bit alone, so 0444 gives false; a superuser
// looking at another's file needs at least one write bit; anyone else asks the system, with the
// effective ids and so with groups taken into account.
bool may_write(const fs::path& path, const FileStatus& status) {
    if (status.owned_by_user) return (status.mode & S_IWUSR) != 0;
    if (::geteuid() == 0) return (status.mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// An error from this close is lost, so whoever must know that written data arrived calls close()
// first; the second call then does nothing.
OsFile::~OsFile() { close(); }

OsFile::OsFile(OsFile&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }

OsFile& OsFile::operator=(OsFile&& other) noexcept {
    // Without this test, assigning a file to itself would close the descriptor it is about to
    // keep.
    if (this != &other) {
        close();
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

// `error` is written only on failure and is not cleared on success, so is_open() is the dependable
// answer. A folder opens here too; callers tell it by status().
OsFile OsFile::open_for_reading(const fs::path& path, std::error_code& error) {
    OsFile file;
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        error = last_error();
    else
        file.handle_ = fd;
    return file;
}

OsFile OsFile::create_new(const fs::path& path, std::uint32_t mode, std::error_code& error) {
    OsFile file;
    // O_EXCL makes the test and the creation one step: of two programs racing for a name, one gets
    // EEXIST, and a link already under that name fails the same way.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0)
        error = last_error();
    else
        file.handle_ = fd;
    return file;
}

bool OsFile::is_open() const { return handle_ >= 0; }

FileStatus OsFile::status() const {
    struct stat st {};
    if (::fstat(fd_of(handle_), &st) != 0) {
        FileStatus missing;
        missing.error = last_error();
        return missing;
    }
    return status_from(st);
}

// May return fewer bytes than asked for, so callers read on until 0. A signal arriving before any
// data only leads to another try.
long long OsFile::read(char* buffer, std::size_t size, std::error_code& error) {
    for (;;) {
        const ssize_t n = ::read(fd_of(handle_), buffer, size);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        error = last_error();
        return -1;
    }
}

// write() may take only part: of 10 bytes it may accept 4, and the next round offers the other 6.
// After an error, the part already written stays in the file.
std::error_code OsFile::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_of(handle_), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return last_error();
        // No progress without an error would otherwise loop forever.
        if (n == 0) return {EIO, std::generic_category()};
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

std::error_code OsFile::sync() { return ::fsync(fd_of(handle_)) == 0 ? std::error_code{} : last_error(); }

std::error_code OsFile::take_owner_and_mode(const FileStatus& like) {
    const int fd = fd_of(handle_);
    const auto uid = static_cast<uid_t>(like.owner);
    const auto gid = static_cast<gid_t>(like.group);
    // Keeping the owner needs privileges a user rarely has; the group is kept
    // where the user belongs to it. Ownership first: a change of owner clears
    // the set-id bits that the mode then restores.
    if ((uid != ::geteuid() || gid != ::getegid()) && ::fchown(fd, uid, gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), gid) != 0) {
        // Neither: the new file is the user's own, like any file the user creates.
    }
    // The mask drops the file type and keeps the permission and set-id bits: 0100644 becomes 0644.
    // Unlike the mode given at creation, fchmod is not reduced by the umask.
    return ::fchmod(fd, static_cast<mode_t>(like.mode & 07777)) == 0 ? std::error_code{} : last_error();
}

std::error_code OsFile::close() {
    if (handle_ < 0) return {};
    const int fd = fd_of(handle_);
    // Forgotten before the call, so a failed close is never repeated: the number may already
    // belong to a file opened elsewhere in the program.
    handle_ = -1;
    return ::close(fd) == 0 ? std::error_code{} : last_error();
}

std::error_code replace_file(const fs::path& from, const fs::path& to) {
    // rename() works within one file system only; across two it fails and leaves both names as
    // they were.
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : last_error();
}

// For a folder, rename() already refuses a destination that is a file or a folder with entries; an
// empty folder is replaced.
std::error_code rename_path(const fs::path& from, const fs::path& to) { return replace_file(from, to); }

void sync_folder(const fs::path& folder) noexcept {
    // The parent path of a bare file name is empty and stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // A file system that cannot sync folders leaves nothing to report.
    ::fsync(fd);
    ::close(fd);
}

std::error_code remove_file(const fs::path& path) {
    return ::unlink(path.c_str()) == 0 ? std::error_code{} : last_error();
}

std::error_code create_private_folder(const fs::path& path) {
    // An existing folder returns here with EEXIST, before the chmod, so its mode is left alone.
    if (::mkdir(path.c_str(), S_IRWXU) != 0) return last_error();
    // The umask may have taken bits the folder needs.
    return ::chmod(path.c_str(), S_IRWXU) == 0 ? std::error_code{} : last_error();
}

std::error_code make_private(const fs::path& path, bool folder) {
    return ::chmod(path.c_str(), folder ? S_IRWXU : S_IRUSR | S_IWUSR) == 0 ? std::error_code{} : last_error();
}

std::string user_tag() { return std::to_string(static_cast<unsigned long long>(::geteuid())); }

fs::path user_runtime_folder() {
    // A relative value is ignored, since it would mean another place after each change of the
    // working folder.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && fs::path(runtime).is_absolute()) return runtime;
    return {};
}

// Processes.

long long process_id() { return static_cast<long long>(::getpid()); }

// Signal 0 only asks whether the process could be signalled; a refusal for lack of rights still
// proves it exists, so ESRCH alone means gone. Ids of 0 or below would address process groups, and
// larger ones would be cut by the cast, so both count as running.
bool process_running(long long id) {
    if (id <= 0 || id > std::numeric_limits<pid_t>::max()) return true;
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno != ESRCH;
}

void set_environment(const std::string& name, const std::string& value) { ::setenv(name.c_str(), value.c_str(), 1); }

void unset_environment(const std::string& name) { ::unsetenv(name.c_str()); }

namespace {

// Null-terminated pointer arrays over strings that outlive the spawn call.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    // The pointers lead into the strings themselves, so `texts` must not grow or change while they
    // are in use.
    for (std::string& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

// The exit status of an ended process; a signal N gives -N.
int exit_code_of(int wait_status) {
    // An exit with 3 gives 3, an end by SIGKILL gives -9, so the two can't be confused.
    if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
    if (WIFSIGNALED(wait_status)) return -WTERMSIG(wait_status);
    return -1;
}

}  // namespace

ChildProcess::~ChildProcess() = default;

std::error_code ChildProcess::start(const Options& options) {
    // Also refused when the child has ended but poll() has not yet collected it; a new id would
    // overwrite the old one and leave it unreaped.
    if (id_) return {EBUSY, std::generic_category()};
    // Opened in this process, so a relative output path is resolved before the child changes
    // folder. Close-on-exec keeps this descriptor out of the child, which gets just the two copies
    // made below.
    const int log = ::open(options.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log < 0) return last_error();
    std::vector<std::string> argv_texts{options.program.string()};
    argv_texts.insert(argv_texts.end(), options.arguments.begin(), options.arguments.end());
    std::vector<std::string> env_texts;
    for (const auto& [name, value] : options.environment) env_texts.push_back(name + "=" + value);
    // Taken only once both lists are complete, because adding a string could move the others.
    std::vector<char*> argv = pointers(argv_texts);
    std::vector<char*> envp = pointers(env_texts);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams are copies of one open file and share its position, so errors and normal output
    // follow each other instead of overwriting.
    posix_spawn_file_actions_adddup2(&actions, log, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, log, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, options.folder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Ignored signals and the blocked mask would otherwise survive into the new program, where an
    // inherited block on SIGTERM would make terminate() useless.
    sigset_t all_signals, no_signals;
    sigfillset(&all_signals);
    sigemptyset(&no_signals);
    posix_spawnattr_setsigdefault(&attributes, &all_signals);
    posix_spawnattr_setsigmask(&attributes, &no_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv_texts[0].c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(log);
    // posix_spawn returns its error number directly, so errno is not consulted.
    if (error != 0) return {error, std::generic_category()};
    id_ = pid;
    return {};
}

// waitpid gives 0 while the child runs. Once it gives the id, the system has released that
// process, and the code can be reported a single time; later calls return nothing.
std::optional<int> ChildProcess::poll() {
    if (!id_) return std::nullopt;
    int wait_status = 0;
    pid_t ended = ::waitpid(static_cast<pid_t>(*id_), &wait_status, WNOHANG);
    while (ended < 0 && errno == EINTR) ended = ::waitpid(static_cast<pid_t>(*id_), &wait_status, WNOHANG);
    if (ended == 0) return std::nullopt;
    // Ended (or, should someone else have reaped it, gone: reported as -1).
    const int code = ended == static_cast<pid_t>(*id_) ? exit_code_of(wait_status) : -1;
    // The system may reuse the number from now on, so terminate() and kill() must no longer have
    // it.
    id_.reset();
    return code;
}

void ChildProcess::terminate() {
    if (id_) ::kill(static_cast<pid_t>(*id_), SIGTERM);
}

void ChildProcess::kill() {
    if (id_) ::kill(static_cast<pid_t>(*id_), SIGKILL);
}

// Arguments are copied because execv wants writable strings. On success nothing below that call
// runs; `exit_code` becomes 1 only when the program could not be replaced.
std::error_code hand_over(const fs::path& program, const std::vector<std::string>& arguments, int& exit_code) {
    std::vector<std::string> words = arguments;
    std::vector<char*> argv = pointers(words);
    // Replacing the process discards unwritten stdio buffers, so they go out first.
    std::fflush(nullptr);
    ::execv(program.c_str(), argv.data());
    exit_code = 1;
    return last_error();
}

bool console_closes_with_program() { return false; }

bool is_program(const fs::path& path) {
    std::error_code error;
    // The file type is tested as well because folders usually carry the execute bit too.
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// The program's own path.

fs::path own_program_path() {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !program.is_absolute()) return {};
    return program;
}

// A lock held by a running program.

std::unique_ptr<FileLock> FileLock::try_lock(const fs::path& file) {
    // O_NONBLOCK and O_NOFOLLOW: a planted pipe or link never stalls or redirects the program.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, S_IRUSR | S_IWUSR);
    // The file is opened without O_TRUNC, so trying for a lock leaves its content alone.
    if (fd < 0) return nullptr;
    struct stat opened {};
    // The type is tested before the lock is asked for. LOCK_NB makes a held lock fail at once
    // instead of waiting.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    // Locked; but if a releasing holder removed the file meanwhile, the lock is
    // on a file no one else will look at: the name must still be this file.
    struct stat named {};
    // Say A holds the lock, B has opened the same file, and A removes it and ends. B's flock then
    // succeeds, yet C may create and lock a new file of that name. The inode numbers differ, so B
    // gives up and only C holds the lock.
    if (::lstat(file.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(file, fd));
}

// Closing the descriptor drops the lock; the file stays unless remove_file() was called.
FileLock::~FileLock() { ::close(fd_of(handle_)); }

void FileLock::remove_file() { ::unlink(file_.c_str()); }

// Paths and UTF-8.

fs::path path_from_utf8(std::string_view text) { return fs::path(std::string(text)); }

std::string path_to_utf8(const fs::path& path) { return path.string(); }

// Copies the arguments byte for byte, the program's own name included.
std::vector<std::string> utf8_arguments(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace kavra

#endif
