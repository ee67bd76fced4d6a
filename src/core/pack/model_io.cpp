// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing pack files.
#include "pack/model.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/json_layout.hpp"
#include "base/json_numbers.hpp"
#include "base/platform_utf8.hpp"
#include "base/text.hpp"

#include <algorithm>
#include <vector>

namespace kavra::pack {

namespace {

constexpr int INDENT = 2;

// The members of `entry` with those named in `keys` first, in that order,
// then every other member in its present order. Saved packs already have this
// order, so each known name is looked for where the previous one was found.
using Members = std::vector<std::pair<std::string_view, const Json*>>;

template <std::size_t N>
Members ordered_members(const Json& entry, const std::array<std::string_view, N>& keys) {
    const auto& map = entry.get_ref<const Json::object_t&>();
    const auto* entries = map.data();
    Members out;
    out.reserve(map.size());
    std::vector<bool> taken(map.size(), false);
    std::size_t cursor = 0;
    for (std::string_view key : keys) {
        for (std::size_t step = 0; step < map.size(); ++step) {
            const std::size_t at = (cursor + step) % map.size();
            if (entries[at].first == key) {
                out.emplace_back(entries[at].first, &entries[at].second);
                taken[at] = true;
                cursor = at + 1;
                break;
            }
        }
    }
    for (std::size_t at = 0; at < map.size(); ++at)
        if (!taken[at]) out.emplace_back(entries[at].first, &entries[at].second);
    return out;
}

// Writes an object member by member; `write_value` writes each value.
template <typename WriteValue>
void append_object(std::string& out, const Members& members, int depth, WriteValue&& write_value) {
    append_container(out, '{', '}', members.size(), INDENT, depth, [&](std::size_t i, int d) {
        append_json_string(out, members[i].first);
        out += ": ";
        write_value(members[i].first, *members[i].second, d);
    });
}

// Writes an array element by element.
template <typename WriteItem>
void append_array(std::string& out, const Json& items, int depth, WriteItem&& write_item) {
    append_container(out, '[', ']', items.size(), INDENT, depth,
                     [&](std::size_t i, int d) { write_item(items[i], i, d); });
}

void append_plain(std::string& out, const Json& value, int depth) { append_json(out, value, INDENT, depth); }

// A member's value; a number in the text it was read from when that was kept.
void append_member(std::string& out, const Json& object, std::string_view key, const Json& value, int depth) {
    const auto& texts = object.get_ref<const Json::object_t&>().number_texts;
    if (value.is_number() && !texts.empty()) {
        if (const std::string* text = json_numbers::still_valid(texts.find(std::string(key)), value)) {
            out += *text;
            return;
        }
    }
    append_plain(out, value, depth);
}

const Json& array_member(const Json& pack, std::string_view key) {
    static const Json empty = Json::array();
    const Json* value = member(pack, key);
    if (!value || value->is_null()) return empty;
    if (!value->is_array()) throw Error(format("Cannot save the pack: \"%.*s\" is not a list", int(key.size()), key.data()));
    return *value;
}

void append_player(std::string& out, const Json& player, std::size_t slot, std::size_t team, int depth) {
    if (!player.is_object())
        throw Error(format("Cannot save the pack: player %zu of team %zu is not an object", slot, team));
    append_object(out, ordered_members(player, PLAYER_KEYS), depth,
                  [&](std::string_view key, const Json& value, int d) { append_member(out, player, key, value, d); });
}

void append_team(std::string& out, const Json& team, std::size_t index, int depth) {
    if (!team.is_object()) throw Error(format("Cannot save the pack: team %zu is not an object", index));
    append_object(out, ordered_members(team, TEAM_KEYS), depth, [&](std::string_view key, const Json& value, int d) {
        // A "players" that is no list is carried through as it stands, like
        // any member the editor has no field for; the checker reports it.
        if (key != "players" || !value.is_array()) return append_member(out, team, key, value, d);
        append_array(out, value, d,
                     [&](const Json& player, std::size_t slot, int pd) { append_player(out, player, slot, index, pd); });
    });
}

void append_stadium(std::string& out, const Json& stadium, std::size_t index, int depth) {
    if (!stadium.is_object()) throw Error(format("Cannot save the pack: stadium %zu is not an object", index));
    append_object(out, ordered_members(stadium, STADIUM_KEYS), depth,
                  [&](std::string_view key, const Json& value, int d) { append_member(out, stadium, key, value, d); });
}

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The bytes a \uXXXX escape at `text[at]` stands for when its character is
// not ASCII: the character's UTF-8 length (half of four for each unit of a
// surrogate pair); 0 for any other escape.
std::uint64_t escaped_utf8_bytes(std::string_view text, std::size_t at) {
    if (at + 6 > text.size() || text[at + 1] != 'u') return 0;
    unsigned unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        if (!is_hex(text[i])) return 0;
        const char c = text[i];
        unit = unit * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    if (unit < 0x80) return 0;
    if (unit < 0x800 || (unit >= 0xD800 && unit <= 0xDFFF)) return 2;
    return 3;
}

// How much a pack's text (comments already removed) holds: its bytes without
// the white space between tokens, each non-ASCII escape counted as the UTF-8
// bytes of its character. The studio's own text of a pack holds no more than
// the text it was read from, however the two are spaced and escaped, but for
// a number the writer may spell a few digits longer (1e5 as 100000.0).
std::uint64_t content_size(std::string_view text) {
    std::uint64_t size = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!in_string) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
            if (c == '"') in_string = true;
            ++size;
            continue;
        }
        if (c == '"') {
            in_string = false;
        } else if (c == '\\' && i + 1 < text.size()) {
            if (const std::uint64_t bytes = escaped_utf8_bytes(text, i)) {
                size += bytes;
                i += 5;
                continue;
            }
            ++size;
            ++i;
        }
        ++size;
    }
    return size;
}

std::string too_much(std::string_view what) {
    return format("%.*s more than %s of JSON text (spacing and comments not counted), the limit for a pack",
                  int(what.size()), what.data(), describe_size(read_limit::PACK.bytes).c_str());
}

}  // namespace

Json load(const std::filesystem::path& path) {
    // A writer killed during a save of this folder leaves its temporary file;
    // whoever opens a pack there next clears it away.
    remove_stale_temporaries(path.parent_path());
    // The size is checked before a byte is parsed: a pack far past any valid
    // one would take the editor minutes and gigabytes to open.
    std::string text = strip_comments(read_bounded_text(path, read_limit::PACK_FILE));
    if (content_size(text) > read_limit::PACK.bytes) throw FileReadError(path, too_much("the pack holds"));
    Json pack = parse_json(text);
    if (!pack.is_object()) throw Error("a pack must be a JSON object");
    if (!pack.contains("teams")) pack["teams"] = Json::array();
    if (!pack.contains("stadiums")) pack["stadiums"] = Json::array();
    return pack;
}

std::string canonical_text(const Json& pack) {
    if (!pack.is_object()) throw Error("a pack must be a JSON object");
    const Json& teams = array_member(pack, "teams");
    const Json& stadiums = array_member(pack, "stadiums");

    // Known members in their order ("teams" always, "stadiums" only when there
    // are any), then the others as they stand.
    Members members;
    for (std::string_view key : PACK_KEYS) {
        if (key == "teams") {
            members.emplace_back(key, &teams);
        } else if (key == "stadiums") {
            if (!stadiums.empty()) members.emplace_back(key, &stadiums);
        } else if (const Json* value = member(pack, key)) {
            members.emplace_back(key, value);
        }
    }
    for (const auto& [key, value] : pack.get_ref<const Json::object_t&>())
        if (std::find(PACK_KEYS.begin(), PACK_KEYS.end(), key) == PACK_KEYS.end()) members.emplace_back(key, &value);

    std::string out;
    append_object(out, members, 0, [&](std::string_view key, const Json& value, int depth) {
        if (key == "teams")
            return append_array(out, teams, depth,
                                [&](const Json& team, std::size_t i, int d) { append_team(out, team, i, d); });
        if (key == "stadiums")
            return append_array(out, stadiums, depth,
                                [&](const Json& stadium, std::size_t i, int d) { append_stadium(out, stadium, i, d); });
        append_member(out, pack, key, value, depth);
    });
    out += '\n';
    return out;
}

void save(const Json& pack, const std::filesystem::path& path) {
    // What the studio writes, it opens again: a pack that has grown past the
    // reader's limits is refused here rather than saved and then refused.
    const std::string text = canonical_text(pack);
    if (content_size(text) > read_limit::PACK.bytes)
        throw Error(path_to_utf8(path) + ": cannot save the pack: it would hold" + too_much(""));
    if (text.size() > read_limit::PACK_FILE.bytes)
        throw Error(path_to_utf8(path) + ": cannot save the pack: its file would be larger than " +
                    describe_size(read_limit::PACK_FILE.bytes) + ", the limit for a pack file");
    write_file_atomic(path, text);
}

}  // namespace kavra::pack
