// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/walk.hpp"

namespace kavra::pack {

namespace {

// Walks a pack's two lists in place, reading them through array_of, which turns a missing list and
// one of the wrong type into the same null, so one check covers both.
const Json* array_of(const Json& record, std::string_view key) {
    const Json* list = member(record, key);
    return list && list->is_array() ? list : nullptr;
}

}  // namespace

void walk_entries(const Json& pack, const std::function<void(const ItemId& item, const Json& entry)>& visit) {
    if (const Json* teams = array_of(pack, "teams")) {
        for (std::size_t t = 0; t < teams->size(); ++t) {
            const Json& team = (*teams)[t];
            if (!team.is_object()) continue;
            visit(ItemId::for_team(t), team);
            const Json* players = array_of(team, "players");
            // A team without a player array leaves `players` null; testing it before size() skips
            // its players and still goes on to the next team.
            for (std::size_t p = 0; players && p < players->size(); ++p)
                if ((*players)[p].is_object()) visit(ItemId::for_player(t, p), (*players)[p]);
        }
    }
    if (const Json* stadiums = array_of(pack, "stadiums"))
        for (std::size_t s = 0; s < stadiums->size(); ++s)
            if ((*stadiums)[s].is_object()) visit(ItemId::for_stadium(s), (*stadiums)[s]);
}

}  // namespace kavra::pack
