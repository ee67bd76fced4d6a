// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small source folders for export tests: 32-bit and 24-bit BMP pictures and a
// complete artwork folder for base layout 0.
#include "base/json.hpp"

#include <filesystem>
#include <string>

namespace kavra::test {

// An uncompressed BMP picture of `side` x `side` pixels with 24 or 32 bits per pixel.
std::string bmp_bytes(int side, int bits_per_pixel);
void write_bmp_file(const std::filesystem::path& path, int side = 8, int bits_per_pixel = 32);

// Writes stadium.json and the files it names into `folder`, naming the files
// with `prefix` (such as "./"). Returns the manifest as written.
Json write_artwork(const std::filesystem::path& folder, const std::string& prefix = "");

// A pack that the checker accepts: one added team, one stadium with a profile
// of layout 0 and no artwork.
Json minimal_pack();

}  // namespace kavra::test
