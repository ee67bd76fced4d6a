// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/bounded_read.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavra {

namespace {

std::string too_large(const ReadLimit& limit) {
    return "the file is larger than " + describe_size(limit.bytes) + ", the limit for a " + std::string(limit.kind);
}

}  // namespace

FileReadError::FileReadError(const std::filesystem::path& path, std::string why)
    : Error(path.string() + ": " + why), reason(std::move(why)) {}

std::string describe_size(std::uint64_t bytes) {
    if (bytes >= MIB && bytes % MIB == 0) return std::to_string(bytes / MIB) + " MiB";
    if (bytes >= KIB && bytes % KIB == 0) return std::to_string(bytes / KIB) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

BoundedFile::BoundedFile(const std::filesystem::path& path, const ReadLimit& limit) : path_(path), limit_(limit) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) throw FileReadError(path, std::strerror(errno));
    struct stat info {};
    std::string refusal;
    if (::fstat(fd_, &info) != 0)
        refusal = std::strerror(errno);
    else if (S_ISDIR(info.st_mode))
        refusal = std::strerror(EISDIR);
    else if (!S_ISREG(info.st_mode))
        refusal = "not a regular file";
    else if (static_cast<std::uint64_t>(info.st_size) > limit.bytes)
        refusal = too_large(limit);
    if (!refusal.empty()) {
        ::close(fd_);
        fd_ = -1;
        throw FileReadError(path, refusal);
    }
    size_ = static_cast<std::uint64_t>(info.st_size);
}

BoundedFile::~BoundedFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::string BoundedFile::read_all() {
    // One byte past the size tells a file that grew; reading stops one byte
    // past the limit, so nothing past it is ever held.
    std::string bytes;
    std::size_t done = 0;
    std::size_t want = static_cast<std::size_t>(size_) + 1;
    for (;;) {
        const std::size_t room = static_cast<std::size_t>(limit_.bytes + 1 - done);
        want = std::min(want, room);
        bytes.resize(done + want);
        const ssize_t n = ::read(fd_, bytes.data() + done, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileReadError(path_, std::strerror(errno));
        }
        done += static_cast<std::size_t>(n);
        if (done > limit_.bytes) throw FileReadError(path_, too_large(limit_));
        if (n == 0) break;
        want = 64 * KIB;
    }
    bytes.resize(done);
    return bytes;
}

std::string BoundedFile::read_start(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd_, bytes.data() + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileReadError(path_, std::strerror(errno));
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

std::string read_bounded(const std::filesystem::path& path, const ReadLimit& limit) {
    return BoundedFile(path, limit).read_all();
}

std::string read_bounded_text(const std::filesystem::path& path, const ReadLimit& limit) {
    std::string bytes = read_bounded(path, limit);
    if (!is_valid_utf8(bytes)) throw Error(path.string() + ": the file is not valid UTF-8 text");
    // Most files have neither a byte-order mark nor CR line ends.
    if (bytes.find('\r') == std::string::npos && !bytes.starts_with("\xEF\xBB\xBF")) return bytes;
    return normalize_newlines(bytes);
}

}  // namespace kavra
