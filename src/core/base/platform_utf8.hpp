// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths and UTF-8 texts. The project's texts are UTF-8; a path's own encoding
// is the system's: bytes on POSIX, UTF-16 on Windows, where std::string
// conversions would go through the ANSI code page and lose what it lacks.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kavra {

std::filesystem::path path_from_utf8(std::string_view text);
std::string path_to_utf8(const std::filesystem::path& path);
// The program's arguments as UTF-8 (Windows reads the wide command line).
std::vector<std::string> utf8_arguments(int argc, char** argv);

}  // namespace kavra
