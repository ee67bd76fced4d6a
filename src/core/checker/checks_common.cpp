// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/checks_common.hpp"
#include "checker/validate_mod.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <set>

namespace kavra::checker::detail {

// Measures text, lists characters that cannot be shown, and builds the locations under which
// findings about teams and stadiums are reported. The location functions repeat the range tests of
// the id checks, so a bad id never appears as a valid slot.
std::size_t text_length(const Json& text) { return utf8_length(text.get_ref<const std::string&>()); }

std::string unshowable_characters(const std::string& text) {
    const auto showable = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '.'; };
    // Bytes of multi-byte characters are never ASCII letters, so plain ASCII names finish here
    // without being decoded.
    if (std::all_of(text.begin(), text.end(), showable)) return {};
    // The set sorts and removes repeats: "é0a0" yields 0, then é.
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

namespace kavra::checker {

std::string team_location(const Json& team, int index) {
    if (truthy_member(team, "new_team")) {
        const Json* name = member(team, "name");
        // A name that is null or empty text shows as "?" instead.
        const bool named = name && !name->is_null() && !(name->is_string() && name->get_ref<const std::string&>().empty());
        return "added team " + (named ? literal(*name) : literal(std::string_view("?")));
    }
    // At index 2, a team_id of 5 gives "team 5", and a team_id of -1 gives "team[2]".
    if (const auto id = whole_member(team, "team_id"); id && *id >= 0 && *id < TEAM_SLOTS)
        return format("team %lld", static_cast<long long>(*id));
    return format("team[%d]", index);
}

std::string stadium_location(const Json& stadium, int index) {
    if (const auto id = whole_member(stadium, "stadium_id"); id && *id >= 0 && *id < STADIUM_MAX)
        return format("stadium %lld", static_cast<long long>(*id));
    return format("stadium[%d]", index);
}

}  // namespace kavra::checker
