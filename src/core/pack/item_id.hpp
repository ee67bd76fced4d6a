// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The identifiers of the main window's tree items, which the edit history also
// keeps in its snapshots: "pack", "teams", "team:T", "player:T:P",
// "stadiums", "stadium:S", each number a zero-based position in decimal.
#include "base/json.hpp"
#include "base/report.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kavra::pack {

struct ItemId {
    enum class Kind { pack, teams, team, player, stadiums, stadium };
    Kind kind = Kind::pack;
    std::size_t index = 0;   // the team's or the stadium's position
    std::size_t player = 0;  // the player's position in its team (Kind::player)

    static ItemId for_team(std::size_t team) { return {Kind::team, team, 0}; }
    static ItemId for_player(std::size_t team, std::size_t player) { return {Kind::player, team, player}; }
    static ItemId for_stadium(std::size_t stadium) { return {Kind::stadium, stadium, 0}; }

    // The identifier of a text; nothing for text that is none (unknown words,
    // missing, signed or surplus numbers, numbers past the size range).
    static std::optional<ItemId> parse(std::string_view text);
    // The item a place in the pack falls under (a checker finding's item, a
    // history step's path): whatever lies inside a player, a team or a
    // stadium (a stadium profile's member) falls under that item, a place
    // outside the two lists under "pack".
    static ItemId holding(const JsonPath& place);
    std::string text() const;
    // The item above: a player's team, a team's "teams", a stadium's
    // "stadiums", "teams"'s and "stadiums"'s "pack"; nothing above "pack".
    std::optional<ItemId> parent() const;
    bool operator==(const ItemId&) const = default;
};

// The object of the pack an identifier names: the pack itself, a team, a
// player or a stadium; nullptr for the two group items and when the pack holds
// no object there (a missing entry, a list or entry that is not an object).
Json* item_object(Json& pack, const ItemId& id);
const Json* item_object(const Json& pack, const ItemId& id);

// The stadium at `position` of the pack's "stadiums" (item_object of that
// stadium's item): nullptr when there is none or it is not an object.
const Json* stadium_at(const Json& pack, std::size_t position);
Json* stadium_at(Json& pack, std::size_t position);

}  // namespace kavra::pack
