// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/hd_bitmap.hpp"

#include <cstdint>
#include <cstdlib>

namespace kavra::profile {

namespace {

constexpr std::size_t HEADERS_BYTES = 54;  // file header 14 + BITMAPINFOHEADER 40
constexpr std::size_t FILE_HEADER_BYTES = 14;
constexpr std::uint32_t INFO_HEADER_BYTES = 40;
constexpr std::int64_t MAX_SIDE = 512;

std::uint32_t u16(std::string_view b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}

std::uint32_t u32(std::string_view b, std::size_t at) {
    return u16(b, at) | u16(b, at + 2) << 16;
}

std::int32_t s32(std::string_view b, std::size_t at) { return static_cast<std::int32_t>(u32(b, at)); }

}  // namespace

std::optional<std::string> hd_bitmap_problem(std::string_view bytes) {
    if (bytes.size() < HEADERS_BYTES || !bytes.starts_with("BM") || u16(bytes, 28) != 32 || u32(bytes, 30) != 0)
        return "Runtime HD replacements must be uncompressed 32-bit BMP files";

    const std::int64_t width = s32(bytes, 18);
    const std::int64_t height = std::llabs(s32(bytes, 22));  // negative: rows stored top-down
    if (width != height || width <= 0 || width % 8 != 0 || width > MAX_SIDE)
        return "HD tile size must be square, a multiple of 8, and at most 512";

    const std::uint32_t info_bytes = u32(bytes, FILE_HEADER_BYTES);
    if (info_bytes < INFO_HEADER_BYTES || FILE_HEADER_BYTES + info_bytes > bytes.size())
        return "BMP information header is not supported";
    if (u16(bytes, 26) != 1) return "BMP image must have exactly one plane";
    const std::uint64_t pixels_at = u32(bytes, 10);
    if (pixels_at < FILE_HEADER_BYTES + info_bytes) return "BMP pixel data overlaps its headers";
    const std::uint64_t pixel_bytes = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4;
    if (pixels_at + pixel_bytes > bytes.size()) return "BMP pixel data is truncated";
    return std::nullopt;
}

}  // namespace kavra::profile
