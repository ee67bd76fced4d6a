// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one reader of files that come from outside or from a folder listing:
// opened without blocking, regular files only, never more than a limit that
// suits the kind of file. A FIFO, a device, a directory or a file past its
// limit is refused with an Error naming the file (and the limit).
#include "base/error.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kavra {

// The most a kind of file may hold; `kind` names it in messages.
struct ReadLimit {
    std::string_view kind;
    std::uint64_t bytes;
};

inline constexpr std::uint64_t KIB = 1024;
inline constexpr std::uint64_t MIB = 1024 * KIB;

namespace read_limit {
// A pack the editor and the commands open, judged by what it holds, not by
// its spacing: at most this much JSON text once white space outside strings
// and comments are left out (and a non-ASCII character counts as its UTF-8
// bytes, written or escaped). The largest valid pack is about half a
// megabyte, so this leaves room for thirty times that.
inline constexpr ReadLimit PACK{"pack", 16 * MIB};
// The file such a pack may come in: room for the studio's own indented text of
// any pack within PACK (indentation, line ends and escapes cost at most about
// ten times the content; saving refuses a pack whose text would not fit).
inline constexpr ReadLimit PACK_FILE{"pack file", 16 * PACK.bytes};
// A pack handed to the checker, which judges it whatever its size.
inline constexpr ReadLimit PACK_TO_CHECK{"pack to check", 512 * MIB};
// A recovery copy: one header line and the pack as the editor writes it,
// indented, which may be a few times the size of the file it was opened from.
inline constexpr ReadLimit RECOVERY_COPY{"recovery copy", PACK_FILE.bytes + 1 * MIB};
// An artwork manifest and every resource file it names.
inline constexpr ReadLimit MANIFEST{"artwork manifest", 16 * MIB};
inline constexpr ReadLimit ARTWORK_FILE{"artwork file", 16 * MIB};
// A picture to import, a team picture, a drawing asset.
inline constexpr ReadLimit PICTURE{"picture", 64 * MIB};
// One tile of an HD tile dump or tile pack: a 32-bit BMP of at most 512 x 512
// pixels, headers and colour masks included.
inline constexpr ReadLimit TILE{"tile", 2 * MIB};
// The knowledge snapshot (a few dozen kilobytes in practice).
inline constexpr ReadLimit SNAPSHOT{"knowledge snapshot", 4 * MIB};
// The cartridge dump: the largest cartridge is 8 MiB, plus a copier header.
inline constexpr ReadLimit CARTRIDGE{"cartridge dump", 16 * MIB};
// A source or text file of the port's tree, or a settings file.
inline constexpr ReadLimit TEXT{"text file", 16 * MIB};
}  // namespace read_limit

// A file the bounded reader refused: what() is the path, ": " and the reason.
struct FileReadError : Error {
    FileReadError(const std::filesystem::path& path, std::string why);
    std::string reason;
};

// "16 MiB", "512 KiB" or "100 bytes".
std::string describe_size(std::uint64_t bytes);

class OsFile;

// An open file checked to be a regular file within its limit. The file is
// opened without blocking (O_NONBLOCK), so a FIFO or device never holds the
// caller up.
class BoundedFile {
public:
    // Throws FileReadError when the file cannot be opened, is no regular file or is
    // larger than the limit.
    BoundedFile(const std::filesystem::path& path, const ReadLimit& limit);
    ~BoundedFile();
    BoundedFile(const BoundedFile&) = delete;
    BoundedFile& operator=(const BoundedFile&) = delete;

    // The size the file had when it was opened.
    std::uint64_t size() const { return size_; }
    // Every byte; a file that grew past the limit meanwhile is refused.
    std::string read_all();
    // The first `count` bytes (fewer when the file is shorter), as for a
    // check that needs a file's headers and its size only.
    std::string read_start(std::size_t count);

private:
    std::filesystem::path path_;
    ReadLimit limit_;
    std::unique_ptr<OsFile> file_;
    std::uint64_t size_ = 0;
};

// The bytes of a file, at most `limit`; throws FileReadError otherwise.
std::string read_bounded(const std::filesystem::path& path, const ReadLimit& limit);
// A text file as UTF-8 (byte-order mark dropped, line ends normalised);
// throws Error also when it is not UTF-8.
std::string read_bounded_text(const std::filesystem::path& path, const ReadLimit& limit);

}  // namespace kavra
