// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/item_id.hpp"

#include <charconv>

namespace kavra::pack {

namespace {

// Reads "N" or "N:M" (as many numbers as `numbers` holds) and nothing more.
bool read_numbers(std::string_view text, std::size_t* numbers, int count) {
    for (int i = 0; i < count; ++i) {
        // Signs, blanks and an empty text stop here. Leading zeros pass, so "007" reads as 7.
        if (text.empty() || text.front() < '0' || text.front() > '9') return false;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers[i]);
        // Digits that form a number too large for size_t are refused, not cut down.
        if (error != std::errc()) return false;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        if (i + 1 < count) {
            if (text.empty() || text.front() != ':') return false;
            text.remove_prefix(1);
        }
    }
    // Anything left over fails: with a count of 1, "3:4" stops after the 3 and leaves ":4".
    return text.empty();
}

// The object at `index` of the array member `key` of `record`.
Json* entry(Json* record, std::string_view key, std::size_t index) {
    // Accepts a null record, so that calls can be nested: a missing team gives null for its
    // players too.
    if (!record || !record->is_object()) return nullptr;
    Json* list = member(*record, key);
    if (!list || !list->is_array() || index >= list->size()) return nullptr;
    Json& found = (*list)[index];
    return found.is_object() ? &found : nullptr;
}

// Null both past the end of the path and when the step is an array position, so callers need no
// length check.
const std::string* name_at(const JsonPath& path, std::size_t i) {
    return i < path.size() ? std::get_if<std::string>(&path[i]) : nullptr;
}

std::optional<std::size_t> index_at(const JsonPath& path, std::size_t i) {
    const int* at = i < path.size() ? std::get_if<int>(&path[i]) : nullptr;
    // A negative position counts as none, which keeps it from turning into a huge index in the
    // cast.
    return at && *at >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(*at)) : std::nullopt;
}

}  // namespace

// Goes as deep as the path allows and falls back to the item above. "teams", 2, "players", 4,
// "name" gives player 4 of team 2; without the 4 it gives team 2, and "teams" alone gives the
// group item.
ItemId ItemId::holding(const JsonPath& place) {
    const std::string* list = name_at(place, 0);
    if (!list || (*list != "teams" && *list != "stadiums")) return ItemId{Kind::pack};
    const bool teams = *list == "teams";
    const auto at = index_at(place, 1);
    if (!at) return ItemId{teams ? Kind::teams : Kind::stadiums};
    if (!teams) return for_stadium(*at);
    const std::string* players = name_at(place, 2);
    const auto slot = index_at(place, 3);
    if (players && *players == "players" && slot) return for_player(*at, *slot);
    return for_team(*at);
}

std::optional<ItemId> ItemId::parent() const {
    switch (kind) {
        case Kind::pack: return std::nullopt;
        case Kind::teams:
        case Kind::stadiums: return ItemId{Kind::pack};
        case Kind::team: return ItemId{Kind::teams};
        // For a player, `index` holds the team's position, so it names the team directly.
        case Kind::player: return for_team(index);
        case Kind::stadium: return ItemId{Kind::stadiums};
    }
    return std::nullopt;
}

Json* item_object(Json& pack, const ItemId& id) {
    switch (id.kind) {
        case ItemId::Kind::pack: return pack.is_object() ? &pack : nullptr;
        case ItemId::Kind::team: return entry(&pack, "teams", id.index);
        // The inner call finds the team, the outer one the player in that team's own list.
        case ItemId::Kind::player: return entry(entry(&pack, "teams", id.index), "players", id.player);
        case ItemId::Kind::stadium: return entry(&pack, "stadiums", id.index);
        case ItemId::Kind::teams:
        case ItemId::Kind::stadiums: return nullptr;
    }
    // Every kind returns above; this covers a value outside the enumeration.
    return nullptr;
}

// Shares the lookup with the overload above; the result is const again, so callers can't write to
// the pack through it.
const Json* item_object(const Json& pack, const ItemId& id) { return item_object(const_cast<Json&>(pack), id); }

const Json* stadium_at(const Json& pack, std::size_t position) {
    // `position` counts entries in the list and has nothing to do with the entry's "stadium_id".
    return item_object(pack, ItemId::for_stadium(position));
}

Json* stadium_at(Json& pack, std::size_t position) { return item_object(pack, ItemId::for_stadium(position)); }

std::optional<ItemId> ItemId::parse(std::string_view text) {
    if (text == "pack") return ItemId{Kind::pack};
    if (text == "teams") return ItemId{Kind::teams};
    if (text == "stadiums") return ItemId{Kind::stadiums};
    std::size_t numbers[2] = {0, 0};
    // Takes the word off the front of `text` when it matches, so read_numbers() starts at the
    // first digit. "player:3:10" leaves "3:10", which fills `numbers` with 3 and 10.
    const auto after = [&text](std::string_view word) {
        if (!text.starts_with(word)) return false;
        text.remove_prefix(word.size());
        return true;
    };
    if (after("team:") && read_numbers(text, numbers, 1)) return for_team(numbers[0]);
    if (after("player:") && read_numbers(text, numbers, 2)) return for_player(numbers[0], numbers[1]);
    if (after("stadium:") && read_numbers(text, numbers, 1)) return for_stadium(numbers[0]);
    return std::nullopt;
}

// Writes the form parse() reads, so an identifier turned into text and parsed again gives an equal
// one.
std::string ItemId::text() const {
    switch (kind) {
        case Kind::pack: return "pack";
        case Kind::teams: return "teams";
        case Kind::stadiums: return "stadiums";
        case Kind::team: return "team:" + std::to_string(index);
        case Kind::player: return "player:" + std::to_string(index) + ":" + std::to_string(player);
        case Kind::stadium: return "stadium:" + std::to_string(index);
    }
    return "pack";
}

}  // namespace kavra::pack
