// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/manifest_cache.hpp"

#include <algorithm>
#include <set>
#include <string>

namespace kavra::profile {

namespace fs = std::filesystem;

namespace {

// Every file name a manifest gives: the layer files, the uploads, the palette
// and the HD replacements.
std::vector<std::string> named_files(const Json& manifest) {
    std::vector<std::string> names;
    // A missing or non-string name is skipped here, so it adds nothing to the list.
    const auto add = [&names](const Json& record, const char* key) {
        const Json* name = member(record, key);
        if (name && name->is_string()) names.push_back(name->get<std::string>());
    };
    const auto each = [&manifest](const char* list, auto&& visit) {
        const Json* records = member(manifest, list);
        if (records && records->is_array())
            for (const Json& record : *records) visit(record);
    };
    each("layers", [&](const Json& r) {
        add(r, "metatiles");
        add(r, "world_map");
    });
    each("tiles", [&](const Json& r) { add(r, "file"); });
    add(manifest, "palette");
    each("hd", [&](const Json& r) { add(r, "file"); });
    return names;
}

}  // namespace

// Holds at most one result and hands it out again while the path is the same and all its stamps
// still match. Otherwise the old result is dropped before any reading, so an exception leaves the
// cache empty. The caller gets the new result whether or not keep stores it.
std::shared_ptr<const ManifestResult> ManifestCache::compile(const fs::path& manifest_path) {
    if (kept_ && manifest_path == kept_path_ && unchanged()) {
        ++hits_;
        return kept_;
    }
    kept_.reset();
    stamps_.clear();
    // Taken before the first read, so that a file altered during compilation has a change time
    // that keep will refuse.
    const std::int64_t looked_at = stamp_clock_now();
    auto result = std::make_shared<ManifestResult>();
    result->manifest = read_manifest(manifest_path);
    result->compiled = compile_manifest(result->manifest, manifest_path.parent_path());
    std::shared_ptr<const ManifestResult> done = std::move(result);
    keep(manifest_path, done, looked_at);
    return done;
}

// Stores a result only if a later change to its files can be noticed. Every early return leaves
// the cache empty, which costs a recompile next time but never returns a stale result.
void ManifestCache::keep(const fs::path& manifest_path, std::shared_ptr<const ManifestResult> result,
                         std::int64_t looked_at) {
    if (!result->compiled.diagnostics.empty()) return;
    const fs::path folder = manifest_path.parent_path();
    std::vector<FileStamp> stamps;
    std::set<fs::path> seen;
    // Returns false when the path cannot be relied on; a path already stamped passes without a
    // second stamp.
    const auto add = [&](const fs::path& path) {
        if (!seen.insert(path).second) return true;
        const FileStamp s = stamp_of(path, Links::as_themselves);
        if (!s.exists || s.is_link()) return false;  // a link could be pointed elsewhere unseen
        stamps.push_back(s);
        return true;
    };
    if (!add(folder) || !add(manifest_path)) return;
    std::set<fs::path> files;
    for (const std::string& name : named_files(result->manifest)) {
        fs::path path = folder;
        for (const fs::path& part : fs::path(name)) {
            // Dropping "." makes "./a.bmp" and "a.bmp" the same path.
            if (part == ".") continue;
            path /= part;
            // Every step is stamped, not just the file: "art/a.bmp" stamps "art" as well, so
            // swapping that folder for a link is noticed.
            if (!add(path)) return;
        }
        files.insert(path);
    }
    // Only when the names lead, link-free, to exactly the files the compiler read.
    const std::vector<fs::path>& read = result->compiled.dependencies;
    // The set is sorted and free of duplicates, so the dependencies must be in that form too;
    // otherwise the result is simply not kept.
    if (!std::equal(files.begin(), files.end(), read.begin(), read.end())) return;
    // A file changed this recently might change again without its stamp showing it. With looked_at
    // 1000 and a margin of 20, a change time of 980 or later prevents keeping.
    const std::int64_t recent = looked_at - margin_.count();
    if (std::any_of(stamps.begin(), stamps.end(), [recent](const FileStamp& s) { return s.ctime >= recent; })) return;
    // The three fields are set together after the last check, so the path, result and stamps
    // belong to the same compilation.
    kept_path_ = manifest_path;
    kept_ = std::move(result);
    stamps_ = std::move(stamps);
}

// The kavra:: prefix is needed because this member's name hides the free function.
bool ManifestCache::unchanged() const { return kavra::unchanged(stamps_, Links::as_themselves); }

}  // namespace kavra::profile
