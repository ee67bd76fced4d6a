// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one picture format the game's HD tile loader reads: 32-bit BMP with
// rows stored top to bottom.
#include "base/raster.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace kavra::tiles {

// A 32-bit BMP as RGBA (rows in either order); any other BMP through the
// general picture reader, as an opaque picture. Nothing for any problem, and
// for a picture with an edge longer than MAX_EDGE (512) pixels, which is
// refused from its header before anything is decoded. At most the limit of a
// tile file is read (read_limit::TILE).
std::optional<Raster> read_bmp(const std::filesystem::path& path);

// The file write_bmp writes: the 54-byte header, then the pixels top to
// bottom as blue, green, red, alpha.
std::string encode_bmp(const Raster& picture);
// Writes the picture as a 32-bit top-down BMP, atomically. Throws Error.
void write_bmp(const std::filesystem::path& path, const Raster& picture);

}  // namespace kavra::tiles
