// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the cartridge's names, nibbles, position codes and colours.
#include "cartridge/cartridge.hpp"

#include "base/bgr555.hpp"
#include "base/text.hpp"
#include "knowledge/repo.hpp"

#include <algorithm>

namespace kavra::cartridge {

std::string decode_name(std::span<const std::uint8_t> bytes) {
    const auto& charset = constants().charset;
    std::string text;
    for (const std::uint8_t byte : bytes) {
        const auto it = charset.find(byte);
        text += it == charset.end() ? std::string(" ") : it->second;
    }
    // Only the unused end of the field goes; leading blanks are part of the
    // name as stored.
    return trim_right(text);
}

int nibble_to_rating(int nibble) {
    const int clamped = std::clamp(nibble, knowledge::RATING_NIBBLE_MIN, knowledge::RATING_NIBBLE_MAX);
    const auto [low, high] = knowledge::nibble_band(clamped);
    return (low + high) / 2;
}

std::string decode_position(int code) {
    for (const auto& [known, name] : POSITION_BY_CODE)
        if (known == code) return std::string(name);
    return std::to_string(code);
}

int _word(const Image& rom, long long offset) {
    if (offset < 0 || offset >= static_cast<long long>(rom.size()) - 1)
        throw NotACartridge(format("the cartridge layout reaches past the image (offset 0x%llX)", offset));
    const auto at = static_cast<std::size_t>(offset);
    return rom[at] | (rom[at + 1] << 8);
}

std::array<int, 3> _bgr555_to_rgb(int word) {
    const Rgba colour = bgr555_to_rgba(static_cast<std::uint16_t>(word));
    return {colour.r, colour.g, colour.b};
}

}  // namespace kavra::cartridge
