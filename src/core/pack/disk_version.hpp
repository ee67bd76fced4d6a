// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a pack file is still what the editor last read or wrote. A version
// is the file's stamp (identity, size, modification and change time) and a
// hash of its bytes: an unchanged stamp means an unchanged file; a changed
// stamp has the bytes read again, so a file touched or rewritten with the same
// text still counts as the same.
#include "base/file_stamp.hpp"
#include "base/json.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace kavra::pack {

// The name of the history step that brings a pack file's new text in.
inline constexpr const char* RELOADED_STEP = "Reloaded from disk";

struct DiskVersion {
    FileStamp stamp;         // stamp.path is the file; a missing file has a stamp too
    // Of the file's bytes; nothing when it is missing or cannot be read.
    std::optional<std::uint64_t> hash;
    bool exists() const { return stamp.exists; }
    friend bool operator==(const DiskVersion&, const DiskVersion&) = default;
};

// A pack as load reads it, with the version of the file it was read from and
// whether that text held comments (a save drops them).
struct LoadedPack {
    Json pack;
    DiskVersion version;
    bool had_comments = false;
};

// Reads a pack (as load does) and the version of exactly the bytes read: a
// file that changes while it is read is read again. Throws Error.
LoadedPack load_with_version(const std::filesystem::path& path);

// The version of the file now, reading it.
DiskVersion version_of(const std::filesystem::path& path);
// The version of a file just written with `written`, without reading it back.
DiskVersion version_after_write(const std::filesystem::path& path, std::string_view written);

enum class DiskChange {
    same,     // the bytes are those of the known version (or both are missing)
    changed,  // other bytes, or a file where there was none
    missing,  // the file is gone
};

struct DiskCheck {
    DiskChange change = DiskChange::same;
    DiskVersion now;  // the file as it is now
};

// Compares the file named by `known` with it. A file that cannot be read any
// more (no permission, too large, no regular file) counts as changed.
DiskCheck check_disk(const DiskVersion& known);

// The 64-bit FNV-1a hash of `bytes`.
std::uint64_t content_hash(std::string_view bytes);

}  // namespace kavra::pack
