// SPDX-License-Identifier: GPL-3.0-or-later
// Adding entries to a pack's lists: new entries, and teams and stadiums read
// from the cartridge merged into the entries they replace.
#include "pack/model.hpp"

#include "base/error.hpp"
#include "base/text.hpp"

namespace kavra::pack {

namespace {

bool is_added(const Json& team) {
    const Json* flag = member(team, "new_team");
    return flag && truthy(*flag);
}

bool has_formation(const Json& team) {
    const Json* formation = member(team, "formation");
    return formation && truthy(*formation);
}

// The pack's list that an imported entry joins.
Json& import_list(Json& pack, const char* key) {
    Json* list = list_to_extend(pack, key);
    if (!list) throw Error(not_a_list(key));
    return *list;
}

// Whether the entry's whole-number `key` equals `number`.
bool has_number(const Json& entry, const char* key, long long number) {
    return whole_member(entry, key) == number;
}

}  // namespace

Json* list_to_extend(Json& pack, const char* key) {
    Json& value = pack[key];
    if (!truthy(value) && !value.is_array()) value = Json::array();
    return value.is_array() ? &value : nullptr;
}

std::string not_a_list(const char* key) {
    return format("The pack's \"%s\" is not a list, so nothing can be added to it.", key);
}

void raise_stadium_count(Json& pack, long long needed) {
    const Json* count = member(pack, "stadium_count");
    if (count && count->is_number()) {
        // Compared as written: a count beyond long long or a fraction is never cut short.
        if (count->is_number_unsigned() ? count->get<std::uint64_t>() >= static_cast<std::uint64_t>(needed)
                                        : count->get<double>() >= static_cast<double>(needed))
            return;
    }
    pack["stadium_count"] = needed;
}

std::size_t merge_imported_team(Json& pack, Json read, int team) {
    read.erase("_label");
    Json& teams = import_list(pack, "teams");
    for (std::size_t i = 0; i < teams.size(); ++i) {
        Json& entry = teams[i];
        if (!entry.is_object() || is_added(entry) || !has_number(entry, "team_id", team)) continue;
        const bool keep_formation = has_formation(entry);
        for (auto& [key, value] : read.items()) {
            if (key == "formation" && keep_formation) continue;
            entry[key] = value;
        }
        return i;
    }
    teams.push_back(std::move(read));
    return teams.size() - 1;
}

std::size_t merge_imported_stadium(Json& pack, Json read, int slot) {
    Json& stadiums = import_list(pack, "stadiums");
    for (std::size_t i = 0; i < stadiums.size(); ++i) {
        Json& entry = stadiums[i];
        if (!has_number(entry, "stadium_id", slot)) continue;
        for (auto& [key, value] : read.items()) entry[key] = value;
        return i;
    }
    stadiums.push_back(std::move(read));
    return stadiums.size() - 1;
}

}  // namespace kavra::pack
