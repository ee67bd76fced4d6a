// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/bmp.hpp"

#include "base/bounded_read.hpp"
#include "base/json.hpp"
#include "base/text.hpp"
#include "bitmap/bmp.hpp"
#include "tiles/tiles.hpp"

#include <cstdint>
#include <exception>
#include <utility>

namespace kavra::tiles {

namespace {

// The 14-byte file header and the 40-byte info header, which encode_bmp writes field by field.
constexpr std::size_t HEADER = 54;

// Writes the low byte first, as BMP requires, whatever the byte order of the machine: 0x1234 gives
// 34 12.
void put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

Raster read_tile(const std::filesystem::path& path) {
    const std::string file = read_bounded(path, read_limit::TILE);
    // The longest edge read: a dump holds the game's 8 x 8 tiles at the
    // dump's scale, and a pack's replacements are at most MAX_EDGE (the
    // native tile at scale 64), so no tile the game writes or takes is larger.
    bitmap::Limits limits;
    // Applies to width and height alike.
    limits.max_edge = MAX_EDGE;
    limits.max_pixels = std::int64_t{MAX_EDGE} * MAX_EDGE;
    Raster picture = bitmap::decode_bmp(file, path.string(), limits);
    // Only 32-bit files carry alpha to keep. For the others every fourth byte, from index 3, is
    // set to 255 so the tile is opaque.
    if (bitmap::read_bmp_info(file, path.string(), limits).bits != 32)
        for (std::size_t i = 3; i < picture.bytes().size(); i += 4) picture.data()[i] = 255;
    return picture;
}

std::optional<Raster> read_bmp(const std::filesystem::path& path) {
    try {
        return read_tile(path);
    } catch (const std::exception&) {
        // The reason is dropped here; a caller that must report it uses read_tile.
        return std::nullopt;
    }
}

std::string encode_bmp(const Raster& picture) {
    const auto w = static_cast<std::uint32_t>(picture.width());
    const auto h = static_cast<std::uint32_t>(picture.height());
    // Four bytes a pixel make every row a multiple of four, so the row padding BMP asks for is
    // never needed.
    const std::uint32_t data = w * h * 4;
    std::string out;
    out.reserve(HEADER + data);
    out += "BM";
    put32(out, static_cast<std::uint32_t>(HEADER) + data);
    put16(out, 0);
    put16(out, 0);
    put32(out, static_cast<std::uint32_t>(HEADER));
    put32(out, 40);
    put32(out, w);
    // A negative height marks rows stored top to bottom: a height of 8 is written as -8, the bytes
    // F8 FF FF FF.
    put32(out, static_cast<std::uint32_t>(-static_cast<std::int32_t>(h)));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    put32(out, data);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    const std::uint8_t* p = picture.data();
    // The raster holds red, green, blue, alpha; the file wants blue first, so bytes 0 and 2 change
    // places.
    for (std::uint32_t i = 0; i < data; i += 4) {
        out += static_cast<char>(p[i + 2]);
        out += static_cast<char>(p[i + 1]);
        out += static_cast<char>(p[i]);
        out += static_cast<char>(p[i + 3]);
    }
    return out;
}

void write_bmp(const std::filesystem::path& path, const Raster& picture) {
    write_file_atomic(path, encode_bmp(picture));
}

}  // namespace kavra::tiles
