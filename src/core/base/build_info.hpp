// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every program says about itself: the version (one home, the project
// version in the top CMakeLists.txt) and the one application id that names
// the desktop entry, the metainfo, the icons and the editor's own folders.
// Defined in a file generated from build_info.cpp.in (cmake/KavraPackage.cmake).
#include <string>
#include <string_view>

namespace kavra {

// "0.1.0"
std::string_view version();
// The reverse-DNS application id, "org.kavra.ModStudio".
std::string_view application_id();
// The text of `PROGRAM --version`: "PROGRAM (KAVRA Mod Studio) VERSION", then
// the licence and warranty lines.
std::string version_text(std::string_view program);

}  // namespace kavra
