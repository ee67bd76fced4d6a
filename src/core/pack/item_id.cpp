// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/item_id.hpp"

#include <charconv>

namespace kavra::pack {

namespace {

// Reads "N" or "N:M" (as many numbers as `numbers` holds) and nothing more.
bool read_numbers(std::string_view text, std::size_t* numbers, int count) {
    for (int i = 0; i < count; ++i) {
        if (text.empty() || text.front() < '0' || text.front() > '9') return false;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers[i]);
        if (error != std::errc()) return false;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        if (i + 1 < count) {
            if (text.empty() || text.front() != ':') return false;
            text.remove_prefix(1);
        }
    }
    return text.empty();
}

// The object at `index` of the array member `key` of `record`.
Json* entry(Json* record, std::string_view key, std::size_t index) {
    if (!record || !record->is_object()) return nullptr;
    Json* list = member(*record, key);
    if (!list || !list->is_array() || index >= list->size()) return nullptr;
    Json& found = (*list)[index];
    return found.is_object() ? &found : nullptr;
}

}  // namespace

Json* item_object(Json& pack, const ItemId& id) {
    switch (id.kind) {
        case ItemId::Kind::pack: return pack.is_object() ? &pack : nullptr;
        case ItemId::Kind::team: return entry(&pack, "teams", id.index);
        case ItemId::Kind::player: return entry(entry(&pack, "teams", id.index), "players", id.player);
        case ItemId::Kind::stadium: return entry(&pack, "stadiums", id.index);
        case ItemId::Kind::teams:
        case ItemId::Kind::stadiums: return nullptr;
    }
    return nullptr;
}

std::optional<ItemId> ItemId::parse(std::string_view text) {
    if (text == "pack") return ItemId{Kind::pack};
    if (text == "teams") return ItemId{Kind::teams};
    if (text == "stadiums") return ItemId{Kind::stadiums};
    std::size_t numbers[2] = {0, 0};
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
