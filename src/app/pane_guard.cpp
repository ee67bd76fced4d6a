/*
 * Finds the JSON object behind a tree item's id and writes text into it, and tells whether the
 * editor noted at an earlier moment is still the studio's current one. An id such as "player:3:7"
 * is split into its kind and positions, which are then followed through the pack's nested arrays.
 * The write looks its object up by id at the moment of storing instead of keeping a pointer,
 * because the pack may have changed in between. An id that leads nowhere changes nothing and is
 * reported in the status line.
 */
#include "pane_guard.hpp"

#include "studio.hpp"

#include <charconv>
#include <optional>
#include <vector>

namespace kavra::app {
namespace {

// "player:3:7" after "player" -> {3, 7}; nothing when a part is not a number.
std::optional<std::vector<std::size_t>> positions(std::string_view iid, std::string_view kind, std::size_t count) {
    // The colon right after the kind is required, so a longer word that merely begins with the
    // kind is not taken for it.
    if (!iid.starts_with(kind) || iid.size() == kind.size() || iid[kind.size()] != ':') return std::nullopt;
    std::vector<std::size_t> out;
    std::string_view rest = iid.substr(kind.size() + 1);
    while (out.size() < count) {
        std::size_t value = 0;
        // For an unsigned value from_chars() accepts neither a sign nor a number too large for the
        // type. For "3:7" it reads 3 and leaves ":7"; the colon is dropped and the next round
        // reads 7.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) return std::nullopt;
        out.push_back(value);
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        if (rest.starts_with(':')) rest.remove_prefix(1);
        else break;
    }
    // "player:3" has too few positions and "player:3:7x" has text left over; both give nothing.
    if (out.size() != count || !rest.empty()) return std::nullopt;
    return out;
}

// The object at `index` of the array member `key` of `record`.
Json* entry(Json* record, std::string_view key, std::size_t index) {
    // Null is passed through, so calls can be nested: a player of a team that does not exist gives
    // null without a check in between.
    if (!record) return nullptr;
    Json* list = member(*record, key);
    if (!list || !list->is_array() || index >= list->size()) return nullptr;
    Json& found = (*list)[index];
    return found.is_object() ? &found : nullptr;
}

}  // namespace

PaneGuard::PaneGuard(Studio& studio) : studio_(studio), pane_(studio.editor), iid_(studio.selection()) {}

bool PaneGuard::intact() const { return pane_ && pane_.data() == studio_.editor; }

// The result points into the pack itself, so it must not be kept across a change to the arrays
// that hold it.
Json* item_object(Json& pack, const std::string& iid) {
    if (iid == "pack") return pack.is_object() ? &pack : nullptr;
    if (const auto at = positions(iid, "team", 1)) return entry(&pack, "teams", (*at)[0]);
    if (const auto at = positions(iid, "player", 2)) return entry(entry(&pack, "teams", (*at)[0]), "players", (*at)[1]);
    if (const auto at = positions(iid, "stadium", 1)) return entry(&pack, "stadiums", (*at)[0]);
    return nullptr;
}

bool store_in_item(Studio& studio, const std::string& iid, const std::string& key, const QString& text) {
    Json* object = item_object(studio.pack(), iid);
    if (!object) {
        studio.set_status(QStringLiteral("What that dialog was for is gone from the pack; nothing was changed."));
        return false;
    }
    (*object)[key] = text.toStdString();
    studio.mark_dirty();
    studio.refresh_tree();  // the pane on show, whichever it is, shows the pack as it is now
    return true;
}

}  // namespace kavra::app
