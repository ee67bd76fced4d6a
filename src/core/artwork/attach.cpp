// SPDX-License-Identifier: GPL-3.0-or-later
// The name of a new artwork folder, and pointing a profile at it.
#include "artwork/artwork.hpp"

#include "base/error.hpp"
#include "base/fs.hpp"
#include "profile/stadium_profile.hpp"

namespace fs = std::filesystem;

namespace kavra::artwork {

// Names new artwork folders and ties a profile to them. A random name is drawn until one is free;
// nothing reserves it, so the caller makes the folder and then calls attach_artwork.
fs::path new_artwork_folder(const fs::path& pack_folder) {
    for (;;) {
        const fs::path folder = pack_folder / ("stadium-art-" + random_hex(8));
        std::error_code error;
        const fs::file_status status = fs::symlink_status(folder, error);
        // Tested before `error`, because a missing entry may set the error code too.
        if (status.type() == fs::file_type::not_found) return folder;
        if (error) throw Error(folder.string() + ": " + error.message());
    }
}

std::string artwork_reference(const fs::path& folder) { return folder.filename().generic_string() + "/stadium.json"; }

void attach_artwork(Json& stadium, const fs::path& pack_folder, const fs::path& folder) {
    stadium = profile::with_artwork(stadium, pack_folder, artwork_reference(folder));
}

}  // namespace kavra::artwork
