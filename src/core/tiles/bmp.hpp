// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one picture format the game's HD tile loader reads: 32-bit BMP with
// rows stored top to bottom.
#include "base/raster.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace kavra::tiles {

// A tile file read with the studio's BMP reader (bitmap/bmp.hpp): a 32-bit
// BMP as RGBA in any of its layouts (the game's own top-down BGRA exactly),
// any other BMP as an opaque picture. A picture with an edge longer than
// MAX_EDGE (512) pixels is refused from its header before anything is
// decoded; at most the limit of a tile file is read (read_limit::TILE).
// Throws Error naming the file and what is wrong with it.
Raster read_tile(const std::filesystem::path& path);
// The same, with nothing for any problem.
std::optional<Raster> read_bmp(const std::filesystem::path& path);

// The file write_bmp writes: the 54-byte header, then the pixels top to
// bottom as blue, green, red, alpha.
std::string encode_bmp(const Raster& picture);
// Writes the picture as a 32-bit top-down BMP, atomically. Throws Error.
void write_bmp(const std::filesystem::path& path, const Raster& picture);

}  // namespace kavra::tiles
