// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recovery copies of unsaved packs. While a pack has unsaved changes the
// editor keeps a copy of it in a folder of the user's data; after a crash the
// next editor finds the copies of the pack it opens (or of packs never saved)
// and offers them back. The user's own file changes only when they save.
//
// One copy is one file, "<key>-<owner>.kavra-recovery", where the key is
// "untitled" or 16 hexadecimal digits of a hash of the pack's path, and the
// owner is the writing process's id and a random tag, so two editors on one
// pack never overwrite each other's copy (nor a new process that was handed a
// dead one's id). The file holds one line of JSON, the record, and then the
// pack's canonical save text, byte for byte:
//
//   {"kavra_recovery": 1, "pack_path": "/m/cup.json" or null, "time": 1.7e9,
//    "pid": 4242, "file_size": 812 or null, "file_modified_ns": ... or null,
//    "pack_bytes": 812}
//   { ...the pack as a save writes it... }
//
// file_size and file_modified_ns describe the pack file as it was when the
// editor loaded or last saved it; pack_bytes lets a reader tell a cut-off copy.
#include "base/json.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kavra::recovery {

inline constexpr const char* SUFFIX = ".kavra-recovery";
inline constexpr const char* UNTITLED_KEY = "untitled";
// Copies older than this are removed at start.
inline constexpr double MAX_AGE_SECONDS = 30.0 * 24 * 60 * 60;

// Size and modification time of a pack file.
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modified_ns = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of a file; nothing when it is missing or not a file.
std::optional<FileStamp> stamp_of(const std::filesystem::path& file);

// An absolute path with links and "." / ".." resolved as far as it exists:
// the form in which copies name their pack.
std::filesystem::path normal_path(const std::filesystem::path& path);
// "untitled" for a pack never saved, else a hash of its normal path.
std::string key_of(const std::optional<std::filesystem::path>& pack_path);

struct Record {
    std::optional<std::filesystem::path> pack_path;  // nothing: never saved
    double time = 0;                                 // seconds since the epoch
    long long pid = 0;
    std::optional<FileStamp> stamp;  // the pack file as loaded or last saved
};

struct Copy {
    std::filesystem::path file;
    Record record;
    Json pack;
};

// A copy that cannot be read, and why.
struct Damaged {
    std::filesystem::path file;
    std::string reason;
};

struct Found {
    std::vector<Copy> copies;  // newest first
    std::vector<Damaged> damaged;
};

// The text of a copy file.
std::string copy_text(const Json& pack, const Record& record);
// Reads a copy file. Throws Error when it cannot be read, is damaged or cut off.
Copy read_copy(const std::filesystem::path& file);

// True when the pack file on disk is not what the copy's record says it was:
// another size or modification time, gone, or there when it was not.
bool file_changed(const Record& record);

// Removes a file; false when it could not be removed (a missing file is gone).
bool remove_copy(const std::filesystem::path& file) noexcept;

// The copies of one editor window in one folder.
class Store {
public:
    // Seconds since the epoch.
    using Clock = std::function<double()>;
    static double system_seconds();

    explicit Store(std::filesystem::path folder, Clock clock = system_seconds);

    const std::filesystem::path& folder() const { return folder_; }
    double now() const { return clock_(); }
    // The file this store writes for that pack.
    std::filesystem::path copy_file(const std::optional<std::filesystem::path>& pack_path) const;
    // Writes the pack's copy atomically (the folder is created when missing)
    // and returns its file. Throws Error.
    std::filesystem::path write(const Json& pack, const std::optional<std::filesystem::path>& pack_path,
                                const std::optional<FileStamp>& stamp) const;
    // Every copy of that pack (of packs never saved, for nothing) other than
    // this store's own, newest first; copies that cannot be read apart.
    Found find(const std::optional<std::filesystem::path>& pack_path) const;
    // Removes copies older than MAX_AGE_SECONDS (by their recorded time, or by
    // the file's modification time when the record cannot be read) and
    // left-over half-written files as old. Returns the files removed.
    std::vector<std::filesystem::path> prune() const;

private:
    std::filesystem::path folder_;
    Clock clock_;
    std::string owner_;  // "<pid>-<random tag>"
};

}  // namespace kavra::recovery
