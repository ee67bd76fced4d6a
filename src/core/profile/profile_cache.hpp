// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Findings of stadium profiles with attached artwork, kept until a file they
// read changes. Judging artwork reads its manifest, layer files, palette and
// HD pictures; a check of a pack in memory after each edit keeps the findings
// of profiles that did not change and whose files are as they were (their
// stamps, present or absent alike, are the same).
#include "base/file_stamp.hpp"
#include "base/report.hpp"
#include "base/json.hpp"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace kavra::profile {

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
