// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pack checker: finds content that the game loads without complaint and
// then drops or plays differently. Every finding is a sentence prefixed by its
// location in the pack, either an error (the game drops or refuses something)
// or a warning (it loads, but perhaps not as the author meant). The checks
// never change the pack and never throw for bad pack content.
#include "base/json.hpp"
#include "base/json_positions.hpp"
#include "base/report.hpp"
#include "knowledge/constants.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavra::profile {
class ProfileCache;
}

namespace kavra::checker {

using Report = kavra::Report;

// The cartridge's limits under the checker's names; the values live in
// knowledge/constants.hpp.
inline constexpr int TEAM_COUNT = knowledge::STOCK_TEAMS;  // stock teams with squads; ids 36 and up are all-star sides
inline constexpr int TEAM_SLOTS = knowledge::STOCK_TEAMS + knowledge::ADDED_SLOTS;
inline constexpr int ADDED_SLOTS = knowledge::ADDED_SLOTS;
inline constexpr int STADIUM_COUNT = knowledge::STOCK_STADIUMS;
inline constexpr int STADIUM_MAX = knowledge::STADIUM_MAX;
inline constexpr int PLATE_CHARS = knowledge::PLATE_CHARS;
inline constexpr int STADIUM_NAME_CHARS = knowledge::STADIUM_NAME_CHARS;
inline constexpr int NAME_MAX = knowledge::NAME_MAX;
inline constexpr auto PITCH_LENGTH = knowledge::PITCH_LENGTH;
inline constexpr auto PITCH_WIDTH = knowledge::PITCH_WIDTH;
inline constexpr int SQUAD_SLOTS = knowledge::SQUAD_SLOTS;
inline constexpr int KIT_RECORDS = knowledge::KIT_RECORDS;
inline constexpr auto SHARED_KIT_TEAMS = knowledge::SHARED_KIT_TEAMS;
inline constexpr auto POSITIONS = knowledge::POSITIONS;
inline constexpr auto ATTRIBUTES = knowledge::ATTRIBUTES;
inline constexpr int RATING_MIN = knowledge::RATING_NIBBLE_MIN;
inline constexpr int RATING_MAX = knowledge::RATING_NIBBLE_MAX;
// Position codes a pack may give as a number instead of a position name.
inline constexpr std::array<int, 2> POSITION_CODES = {0, 15};
// The words the game accepts for `tactics` (any case): the three tactics
// names (knowledge::TACTICS) and the spellings it takes for them.
inline constexpr std::array<std::string_view, 6> TACTIC_WORDS = {"attacking", "balanced", "normal",
                                                                 "defensive", "defence", "defense"};

// Formation names supplied by a host program; when set and non-empty they
// replace reading the port's source. Safe to set and read from several threads.
class FormationNames {
public:
    void set(std::vector<std::string> names);
    void clear();
    // The names, or nothing when unset.
    std::optional<std::vector<std::string>> get() const;

private:
    mutable std::mutex mutex_;
    std::optional<std::vector<std::string>> names_;
};
extern FormationNames FORMATION_NAMES;

// Root of the port's source tree the checker sits in: the parent of the
// folder holding the running program when it is a port root
// (knowledge::port_root_from), else an empty path.
const std::filesystem::path& REPO();

// The quantiser's step (2 to 9) of a rating: knowledge::rating_to_nibble.
int rating_to_step(double rating);

// FORMATION_NAMES when set and non-empty, else the names read from the port's
// source under REPO(), else nothing.
std::optional<std::vector<std::string>> known_formations();
// The names of the formation table in REPO-like `root`/KAVRANative/kavra_formation.c
// (knowledge::formation_table_names).
std::optional<std::vector<std::string>> formation_names_in(const std::filesystem::path& root);

using SeenIds = std::set<std::int64_t>;

void check_name(Report& report, const std::string& where, const Json& name);
void check_player(Report& report, const std::string& where, const Json& player, int slot);
// The members of a player that have rules, in the order check_player judges them.
inline constexpr std::array<std::string_view, 15> PLAYER_RULE_KEYS = {
    "shirt_number", "name",         "position",  "acceleration", "speed",   "shooting",  "technique", "balance",
    "intelligence", "dribbling",    "jumping",   "stamina",      "goalkeeping", "skin_tone", "hair_style"};
// The findings check_player gives about member `key` of `player` (an object,
// in squad slot `slot`), an absent member included ("no name"); nothing for a
// member without rules. check_player is this for every PLAYER_RULE_KEYS entry.
void check_player_member(Report& report, const std::string& where, const Json& player, std::string_view key,
                         int slot);
// The same for one value on its own, as a player holding only `value` under
// `key`: what a single field of a squad is judged by. (A number the reader
// kept as written, beyond a machine number, is judged as written only by
// check_player_member on the object that holds it.)
void check_player_value(Report& report, const std::string& where, std::string_view key, const Json& value,
                        int slot);
void check_spread(Report& report, const std::string& where, std::span<const Json> players);
void check_team(Report& report, const Json& team, int index,
                const std::optional<std::vector<std::string>>& formations, SeenIds& seen);
void check_stadium(Report& report, const Json& stadium, int index, SeenIds& seen);
void check_stadium_count(Report& report, const std::string& where, const Json& pack, const Json& stadiums);

// Checks a pack file: strict JSON (no comments, no byte-order mark). With
// `positions`, also records where the file's members begin.
void validate(const std::filesystem::path& path, Report& report, JsonPositions* positions = nullptr);
// Checks a pack in memory; resource files are looked for in `directory`.
// With `cache`, stadium artwork is judged again only when it changed.
void validate_data(const Json& pack, Report& report, const std::filesystem::path& directory,
                   const std::string& where = "<draft>", profile::ProfileCache* cache = nullptr);

// One finding of a report: its severity, location,
// message and the pack item it is about. Errors first, then warnings, each in
// report order; a text without a place has an empty location and is about
// the pack.
struct Finding {
    Severity severity;
    std::string location;
    std::string message;
    JsonPath item;
};
std::vector<Finding> findings(const Report& report);

// The command line: validate_mod [-h] [--strict] [--json] packs [packs ...].
// Report lines (with --json one JSON array of findings) go to `out`, usage
// errors to `err`. Returns the exit status: 0, 1 when a pack failed, 2 for a
// bad command line.
int main(const std::vector<std::string>& args, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace kavra::checker
