// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/native_layer.hpp"

#include "base/error.hpp"
#include "base/text.hpp"

namespace kavra::artwork {

namespace {
// Derives the 64-bit key that names a native tile by its pixels and colours, and writes it as 16
// lowercase hex digits. The hash follows FNV-1a, but mixes 16-bit words instead of bytes.
constexpr std::uint64_t OFFSET_BASIS = 0xCBF29CE484222325ULL;
constexpr std::uint64_t PRIME = 0x100000001B3ULL;
constexpr int WORDS = 16;
}  // namespace

std::uint64_t _native_hd_key(std::span<const std::uint8_t> character, std::span<const std::uint8_t> bank_palette) {
    if (character.size() != 2 * WORDS || bank_palette.size() != 2 * WORDS)
        throw Error("A native tile key needs a 32-byte character and a 16-colour bank");
    std::uint64_t h = OFFSET_BASIS;
    auto mix = [&h](std::uint64_t word) { h = (h ^ word) * PRIME; };
    mix(4);
    // Words are read low byte first: bytes 0x34, 0x12 mix as 0x1234.
    for (int i = 0; i < WORDS; ++i) mix(character[2 * i] | (character[2 * i + 1] << 8));
    for (int i = 0; i < WORDS; ++i) mix(bank_palette[2 * i] | (bank_palette[2 * i + 1] << 8));
    // Zero becomes 1, so no key is ever 0.
    return h == 0 ? 1 : h;
}

std::string hd_key_text(std::uint64_t key) { return format("%016llx", static_cast<unsigned long long>(key)); }

}  // namespace kavra::artwork
