// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>

namespace kavra::pack_export {

// A team's "photo" or "flag" must be a 32-bit BMP picture that decodes.
// Throws Error "<key> must be a 32-bit BMP file", "<key> must be a BMP file",
// "<key>: <why the file is damaged>" or "<path>: cannot be read: <reason>".
void check_team_picture(const std::string& key, const std::filesystem::path& file);

}  // namespace kavra::pack_export
