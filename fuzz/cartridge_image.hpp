// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input format of the cartridge target: a small input describes a whole
// image, so the fuzzer reaches past the readers' size checks.
//
//   byte 0     base layout / stadium slot selector
//   byte 1     team selector
//   byte 2     flags: bit 0 cuts the image to the size in bytes 3-5;
//              bits 1-3 pick the reader (0: chosen by the input's size)
//   bytes 3-5  that size, little-endian (taken modulo the full size + 1)
//   then       patches: offset (3 bytes LE), length (2 bytes LE), the bytes
//
// The patches are written into a zero-filled image of IMAGE_SIZE bytes
// (an offset past the end wraps around; a patch is cut at the end).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kavra::fuzz {

inline constexpr std::size_t IMAGE_SIZE = 2 * 1024 * 1024;
inline constexpr std::size_t IMAGE_HEADER = 6;

// One reader per input keeps each execution cheap.
enum Reader : std::uint8_t {
    READ_BY_SIZE = 0,
    READ_DECOMPRESSOR,
    READ_TEMPLATE,
    READ_PREVIEWS,
    READ_TEAMS,
    READ_FILE,
    READ_SUMMARY,
    READ_KINDS
};

inline std::uint8_t reader_flags(Reader reader) { return static_cast<std::uint8_t>(reader << 1); }

struct Patch {
    std::size_t offset;
    std::string bytes;
};

inline std::string encode_patches(std::uint8_t layout, std::uint8_t team, const std::vector<Patch>& patches) {
    std::string out{static_cast<char>(layout), static_cast<char>(team), 0, 0, 0, 0};
    for (const Patch& patch : patches) {
        for (std::size_t start = 0; start < patch.bytes.size(); start += 0xFFFF) {
            const std::size_t offset = patch.offset + start;
            const std::size_t length = std::min<std::size_t>(0xFFFF, patch.bytes.size() - start);
            out += static_cast<char>(offset & 0xFF);
            out += static_cast<char>((offset >> 8) & 0xFF);
            out += static_cast<char>((offset >> 16) & 0xFF);
            out += static_cast<char>(length & 0xFF);
            out += static_cast<char>(length >> 8);
            out.append(patch.bytes, start, length);
        }
    }
    return out;
}

}  // namespace kavra::fuzz
