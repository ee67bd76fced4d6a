// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JSON integers as the stadium rules see them: never booleans, never numbers
// written with a fraction.
#include "base/json.hpp"

#include <cstdint>
#include <limits>
#include <optional>

namespace kavra::profile {

// The value of a JSON integer (huge unsigned values saturate, which keeps them
// out of every range the rules accept); nullopt for anything else.
inline std::optional<std::int64_t> integer_value(const Json& value) {
    if (!is_whole(value)) return std::nullopt;
    if (value.is_number_unsigned()) {
        const std::uint64_t u = value.get<std::uint64_t>();
        constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return u > max ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(u);
    }
    return value.get<std::int64_t>();
}

inline std::optional<std::int64_t> integer_member(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value ? integer_value(*value) : std::nullopt;
}

inline bool is_integer_in(const Json& value, std::int64_t low, std::int64_t high) {
    const auto v = integer_value(value);
    return v && *v >= low && *v <= high;
}

}  // namespace kavra::profile
