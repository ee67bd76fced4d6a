// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/step_name.hpp"

#include "base/report.hpp"
#include "base/text.hpp"

#include <optional>

namespace kavra::pack {

namespace {

// Where two states first part, and how.
struct Difference {
    enum Kind { changed, added, removed } kind = changed;
    JsonPath path;       // the value that changed, or the list that grew or shrank
    std::size_t at = 0;  // added or removed: the first position
    std::size_t count = 0;
};

// The single member that differs (changed, added or removed), and whether
// both sides hold it; nothing when none or several do.
struct Member {
    std::string name;
    bool on_both_sides;
};

std::optional<Member> single_changed_member(const Json& before, const Json& after) {
    std::optional<Member> found;
    int differing = 0;
    for (const auto& [name, value] : before.items()) {
        const auto other = after.find(name);
        if (other != after.end() && *other == value) continue;
        found = Member{name, other != after.end()};
        if (++differing > 1) return std::nullopt;
    }
    for (const auto& [name, value] : after.items()) {
        if (before.contains(name)) continue;
        found = Member{name, false};
        if (++differing > 1) return std::nullopt;
    }
    return found;
}

// Entries added or removed in one run: `shorter` equals `longer` without
// `longer`'s entries [at, at + count).
std::optional<std::size_t> run_position(const Json& shorter, const Json& longer) {
    const std::size_t count = longer.size() - shorter.size();
    std::size_t at = 0;
    while (at < shorter.size() && shorter[at] == longer[at]) ++at;
    for (std::size_t i = at; i < shorter.size(); ++i)
        if (shorter[i] != longer[i + count]) return std::nullopt;
    return at;
}

Difference difference(const Json& before, const Json& after) {
    Difference found;
    const Json* b = &before;
    const Json* a = &after;
    while (true) {
        if (b->is_object() && a->is_object()) {
            const auto changed = single_changed_member(*b, *a);
            if (!changed) return found;
            found.path.emplace_back(changed->name);
            if (!changed->on_both_sides) return found;
            b = &(*b)[changed->name];
            a = &(*a)[changed->name];
        } else if (b->is_array() && a->is_array()) {
            if (b->size() == a->size()) {
                std::optional<std::size_t> only;
                for (std::size_t i = 0; i < b->size(); ++i) {
                    if ((*b)[i] == (*a)[i]) continue;
                    if (only) return found;
                    only = i;
                }
                if (!only) return found;
                found.path.emplace_back(static_cast<int>(*only));
                b = &(*b)[*only];
                a = &(*a)[*only];
            } else {
                const bool grew = a->size() > b->size();
                const auto at = grew ? run_position(*b, *a) : run_position(*a, *b);
                if (!at) return found;
                found.kind = grew ? Difference::added : Difference::removed;
                found.at = *at;
                found.count = grew ? a->size() - b->size() : b->size() - a->size();
                return found;
            }
        } else {
            return found;
        }
    }
}

const Json* child(const Json* node, const PathStep& step) {
    if (!node) return nullptr;
    if (const auto* name = std::get_if<std::string>(&step)) return member(*node, *name);
    const int index = std::get<int>(step);
    if (!node->is_array() || index < 0 || static_cast<std::size_t>(index) >= node->size()) return nullptr;
    return &(*node)[static_cast<std::size_t>(index)];
}

// A team, player or stadium by its id as it is written, the text the checker's
// findings name it by ("team 18446744073709551615"), else by its position.
std::string team_words(const Json& team, std::size_t position) {
    if (truthy_member(team, "new_team")) {
        const Json* name = member(team, "name");
        return "added team " + (name && truthy(*name) ? plain(*name) : format("%zu", position));
    }
    if (whole_member(team, "team_id")) return "team " + plain_member(team, "team_id");
    return format("team[%zu]", position);
}

std::string stadium_words(const Json& stadium, std::size_t position) {
    if (whole_member(stadium, "stadium_id")) return "stadium " + plain_member(stadium, "stadium_id");
    return format("stadium[%zu]", position);
}

// The words of an entry of the list at `list` (teams, players, stadiums), or
// nothing for a list the editor does not name.
std::optional<std::string> entry_words(const Json& pack, const JsonPath& list, std::size_t position) {
    const Json* entries = &pack;
    for (const PathStep& step : list) entries = child(entries, step);
    if (!entries || !entries->is_array() || position >= entries->size()) return std::nullopt;
    const Json& entry = (*entries)[position];
    if (list == JsonPath{"teams"}) return team_words(entry, position);
    if (list == JsonPath{"stadiums"}) return stadium_words(entry, position);
    if (list.size() == 3 && list[0] == PathStep("teams") && list[2] == PathStep("players")) {
        // A "teams" that is an object names its entries by text: not a team the editor names.
        const int* team = std::get_if<int>(&list[1]);
        const Json* team_entry = team ? child(child(&pack, "teams"), *team) : nullptr;
        if (!team_entry) return std::nullopt;
        return team_words(*team_entry, static_cast<std::size_t>(*team)) + format(" slot %zu", position);
    }
    return std::nullopt;
}

// How many steps of `path` name an entry ("teams", 3, "players", 9), and the entry's words.
struct Place {
    std::string words = "pack";
    std::size_t length = 0;
};

Place place_of(const Json& pack, const JsonPath& path) {
    Place place;
    for (std::size_t length = 2; length <= path.size(); length += 2) {
        if (!std::holds_alternative<int>(path[length - 1])) break;
        const JsonPath list(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(length - 1));
        const auto words = entry_words(pack, list, static_cast<std::size_t>(std::get<int>(path[length - 1])));
        if (!words) break;
        place = {*words, length};
    }
    return place;
}

bool is_word(const PathStep& step) {
    const auto* name = std::get_if<std::string>(&step);
    if (!name || name->empty()) return false;
    for (const char c : *name)
        if (!(c >= 'a' && c <= 'z') && c != '_') return false;
    return true;
}

// The field below a place: a member name in words ("plate name"), a few known
// deeper fields by their names, else the dotted field path.
std::string field_words(const JsonPath& field) {
    if (field.empty()) return {};
    const JsonPath geometry = {"stadium_profile", "geometry"};
    if (field.size() == 3 && std::equal(geometry.begin(), geometry.end(), field.begin())) {
        if (field[2] == PathStep("length_units")) return "length";
        if (field[2] == PathStep("width_units")) return "width";
    }
    if (field.size() == 1 && is_word(field[0])) {
        std::string words = std::get<std::string>(field[0]);
        for (char& c : words)
            if (c == '_') c = ' ';
        return words;
    }
    return dotted(field);
}

std::string plural(std::size_t count, const std::string& list) {
    if (list == "teams") return format("%zu teams", count);
    if (list == "stadiums") return format("%zu stadiums", count);
    if (list == "players") return format("%zu players", count);
    return format("%zu entries of %s", count, list.c_str());
}

std::string name_of(const Difference& found, const Json& before, const Json& after) {
    if (found.kind == Difference::changed) {
        const Place place = place_of(after, found.path);
        const JsonPath field(found.path.begin() + static_cast<std::ptrdiff_t>(place.length), found.path.end());
        const std::string words = field_words(field);
        return "Edit " + place.words + (words.empty() ? "" : " " + words);
    }
    // A list grew or shrank: one entry by its own name, several by their count.
    const char* verb = found.kind == Difference::added ? "Add " : "Delete ";
    const Json& holder = found.kind == Difference::added ? after : before;
    if (found.count == 1) {
        if (auto words = entry_words(holder, found.path, found.at)) {
            // "Add team X" rather than "Add added team X".
            if (found.kind == Difference::added && words->starts_with("added ")) words->erase(0, 6);
            return verb + *words;
        }
    }
    const Place place = place_of(after, found.path);
    const JsonPath field(found.path.begin() + static_cast<std::ptrdiff_t>(place.length), found.path.end());
    const std::string list = field.empty() ? dotted(found.path) : field_words(field);
    std::string name = verb + plural(found.count, list);
    if (place.length > 0) name += " of " + place.words;
    return name;
}

}  // namespace

std::string step_name(const Json& before, const Json& after) {
    return name_of(difference(before, after), before, after);
}

std::string step_name(const Json& before, const Json& after, const JsonPath& within) {
    const Json* b = &before;
    const Json* a = &after;
    for (const PathStep& step : within) {
        b = child(b, step);
        a = child(a, step);
    }
    if (!b || !a) return step_name(before, after);
    Difference found = difference(*b, *a);
    found.path.insert(found.path.begin(), within.begin(), within.end());
    return name_of(found, before, after);
}

std::string entry_step_name(bool added, const Json& holder, const JsonPath& list, std::size_t at) {
    Difference found{added ? Difference::added : Difference::removed, list, at, 1};
    return name_of(found, holder, holder);
}

std::string drag_step_name(std::string_view dimension, const Json& stadium, std::size_t position) {
    const char* what = dimension == "width_units" ? "width" : "length";
    return std::string("Drag ") + what + " of " + stadium_words(stadium, position);
}

std::string import_step_name(std::size_t teams, std::size_t stadiums) {
    const auto count = [](std::size_t n, const char* one, const char* many) {
        return format("%zu %s", n, n == 1 ? one : many);
    };
    if (stadiums == 0) return "Import " + count(teams, "team", "teams");
    if (teams == 0) return "Import " + count(stadiums, "stadium", "stadiums");
    return "Import " + count(teams, "team", "teams") + " and " + count(stadiums, "stadium", "stadiums");
}

}  // namespace kavra::pack
