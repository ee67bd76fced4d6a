#pragma once
// Pictures in, pictures out: Qt's image readers and the PNG writer, always
// through the project's 8-bit RGBA raster.
#include "base/raster.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace kavra::image {

// Decodes a PNG, BMP, GIF (first frame), JPEG or WebP file, or anything else
// Qt's image readers know, into RGBA. Throws Error with the reader's message.
Raster decode_file(const std::filesystem::path& path);
// The same for a picture held in memory.
Raster decode_bytes(std::string_view bytes);

// The PNG file of a raster, as bytes.
std::string encode_png(const Raster& raster);
// Writes a raster as a PNG file, atomically. Throws Error.
void write_png(const std::filesystem::path& path, const Raster& raster);

}  // namespace kavra::image
