// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures in, pictures out: Qt's image readers and the PNG writer, always
// through the project's 8-bit RGBA raster.
#include "base/raster.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kavra::image {

// Decodes a PNG, BMP, GIF (first frame), JPEG or WebP file, or anything else
// Qt's image readers know, into RGBA. Throws Error with the reader's message.
// A BMP must hold every pixel its header declares (bmp_problem).
Raster decode_file(const std::filesystem::path& path);
// The same for a picture held in memory. With a nonzero `max_megabytes` a
// picture whose pixels would take more memory than that is refused before
// the decoder allocates them.
Raster decode_bytes(std::string_view bytes, int max_megabytes = 0);

// Why BMP file bytes cannot be a complete picture, or nothing when they can
// (or are no BMP at all). Qt's reader paints whatever a cut-off or damaged BMP
// lacks in black instead of failing, so every BMP is measured here first: an
// uncompressed BMP (or one with bit-field masks) must hold its whole header
// and, from its pixel offset on, every row its width, height and bits per
// pixel declare.
std::optional<std::string> bmp_problem(std::string_view bytes);

// The PNG file of a raster, as bytes: the project's one PNG encoder.
std::string encode_png(const Raster& raster);
// Writes a raster as a PNG file, atomically. Throws Error.
void write_png(const std::filesystem::path& path, const Raster& raster);

}  // namespace kavra::image
