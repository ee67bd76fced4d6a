// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The portable export: a new folder holding the pack as "mod.json" and exactly
// the files its keys point to, each reference rewritten to a clean relative
// path. The folder is built in a hidden staging folder beside the destination
// and published by one rename, or not at all.
#include "base/json.hpp"

#include <filesystem>

namespace kavra::pack_export {

// Runs the pack checker on `pack` against `directory` (location "<export>").
// Throws Error whose message is every error text, one per line; warnings
// never stop an export.
void _validate(const Json& pack, const std::filesystem::path& directory);

// Exports `pack` (never changed) with its resource files from `source_dir`
// into the new folder `destination`; returns the path of its "mod.json".
// Throws Error with a user-readable message; on failure neither the
// destination nor the staging folder exists.
std::filesystem::path export_pack(const Json& pack, const std::filesystem::path& source_dir,
                                  const std::filesystem::path& destination);

}  // namespace kavra::pack_export
