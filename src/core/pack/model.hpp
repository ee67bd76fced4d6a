// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mod pack as a file and as a tree in memory: reading (with the comments
// hand-written packs carry), writing in a stable member order without losing
// any member, new entries, one-line labels, colours and cloning.
#include "base/json.hpp"
#include "knowledge/constants.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kavra::pack {

// Known members of each level, in the order a save writes them. Any other
// member follows the known ones in its present order.
inline constexpr std::array<std::string_view, 8> PACK_KEYS = {
    "name", "author", "version", "description", "stadium_count", "unlock_bonus_teams", "teams", "stadiums"};
inline constexpr std::array<std::string_view, 14> TEAM_KEYS = {
    "new_team", "team_id", "name",  "short_name", "country_code", "plate_name", "photo",
    "formation", "tactics", "shirt", "shorts",    "socks",        "kit_record", "players"};
inline constexpr std::array<std::string_view, 15> PLAYER_KEYS = {
    "name",    "shirt_number", "position",  "skin_tone",    "hair_style",
    "acceleration", "speed",   "shooting",  "technique",    "balance",
    "intelligence", "dribbling", "jumping", "stamina",      "goalkeeping"};
inline constexpr std::array<std::string_view, 6> STADIUM_KEYS = {
    "stadium_id", "name", "display_name", "pitch_length", "pitch_width", "stadium_profile"};

// Reads a pack file: UTF-8, comments removed, an ordered object. Adds empty
// "teams" and "stadiums" arrays when they are missing. Throws Error.
Json load(const std::filesystem::path& path);
// Writes the pack in canonical member order, atomically (write_file_atomic:
// a linked pack's real file is replaced, its permissions kept). The pack in
// memory is not changed. Throws Error; the target is then untouched.
void save(const Json& pack, const std::filesystem::path& path);
// The text `save` writes.
std::string canonical_text(const Json& pack);

Json new_pack();
Json new_team(bool added = true);
Json new_player(int slot);
// A player's rating `key` as the editor takes it up: the stored value as a
// whole number (a fraction cut toward zero; a text that reads as a decimal
// number, blanks around it, taken as that number) clamped to 0-99; 50 when
// the key is missing, 0 for anything else (empty, zero, null, a list, a text
// that is no number). true and false count as 1 and 0.
int stored_rating(const Json& player, std::string_view key);
Json new_stadium(int stadium_id = knowledge::STOCK_STADIUMS);

// One-line labels of the editor's tree.
std::string team_label(const Json& team);
std::string stadium_label(const Json& stadium);
std::string player_label(const Json& player, int slot);

// Red, green and blue, 0 to 255.
using Colour = std::array<int, 3>;
// "#RRGGBB" or "RRGGBB" (either case) -> the colour; anything else -> nothing.
std::optional<Colour> parse_colour(const Json& value);
// The colour as the game's kit writer darkens it: each channel scaled by
// numerator/denominator (at most 255), then reduced to five bits and spread
// back over 0 to 255.
Colour shade(const Colour& colour, int numerator, int denominator = 100);

// An independent deep copy; nothing in it is changed.
Json clone_team(const Json& team);
// The lowest added stadium id (8 to 31) no stadium of the pack uses. Throws
// Error when all are taken.
int free_stadium_id(const Json& pack);

// The pack's `key` list to append to: created when the member is missing or
// holds nothing (null, false, 0, "", {}); nullptr when it holds something that
// is not a list, which the editor leaves for the user to put right.
Json* list_to_extend(Json& pack, const char* key);
// What the commands say when list_to_extend gives nullptr.
std::string not_a_list(const char* key);
// Raises the pack's stadium_count to `needed` unless it already holds a
// number at least that large, which is left as written.
void raise_stadium_count(Json& pack, long long needed);

// Merges a team read from the cartridge (team number `team`) into the pack:
// into the stock entry with that team_id (keeping a formation it already has),
// or as a new entry at the end. Returns the entry's position. Throws Error
// when the pack's "teams" is not a list.
std::size_t merge_imported_team(Json& pack, Json read, int team);
// Merges a stadium read from the cartridge (slot `slot`) into the entry with
// that stadium_id, or appends it. Returns the entry's position. Throws Error
// when the pack's "stadiums" is not a list.
std::size_t merge_imported_stadium(Json& pack, Json read, int slot);

}  // namespace kavra::pack
