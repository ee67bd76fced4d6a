// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/error.hpp"
#include "image/decode.hpp"
#include "knowledge/repo.hpp"
#include "preview/preview.hpp"

#include <map>
#include <memory>
#include <optional>

namespace kavra::preview {
namespace {

// Loads captured pictures on demand and keeps them, decoded and forced opaque, in one process-wide
// store. A lookup joins its parts onto the assets folder, and its first outcome, picture or
// failure, answers later lookups until the folder is changed. Changing the folder destroys the
// cached rasters, so pointers obtained earlier must not be used after that.
struct Captures {
    std::optional<std::filesystem::path> folder;
    std::map<std::vector<std::string>, std::unique_ptr<Raster>> cache;
};

// Only the GUI thread draws previews, so the cache needs no lock.
Captures& captures() {
    static Captures c;
    return c;
}

Rgba opaque(Rgba c) { return {c.r, c.g, c.b, 255}; }

}  // namespace

std::filesystem::path assets_dir() {
    Captures& c = captures();
    // Asked for on first use only, so a folder set beforehand wins.
    if (!c.folder) c.folder = knowledge::data_dir();
    return *c.folder;
}

void use_assets_dir(const std::filesystem::path& folder) {
    captures().folder = folder;
    captures().cache.clear();
}

const Raster* _asset(const std::vector<std::string>& parts) {
    Captures& c = captures();
    const auto found = c.cache.find(parts);
    if (found != c.cache.end()) return found->second.get();
    std::filesystem::path path = assets_dir();
    for (const std::string& part : parts) path /= part;
    std::unique_ptr<Raster> picture;
    try {
        Raster loaded = image::decode_file(path);
        for (int y = 0; y < loaded.height(); ++y)
            for (int x = 0; x < loaded.width(); ++x) loaded.set_pixel(x, y, opaque(loaded.pixel(x, y)));
        picture = std::make_unique<Raster>(std::move(loaded));
    } catch (const Error&) {
        // missing or undecodable: remembered as absent
    }
    // A null entry records the failure. The map owns each raster through a pointer, so later
    // insertions do not move it.
    return c.cache.emplace(parts, std::move(picture)).first->second.get();
}

}  // namespace kavra::preview
