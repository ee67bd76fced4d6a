// SPDX-License-Identifier: GPL-3.0-or-later
#include "locate/index.hpp"

#include "locate/fold.hpp"

#include "base/text.hpp"
#include "pack/item_id.hpp"

namespace kavra::locate {

namespace {

constexpr std::string_view SEPARATOR = " \u203a ";

std::string text_of(const Json& entry, std::string_view key) {
    const Json* value = member(entry, key);
    return value && value->is_string() ? trim(value->get_ref<const std::string&>()) : std::string();
}

void add_names(Item& item, const Json& entry, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        std::string name = fold(text_of(entry, key));
        if (name.empty()) continue;
        bool known = false;
        for (const std::string& other : item.names) known = known || other == name;
        if (!known) item.names.push_back(std::move(name));
    }
}

const Json* list_of(const Json& pack, std::string_view key) {
    const Json* list = member(pack, key);
    return list && list->is_array() ? list : nullptr;
}

}  // namespace

Index::Index(const Json& pack) {
    if (!pack.is_object()) return;
    if (const Json* teams = list_of(pack, "teams")) {
        for (std::size_t t = 0; t < teams->size(); ++t) {
            const Json& team = (*teams)[t];
            if (!team.is_object()) continue;
            Item item;
            item.kind = Kind::team;
            item.iid = pack::ItemId::for_team(t).text();
            item.title = text_of(team, "name");
            if (item.title.empty()) item.title = "unnamed";
            item.path = item.title;
            add_names(item, team, {"name", "plate_name", "short_name"});
            if (!truthy_member(team, "new_team"))
                if (whole_member(team, "team_id")) item.id = "t" + plain_member(team, "team_id");
            const std::size_t team_item = items_.size();
            const std::string team_path = item.path;
            items_.push_back(std::move(item));
            const Json* players = list_of(team, "players");
            for (std::size_t p = 0; players && p < players->size(); ++p) {
                const Json& player = (*players)[p];
                if (!player.is_object()) continue;
                Item one;
                one.kind = Kind::player;
                one.iid = pack::ItemId::for_player(t, p).text();
                one.shirt = whole_member(player, "shirt_number");
                std::string name = text_of(player, "name");
                if (name.empty()) name = "?";
                one.title = one.shirt ? format("%lld ", *one.shirt) + name : name;
                one.path = team_path + std::string(SEPARATOR) + one.title;
                add_names(one, player, {"name"});
                one.team = team_item;
                items_.push_back(std::move(one));
            }
        }
    }
    if (const Json* stadiums = list_of(pack, "stadiums")) {
        for (std::size_t s = 0; s < stadiums->size(); ++s) {
            const Json& stadium = (*stadiums)[s];
            if (!stadium.is_object()) continue;
            Item item;
            item.kind = Kind::stadium;
            item.iid = pack::ItemId::for_stadium(s).text();
            const std::string name = text_of(stadium, "name");
            const std::string plate = text_of(stadium, "display_name");
            if (name.empty() || plate.empty())
                item.title = name.empty() ? (plate.empty() ? std::string("unnamed") : plate) : name;
            else
                item.title = fold(name) == fold(plate) ? name : name + " (" + plate + ")";
            item.path = item.title;
            add_names(item, stadium, {"name", "display_name"});
            if (whole_member(stadium, "stadium_id")) item.id = "s" + plain_member(stadium, "stadium_id");
            items_.push_back(std::move(item));
        }
    }
}

}  // namespace kavra::locate
