// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/profile_cache.hpp"

#include "profile/stadium_profile.hpp"

#include <algorithm>

namespace kavra::profile {
namespace fs = std::filesystem;

namespace {

// Remembers the findings for profiles with artwork together with stamps of the files consulted,
// and judges again when a stamp differs. The resolver reports names through a thread-local pointer
// to the innermost live FileNotes, so collecting them needs no extra parameter on the way down.
thread_local FileNotes* current_notes = nullptr;

}  // namespace

// Notes nest like a stack and must end in reverse order; an inner one's paths are not passed to
// the outer.
FileNotes::FileNotes() : outer_(current_notes) { current_notes = this; }

FileNotes::~FileNotes() { current_notes = outer_; }

void FileNotes::note(const fs::path& path) {
    if (current_notes) current_notes->paths.push_back(path);
}

std::vector<Diagnostic> ProfileCache::validate(const Json& stadium, const fs::path& directory) {
    const Json* profile = stadium.is_object() ? member(stadium, "stadium_profile") : nullptr;
    // Without artwork a profile reads no file and is quickly judged.
    if (!profile || !profile->is_object() || !profile->contains("artwork")) return validate_profile(stadium, directory);
    // The folder belongs in the key because the same profile names different files elsewhere.
    std::string key = directory.string();
    key += '\n';
    key += dump_json_line(*profile);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        if (unchanged(it->second.stamps)) {
            it->second.used = true;
            ++kept;
            return it->second.found;
        }
    }
    Entry entry;
    std::vector<fs::path> read;
    {
        const FileNotes notes;
        entry.found = validate_profile(stadium, directory);
        read = notes.paths;
    }
    std::sort(read.begin(), read.end());
    read.erase(std::unique(read.begin(), read.end()), read.end());
    for (const fs::path& path : read) entry.stamps.push_back(stamp_of(path));
    entry.used = true;
    ++judged;
    // Copied before entry is moved into the map.
    std::vector<Diagnostic> found = entry.found;
    entries_.insert_or_assign(std::move(key), std::move(entry));
    return found;
}

// Clearing the mark makes an entry prove its use again before the next sweep.
void ProfileCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace kavra::profile
