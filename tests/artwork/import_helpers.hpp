// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures and a source artwork for the import tests.
#include "artwork/artwork.hpp"
#include "artwork_fixture.hpp"
#include "test_support.hpp"

#include <filesystem>
#include <string>

namespace kavra::test {

inline constexpr Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};

// Each 8 x 8 native tile (scale x scale pixels per native pixel) is one flat
// colour: red, green, blue, white in turn along the atlas order.
inline Raster flat_tiles(int width, int height, int scale = 1) {
    const Rgba colours[] = {RED, GREEN, BLUE, WHITE};
    Raster r(width, height);
    const int edge = 8 * scale, columns = width / edge;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) r.set_pixel(x, y, colours[(y / edge * columns + x / edge) % 4]);
    return r;
}

// A source artwork of `base` in dir/art and helpers to import into it.
struct ImportSetup {
    explicit ImportSetup(int base = 0) : manifest(make_artwork(dir / "art", base)) {}

    profile::ImportResult run(const Raster& picture, const std::string& destination, const Json& slot,
                                     const Json& bank = 0, const Json& placement = nullptr, const Json& scale = 1,
                                     const std::filesystem::path& from = {}) {
        write_picture(dir / "picture.png", picture);
        return artwork::import_image(dir / "picture.png", from.empty() ? manifest : from, dir / destination,
                                            slot, bank, placement, scale);
    }

    TempDir dir;
    std::filesystem::path manifest;
};

// Whether `folder` and the folders in it hold no staging file (".studio-*")
// that a writer left behind.
inline bool no_staging_left(const std::filesystem::path& folder) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.path().filename().string().starts_with(".studio-")) return false;
    return true;
}

inline std::string messages(const profile::ImportResult& r) {
    std::string out;
    for (const auto& d : r.diagnostics) out += std::string(severity_text(d.severity())) + " " + dotted(d.path()) + ": " + d.message() + "\n";
    return out;
}

}  // namespace kavra::test
