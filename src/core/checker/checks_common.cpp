// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/checks_common.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <set>

namespace kavra::checker::detail {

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
