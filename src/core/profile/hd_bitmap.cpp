// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/hd_bitmap.hpp"

#include "bitmap/bmp.hpp"

#include <cstdint>
#include <cstdlib>

namespace kavra::profile {

namespace {

constexpr std::size_t HEADERS_BYTES = 54;  // file header 14 + BITMAPINFOHEADER 40
constexpr std::size_t FILE_HEADER_BYTES = 14;
constexpr std::uint32_t INFO_HEADER_BYTES = 40;
constexpr std::int64_t MAX_SIDE = 512;
constexpr char NOT_32_BIT[] = "Runtime HD replacements must be uncompressed 32-bit BMP files";

}  // namespace

std::optional<std::string> hd_bitmap_problem(std::string_view bytes) {
    // The game's loader takes a narrower kind of BMP than the studio reads:
    // its rules are judged on the fields the one BMP reader finds.
    if (bytes.size() < HEADERS_BYTES || !bitmap::is_bmp(bytes)) return NOT_32_BIT;
    const std::optional<bitmap::BmpFields> fields = bitmap::bmp_fields(bytes);
    if (!fields || fields->header_bytes < INFO_HEADER_BYTES) return "BMP information header is not supported";
    if (fields->bits != 32 || fields->compression != 0) return NOT_32_BIT;

    const std::int64_t width = fields->width;
    const std::int64_t height = std::llabs(fields->height);  // negative: rows stored top-down
    if (width != height || width <= 0 || width % 8 != 0 || width > MAX_SIDE)
        return "HD tile size must be square, a multiple of 8, and at most 512";
    if (fields->planes != 1) return "BMP image must have exactly one plane";
    const std::uint64_t pixels_at = fields->pixels_at;
    if (pixels_at < FILE_HEADER_BYTES + fields->header_bytes) return "BMP pixel data overlaps its headers";
    const std::uint64_t pixel_bytes = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4;
    if (pixels_at + pixel_bytes > bytes.size()) return "BMP pixel data is truncated";
    // Whatever else the reader refuses (a header size no BMP has, say).
    bitmap::Limits limits;
    limits.max_edge = MAX_SIDE;
    if (auto problem = bitmap::bmp_problem(bytes, limits)) return problem;
    return std::nullopt;
}

}  // namespace kavra::profile
