// SPDX-License-Identifier: GPL-3.0-or-later
// Defaults of new packs, teams, players and stadiums.
#include "pack/model.hpp"

namespace kavra::pack {

// Builds the JSON that a new pack, team, player or stadium starts from. A new team fills its squad
// by making one player for each of the SQUAD_SLOTS slots, while a new pack starts with empty
// lists.
Json new_pack() {
    return Json{{"name", "Untitled Pack"}, {"author", ""},        {"version", "1.0.0"},
                {"description", ""},       {"teams", Json::array()}, {"stadiums", Json::array()}};
}

// An added team is marked by new_team and has no team_id; otherwise the mark is absent and team_id
// starts at 0.
Json new_team(bool added) {
    Json team = Json::object();
    if (added)
        team["new_team"] = true;
    else
        team["team_id"] = 0;
    team["name"] = "New Team";
    team["plate_name"] = "";
    team["formation"] = "4-4-2";
    team["tactics"] = "balanced";
    team["shirt"] = "#FFFFFF";
    team["shorts"] = "#1030A0";
    team["socks"] = "#FFFFFF";
    Json players = Json::array();
    for (int slot = 0; slot < knowledge::SQUAD_SLOTS; ++slot) players.push_back(new_player(slot));
    team["players"] = std::move(players);
    return team;
}

// Slots count from 0 but shirt numbers from 1. The two keeper slots get goalkeeping 70 and the
// others 6; the remaining attributes start at 50.
Json new_player(int slot) {
    const bool keeper = slot == 0 || slot == knowledge::RESERVE_KEEPER;
    Json player = Json::object();
    player["name"] = "Player";
    player["shirt_number"] = slot + 1;
    player["position"] = keeper ? "GK" : "MF";
    player["skin_tone"] = 0;
    player["hair_style"] = 0;
    for (std::string_view attribute : knowledge::ATTRIBUTES)
        player[std::string(attribute)] = attribute == "goalkeeping" ? (keeper ? 70 : 6) : 50;
    return player;
}

Json new_stadium(int stadium_id) {
    return Json{{"stadium_id", stadium_id}, {"name", "NEW"},     {"display_name", "NEW GROUND"},
                {"pitch_length", 115},      {"pitch_width", 74}};
}

Json clone_team(const Json& team) { return team; }

}  // namespace kavra::pack
