// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/json.hpp"

#include <filesystem>
#include <string>

namespace kavra::pack_export {

// A team's "photo" or "flag" as the export carries it: judged by the
// checker's file rules (checker/team_files.hpp) and returned resolved in
// `source`. Throws Error naming the team and the file, with the export's
// words: "team 3 (Ulmstad): photo must be a 32-bit BMP file: p.bmp has 8 bits
// per pixel", "... flag must be a BMP file: f.bmp: <what is wrong>", "...
// photo p.bmp: Asset file does not exist", "... photo p.bmp cannot be read:
// <reason>".
std::filesystem::path check_team_picture(const Json& team, int index, const std::string& key,
                                         const std::filesystem::path& source);

}  // namespace kavra::pack_export
