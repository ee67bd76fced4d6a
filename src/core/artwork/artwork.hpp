// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The artwork writers. Artwork folders are never edited in place: each writer
// builds a complete new folder in a hidden staging directory beside the
// destination, compiles it there and publishes it by one rename only when it
// compiles cleanly. A failure removes the staging directory, so a destination
// comes into being complete and valid or not at all.
#include "base/json.hpp"
#include "profile/stadium_assets.hpp"
#include "resources/stadium_resources.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace kavra::artwork {

using resources::CartridgeView;

// Starts editable artwork for a profile without any: the profile's geometry
// compiled from its base layout's template, as layer files, plus the
// stadium's palette from the cartridge. `destination` must not exist.
// Expected failures come back as diagnostics (at `artwork` for errors raised
// on the way); on success `compiled` is the compilation of the destination.
profile::ImportResult create_artwork(const Json& profile, CartridgeView cartridge, const std::filesystem::path& destination);

// Regenerates the layer files of generated artwork for the profile's current
// pitch length, keeping the uploads, palette, HD replacements, placements and
// every other manifest key. Diagnostics as for create_artwork.
profile::ImportResult recompile_artwork(const Json& profile, CartridgeView cartridge, const std::filesystem::path& manifest_path,
                               const std::filesystem::path& destination);

// Where new artwork goes: a folder of the pack folder named "stadium-art-"
// and eight random hexadecimal digits that nothing there holds yet (it is not
// made). Throws Error when the folder cannot be read.
std::filesystem::path new_artwork_folder(const std::filesystem::path& pack_folder);
// The reference a profile keeps to the manifest of an artwork folder of the
// pack folder: "<folder name>/stadium.json".
std::string artwork_reference(const std::filesystem::path& folder);
// Points the profile of `stadium` at the artwork written into `folder`, when
// the profile rules accept it so (profile::with_artwork); otherwise throws
// Error with their messages and leaves the stadium as it was.
void attach_artwork(Json& stadium, const std::filesystem::path& pack_folder, const std::filesystem::path& folder);

// Copies the artwork a profile names (`name`, relative to the pack directory)
// into a free folder "stadium-<id>-art[-N]" of the pack directory, with only
// the files its manifest names. Returns the new manifest's path relative to
// the pack directory, with forward slashes. Throws Error.
std::string clone_artwork(const Json& name, const std::optional<std::filesystem::path>& pack_directory,
                          int stadium_id);

// A copy of the stadium under a free id (pack::free_stadium_id); a stadium
// with artwork gets its own copy of the artwork files. The pack is not
// changed (the caller appends the copy). Throws Error.
Json clone_stadium(const Json& stadium, const Json& pack, const std::optional<std::filesystem::path>& folder);

// Imports a tile atlas into one upload slot of the artwork at `manifest_path`,
// writing the result to `destination` (which must not exist). `slot`, `bank`
// and `hd_scale` must be JSON integers; `placement` is null or an object with
// `layer`, `x`, `y`. Diagnostics hold the warnings and at most one error.
profile::ImportResult import_image(const std::filesystem::path& image_path, const std::filesystem::path& manifest_path,
                          const std::filesystem::path& destination, const Json& slot, const Json& bank = 0,
                          const Json& placement = nullptr, const Json& hd_scale = 1);

}  // namespace kavra::artwork
