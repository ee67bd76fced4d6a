#pragma once
// The pack checker: finds content that the game loads without complaint and
// then drops or plays differently. Every finding is a sentence prefixed by its
// location in the pack, either an error (the game drops or refuses something)
// or a warning (it loads, but perhaps not as the author meant). The checks
// never change the pack and never throw for bad pack content.
#include "base/json.hpp"
#include "base/report.hpp"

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

namespace kavra::checker {

using Report = kavra::Report;

// The checker's own copies of the cartridge's limits.
inline constexpr int TEAM_COUNT = 36;  // stock teams with squads; ids 36 and up are all-star sides
inline constexpr int TEAM_SLOTS = 42;
inline constexpr int ADDED_SLOTS = 6;
inline constexpr int STADIUM_COUNT = 8;
inline constexpr int STADIUM_MAX = 32;
inline constexpr int PLATE_CHARS = 12;
inline constexpr int STADIUM_NAME_CHARS = 7;
inline constexpr int NAME_CHARS = 8;
inline constexpr std::array<int, 2> PITCH_LENGTH = {100, 140};
inline constexpr std::array<int, 2> PITCH_WIDTH = {64, 96};
inline constexpr int SQUAD_SLOTS = 20;
inline constexpr int KIT_RECORDS = 84;
inline constexpr std::array<int, 8> SHARED_KIT_TEAMS = {15, 18, 19, 20, 21, 22, 23, 26};
inline constexpr std::array<std::string_view, 4> POSITIONS = {"GK", "DF", "MF", "FW"};
inline constexpr std::array<int, 2> POSITION_CODES = {0, 15};
inline constexpr std::array<std::string_view, 6> TACTICS = {"attacking", "balanced", "normal",
                                                            "defensive", "defence", "defense"};
inline constexpr std::array<std::string_view, 10> ATTRIBUTES = {
    "acceleration", "speed", "shooting", "technique", "balance",
    "intelligence", "dribbling", "jumping", "stamina", "goalkeeping"};
inline constexpr int RATING_MIN = 2;
inline constexpr int RATING_MAX = 9;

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

// Root of the port's source tree: the parent of the folder that holds the
// running program (build/bin/validate_mod -> build). A checker inside a port
// tree thus finds KAVRANative/kavra_formation.c beside its own folder.
const std::filesystem::path& REPO();

// The quantiser's step (2 to 9) of a rating.
int rating_to_step(double rating);

// FORMATION_NAMES when set and non-empty, else the names read from the port's
// source under REPO(), else nothing.
std::optional<std::vector<std::string>> known_formations();
// The names of the formation table in REPO-like `root`/KAVRANative/kavra_formation.c.
std::optional<std::vector<std::string>> formation_names_in(const std::filesystem::path& root);

using SeenIds = std::set<std::int64_t>;

void check_name(Report& report, const std::string& where, const Json& name);
void check_player(Report& report, const std::string& where, const Json& player, int slot);
void check_spread(Report& report, const std::string& where, std::span<const Json> players);
void check_team(Report& report, const Json& team, int index,
                const std::optional<std::vector<std::string>>& formations, SeenIds& seen);
void check_stadium(Report& report, const Json& stadium, int index, SeenIds& seen);
void check_stadium_count(Report& report, const std::string& where, const Json& pack, const Json& stadiums);

// Checks a pack file: strict JSON (no comments, no byte-order mark).
void validate(const std::filesystem::path& path, Report& report);
// Checks a pack in memory; resource files are looked for in `directory`.
void validate_data(const Json& pack, Report& report, const std::filesystem::path& directory,
                   const std::string& where = "<draft>");

// The command line: validate_mod [-h] [--strict] packs [packs ...]. Report
// lines go to `out`, usage errors to `err`. Returns the exit status: 0, 1
// when a pack failed, 2 for a bad command line.
int main(const std::vector<std::string>& args, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace kavra::checker
