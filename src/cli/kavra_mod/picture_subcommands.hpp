// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands that read, draw or write pictures. They live in a helper
// program, kavra-mod-pictures, the only one of the two that links Qt's GUI
// library; kavra-mod itself (fmt, bake, cartridge) then runs on a server
// without one, and hands these subcommands on to the helper unchanged.
#include <string_view>

namespace kavra::cli {

struct PictureSubcommand {
    const char* name;
    const char* help;  // one line: arguments, two spaces, what it does
};

inline constexpr PictureSubcommand PICTURE_SUBCOMMANDS[] = {
    {"artwork", "VERB ARGS  check (and build) stadium artwork folders"},
    {"export", "PACK DEST  export a portable pack folder"},
    {"render",
     "DUMP PACK --stadium I [--layer combined|bg1|bg2] [--region whole|camera|left-goal|center|right-goal|L,T,W,H] "
     "-o OUT.png  draw a stadium with the cartridge's graphics"},
    {"test-run", "--game EXE --dump DUMP PACK --stadium I  try a stadium in the native game"},
    {"tiles", "DUMP  list a tile dump grass first (name and grass share); tiles enlarge and tiles replace write a tile's replacement"},
};

// The help line of a picture subcommand; the name must be one of the list.
constexpr const char* picture_help(std::string_view name) {
    for (const PictureSubcommand& s : PICTURE_SUBCOMMANDS)
        if (name == s.name) return s.help;
    return nullptr;
}

}  // namespace kavra::cli
