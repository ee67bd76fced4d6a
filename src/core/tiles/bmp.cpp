// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/bmp.hpp"

#include "base/bounded_read.hpp"
#include "base/json.hpp"
#include "base/text.hpp"
#include "image/decode.hpp"
#include "tiles/tiles.hpp"

#include <cstdint>
#include <exception>
#include <utility>

namespace kavra::tiles {

namespace {

constexpr std::size_t HEADER = 54;
// The longest edge read, whatever the picture's format. A dump holds the
// game's 8 x 8 tiles at the dump's scale, and a pack's replacements are at
// most MAX_EDGE (512: the native tile at scale 64), so no tile the game writes
// or takes is larger. Every picture read is written back by write_bmp and
// reads back.
constexpr std::int64_t EDGE_MAX = MAX_EDGE;
// The most the picture decoder may allocate for one tile: a 512 x 512 picture
// at four bytes a pixel takes one.
constexpr int DECODE_MEGABYTES = 2;

std::uint32_t u32(const std::string& b, std::size_t at) {
    return std::uint32_t{static_cast<std::uint8_t>(b[at])} | std::uint32_t{static_cast<std::uint8_t>(b[at + 1])} << 8 |
           std::uint32_t{static_cast<std::uint8_t>(b[at + 2])} << 16 |
           std::uint32_t{static_cast<std::uint8_t>(b[at + 3])} << 24;
}
std::uint16_t u16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

void put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The width and the number of rows the header claims, read as the picture
// decoder reads them: 16-bit edges in the old 12-byte header, 32-bit in every
// longer one; rows stored either way up.
std::pair<std::int64_t, std::int64_t> claimed_edges(const std::string& file) {
    constexpr std::uint32_t INFO_HEADER = 40;
    std::int64_t width, height;
    if (u32(file, 14) >= INFO_HEADER) {
        width = static_cast<std::int32_t>(u32(file, 18));
        height = static_cast<std::int32_t>(u32(file, 22));
    } else {
        width = static_cast<std::int16_t>(u16(file, 18));
        height = static_cast<std::int16_t>(u16(file, 20));
    }
    return {width, height < 0 ? -height : height};
}

std::optional<Raster> decode_32bit(const std::string& file) {
    const std::uint32_t offset = u32(file, 10);
    const auto width = static_cast<std::int32_t>(u32(file, 18));
    const auto height = static_cast<std::int32_t>(u32(file, 22));
    if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
    const std::int64_t rows = height < 0 ? -std::int64_t{height} : height;
    // Edges first: only then can the pixel size be worked out without overflow.
    if (rows > EDGE_MAX || width > EDGE_MAX) return std::nullopt;
    const std::int64_t size = std::int64_t{width} * rows * 4;
    if (offset + size > static_cast<std::int64_t>(file.size())) return std::nullopt;
    Raster picture(width, static_cast<int>(rows));
    const bool bottom_up = height > 0;
    for (int y = 0; y < rows; ++y) {
        const int target = bottom_up ? static_cast<int>(rows) - 1 - y : y;
        const std::size_t row = offset + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const std::size_t p = row + static_cast<std::size_t>(x) * 4;
            picture.set_pixel(x, target,
                              {static_cast<std::uint8_t>(file[p + 2]), static_cast<std::uint8_t>(file[p + 1]),
                               static_cast<std::uint8_t>(file[p]), static_cast<std::uint8_t>(file[p + 3])});
        }
    }
    return picture;
}

}  // namespace

std::optional<Raster> read_bmp(const std::filesystem::path& path) {
    try {
        const std::string file = read_bounded(path, read_limit::TILE);
        if (file.size() < HEADER || file.compare(0, 2, "BM") != 0) return std::nullopt;
        if (u16(file, 28) == 32) return decode_32bit(file);
        // Edges past the limit are refused from the header, before decoding:
        // a thousand bytes of run-length data can claim millions of pixels.
        const auto [width, height] = claimed_edges(file);
        if (width < 1 || width > EDGE_MAX || height < 1 || height > EDGE_MAX) return std::nullopt;
        // Refuses a cut-off file (image::bmp_problem).
        Raster picture = image::decode_bytes(file, DECODE_MEGABYTES);
        if (picture.width() > EDGE_MAX || picture.height() > EDGE_MAX) return std::nullopt;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                Rgba c = picture.pixel(x, y);
                c.a = 255;
                picture.set_pixel(x, y, c);
            }
        return picture;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string encode_bmp(const Raster& picture) {
    const auto w = static_cast<std::uint32_t>(picture.width());
    const auto h = static_cast<std::uint32_t>(picture.height());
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
