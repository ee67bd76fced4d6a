// Reading and writing pack files.
#include "pack/model.hpp"

#include "base/error.hpp"
#include "base/text.hpp"

namespace kavra::model {

namespace {

// `entry` with the members named in `keys` first, in that order, then every
// other member in its present order.
template <std::size_t N>
Json ordered(const Json& entry, const std::array<std::string_view, N>& keys) {
    Json out = Json::object();
    for (std::string_view key : keys)
        if (const Json* value = member(entry, key)) out[std::string(key)] = *value;
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!out.contains(it.key())) out[it.key()] = it.value();
    return out;
}

const Json& array_member(const Json& pack, std::string_view key) {
    static const Json empty = Json::array();
    const Json* value = member(pack, key);
    if (!value || value->is_null()) return empty;
    if (!value->is_array()) throw Error(format("Cannot save the pack: \"%.*s\" is not a list", int(key.size()), key.data()));
    return *value;
}

Json ordered_team(const Json& team, std::size_t index) {
    if (!team.is_object()) throw Error(format("Cannot save the pack: team %zu is not an object", index));
    Json out = ordered(team, TEAM_KEYS);
    Json* players = member(out, "players");
    if (!players) return out;
    if (!players->is_array())
        throw Error(format("Cannot save the pack: the players of team %zu are not a list", index));
    for (std::size_t slot = 0; slot < players->size(); ++slot) {
        Json& player = (*players)[slot];
        if (!player.is_object())
            throw Error(format("Cannot save the pack: player %zu of team %zu is not an object", slot, index));
        player = ordered(player, PLAYER_KEYS);
    }
    return out;
}

Json ordered_stadium(const Json& stadium, std::size_t index) {
    if (!stadium.is_object()) throw Error(format("Cannot save the pack: stadium %zu is not an object", index));
    return ordered(stadium, STADIUM_KEYS);
}

}  // namespace

Json load(const std::filesystem::path& path) {
    Json pack = read_json_file_lenient(path);
    if (!pack.is_object()) throw Error("a pack must be a JSON object");
    if (!pack.contains("teams")) pack["teams"] = Json::array();
    if (!pack.contains("stadiums")) pack["stadiums"] = Json::array();
    return pack;
}

std::string canonical_text(const Json& pack) {
    if (!pack.is_object()) throw Error("a pack must be a JSON object");
    Json teams = Json::array();
    const Json& source_teams = array_member(pack, "teams");
    for (std::size_t i = 0; i < source_teams.size(); ++i) teams.push_back(ordered_team(source_teams[i], i));
    Json stadiums = Json::array();
    const Json& source_stadiums = array_member(pack, "stadiums");
    for (std::size_t i = 0; i < source_stadiums.size(); ++i)
        stadiums.push_back(ordered_stadium(source_stadiums[i], i));

    Json out = Json::object();
    for (std::string_view key : PACK_KEYS) {
        if (key == "teams") {
            out["teams"] = std::move(teams);
        } else if (key == "stadiums") {
            if (!stadiums.empty()) out["stadiums"] = std::move(stadiums);
        } else if (const Json* value = member(pack, key)) {
            out[std::string(key)] = *value;
        }
    }
    for (auto it = pack.begin(); it != pack.end(); ++it)
        if (!out.contains(it.key()) && it.key() != "stadiums") out[it.key()] = it.value();
    return dump_json(out, 2, true);
}

void save(const Json& pack, const std::filesystem::path& path) { write_file_atomic(path, canonical_text(pack)); }

}  // namespace kavra::model
