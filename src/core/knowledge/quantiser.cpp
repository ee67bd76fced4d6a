// SPDX-License-Identifier: GPL-3.0-or-later
// How a 0-99 rating is stored in the cartridge's 4-bit fields, and back.
#include "knowledge/repo.hpp"

#include <algorithm>
#include <cmath>

namespace kavra::knowledge {

int rating_to_nibble(double rating) {
    // Cut toward zero first, then clamp; NaN counts as 0.
    const double whole = std::isnan(rating) ? 0.0 : std::trunc(rating);
    const int clamped = static_cast<int>(std::clamp(whole, 0.0, 99.0));
    constexpr int span = RATING_NIBBLE_MAX - RATING_NIBBLE_MIN;
    return std::min(RATING_NIBBLE_MIN + (clamped * span + 49) / 99, RATING_NIBBLE_MAX);
}

std::pair<int, int> nibble_band(int value) {
    int first = -1, last = -1;
    for (int rating = 0; rating <= 99; ++rating) {
        if (rating_to_nibble(rating) != value) continue;
        if (first < 0) first = rating;
        last = rating;
    }
    if (first < 0) return {0, 99};
    return {first, last};
}

}  // namespace kavra::knowledge
