// SPDX-License-Identifier: GPL-3.0-or-later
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

// The stock layout (0 to 7) that a ground or stadium number stands for: the
// number modulo 8, also for negative numbers. The Json form takes a whole
// JSON number (a fraction is cut toward zero), signed or past 2^63.
int stock_layout(long long number);
int stock_layout(const Json& number);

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
// The installed data folder of a program installed at `program`:
// <prefix>/share/kavra-mod-studio for <prefix>/bin/<program>. An empty path
// (the system did not name the program) gives the folder of the configured
// install prefix.
std::filesystem::path installed_data_dir(const std::filesystem::path& program);
// data_dir() / "baked.json"
std::filesystem::path snapshot_path();
// Root of the port's source tree above the data folder, or nothing (always
// nothing in the packaged editor).
std::optional<std::filesystem::path> _repo_root();
// Whether `folder` holds KAVRANative/kavra_formation.c.
bool is_port_root(const std::filesystem::path& folder);
// The one way to find a port tree: the first of `folder` and up to `levels`
// folders above it that is a port root, or nothing.
std::optional<std::filesystem::path> port_root_from(std::filesystem::path folder, int levels);
// The running program's own file, links resolved; empty when the system does
// not say.
std::filesystem::path own_program();
// The names of the rows of the formation table in
// `root`/KAVRANative/kavra_formation.c, each once, in table order (bytes that
// are not UTF-8 read as replacement characters); nothing when the file cannot
// be read or holds no row.
std::optional<std::vector<std::string>> formation_table_names(const std::filesystem::path& root);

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
