// SPDX-License-Identifier: GPL-3.0-or-later
// Kit colours: parsing "#RRGGBB" and the game's strip shading.
#include "pack/model.hpp"

#include <algorithm>

namespace kavra::pack {

namespace {

// Turns six hex digits, with or without a leading '#', into three channels of 0 to 255, and scales
// such a colour by a fraction, passing each channel through 31 steps. A value that is not such
// text gives nothing rather than an error.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Division rounding toward minus infinity, as the kit writer's arithmetic does.
long long floor_div(long long a, long long b) {
    long long q = a / b;
    // C++ division truncates toward zero, so an inexact quotient of operands with opposite signs
    // is one too high: -7 / 2 gives -3, corrected here to -4.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

std::optional<Colour> parse_colour(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    std::string_view text = value.get_ref<const std::string&>();
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    Colour colour{};
    for (int channel = 0; channel < 3; ++channel) {
        const int high = hex_digit(text[channel * 2]);
        const int low = hex_digit(text[channel * 2 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        colour[channel] = high * 16 + low;
    }
    return colour;
}

Colour shade(const Colour& colour, int numerator, int denominator) {
    Colour out{};
    for (int channel = 0; channel < 3; ++channel) {
        const long long scaled = std::min<long long>(255, floor_div(1LL * colour[channel] * numerator, denominator));
        // Rounds down to one of the levels 0 to 31 and back: 200 becomes level 24, then 197.
        out[channel] = static_cast<int>(floor_div(floor_div(scaled * 31, 255) * 255, 31));
    }
    return out;
}

}  // namespace kavra::pack
