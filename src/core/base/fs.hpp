// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kavra {

// `digits` random lower-case hexadecimal digits.
std::string random_hex(int digits);

// Creates a new, uniquely named folder `parent/<prefix><8 hex digits>` and
// returns its path. Throws Error.
std::filesystem::path make_unique_dir(const std::filesystem::path& parent, const std::string& prefix);

// Removes a folder tree; never throws (for clean-up paths).
void remove_tree_quietly(const std::filesystem::path& path) noexcept;

// Removes a staging folder when it goes out of scope unless released.
class StagingGuard {
public:
    explicit StagingGuard(std::filesystem::path path) : path_(std::move(path)) {}
    ~StagingGuard() {
        if (!path_.empty()) remove_tree_quietly(path_);
    }
    StagingGuard(const StagingGuard&) = delete;
    StagingGuard& operator=(const StagingGuard&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void release() { path_.clear(); }

private:
    std::filesystem::path path_;
};

// Replaces the file `path` with `content` so that a reader sees the old file or
// the new one, never a mix. A link is followed and the file it names is
// replaced (the link stays). A file the user may not write ("<path> is
// read-only") is refused, though the folder would allow replacing it. The
// content goes to a new, uniquely named file in the target's folder
// (".<name>.<process id>.<8 hex digits>.tmp"), which takes the target's
// permissions, is synced, and is renamed over the target; the folder is synced
// after. Throws Error; on failure the target is untouched and the temporary
// file is gone. The first write into a folder in a process removes that
// folder's stale temporaries (remove_stale_temporaries).
void write_file_atomic(const std::filesystem::path& path, std::string_view content);

// The process id in the name of the atomic writer's temporary file, or
// nothing when `name` is no such name.
std::optional<long long> temporary_writer(const std::string& name);

// Removes from `folder` the temporary files of writers that are no longer
// running (a writer killed during a save leaves one behind): names of the
// writer's own pattern only, plain files of the user's own only, never a link.
// Returns how many went; never throws.
int remove_stale_temporaries(const std::filesystem::path& folder) noexcept;

// Renames a complete folder into place; fails when the destination exists.
void publish_dir(const std::filesystem::path& staging, const std::filesystem::path& destination);

}  // namespace kavra
