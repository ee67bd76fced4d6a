// SPDX-License-Identifier: GPL-3.0-or-later
#include "maximal_pack.hpp"

#include "base/text.hpp"
#include "knowledge/constants.hpp"

#include <string>

namespace kavra::bench {

namespace {

// One goalkeeper, four defenders, four midfielders and two forwards; player() repeats this line-up
// every eleven slots.
const char* const POSITIONS[] = {"GK", "DF", "DF", "DF", "DF", "MF", "MF", "MF", "MF", "FW", "FW"};
const char* const FORMATIONS[] = {"4-4-2", "4-3-3", "5-3-2", "3-5-2"};

Json player(int team, int slot) {
    Json p = Json::object();
    p["name"] = std::string("Player") + static_cast<char>('A' + slot % 26);
    p["shirt_number"] = slot + 1;
    // The reserve keeper's slot overrides the repeating line-up; slot 12, unless it is that slot,
    // takes entry 1, "DF".
    p["position"] = std::string_view(slot == knowledge::RESERVE_KEEPER ? "GK" : POSITIONS[slot % 11]);
    p["skin_tone"] = slot % 2;
    p["hair_style"] = (team + slot) % 16;
    // The first attribute lies between 20 and 94 and each later one, derived from the one before,
    // between 5 and 98. Team 0, slot 0 starts 20, 78, 90. No randomness is involved, so runs
    // measure the same data.
    int value = 20 + (team * 7 + slot * 13) % 75;
    for (std::string_view attribute : knowledge::ATTRIBUTES) {
        p[std::string(attribute)] = value;
        value = 5 + (value * 31 + 17) % 94;
    }
    p["nickname"] = format("n%d", slot);
    return p;
}

Json team(int index) {
    Json t = Json::object();
    // Indexes below 42 carry a team_id; the rest are marked as new teams instead.
    if (index < 42)
        t["team_id"] = index;
    else
        t["new_team"] = true;
    t["name"] = format("Team %d", index);
    t["short_name"] = format("T%d", index);
    t["country_code"] = "XX";
    t["plate_name"] = format("TEAM %d", index);
    t["formation"] = FORMATIONS[index % 4];
    t["tactics"] = "balanced";
    t["shirt"] = "#C8102E";
    t["shorts"] = "#FFFFFF";
    t["socks"] = "#1030A0";
    t["kit_record"] = index % 84;
    // Teams 36 to 41 get no "players" member at all, so code walking the pack's squads must allow
    // for its absence. The new teams from 42 on do have one.
    if (index < 36 || index >= 42) {
        Json players = Json::array();
        for (int slot = 0; slot < knowledge::SQUAD_SLOTS; ++slot) players.push_back(player(index, slot));
        t["players"] = std::move(players);
    }
    t["stripes"] = index % 3 == 0;
    t["_preview_stadium"] = index % 8;
    t["fan_club"] = Json{{"members", index * 100}, {"songs", Json::array({"one", "two"})}};
    return t;
}

Json stadium(int id) {
    Json s = Json::object();
    s["stadium_id"] = id;
    s["name"] = "GROUND";
    s["display_name"] = format("GROUND %d", id);
    // Lengths run from 100 to 139 and widths from 64 to 95 as the id grows: id 33 gives 133 by 65
    // and base layout 1.
    s["pitch_length"] = 100 + id % 40;
    s["pitch_width"] = 64 + id % 32;
    s["stadium_profile"] = Json{
        {"version", 1},
        {"base_layout", id % 8},
        {"geometry",
         {{"length_units", 1792},
          {"width_units", 576},
          {"camera",
           {{"min_y", 96}, {"max_y", 672}, {"left_shear_anchor", 256}, {"max_x_cap", 2368},
            {"right_shear_anchor", 2000}}}}}};
    s["capacity"] = 20000 + id * 500;
    return s;
}

}  // namespace

// Builds a new pack on every call, so callers that time something else should fetch it outside the
// timed loop.
Json maximal_pack() {
    Json pack = Json::object();
    pack["name"] = "Maximal Pack";
    pack["author"] = "bench";
    pack["version"] = "1.0.0";
    pack["description"] = "Every team and stadium slot filled.";
    pack["stadium_count"] = knowledge::STADIUM_MAX;
    pack["unlock_bonus_teams"] = true;
    pack["teams"] = Json::array();
    // Indexes 0 to 47 give 42 teams with an id and six new ones, 42 of the 48 with squads.
    for (int i = 0; i < 48; ++i) pack["teams"].push_back(team(i));
    pack["stadiums"] = Json::array();
    for (int id = 0; id < knowledge::STADIUM_MAX; ++id) pack["stadiums"].push_back(stadium(id));
    pack["homepage"] = "https://example.org/";
    pack["build_info"] = Json{{"generator", "bench"}, {"seed", 1}};
    return pack;
}

}  // namespace kavra::bench
