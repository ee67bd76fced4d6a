// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules a team's photo and flag file must pass for the game to load them,
// in one place: the checker (validate_mod --files, the editor's "Check pack"
// and its live findings) and the export (and so every test run) use them.
// The file must lie inside the pack folder, exist as a regular file, be a BMP
// the studio's reader accepts, and have 32 bits per pixel.
#include "base/json.hpp"
#include "base/report.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace kavra::checker {

enum class PictureFault {
    unresolved,  // the name breaks the path rule or names no file (resolve_asset's message)
    unreadable,  // the file cannot be read (the system's reason)
    not_bmp,     // it is no BMP file at all (a PNG renamed, say)
    damaged,     // a BMP the reader refuses (its reason)
    not_32_bit,  // a sound BMP of other than 32 bits per pixel
};

struct PictureProblem {
    PictureFault fault;
    std::string reason;  // without the file's name
    int bits = 0;        // bits per pixel, for not_32_bit
};

// Judges the file `name` (a team's "photo" or "flag" text) names in the
// pack folder `directory`; nothing when the game can load it. With
// `resolved`, also gives the file's path once it was found.
std::optional<PictureProblem> team_picture_problem(const std::filesystem::path& directory, const Json& name,
                                                   std::filesystem::path* resolved = nullptr);

// The file a team's picture name (its "photo" or "flag" text) names by the
// path rule every file a pack names follows (profile::resolve_asset: inside
// the pack folder `directory`, an existing regular file); nothing when it
// names none. What the file holds is team_picture_problem's to judge.
std::optional<std::filesystem::path> team_picture_file(const std::filesystem::path& directory, const Json& name);

// The team as findings name it: the checker's location of team `index` (see
// check_team), with its name in brackets when the location does not hold it:
// "team 3 (Ulmstad)", "added team 'Rovers'", "team[2]".
std::string team_label(const Json& team, int index);

// The finding for a problem, after the team's label:
// "photo pics/p.bmp has 8 bits per pixel; the game reads 32-bit BMP files".
std::string picture_finding(const std::string& key, const std::string& name, const PictureProblem& problem);

// Every team's photo and flag judged, as errors at the team's label. Names
// that are no text or do not end in ".bmp" are left to check_team.
void check_team_files(Report& report, const Json& pack, const std::filesystem::path& directory);

}  // namespace kavra::checker
