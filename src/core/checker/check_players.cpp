// SPDX-License-Identifier: GPL-3.0-or-later
// Player rules: names, positions, ratings, appearance and the squad's spread.
#include "checker/checks_common.hpp"
#include "checker/validate_mod.hpp"

#include "base/text.hpp"
#include "knowledge/repo.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kavra::checker {

using detail::given;
using detail::text_length;
using detail::whole_member;
using detail::whole_value;

// Checks the members of one player and the variety of ratings across a squad, and adds what it
// finds to the Report as errors or warnings. check_player walks the rule keys and hands each to
// check_player_member, which picks the rule for that key. check_player_value wraps a lone value in
// an object and takes the same route, so both entries apply the same rules. check_spread stands
// apart: it needs the whole squad, and counts how many quantiser steps each rating uses through
// rating_to_step.
int rating_to_step(double rating) { return knowledge::rating_to_nibble(rating); }

// Length and character set are tested independently, so one name can yield two errors. Only a
// value that is not text ends the check early, because both later steps read it as a string.
void check_name(Report& report, const std::string& where, const Json& name) {
    if (!name.is_string()) {
        report.error(where, "name must be text");
        return;
    }
    const std::string& text = name.get_ref<const std::string&>();
    const std::size_t length = text_length(name);
    // The length counts code points, not bytes: "Müller" is 6 characters although it takes 7 bytes
    // in UTF-8.
    if (length > static_cast<std::size_t>(NAME_MAX))
        report.error(where, "name \"" + text + "\" is " + std::to_string(length) +
                                " characters; the cartridge stores " + std::to_string(NAME_MAX));
    const std::string bad = detail::unshowable_characters(text);
    if (!bad.empty())
        report.error(where, "name \"" + text + "\" has characters the cartridge cannot show: " + bad);
}

namespace {

// A position code written as decimal digits (blanks around them allowed), 0 to 15.
bool is_position_code(const Json& position) {
    // Going through plain text lets a number and a digit string share one test.
    const std::string text = trim(plain(position));
    // A sign or a decimal point fails here, so "-1" and "1.5" are not codes. Empty text needs its
    // own test because all_of is true for an empty range.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Leading zeros are dropped before the digits are counted, so "007" becomes "7" and "015"
    // becomes "15".
    const std::size_t first = text.find_first_not_of('0');
    // Text made only of zeros has no other digit to find, and is code 0.
    if (first == std::string::npos) return true;
    const std::string digits = text.substr(first);
    // The size test must come first: it keeps std::stoi from throwing on a digit string too long
    // for an int. "16" passes the size test and fails the range test.
    return digits.size() <= 2 && std::stoi(digits) <= POSITION_CODES[1];
}

// The match is exact and case-sensitive, so "gk" is no position name.
bool is_position_name(const Json& position) {
    return position.is_string() && std::find(POSITIONS.begin(), POSITIONS.end(),
                                             position.get_ref<const std::string&>()) != POSITIONS.end();
}

void check_keeper_slot(Report& report, const std::string& where, const Json* position, int slot) {
    // A null pointer means that the position is missing or null, which is no finding here.
    if (!position || *position == "GK") return;
    if (slot == 0) report.warn(where, "slot 0 is the goalkeeper, but this player is " + plain(*position));
    if (slot == 11) report.warn(where, "slot 11 is the reserve goalkeeper, but this player is " + plain(*position));
}

}  // namespace

namespace {

// An absent rating is accepted silently. A value that is not whole and a value off the scale get
// different messages, and both ends of the scale, 0 and 99, are allowed.
void check_rating(Report& report, const std::string& where, const Json& player, std::string_view attribute) {
    if (!member(player, attribute)) return;
    const std::string key(attribute);
    const auto rating = whole_member(player, attribute);
    if (!rating)
        report.error(where, key + " must be a whole number");
    else if (*rating < 0 || *rating > 99)
        report.error(where, key + " is " + plain_member(player, attribute) + "; the scale is 0 to 99");
}

// "skin_tone" and "hair_style": half of the appearance byte.
void check_nibble(Report& report, const std::string& where, const Json& player, std::string_view key) {
    if (!member(player, key)) return;
    const auto nibble = whole_member(player, key);
    // The optional is tested before it is dereferenced. Both kinds of failure share one message,
    // which shows the value as given.
    if (!nibble || *nibble < 0 || *nibble > 15)
        report.error(where, std::string(key) + " is " + plain_member(player, key) + "; it is half a byte, 0 to 15");
}

void check_skin_tone(Report& report, const std::string& where, const Json& player) {
    check_nibble(report, where, player, "skin_tone");
    if (const Json* skin = member(player, "skin_tone")) {
        const auto tone = whole_value(*skin);
        // Tones outside 0 to 15 were already reported as errors by check_nibble, so the warning
        // keeps to 2 to 15: a tone of 7 gives one warning, and a tone of 20 gives one error and no
        // warning.
        if (tone && *tone >= 2 && *tone <= 15)
            report.warn(where, "skin_tone is " + plain(*skin) +
                                   "; it picks the palette the player is drawn with, and only 0 (dark hair) and 1 "
                                   "(fair) leave a footballer on the screen");
    }
}

bool is_rating(std::string_view key) { return std::find(ATTRIBUTES.begin(), ATTRIBUTES.end(), key) != ATTRIBUTES.end(); }

}  // namespace

// Applies the rule for one key and ignores the player's other members. A key without a rule falls
// through every branch and reports nothing, and so does a player that is not an object, which
// check_player reports itself.
void check_player_member(Report& report, const std::string& where, const Json& player, std::string_view key,
                         int slot) {
    if (!player.is_object()) return;
    if (key == "shirt_number") {
        // Only presence matters here: a null shirt_number still counts as present.
        if (!player.contains("shirt_number")) report.warn(where, "no shirt_number");
    } else if (key == "name") {
        // A name that is present but null goes to check_name and is an error there, while an
        // absent name is only a warning.
        if (const Json* name = member(player, "name"))
            check_name(report, where, *name);
        else
            report.warn(where, "no name; the cartridge's own will be left in place");
    } else if (key == "position") {
        // given() treats null like absent, so neither is an error. The same pointer, possibly
        // null, goes on to the goalkeeper check.
        const Json* position = given(player, "position");
        if (position && !is_position_name(*position) && !is_position_code(*position))
            report.error(where, "position \"" + plain(*position) +
                                    "\" is not one of GK, DF, MF, FW, nor a position code 0-15");
        check_keeper_slot(report, where, position, slot);
    } else if (key == "skin_tone") {
        check_skin_tone(report, where, player);
    } else if (key == "hair_style") {
        check_nibble(report, where, player, "hair_style");
    } else if (is_rating(key)) {
        check_rating(report, where, player, key);
    }
}

void check_player_value(Report& report, const std::string& where, std::string_view key, const Json& value,
                        int slot) {
    Json player = Json::object();
    // The value is stored under its own key, so the presence tests in check_player_member find it.
    player[std::string(key)] = value;
    check_player_member(report, where, player, key, slot);
}

void check_player(Report& report, const std::string& where, const Json& player, int slot) {
    if (!player.is_object()) {
        report.error(where, "each player must be an object");
        return;
    }
    // Findings come out in the order of PLAYER_RULE_KEYS, not in the order of the player's
    // members.
    for (std::string_view key : PLAYER_RULE_KEYS) check_player_member(report, where, player, key, slot);
}

namespace {

// The position of `key` among the nine spread ratings, or -1.
int spread_index(std::string_view key) {
    // The bound i + 1 leaves out the last entry of ATTRIBUTES, which matches the size of the
    // values array in check_spread. The two must change together.
    for (std::size_t i = 0; i + 1 < ATTRIBUTES.size(); ++i)
        if (ATTRIBUTES[i] == key) return static_cast<int>(i);
    return -1;
}

}  // namespace

void check_spread(Report& report, const std::string& where, std::span<const Json> players) {
    // One pass over each player's members collects all nine ratings.
    std::array<std::vector<std::int64_t>, ATTRIBUTES.size() - 1> values;
    for (const Json& player : players) {
        if (!player.is_object()) continue;
        for (const auto& [key, value] : player.get_ref<const Json::object_t&>()) {
            const int index = spread_index(key);
            if (index < 0) continue;
            // Booleans are counted as 1 or 0 before whole_value is asked. Values that are not
            // whole are left out, so one rating's list can be shorter than the squad.
            if (value.is_boolean())
                values[index].push_back(value.get<bool>() ? 1 : 0);
            else if (const auto rating = whole_value(value))
                values[index].push_back(*rating);
        }
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::vector<std::int64_t>& ratings = values[i];
        // Fewer than six values are too few to judge. This also guarantees that minmax_element
        // below has elements to point at.
        if (ratings.size() < 6) continue;
        std::uint32_t steps = 0;  // one bit per quantiser step
        for (std::int64_t rating : ratings) steps |= 1u << rating_to_step(static_cast<double>(rating));
        const int used = std::popcount(steps);
        // Ratings that fall on steps 3 and 4 set the bits 8 and 16, so steps is 24, two steps are
        // used and the warning follows. One more rating on step 5 makes it 56 with three bits set,
        // and nothing is reported.
        if (used > 2) continue;
        const auto [low, high] = std::minmax_element(ratings.begin(), ratings.end());
        report.warn(where, format("%s uses %d of the 8 steps the cartridge has (%lld..%lld) - these players will "
                                  "feel identical",
                                  std::string(ATTRIBUTES[i]).c_str(), used, static_cast<long long>(*low),
                                  static_cast<long long>(*high)));
    }
}

}  // namespace kavra::checker
