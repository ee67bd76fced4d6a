// SPDX-License-Identifier: GPL-3.0-or-later
#include "locate/index.hpp"

#include "locate/fold.hpp"

#include "base/text.hpp"
#include "pack/item_id.hpp"
#include "pack/walk.hpp"

namespace kavra::locate {

namespace {

// Builds the flat list of items that the locator searches. The constructor walks the pack and
// turns each visited entry into one Item, chosen by its kind, appended in walk order. A player
// copies its team's path and keeps its team's position in the list, so the walk has to reach a
// team before that team's players. Titles and paths keep the pack's spelling, while names are
// folded, so that they compare with a folded query byte for byte.
constexpr std::string_view SEPARATOR = " \u203a ";

// A missing member, one that is not a string and a blank text all give the empty string, so
// callers test for that alone.
std::string text_of(const Json& entry, std::string_view key) {
    const Json* value = member(entry, key);
    return value && value->is_string() ? trim(value->get_ref<const std::string&>()) : std::string();
}

// The order of the keys counts: the first that yields a text becomes the main name. Names that
// fold alike are kept once, so "Roker Park" and "ROKER PARK" give one entry.
void add_names(Item& item, const Json& entry, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        std::string name = fold(text_of(entry, key));
        if (name.empty()) continue;
        bool known = false;
        for (const std::string& other : item.names) known = known || other == name;
        if (!known) item.names.push_back(std::move(name));
    }
}

// "t12" from 't' and "12". (A literal before a std::string makes GCC 12's
// optimiser warn of an impossible copy size, -Wstringop-overflow.)
std::string prefixed(char letter, std::string text) {
    text.insert(text.begin(), letter);
    return text;
}

Item team_item(const pack::ItemId& iid, const Json& team) {
    Item item;
    item.kind = Kind::team;
    item.iid = iid.text();
    item.title = text_of(team, "name");
    if (item.title.empty()) item.title = "unnamed";
    item.path = item.title;
    add_names(item, team, {"name", "plate_name", "short_name"});
    // A team marked new_team gets no id, even if it holds a whole team_id, so an id query does not
    // find it.
    if (!truthy_member(team, "new_team"))
        if (whole_member(team, "team_id")) item.id = prefixed('t', plain_member(team, "team_id"));
    return item;
}

Item player_item(const pack::ItemId& iid, const Json& player, const Item& team, std::size_t team_at) {
    Item one;
    one.kind = Kind::player;
    one.iid = iid.text();
    one.shirt = whole_member(player, "shirt_number");
    std::string name = text_of(player, "name");
    // The question mark goes into the title alone. add_names reads the member again and adds
    // nothing, so such a player is found through team and shirt number, not by name.
    if (name.empty()) name.push_back('?');  // a one-character literal misleads GCC 12's -Wstringop-overflow
    one.title = one.shirt ? format("%lld ", *one.shirt) + name : name;
    one.path = team.path + std::string(SEPARATOR) + one.title;
    add_names(one, player, {"name"});
    one.team = team_at;
    return one;
}

Item stadium_item(const pack::ItemId& iid, const Json& stadium) {
    Item item;
    item.kind = Kind::stadium;
    item.iid = iid.text();
    const std::string name = text_of(stadium, "name");
    const std::string plate = text_of(stadium, "display_name");
    if (name.empty() || plate.empty())
        item.title = name.empty() ? (plate.empty() ? std::string("unnamed") : plate) : name;
    else
        item.title = fold(name) == fold(plate) ? name : name + " (" + plate + ")";
    item.path = item.title;
    add_names(item, stadium, {"name", "display_name"});
    if (whole_member(stadium, "stadium_id")) item.id = prefixed('s', plain_member(stadium, "stadium_id"));
    return item;
}

}  // namespace

Index::Index(const Json& pack) {
    if (!pack.is_object()) return;
    std::size_t team_at = 0;  // the item of the team the walk is in
    pack::walk_entries(pack, [&](const pack::ItemId& iid, const Json& entry) {
        switch (iid.kind) {
            case pack::ItemId::Kind::team:
                team_at = items_.size();
                items_.push_back(team_item(iid, entry));
                break;
            // player_item returns a finished Item by value, so the reference into items_ is no
            // longer needed when push_back moves the storage.
            case pack::ItemId::Kind::player: items_.push_back(player_item(iid, entry, items_[team_at], team_at)); break;
            default: items_.push_back(stadium_item(iid, entry)); break;
        }
    });
}

}  // namespace kavra::locate
