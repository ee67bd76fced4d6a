// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bounded little-endian reads from the cartridge image, shared by the readers
// of stadium resources. A read that would leave the image throws Error.
#include "base/error.hpp"
#include "resources/stadium_resources.hpp"

#include <cstdint>

namespace kavra::resources {

// The message of a table word that lies outside a (damaged) image.
inline constexpr const char* TABLE_OUTSIDE_IMAGE = "Stadium table lies outside the cartridge";

inline bool fits(CartridgeView image, std::size_t position, std::size_t count) {
    return position <= image.size() && count <= image.size() - position;
}

inline std::uint16_t word_at(CartridgeView image, std::size_t position, const char* message) {
    if (!fits(image, position, 2)) throw Error(message);
    return static_cast<std::uint16_t>(image[position] | (image[position + 1] << 8));
}

inline std::uint32_t long_at(CartridgeView image, std::size_t position) {
    return image[position] | (image[position + 1] << 8) | (static_cast<std::uint32_t>(image[position + 2]) << 16);
}

// The word at bus address `address`.
inline std::uint16_t table_word(CartridgeView image, std::uint32_t address) {
    return word_at(image, _offset(address), TABLE_OUTSIDE_IMAGE);
}

// A layout number from JSON: a JSON integer from 0 to 7, else -1.
inline int layout_from_json(const Json& value) {
    const auto n = whole_value(value);
    return n && *n >= 0 && *n < BASE_LAYOUTS ? static_cast<int>(*n) : -1;
}

}  // namespace kavra::resources
