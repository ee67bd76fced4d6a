// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/checks_common.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <limits>
#include <set>

namespace kavra::checker::detail {

std::optional<std::int64_t> whole_value(const Json& value) {
    if (!is_whole(value)) return std::nullopt;
    if (value.is_number_unsigned()) {
        const auto big = value.get<std::uint64_t>();
        const auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return static_cast<std::int64_t>(big > limit ? limit : big);
    }
    return value.get<std::int64_t>();
}

std::optional<std::int64_t> whole_member(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (!value) return std::nullopt;
    if (const auto whole = whole_value(*value)) return whole;
    const std::string* text = kept_number_text(object, key);
    if (!text || text->find_first_of(".eE") != std::string::npos) return std::nullopt;
    return text->starts_with('-') ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::size_t text_length(const Json& text) { return utf8_length(text.get_ref<const std::string&>()); }

std::string unshowable_characters(const std::string& text) {
    const auto showable = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '.'; };
    if (std::all_of(text.begin(), text.end(), showable)) return {};
    std::set<char32_t> bad;
    for (char32_t c : utf8_decode(text)) {
        const bool letter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        if (!letter && c != U' ' && c != U'.') bad.insert(c);
    }
    std::string out;
    for (char32_t c : bad) {
        if (!out.empty()) out += ' ';
        out += literal(std::string_view(utf8_encode(c)));
    }
    return out;
}

}  // namespace kavra::checker::detail
