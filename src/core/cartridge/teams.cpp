// SPDX-License-Identifier: GPL-3.0-or-later
// Stock teams: rosters, attributes, formation labels and kits.
#include "cartridge/cartridge.hpp"

#include "base/text.hpp"
#include "knowledge/constants.hpp"
#include "knowledge/repo.hpp"

#include <algorithm>
#include <climits>

namespace kavra::cartridge {

// Turns a stock team or ground in the dump into a pack entry, by working out file offsets from the
// layout and decoding the bytes found there. read_team joins the parts: roster_base locates the
// names, a separate table holds the attribute records, and formation_label and read_kit add a
// shape and home colours when the image yields them. Required data outside the image throws
// NotACartridge, while a shape or kit that cannot be located is mostly left out. The image is only
// read, and the layout comes from constants(), the one state shared here.
const std::array<std::string_view, 16> FORMATION_LABELS = {
    "4-5-1", "4-4-2", "4-3-3", "4-2-4", "3-5-2", "3-4-3", "3-3-4", "3-2-5",
    "2-5-3", "2-4-4", "2-3-5", "5-4-1", "5-3-2", "5-2-3", "1-5-4", "1-4-5"};

namespace {

constexpr long long kBankBytes = 0x8000;
constexpr long long kRosterBank = 7;  // roster pointers always lead into bank 7

// Offsets are computed from layout values that a damaged source or snapshot
// may make huge. A sum or product beyond long long is held at the limit, which
// lies outside every image, so the range checks refuse it.
long long add(long long a, long long b) {
    long long sum;
    // An addition overflows only when both operands have the same sign, so the sign of b alone
    // picks the limit.
    return __builtin_add_overflow(a, b, &sum) ? (b < 0 ? LLONG_MIN : LLONG_MAX) : sum;
}
long long mul(long long a, long long b) {
    long long product;
    return __builtin_mul_overflow(a, b, &product) ? ((a < 0) != (b < 0) ? LLONG_MIN : LLONG_MAX) : product;
}

long long players_per_team(const knowledge::Layout& layout) { return layout.get("ROM_PLAYERS_PER_TEAM").value_or(20); }
long long name_bytes(const knowledge::Layout& layout) { return layout.get("ROM_NAME_BYTES").value_or(8); }
// Without a size of its own in the layout, a roster is its names laid end to end: with the
// defaults, 20 players of 8 bytes make 160.
long long roster_bytes(const knowledge::Layout& layout) {
    return layout.get("ROM_ROSTER_BYTES").value_or(mul(players_per_team(layout), name_bytes(layout)));
}

bool fits(const Image& rom, long long offset, long long length) {
    const auto size = static_cast<long long>(rom.size());
    // Comparing length with size - offset avoids computing offset + length, which could overflow
    // for an offset held at the limit. An empty range ending exactly at the image's end fits.
    return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
}

// `length` bytes at `offset`, or NotACartridge when they leave the image.
std::span<const std::uint8_t> bytes_at(const Image& rom, long long offset, long long length) {
    if (!fits(rom, offset, length))
        throw NotACartridge(format("the cartridge layout reaches past the image (offset 0x%llX)", offset));
    // The span points into rom, so it must not outlive the image.
    return std::span(rom).subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

// A count from the layout, within 0 and INT_MAX.
int count_of(const char* name, int fallback) {
    // Clamping comes before the cast, so a negative count becomes 0 and the team loop in summary
    // does not run.
    return static_cast<int>(std::clamp<long long>(constants().get(name).value_or(fallback), 0, INT_MAX));
}

bool valid_pointer(int pointer) { return pointer >= 0x8000 && pointer <= 0xFFFF; }

// Names come from the knowledge tables, not from the image. An index outside the list, or an entry
// that is not a string, gives the fallback.
std::string team_name(int team, const char* fallback) {
    const Json& names = knowledge::team_names();
    if (team >= 0 && static_cast<std::size_t>(team) < names.size() && names[team].is_string())
        return names[team].get<std::string>();
    return fallback;
}

}  // namespace

std::size_t roster_base(const Image& rom, int team) {
    const knowledge::Layout& layout = constants();
    const long long bytes = roster_bytes(layout);
    const long long slot = add(layout.need("ROM_ROSTER_PTRS"), team * 2LL);
    // Testing the slot first matters because _word throws outside the image, which would keep the
    // fixed table below from being tried.
    if (fits(rom, slot, 2)) {
        const int pointer = _word(rom, slot);
        if (valid_pointer(pointer)) {
            // A bank's data is addressed from 0x8000 up, so that base is subtracted: pointer
            // 0x9234 gives 7 * 0x8000 + 0x1234 = 0x39234.
            const long long offset = kRosterBank * kBankBytes + (pointer - kBankBytes);
            if (fits(rom, offset, bytes)) return static_cast<std::size_t>(offset);
        }
    }
    // In the fixed table rosters follow one another by team number; at 160 bytes each, team 3
    // starts 480 bytes after the base.
    const long long fixed = add(layout.need("ROM_NAME_BASE"), mul(team, bytes));
    if (!fits(rom, fixed, bytes))
        throw NotACartridge(format("the roster of team %d lies past the end of the image", team));
    return static_cast<std::size_t>(fixed);
}

// Follows the team's pointer to a single byte, which indexes FORMATION_LABELS. A slot or target
// outside the image, a pointer below 0x8000 or a byte of 16 or more gives nothing instead of an
// error, so read_team can still return the team.
std::optional<std::string> formation_label(const Image& rom, int team) {
    const knowledge::Layout& layout = constants();
    const long long slot = add(layout.need("ROM_FORMATION_PTRS"), team * 2LL);
    if (!fits(rom, slot, 2)) return std::nullopt;
    const int pointer = _word(rom, slot);
    if (!valid_pointer(pointer)) return std::nullopt;
    const long long offset = add(mul(layout.need("ROM_FORMATION_BANK"), kBankBytes), pointer - kBankBytes);
    if (!fits(rom, offset, 1)) return std::nullopt;
    const std::uint8_t value = rom[static_cast<std::size_t>(offset)];
    if (value >= FORMATION_LABELS.size()) return std::nullopt;
    return std::string(FORMATION_LABELS[value]);
}

std::size_t kit_offset(const Image& rom, int team, bool away) {
    const knowledge::Layout& layout = constants();
    // The pointer tables cover only this many teams; reading on would take unrelated bytes for a
    // pointer.
    if (team < 0 || team >= layout.need("ROM_KIT_PTR_TEAMS")) return 0;
    const int pointer = _word(rom, add(layout.need(away ? "ROM_KIT_PTRS_AWAY" : "ROM_KIT_PTRS_HOME"), team * 2LL));
    if (pointer < 0x8000) return 0;
    // The mask drops the bank's top bit, and the record begins two bytes after the pointer's
    // target: bank 0x81 with pointer 0x8010 gives 0x8000 + 0x10 + 2 = 0x8012. The smallest result
    // is 2, so 0 is free to mean no kit.
    const long long offset = (layout.need("ROM_KIT_BANK") & 0x7F) * kBankBytes + (pointer - kBankBytes) + 2;
    if (!fits(rom, offset, layout.need("ROM_KIT_STRIDE"))) return 0;
    return static_cast<std::size_t>(offset);
}

std::optional<Json> read_kit(const Image& rom, int team, bool away) {
    const std::size_t record = kit_offset(rom, team, away);
    if (record == 0) return std::nullopt;
    const knowledge::Layout& layout = constants();
    // The pack names the lit shade of each part.
    const struct {
        const char* key;
        const char* colour;
        int lit;
    } parts[] = {{"shirt", "ROM_KIT_SHIRT", 2}, {"shorts", "ROM_KIT_SHORTS", 2}, {"socks", "ROM_KIT_SOCKS", 1}};
    Json kit = Json::object();
    for (const auto& part : parts) {
        // Colours are counted in two-byte words from the record's start: a part at index 4 with
        // lit 2 is word 6, 12 bytes in.
        const long long at = add(static_cast<long long>(record), mul(add(layout.need(part.colour), part.lit), 2));
        const auto [r, g, b] = _bgr555_to_rgb(_word(rom, at));
        kit[part.key] = format("#%02X%02X%02X", r, g, b);
    }
    return kit;
}

Json read_team(const Image& rom, int team) {
    const knowledge::Layout& layout = constants();
    const long long players = players_per_team(layout);
    const long long name_size = name_bytes(layout);
    const long long attr_base = layout.need("ROM_ATTR_BASE");
    const long long attr_bytes = layout.need("ROM_ATTR_BYTES");
    // The decoding below reads a[0] to a[6], so a shorter record would run into the next player's.
    if (attr_bytes < 7) throw NotACartridge("the cartridge layout's attribute records are too short");
    const long long roster = static_cast<long long>(roster_base(rom, team));
    const long long first_record = add(attr_base, mul(mul(team, players), attr_bytes));
    // With no players, players - 1 would make a negative length, which bytes_at refuses. The last
    // record needs just its first 7 bytes: 20 records of 8 bytes need 19 * 8 + 7 = 159.
    if (players > 0) {
        // The whole squad lies inside the image before any player is read.
        bytes_at(rom, first_record, add(mul(players - 1, attr_bytes), 7));
        bytes_at(rom, roster, mul(players, name_size));
    }

    Json squad = Json::array();
    for (long long p = 0; p < players; ++p) {
        const auto a = bytes_at(rom, add(first_record, mul(p, attr_bytes)), 7);
        auto high = [&](int i) { return a[i] >> 4; };
        auto low = [&](int i) { return a[i] & 0x0F; };
        Json player = Json::object();
        player["name"] = decode_name(bytes_at(rom, add(roster, mul(p, name_size)), name_size));
        // Shirt numbers follow the roster order from 1; they are not read from the record.
        player["shirt_number"] = p + 1;
        player["position"] = decode_position(high(4));
        player["skin_tone"] = high(6);
        player["hair_style"] = low(6);
        // The order must match ATTRIBUTES_WRITTEN, which pairs with it by index and may hold at
        // most nine names. The ninth shares byte 4 with the position code: 0x42 is position 4,
        // "MF", and nibble 2.
        const int nibbles[9] = {high(0), low(0), high(1), low(1), high(2), low(2), high(3), low(3), low(4)};
        for (std::size_t i = 0; i < knowledge::ATTRIBUTES_WRITTEN.size(); ++i)
            player[std::string(knowledge::ATTRIBUTES_WRITTEN[i])] = nibble_to_rating(nibbles[i]);
        squad.push_back(std::move(player));
    }

    Json entry = Json::object();
    entry["team_id"] = team;
    // The formatted fallback is a temporary that lives until the statement ends; team_name returns
    // its own string, so no pointer to it is kept.
    entry["name"] = team_name(team, format("Team %d", team).c_str());
    entry["players"] = std::move(squad);
    if (const auto label = formation_label(rom, team)) {
        entry["_label"] = *label;
        // The first formation carrying the same label gives the name; without a match the entry
        // keeps "_label" alone.
        for (const Json& formation : knowledge::load()["formations"]) {
            const Json* carried = member(formation, "label");
            if (carried && carried->is_string() && carried->get_ref<const std::string&>() == *label) {
                entry["formation"] = formation["name"];
                break;
            }
        }
    }
    if (const auto kit = read_kit(rom, team, false))
        for (const auto& [key, value] : kit->items()) entry[key] = value;
    return entry;
}

int team_count(const Image&) { return count_of("ROM_STOCK_TEAMS", knowledge::STOCK_TEAMS); }

int stadium_count(const Image&) { return count_of("ROM_STADIUMS", knowledge::STOCK_STADIUMS); }

std::vector<SummaryRow> summary(const Image& rom) {
    const knowledge::Layout& layout = constants();
    const long long name_size = name_bytes(layout);
    std::vector<SummaryRow> rows;
    const int count = team_count(rom);
    for (int team = 0; team < count; ++team) {
        const long long roster = static_cast<long long>(roster_base(rom, team));
        std::string players;
        // A layout with fewer than three players per team lists just those it has.
        for (long long p = 0; p < std::min(3LL, players_per_team(layout)); ++p) {
            if (p > 0) players += ", ";
            players += decode_name(bytes_at(rom, add(roster, mul(p, name_size)), name_size));
        }
        rows.push_back({team, team_name(team, "?"), std::move(players)});
    }
    return rows;
}

Json read_stadium(const Image& rom, int slot) {
    const knowledge::Layout& layout = constants();
    const long long name_size = layout.need("ROM_STADIUM_NAME_BYTES");
    const std::string name =
        trim(decode_name(bytes_at(rom, add(layout.need("ROM_STADIUM_NAME_BASE"), mul(slot, name_size)), name_size)));
    const auto pitch = bytes_at(rom, add(layout.need("ROM_STADIUM_PITCH_BASE"), slot * 2LL), 2);
    Json entry = Json::object();
    entry["stadium_id"] = slot;
    entry["name"] = name;
    entry["display_name"] = name;
    entry["pitch_length"] = pitch[0];
    entry["pitch_width"] = pitch[1];
    return entry;
}

}  // namespace kavra::cartridge
