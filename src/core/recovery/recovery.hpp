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
// time is whole seconds since the epoch; file_size and file_modified_ns
// describe the pack file as it was when the editor loaded or last saved it;
// pack_bytes lets a reader tell a cut-off copy.
//
// The folder is the user's alone (0700) and so is every copy (0600). A copy
// belongs to the editor that writes it for as long as that editor runs (see
// owner_lock.hpp): no other editor offers, adopts, removes or prunes it.
#include "base/json.hpp"
#include "recovery/owner_lock.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavra::recovery {

inline constexpr const char* SUFFIX = ".kavra-recovery";
inline constexpr const char* UNTITLED_KEY = "untitled";
// Copies older than this are removed at start.
inline constexpr double MAX_AGE_SECONDS = 30.0 * 24 * 60 * 60;
// A record's time is plausible from 2001-09-09 up to a day past the reader's
// clock (clocks of one machine disagree by less); any other is damage.
inline constexpr double EARLIEST_TIME = 1e9;
inline constexpr double FUTURE_SLACK_SECONDS = 24.0 * 60 * 60;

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
    std::int64_t time = 0;                           // whole seconds since the epoch
    long long pid = 0;
    std::optional<FileStamp> stamp;  // the pack file as loaded or last saved
};

struct Copy {
    std::filesystem::path file;
    Record record;
    Json pack;
    // Its writer's lock, held by whoever found the copy: while it is held no
    // other editor takes the copy. Shared by the copies of one writer.
    std::shared_ptr<OwnerLock> lock;
};

// A copy that cannot be read (or is no regular file), and why.
struct Damaged {
    std::filesystem::path file;
    std::string reason;
    std::shared_ptr<OwnerLock> lock;
};

struct Found {
    std::vector<Copy> copies;  // newest first
    std::vector<Damaged> damaged;
};

// The text of a copy file.
std::string copy_text(const Json& pack, const Record& record);
// Reads a copy file, judging its record's time by `now` (seconds since the
// epoch). Throws Error when it cannot be read, is damaged or cut off.
Copy read_copy(const std::filesystem::path& file, double now);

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
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    double now() const { return clock_(); }
    // The file this store writes for that pack.
    std::filesystem::path copy_file(const std::optional<std::filesystem::path>& pack_path) const;
    // Writes the pack's copy atomically, private to the user, and returns its
    // file. The folder is created 0700 when missing and set to 0700 when the
    // user owns it; a folder of another user is refused. From the first
    // write on, the store holds its copies' lock. Throws Error.
    std::filesystem::path write(const Json& pack, const std::optional<std::filesystem::path>& pack_path,
                                const std::optional<FileStamp>& stamp);
    // Every copy of that pack (of packs never saved, for nothing) whose
    // writer has ended, newest first, each with its writer's lock taken;
    // copies that cannot be read (or are no regular files) apart. Copies of
    // running editors, this store's own among them, are left out.
    Found find(const std::optional<std::filesystem::path>& pack_path) const;
    // Removes copies of ended editors older than MAX_AGE_SECONDS (by their
    // recorded time, or by the file's modification time when the record
    // cannot be read), left-over half-written files as old, and the lock
    // files of ended editors with no copy left. Returns the files removed.
    std::vector<std::filesystem::path> prune() const;

private:
    void make_folder() const;
    // Takes the lock of the writer of `copy` into `lock`; false while the
    // writer runs (or another store holds its lock). One lock serves all this
    // store's finds while any of them keeps it. A name without a writer
    // leaves `lock` empty.
    bool claim(const std::filesystem::path& copy, std::shared_ptr<OwnerLock>& lock) const;
    std::shared_ptr<OwnerLock> claim_owner(const std::string& owner) const;

    std::filesystem::path folder_;
    Clock clock_;
    std::string owner_;  // "<pid>-<random tag>"
    std::unique_ptr<OwnerLock> own_lock_;
    mutable std::map<std::string, std::weak_ptr<OwnerLock>> claimed_;  // by owner
};

}  // namespace kavra::recovery
