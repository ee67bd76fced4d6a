#pragma once
#include <filesystem>
#include <string>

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

// Renames a complete folder into place; fails when the destination exists.
void publish_dir(const std::filesystem::path& staging, const std::filesystem::path& destination);

}  // namespace kavra
