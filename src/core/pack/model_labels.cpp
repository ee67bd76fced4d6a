// SPDX-License-Identifier: GPL-3.0-or-later
// One-line labels of the editor's tree.
#include "pack/model.hpp"

#include "base/text.hpp"
#include "knowledge/repo.hpp"

namespace kavra::pack {

namespace {

// The value's plain text when it counts as true, else `fallback`.
std::string text_or(const Json* value, std::string_view fallback) {
    // A null pointer, which is how a missing member arrives, takes the fallback too.
    return value && truthy(*value) ? plain(*value) : std::string(fallback);
}

// `text` cut to `width` characters and padded with spaces to `width`.
std::string column(const std::string& text, std::size_t width, bool cut) {
    // Width is counted in code points, not bytes, so accented names are padded correctly and never
    // cut inside a UTF-8 sequence.
    std::u32string cps = utf8_decode(text);
    if (cut && cps.size() > width) cps.resize(width);
    if (cps.size() < width) cps.append(width - cps.size(), U' ');
    return utf8_encode(cps);
}

// The id is checked against both ends of the name table before it is used as an index; a missing,
// negative or too large id gives "?".
std::string slot_name(const Json& team) {
    const auto id = whole_member(team, "team_id");
    const Json& names = knowledge::team_names();
    return id && *id >= 0 && static_cast<std::uint64_t>(*id) < names.size() ? plain(names[*id]) : "?";
}

}  // namespace

std::string team_label(const Json& team) {
    std::string name = trim(text_or(member(team, "name"), ""));
    // Tested after the trim, so a name made only of spaces also becomes "unnamed".
    if (name.empty()) name = std::string("unnamed");
    if (truthy_member(team, "new_team")) return name + "  (added)";
    const Json* team_id = member(team, "team_id");
    const std::string id_text = team_id ? plain(*team_id) : "None";
    return name + "  (" + id_text + ", " + slot_name(team) + ")";
}

// A truthy display_name wins over name, and "unnamed" appears only when neither is truthy.
std::string stadium_label(const Json& stadium) {
    const Json* display_name = member(stadium, "display_name");
    const std::string name =
        display_name && truthy(*display_name) ? plain(*display_name) : text_or(member(stadium, "name"), "unnamed");
    const Json* stadium_id = member(stadium, "stadium_id");
    return trim(name) + "  (" + (stadium_id ? plain(*stadium_id) : "None") + ")";
}

// The first test that holds decides the role, so both keeper slots are settled before the
// comparison with STARTING_XI.
std::string player_label(const Json& player, int slot) {
    const char* role = slot == 0                      ? "GK"
                       : slot == knowledge::RESERVE_KEEPER ? "sub GK"
                       : slot < knowledge::STARTING_XI     ? "XI"
                                                      : "sub";
    const std::string name = text_or(member(player, "name"), "?");
    const std::string position = text_or(member(player, "position"), "");
    // The name is cut or padded to 9 characters; the position is padded to 3 but not cut, so a
    // longer one pushes the role to the right.
    return format("%2d  ", slot) + column(name, 9, true) + " " + column(position, 3, false) + " " + role;
}

}  // namespace kavra::pack
