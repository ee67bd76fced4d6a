#pragma once
// The game knowledge tables: formation library, team-slot names, stock
// stadiums and cartridge constants, read from the port's source tree when the
// program runs inside one and from the snapshot assets/baked.json otherwise.
#include "base/json.hpp"
#include "knowledge/constants.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kavra::knowledge {

// The knowledge record {formations, team_names, stock_stadiums, cartridge}:
// built once per process (safe when two threads ask first at once); the same
// object on every call. Throws Error when the snapshot is missing or broken
// (nothing is cached then).
const Json& load();
std::vector<std::string> formation_names();
// The first formation record with exactly this name, or nullptr.
const Json* formation(std::string_view name);
const Json& team_names();

// Rating 0..99 (fraction cut toward zero, clamped) -> stored nibble 2..9.
int rating_to_nibble(double rating);
// Lowest and highest rating that store as `value`; (0, 99) outside 2..9.
std::pair<int, int> nibble_band(int value);

// Whether this is the packaged editor (a build option): it never looks for a
// port tree and reads the snapshot from the installed data folder.
bool packaged();
// The editor's data folder (plays the part of the package folder): the
// environment variable KAVRA_DATA_DIR when set, else the source tree's assets/
// for a build, the installed data folder when packaged.
std::filesystem::path data_dir();
// data_dir() / "baked.json"
std::filesystem::path snapshot_path();
// Root of the port's source tree above the data folder, or nothing (always
// nothing in the packaged editor).
std::optional<std::filesystem::path> _repo_root();
// Whether `folder` holds KAVRANative/kavra_formation.c.
bool is_port_root(const std::filesystem::path& folder);

// The three tables parsed afresh; each throws Error when the tree's text does
// not have the expected shape.
Json parse_formations(const std::filesystem::path& root);
Json parse_team_names(const std::filesystem::path& root);
Json parse_stock_stadiums(const std::filesystem::path& root);
// {formations, team_names, stock_stadiums, cartridge} from the tree.
Json gather(const std::filesystem::path& root);
// Gathers and writes the snapshot to `out` (default snapshot_path()).
Json bake(const std::filesystem::path& root, const std::optional<std::filesystem::path>& out = std::nullopt);

}  // namespace kavra::knowledge
