// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the checker's rules.
#include "base/json.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavra::checker::detail {

// Present and not null.
inline const Json* given(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value && !value->is_null() ? value : nullptr;
}

// Text length in characters (code points).
std::size_t text_length(const Json& text);

// The characters of `text` that are neither ASCII letters, the space nor the
// full stop: once each, by code point, each in literal form, joined by blanks.
std::string unshowable_characters(const std::string& text);

}  // namespace kavra::checker::detail
