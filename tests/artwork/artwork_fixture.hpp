// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers to build and inspect artwork folders made from the fixture cartridge.
#include "base/json.hpp"
#include "base/raster.hpp"
#include "fixture_cartridge.hpp"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kavra::test {

// Generated artwork for the stock profile of `base`, created in `folder`;
// returns the manifest's path. Fails the test on diagnostics.
std::filesystem::path make_artwork(const std::filesystem::path& folder, int base = 0, int length = 0);

// The tile word drawn at background pixel (x, y) of an artwork layer file pair.
std::uint16_t word_in(const std::filesystem::path& metatiles, const std::filesystem::path& world_map, int stride, int x,
                      int y);

// Every entry of a folder tree, as relative generic paths, sorted.
std::vector<std::string> tree(const std::filesystem::path& folder);

// Writes a picture as PNG.
void write_picture(const std::filesystem::path& path, const Raster& picture);

}  // namespace kavra::test
