// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A team whose squad has a value of every kind a pack may hold.
#include "base/json.hpp"
#include "knowledge/constants.hpp"
#include "pack/model.hpp"

namespace kavra::test {

// Twenty players with ratings spread over the scale (so that no spread
// warning comes up), a name with a full stop, a position code written as
// text and one written as a number, a member the pack model does not know,
// a player without hair_style, and a team member after the squad.
inline Json squad_team() {
    Json team = pack::new_team(true);
    team["name"] = "Ulmstad";
    for (int slot = 0; slot < knowledge::SQUAD_SLOTS; ++slot) {
        Json& player = team["players"][static_cast<std::size_t>(slot)];
        player["name"] = std::string("Pl") + static_cast<char>('a' + slot);
        for (std::size_t i = 0; i < knowledge::ATTRIBUTES.size(); ++i)
            player[std::string(knowledge::ATTRIBUTES[i])] = (slot * 5 + static_cast<int>(i) * 7) % 100;
    }
    team["players"][2]["name"] = "A. Bc";
    team["players"][2]["position"] = "3";
    team["players"][4]["position"] = 5;
    team["players"][4]["nickname"] = "Bo";
    team["players"][5].erase("hair_style");
    team["players"][7]["skin_tone"] = 1;
    team["_preview_stadium"] = 2;
    return team;
}

inline Json squad_pack() {
    Json pack = pack::new_pack();
    pack["teams"].push_back(squad_team());
    return pack;
}

}  // namespace kavra::test
