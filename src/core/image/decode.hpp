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

// The most memory a decoded picture may take unless a caller says less: 256
// MiB, a picture of 64 million pixels.
inline constexpr int DEFAULT_MEGABYTES = 256;

// Decodes a PNG, BMP, GIF (first frame), JPEG or WebP file, or anything else
// Qt's image readers know, into RGBA. A BMP is read by the studio's own
// reader (bitmap/bmp.hpp), everything else by Qt's. Throws Error naming the
// file and saying what is wrong, with the reader's own reason when it gives
// one ("bad.png: the PNG data is damaged (IDAT: CRC error)").
Raster decode_file(const std::filesystem::path& path);
// The same for a picture held in memory, called `name` in messages. A
// picture whose pixels would take more than `max_megabytes` is refused
// before the decoder allocates them.
Raster decode_bytes(std::string_view bytes, int max_megabytes = DEFAULT_MEGABYTES,
                    const std::string& name = "picture");

// The PNG file of a raster, as bytes: the project's one PNG encoder.
std::string encode_png(const Raster& raster);
// Writes a raster as a PNG file, atomically. Throws Error.
void write_png(const std::filesystem::path& path, const Raster& raster);

}  // namespace kavra::image
