// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: values, exactness and the texts containers keep.
#include "base/json_numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kavra::json_numbers {

namespace {

// A number as sign, significant digits (no leading or trailing zeros) and the
// power of ten of the first of them: two texts denote the same number exactly
// when these are equal. Zero has no digits and keeps its sign.
struct Decimal {
    bool negative = false;
    std::string digits;
    long long power = 0;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

constexpr long long EXPONENT_LIMIT = 1000000000LL;

Decimal decimal_of(std::string_view text) {
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    long long before_point = 0;
    bool after_point = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.') {
            after_point = true;
            continue;
        }
        if (d.digits.empty() && c == '0') {
            if (after_point) --before_point;  // a leading zero after the point moves the first digit down
            continue;
        }
        d.digits += c;
        if (!after_point) ++before_point;
    }
    long long exponent = 0;
    if (i < text.size()) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        for (; i < text.size() && exponent < EXPONENT_LIMIT; ++i) exponent = exponent * 10 + (text[i] - '0');
        if (negative) exponent = -exponent;
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.power = d.digits.empty() ? 0 : before_point + exponent;
    return d;
}

bool is_whole_text(std::string_view text) {
    return text.find_first_of(".eE") == std::string_view::npos;
}

}  // namespace

Json value_of(std::string_view text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (is_whole_text(text)) {
        if (text.starts_with('-')) {
            std::int64_t value = 0;
            const auto [ptr, ec] = std::from_chars(first, last, value);
            if (ec == std::errc() && ptr == last) return Json(value);
        } else {
            std::uint64_t value = 0;
            const auto [ptr, ec] = std::from_chars(first, last, value);
            if (ec == std::errc() && ptr == last) return Json(value);
        }
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond a double's range: infinite when the number is large, zero when small.
        const Decimal d = decimal_of(text);
        const double magnitude = d.power > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        value = d.negative ? -magnitude : magnitude;
    }
    return Json(value);
}

bool needs_text(std::string_view text, const Json& value) {
    if (value.is_number_integer()) return text.starts_with("-0") && value == 0;
    if (!value.is_number_float()) return false;
    if (!std::isfinite(value.get<double>()) || is_whole_text(text)) return true;
    return !(decimal_of(text) == decimal_of(value.dump()));
}

const std::string* still_valid(const std::string* text, const Json& value) {
    if (!text || !value.is_number()) return nullptr;
    const Json read = value_of(*text);
    if (read.type() != value.type()) return nullptr;
    if (read.is_number_float()) {
        const double a = read.get<double>(), b = value.get<double>();
        return a == b && std::signbit(a) == std::signbit(b) ? text : nullptr;
    }
    return read == value ? text : nullptr;
}

}  // namespace kavra::json_numbers
