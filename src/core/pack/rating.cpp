// SPDX-License-Identifier: GPL-3.0-or-later
// A stored rating, as the editor takes it up.
#include "pack/model.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace kavra::pack {

namespace {

// Reads one rating of a player as a whole number from 0 to 99, whatever JSON type is stored.
// Numbers go straight to the clamp, while text must first pass a strict decimal parse. A missing
// member gives 50, and text that spells no number gives 0.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The number a text spells in decimal ("72", " -3.5 ", "+1e2", ".5"), else nothing.
std::optional<double> decimal_number(std::string_view text) {
    while (!text.empty() && std::string_view(" \t\n\r\f\v").find(text.front()) != std::string_view::npos) text.remove_prefix(1);
    while (!text.empty() && std::string_view(" \t\n\r\f\v").find(text.back()) != std::string_view::npos) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // The spelling is checked by hand first because std::from_chars would also accept words such
    // as "inf" and "nan".
    std::size_t i = text.starts_with('-') ? 1 : 0;
    std::size_t digits = 0;
    while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    bool tiny = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) tiny = text[i++] == '-';
        const std::size_t first = i;
        while (i < text.size() && is_digit(text[i])) ++i;
        if (i == first) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error code does not tell overflow from underflow, so the exponent's sign decides:
    // "1e-999" gives 0, while "1e999" gives infinity, later clamped to 99.
    if (error == std::errc::result_out_of_range) return tiny ? 0.0 : (text.front() == '-' ? -HUGE_VAL : HUGE_VAL);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// NaN is caught first because the clamp would let it through to the int conversion, which is
// undefined for it. Fractions are dropped, so 72.9 gives 72.
int clamped_rating(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), 0.0, 99.0));
}

}  // namespace

int stored_rating(const Json& player, std::string_view key) {
    const Json* value = member(player, key);
    if (!value) return 50;
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    if (value->is_number()) return clamped_rating(value->get<double>());
    if (value->is_string()) return clamped_rating(decimal_number(value->get_ref<const std::string&>()).value_or(0));
    return 0;
}

}  // namespace kavra::pack
