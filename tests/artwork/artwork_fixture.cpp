// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork_fixture.hpp"

#include "artwork/artwork.hpp"
#include "geometry/native_background.hpp"
#include "image/decode.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace kavra::test {

// The check is non-fatal: the manifest path comes back even when create_artwork reported
// diagnostics, so a caller that then reads the file can fail a second time.
fs::path make_artwork(const fs::path& folder, int base, int length) {
    const Bytes cartridge = stock_cartridge(base);
    const auto result = artwork::create_artwork(profile_of(base, length), cartridge, folder);
    EXPECT_TRUE(result.diagnostics.empty()) << (result.diagnostics.empty() ? "" : result.diagnostics[0].message());
    return folder / "stadium.json";
}

std::uint16_t word_in(const fs::path& metatiles, const fs::path& world_map, int stride, int x, int y) {
    const std::string m = read_file(metatiles), w = read_file(world_map);
    return geometry::word_at(Bytes(m.begin(), m.end()), Bytes(w.begin(), w.end()), stride, x, y);
}

std::vector<std::string> tree(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    // The error_code overloads keep the walk from throwing. A folder that cannot be opened gives
    // an empty list, and an error part-way ends the walk with the entries gathered so far.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        out.push_back(it->path().lexically_relative(folder).generic_string());
    // Directory order is unspecified, so callers can compare with a literal list only after this
    // sort.
    std::sort(out.begin(), out.end());
    return out;
}

void write_picture(const fs::path& path, const Raster& picture) { image::write_png(path, picture); }

}  // namespace kavra::test
