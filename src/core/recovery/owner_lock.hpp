// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who may touch a recovery copy. Every editor window that writes copies holds
// a lock (FileLock: flock, or LockFileEx on Windows) on "<owner>.kavra-recovery.lock" in the recovery
// folder, from before its first copy until it ends, where the owner is the
// "<pid>-<tag>" part of its copies' names. Another editor treats a copy as
// left behind only when it can take that lock itself, and holds it while it
// offers, adopts or removes the copy. The kernel drops the lock with the
// process, however it ends; a reused process id changes nothing.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace kavra {
class FileLock;
}

namespace kavra::recovery {

inline constexpr const char* LOCK_SUFFIX = ".kavra-recovery.lock";

class OwnerLock {
public:
    // Takes the lock of `owner`'s copies in `folder` without waiting (the lock
    // file is created when missing). Nothing when another open lock holds it
    // (a running editor), or when the lock file is not a plain file.
    static std::unique_ptr<OwnerLock> try_take(const std::filesystem::path& folder, const std::string& owner);

    // Releases the lock; the lock file goes with it once no copy of the owner
    // is left in the folder.
    ~OwnerLock();
    OwnerLock(const OwnerLock&) = delete;
    OwnerLock& operator=(const OwnerLock&) = delete;

    const std::filesystem::path& file() const { return file_; }

private:
    OwnerLock(std::filesystem::path folder, std::string owner, std::filesystem::path file,
              std::unique_ptr<FileLock> lock);

    std::filesystem::path folder_;
    std::string owner_;
    std::filesystem::path file_;
    std::unique_ptr<FileLock> lock_;
};

// The owner part of a copy's file name ("<key>-<owner>.kavra-recovery"), or
// nothing when the name has none.
std::optional<std::string> owner_of(const std::filesystem::path& copy_file);

}  // namespace kavra::recovery
