// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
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
// replaced (the link stays). The content goes to a new, uniquely named file in
// the target's folder, which takes the target's permissions, is synced, and is
// renamed over the target; the folder is synced after. Throws Error; on failure
// the target is untouched and the temporary file is gone.
void write_file_atomic(const std::filesystem::path& path, std::string_view content);

// Renames a complete folder into place; fails when the destination exists.
void publish_dir(const std::filesystem::path& staging, const std::filesystem::path& destination);

}  // namespace kavra
