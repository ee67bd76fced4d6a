// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_export/export.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/text.hpp"
#include "pack_export/registry.hpp"
#include "pack_export/team_picture.hpp"
#include "profile/stadium_assets.hpp"
#include "profile/stadium_profile.hpp"

#include <string>
#include <vector>

namespace kavra::pack_export {

namespace fs = std::filesystem;
using profile::resolve_asset;

namespace {

// Builds the portable export in three stages: check the pack against its source folder, collect
// the files it names, then write and publish them. The collecting steps edit a copy of the pack in
// place: each file goes into one shared Registry, and the reference to it is rewritten. A
// rewritten manifest is handed to that Registry as well, so collecting must be finished before
// anything is written. File-system exceptions are turned into Error at each stage.
fs::path resolved_absolute(const fs::path& path) { return fs::weakly_canonical(fs::absolute(path)); }

// Carries the team pictures and rewrites their names.
void collect_team_pictures(Json& pack, const fs::path& source, Registry& registry) {
    Json* teams = member(pack, "teams");
    if (!teams || !teams->is_array()) return;
    for (std::size_t i = 0; i < teams->size(); ++i) {
        Json& team = (*teams)[i];
        for (const char* key : {"photo", "flag"}) {
            if (!truthy_member(team, key)) continue;
            const fs::path file = check_team_picture(team, static_cast<int>(i), key, source);
            // The new name is the registry's, with links followed and dots resolved:
            // "img/../p.bmp" becomes "p.bmp". Two teams naming one file get the same name.
            team[key] = registry.add(file);
        }
    }
}

// Carries one file a manifest names and rewrites the name relative to the
// manifest's folder.
void carry(Json& record, const char* key, const fs::path& manifest_dir, Registry& registry) {
    // `key` must be present in `record`, since operator[] would otherwise insert a null. The file
    // is registered by its place in the pack but named by its place beside the manifest: for a
    // manifest in "art", "art/tiles/a" is carried and "tiles/a" is written. The comparison is
    // textual, so `manifest_dir` must have its links resolved too.
    const fs::path file = resolve_asset(manifest_dir, record[key]);
    registry.add(file);
    record[key] = fs::weakly_canonical(file).lexically_relative(manifest_dir).generic_string();
}

void carry_each(Json& manifest, const char* list, const char* key, const fs::path& manifest_dir,
                Registry& registry) {
    Json* records = member(manifest, list);
    if (!records || !records->is_array()) return;
    for (Json& record : *records) carry(record, key, manifest_dir, registry);
}

// Carries a stadium's artwork: its manifest (rewritten) and every file it names.
void collect_artwork(Json& profile, const fs::path& source, Registry& registry) {
    const fs::path manifest_file = resolve_asset(source, profile["artwork"]);
    const fs::path manifest_dir = manifest_file.parent_path();
    Json manifest = parse_json(read_bounded_text(manifest_file, read_limit::MANIFEST));

    // Compiled only for its findings: a single one stops the export, with all messages joined one
    // per line, before any file of this manifest is registered.
    const profile::CompiledAssets compiled = profile::compile_manifest(manifest, manifest_dir);
    if (!compiled.diagnostics.empty()) {
        std::string messages;
        for (const Diagnostic& d : compiled.diagnostics) messages += (messages.empty() ? "" : "\n") + d.message();
        throw Error(messages);
    }

    if (Json* layers = member(manifest, "layers"); layers && layers->is_array()) {
        for (Json& layer : *layers) {
            carry(layer, "metatiles", manifest_dir, registry);
            carry(layer, "world_map", manifest_dir, registry);
        }
    }
    carry_each(manifest, "tiles", "file", manifest_dir, registry);
    carry_each(manifest, "hd", "file", manifest_dir, registry);
    // The palette is optional, and carry would add a null entry for a missing key.
    if (manifest.contains("palette")) carry(manifest, "palette", manifest_dir, registry);

    // The manifest comes last because its content is moved away here, after the names in it are
    // rewritten. Stadiums sharing a manifest each read the source file afresh, so the later one
    // stores equal content again.
    const std::string reference = registry.add(manifest_file);
    registry.replace_content(reference, std::move(manifest));
    profile["artwork"] = reference;
}

void collect_stadium_artwork(Json& pack, const fs::path& source, Registry& registry) {
    Json* stadiums = member(pack, "stadiums");
    if (!stadiums || !stadiums->is_array()) return;
    for (Json& stadium : *stadiums) {
        Json* profile = member(stadium, "stadium_profile");
        if (!profile || !truthy_member(*profile, "artwork")) continue;
        collect_artwork(*profile, source, registry);
    }
}

}  // namespace

fs::path export_pack(const Json& pack, const fs::path& source_dir, const fs::path& destination_dir) {
    fs::path source;
    fs::path destination;
    try {
        source = resolved_absolute(source_dir);
        // The folder itself need not (and must not) exist: only its parent is resolved.
        const fs::path absolute_destination = fs::absolute(destination_dir).lexically_normal();
        // A trailing separator leaves the normal path without a file name: "/out/pack/" gives name
        // "pack" and parent "/out", the same as "/out/pack".
        const fs::path name = absolute_destination.has_filename() ? absolute_destination.filename()
                                                                  : absolute_destination.parent_path().filename();
        const fs::path parent = absolute_destination.has_filename() ? absolute_destination.parent_path()
                                                                    : absolute_destination.parent_path().parent_path();
        // The last part is joined on unresolved, so a link standing at the destination is not
        // followed, and symlink_status below counts even a dangling one as existing.
        destination = resolved_absolute(parent) / name;
    } catch (const fs::filesystem_error& e) {
        throw Error(e.what());
    }
    std::error_code ec;
    if (fs::exists(fs::symlink_status(destination, ec))) throw Error("Choose a new export directory");

    Json copy = pack;
    _validate(copy, source);

    Registry registry(source);
    try {
        collect_team_pictures(copy, source, registry);
        collect_stadium_artwork(copy, source, registry);
    } catch (const fs::filesystem_error& e) {
        throw Error(e.what());
    }

    try {
        fs::create_directories(destination.parent_path());
        StagingGuard staging(make_unique_dir(destination.parent_path(), ".studio-export-"));
        registry.write_into(staging.path());
        write_file_atomic(staging.path() / "mod.json", dump_json(copy, 2, false));
        // The second check runs on the rewritten pack against the staged files alone, so a
        // reference that works only in the source folder is found before publishing.
        _validate(copy, staging.path());
        publish_dir(staging.path(), destination);
        staging.release();
    } catch (const fs::filesystem_error& e) {
        throw Error(e.what());
    }
    return destination / "mod.json";
}

}  // namespace kavra::pack_export
