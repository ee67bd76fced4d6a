// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The identifiers of the main window's tree items, which the edit history also
// keeps in its snapshots: "pack", "teams", "team:T", "player:T:P",
// "stadiums", "stadium:S", each number a zero-based position in decimal.
#include "base/json.hpp"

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
    std::string text() const;
    bool operator==(const ItemId&) const = default;
};

// The object of the pack an identifier names: the pack itself, a team, a
// player or a stadium; nullptr for the two group items and when the pack holds
// no object there (a missing entry, a list or entry that is not an object).
Json* item_object(Json& pack, const ItemId& id);

}  // namespace kavra::pack
