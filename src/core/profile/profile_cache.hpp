#pragma once
// Findings of stadium profiles with attached artwork, kept until a file they
// read changes. Judging artwork reads its manifest, layer files, palette and
// HD pictures; a check of a pack in memory after each edit keeps the findings
// of profiles that did not change and whose files are as they were (same
// path, size and modification time, present or absent alike).
#include "base/report.hpp"
#include "base/json.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace kavra::profile {

// What a file was when the checks looked at it.
struct FileStamp {
    std::filesystem::path path;
    bool exists = false;
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp stamp_of(const std::filesystem::path& path);

// While one lives, every file name the asset resolver is asked for on this
// thread is noted in `paths`, whether the file exists or not.
class FileNotes {
public:
    FileNotes();
    ~FileNotes();
    FileNotes(const FileNotes&) = delete;
    FileNotes& operator=(const FileNotes&) = delete;
    std::vector<std::filesystem::path> paths;
    // Called by the resolver.
    static void note(const std::filesystem::path& path);

private:
    FileNotes* outer_;
};

class ProfileCache {
public:
    // validate_profile's findings for `stadium`, from the cache when its
    // profile and the files it read are unchanged.
    std::vector<Diagnostic> validate(const Json& stadium, const std::filesystem::path& directory);
    // Forgets the entries not asked for since the last sweep.
    void sweep();

    std::size_t judged = 0;  // profiles judged afresh, for tests and benchmarks
    std::size_t kept = 0;    // profiles answered from the cache

private:
    struct Entry {
        std::vector<Diagnostic> found;
        std::vector<FileStamp> stamps;
        bool used = false;
    };
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace kavra::profile
