// SPDX-License-Identifier: GPL-3.0-or-later
// A duplicated stadium's own copy of the artwork.
#include "artwork/artwork.hpp"
#include "artwork/artwork_files.hpp"

#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/report.hpp"
#include "profile/stadium_profile.hpp"

namespace fs = std::filesystem;

namespace kavra::artwork {

namespace {

// "stadium-<id>-art", or "stadium-<id>-art-<n>" with the first free n.
std::string free_folder_name(const fs::path& pack, int stadium_id) {
    const std::string stem = "stadium-" + std::to_string(stadium_id) + "-art";
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(pack / stem, ec))) return stem;
    // The plain name comes first, then -1, -2 and so on: with "stadium-7-art" taken, the next try
    // is "stadium-7-art-1".
    for (int n = 1;; ++n) {
        const std::string candidate = stem + "-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(pack / candidate, ec))) return candidate;
    }
}

}  // namespace

// Compiles the source to learn which files it names, copies those into staging, compiles the copy
// and renames it into the pack folder. The manifest is carried over unchanged, because its file
// names are relative to its own folder.
std::string clone_artwork(const Json& name, const std::optional<fs::path>& pack_directory, int stadium_id) {
    if (!pack_directory) throw Error("Save the pack before duplicating its artwork");
    const fs::path pack = resolved_folder(*pack_directory);
    const fs::path manifest_path = profile::resolve_asset(pack, name);
    const Json manifest = profile::read_manifest(manifest_path);
    const profile::CompiledAssets compiled = profile::compile_manifest(manifest, manifest_path.parent_path());
    // Checked before anything is created, so refused artwork leaves no staging folder behind.
    if (!compiled.diagnostics.empty()) throw Error("Fix artwork validation errors before duplicating it");

    const std::string folder = free_folder_name(pack, stadium_id);
    // Staging lies inside the pack folder, next to the final name, so that publishing stays a
    // rename within one directory.
    StagingGuard staging(make_unique_dir(pack, ".studio-art-"));
    copy_dependencies(compiled.named_files, manifest_path.parent_path(), staging.path());
    // The copy must be as good as its source before anyone can point at it.
    const profile::CompiledAssets copy = profile::compile_manifest(manifest, staging.path());
    // Only the first finding is reported, with its path, since the function returns a plain string
    // and has no list of diagnostics.
    if (!copy.diagnostics.empty()) {
        const Diagnostic& first = copy.diagnostics.front();
        throw Error("The copied artwork does not compile: " + dotted(first.path()) + ": " + first.message());
    }
    write_manifest_file(staging.path(), manifest);
    publish_dir(staging.path(), pack / folder);
    staging.release();
    return artwork_reference(pack / folder);
}

}  // namespace kavra::artwork
