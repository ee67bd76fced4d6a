// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Run-length BMP files whose header may claim far more pixels than their few
// bytes paint: what a decompression bomb among a dump's tiles looks like.
#include <cstdint>
#include <string>

namespace kavra::test {

// An 8-bit run-length BMP of two colours (black, green) whose header claims
// width x height pixels (a negative height: rows stored top-down); its data
// paints `runs` runs of 255 green pixels and ends the picture.
inline std::string rle8_bmp(std::int32_t width, std::int32_t height, int runs) {
    const auto put16 = [](std::string& out, std::uint32_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    };
    const auto put32 = [&put16](std::string& out, std::uint32_t v) {
        put16(out, v & 0xFFFF);
        put16(out, v >> 16);
    };
    std::string data;
    for (int i = 0; i < runs; ++i) data += std::string{'\xFF', '\x01'};
    data += std::string{'\x00', '\x01'};  // end of picture
    constexpr std::uint32_t OFFSET = 14 + 40 + 2 * 4;
    std::string out = "BM";
    put32(out, OFFSET + static_cast<std::uint32_t>(data.size()));
    put32(out, 0);
    put32(out, OFFSET);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, 8);
    put32(out, 1);  // run-length, 8 bits a pixel
    put32(out, static_cast<std::uint32_t>(data.size()));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 2);
    put32(out, 0);
    out += std::string{'\x00', '\x00', '\x00', '\x00', '\x00', '\xC8', '\x00', '\x00'};
    return out + data;
}

}  // namespace kavra::test
