// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small BMP encoder for the reader's tests: writes a picture in any of the
// layouts the reader knows, from the channel codes or palette indices a test
// chooses, so each decoded pixel can be compared with what it was made from.
#include <cstdint>
#include <string>
#include <vector>

namespace kavra::test {

struct BmpLayout {
    std::uint32_t header = 40;       // information header size
    int bits = 32;
    std::uint32_t compression = 0;  // 0 plain, 1 RLE8, 2 RLE4, 3 masks, 6 masks with alpha
    std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;  // masks, written where the layout holds them
    bool top_down = false;
    int palette = 0;                 // palette entries written
    std::uint32_t colours_used = 0;  // the header's field
};

// Little-endian helpers.
inline void put_le(std::string& out, std::size_t at, std::uint64_t value, int bytes) {
    if (out.size() < at + bytes) out.resize(at + bytes, '\0');
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// `rows[y][x]` is the raw pixel value: a palette index, 0xRRGGBB for 24
// bits, the packed word for 16 and 32 bits. Run-length layouts take `rle`,
// the encoded pixel data, instead of rows.
inline std::string encode_bmp_layout(const BmpLayout& l, int width, int height,
                                     const std::vector<std::vector<std::uint32_t>>& rows,
                                     const std::vector<std::uint32_t>& palette, const std::string& rle = {}) {
    const bool core = l.header == 12;
    const std::size_t entry = core ? 3 : 4;
    std::size_t masks_after = 0;
    if (l.header == 40 && l.compression == 3) masks_after = 12;
    if (l.header == 40 && l.compression == 6) masks_after = 16;
    if (l.header == 52 && l.compression == 6) masks_after = 4;
    const std::size_t palette_at = 14 + l.header + masks_after;
    const std::size_t pixels_at = palette_at + entry * l.palette;
    std::string f;
    f += "BM";
    put_le(f, 10, pixels_at, 4);
    put_le(f, 14, l.header, 4);
    if (core) {
        put_le(f, 18, static_cast<std::uint32_t>(width), 2);
        put_le(f, 20, static_cast<std::uint32_t>(l.top_down ? -height : height), 2);
        put_le(f, 22, 1, 2);
        put_le(f, 24, l.bits, 2);
    } else {
        put_le(f, 18, static_cast<std::uint32_t>(width), 4);
        put_le(f, 22, static_cast<std::uint32_t>(l.top_down ? -height : height), 4);
        put_le(f, 26, 1, 2);
        put_le(f, 28, l.bits, 2);
        if (l.header >= 20) put_le(f, 30, l.compression, 4);
        if (l.header >= 36) put_le(f, 46, l.colours_used, 4);
        f.resize(14 + l.header, '\0');
        if (l.header >= 52 || masks_after >= 12) {
            put_le(f, 54, l.red, 4);
            put_le(f, 58, l.green, 4);
            put_le(f, 62, l.blue, 4);
        }
        if (l.header >= 56 || masks_after == 16 || masks_after == 4) put_le(f, 66, l.alpha, 4);
    }
    f.resize(palette_at, '\0');
    for (int i = 0; i < l.palette; ++i) {
        const std::uint32_t c = palette[static_cast<std::size_t>(i)];
        f += static_cast<char>(c & 0xFF);          // blue
        f += static_cast<char>((c >> 8) & 0xFF);   // green
        f += static_cast<char>((c >> 16) & 0xFF);  // red
        if (!core) f += '\0';
    }
    if (l.compression == 1 || l.compression == 2) {
        f += rle;
    } else {
        const std::size_t stride = (static_cast<std::size_t>(width) * l.bits + 31) / 32 * 4;
        for (int stored = 0; stored < height; ++stored) {
            const auto& row = rows[static_cast<std::size_t>(l.top_down ? stored : height - 1 - stored)];
            std::string bytes(stride, '\0');
            for (int x = 0; x < width; ++x) {
                const std::uint32_t v = row[static_cast<std::size_t>(x)];
                if (l.bits <= 8) {
                    const std::size_t bit = static_cast<std::size_t>(x) * l.bits;
                    bytes[bit / 8] = static_cast<char>(bytes[bit / 8] | v << (8 - l.bits - bit % 8));
                } else {
                    put_le(bytes, static_cast<std::size_t>(x) * (l.bits / 8), v, l.bits / 8);
                }
            }
            f += bytes;
        }
    }
    put_le(f, 2, f.size(), 4);
    return f;
}

}  // namespace kavra::test
