// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one BMP reader: every layout paint programs, screenshots and the game
// write, read into the RGBA raster without Qt, or refused before anything is
// allocated with a message that says what is wrong.
//
// Headers of 12 bytes (OS/2 1.x), 16 and 64 (OS/2 2.x), 40, 52, 56, 108 and
// 124 (Windows); 1, 2, 4, 8, 16, 24 and 32 bits per pixel; uncompressed,
// channel masks (BI_BITFIELDS, BI_ALPHABITFIELDS, or in the header), RLE4 and
// RLE8; rows stored either way up; palettes of any length.
#include "base/raster.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavra::bitmap {

// The largest picture read: edges and pixel count. The default is the most a
// picture to import may hold (256 MiB of RGBA).
struct Limits {
    std::int64_t max_edge = 32768;
    std::int64_t max_pixels = std::int64_t{64} * 1024 * 1024;
};

// The compression field's values the reader knows.
enum class Coding { plain, rle8, rle4, masks };

// What a BMP's headers say, once they have been found sound.
struct BmpInfo {
    std::uint32_t header_bytes = 0;  // the information header's size
    int width = 0;
    int height = 0;         // rows, without the sign
    bool top_down = false;  // the first row stored is the top row
    int bits = 0;           // bits per pixel
    Coding coding = Coding::plain;
    // The channel masks of a 16- or 32-bit picture (zero for the others).
    std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
    // The palette of a picture of 8 bits or fewer.
    std::uint32_t palette_at = 0;       // its first byte
    std::uint32_t palette_entries = 0;  // how many entries the file holds
    std::uint32_t entry_bytes = 4;      // 3 in the 12-byte header, else 4
    std::uint32_t pixels_at = 0;        // the pixel data's first byte
};

// The header fields as the file holds them, unjudged: the 12-byte header's
// 16-bit fields, every longer header's 32-bit ones; fields a short header
// lacks are zero.
struct BmpFields {
    std::uint32_t header_bytes = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: rows stored top-down
    std::uint32_t planes = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t colours_used = 0;
    std::uint32_t pixels_at = 0;
};
// The fields of a file that begins with "BM" and holds its whole
// information header, else nothing.
std::optional<BmpFields> bmp_fields(std::string_view bytes);

// Whether `bytes` begin as a BMP file does ("BM").
bool is_bmp(std::string_view bytes);

// Why `bytes` (which begin with "BM") are no BMP this reader can decode, or
// nothing when they are one; the reason names no file. Checks every header
// field and that the file holds every pixel row an uncompressed picture
// declares, before anything is allocated.
std::optional<std::string> bmp_problem(std::string_view bytes, const Limits& limits = {});

// The headers of a sound BMP; throws Error "<name>: <what is wrong>".
BmpInfo read_bmp_info(std::string_view bytes, const std::string& name, const Limits& limits = {});
// The same judged from the start of a file of `file_size` bytes: headers,
// masks and sizes need no more than its first HEAD_BYTES.
inline constexpr std::size_t HEAD_BYTES = 1024;
BmpInfo read_bmp_info(std::string_view start, std::uint64_t file_size, const std::string& name,
                      const Limits& limits = {});

// Decodes a BMP into RGBA; throws Error "<name>: <what is wrong>".
// Palette pictures, 24-bit pictures and masks without an alpha channel are
// opaque. An uncompressed 32-bit picture keeps its fourth byte as alpha when
// it is stored as the game's tile dumps are (top-down, 40-byte header: read
// exactly, a fully transparent tile too), when a 56-byte or longer header
// names it alpha, or when any pixel's fourth byte is set; otherwise (every
// fourth byte zero, what most programs write) it is opaque. Pixels a
// run-length picture does not write are transparent black.
Raster decode_bmp(std::string_view bytes, const std::string& name, const Limits& limits = {});

// A channel of `width` bits (0 to 32) scaled exactly to 8 bits, rounded.
std::uint8_t widen_channel(std::uint32_t value, int width);

}  // namespace kavra::bitmap
