// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/bounded_read.hpp"

#include "base/platform_files.hpp"
#include "base/platform_utf8.hpp"
#include "base/text.hpp"

#include <algorithm>

namespace kavra {

namespace {

// Reads files under a size limit and turns each refusal into an exception that names the path.
// BoundedFile opens the file first and then judges the open handle, so the checks and the later
// reads concern the same file. The read methods continue from the current position and never
// rewind, so use one of them, once, per object. read_bounded does this for whole files, and
// read_bounded_text adds the UTF-8 check and newline clean-up.
std::string too_large(const ReadLimit& limit) {
    return "the file is larger than " + describe_size(limit.bytes) + ", the limit for a " + std::string(limit.kind);
}

}  // namespace

// The base class is initialised first, so the message is built from why before it is moved into
// reason.
FileReadError::FileReadError(const std::filesystem::path& path, std::string why)
    : Error(path_to_utf8(path) + ": " + why), reason(std::move(why)) {}

// Uses a larger unit only when it divides evenly, so the figure is exact: 1536 * 1024 bytes gives
// "1536 KiB", and 1500 gives "1500 bytes".
std::string describe_size(std::uint64_t bytes) {
    if (bytes >= MIB && bytes % MIB == 0) return std::to_string(bytes / MIB) + " MiB";
    if (bytes >= KIB && bytes % KIB == 0) return std::to_string(bytes / KIB) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

BoundedFile::BoundedFile(const std::filesystem::path& path, const ReadLimit& limit) : path_(path), limit_(limit) {
    std::error_code error;
    file_ = std::make_unique<OsFile>(OsFile::open_for_reading(path, error));
    if (!file_->is_open()) throw FileReadError(path, error.message());
    const FileStatus info = file_->status();
    std::string refusal;
    if (info.error)
        refusal = info.error.message();
    else if (info.kind == FileKind::directory)
        refusal = std::make_error_code(std::errc::is_a_directory).message();
    else if (info.kind != FileKind::regular)
        refusal = "not a regular file";
    else if (info.size > limit.bytes)
        refusal = too_large(limit);
    if (!refusal.empty()) {
        file_.reset();
        throw FileReadError(path, refusal);
    }
    size_ = info.size;
}

// Defined here because the header only declares OsFile, and unique_ptr needs the complete type to
// delete it.
BoundedFile::~BoundedFile() = default;

std::string BoundedFile::read_all() {
    // One byte past the size tells a file that grew; reading stops one byte
    // past the limit, so nothing past it is ever held.
    std::string bytes;
    std::size_t done = 0;
    std::size_t want = static_cast<std::size_t>(size_) + 1;
    for (;;) {
        // At least 1, since done is never above the limit at this point. A request for 0 bytes
        // would return 0 and look like the end of the file. With a limit of 10 and 10 bytes read,
        // one more byte is requested to see whether the file goes on.
        const std::size_t room = static_cast<std::size_t>(limit_.bytes + 1 - done);
        want = std::min(want, room);
        bytes.resize(done + want);
        std::error_code error;
        const long long n = file_->read(bytes.data() + done, want, error);
        if (n < 0) throw FileReadError(path_, error.message());
        done += static_cast<std::size_t>(n);
        if (done > limit_.bytes) throw FileReadError(path_, too_large(limit_));
        if (n == 0) break;
        want = 64 * KIB;
    }
    // Drops the unread tail: the buffer was enlarged for the last request, which returned nothing.
    bytes.resize(done);
    return bytes;
}

std::string BoundedFile::read_start(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        std::error_code error;
        const long long n = file_->read(bytes.data() + done, count - done, error);
        if (n < 0) throw FileReadError(path_, error.message());
        // The file is shorter than count, so the resize below cuts off the zero filler.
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
    // This is a plain Error, so a handler for FileReadError alone does not catch it.
    if (!is_valid_utf8(bytes)) throw Error(path_to_utf8(path) + ": the file is not valid UTF-8 text");
    // Most files have neither a byte-order mark nor CR line ends.
    if (bytes.find('\r') == std::string::npos && !bytes.starts_with("\xEF\xBB\xBF")) return bytes;
    return normalize_newlines(bytes);
}

}  // namespace kavra
