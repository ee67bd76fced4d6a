// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The squads, formations, kits and grounds of the synthetic cartridge: invented
// test data, placed where the fixture port tree's layout says.
#include "knowledge/port_constants.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kavra::synthetic {

inline constexpr std::size_t IMAGE_BYTES = 2 * 1024 * 1024;

struct SyntheticPlayer {
    std::string name;                  // as the reader decodes it (leading blanks kept)
    std::vector<std::uint8_t> stored;  // the name field's bytes
    std::array<int, 9> nibbles{};      // acceleration ... stamina
    int position_code = 0;
    int skin_tone = 0;
    int hair_style = 0;
};

struct SyntheticTeam {
    std::vector<SyntheticPlayer> players;
    bool relocated = false;                // roster reached through a bank-7 pointer
    std::optional<int> formation_byte;     // nothing: no valid formation pointer
    std::optional<std::array<std::uint16_t, 16>> home_kit;  // the record's colour words
    std::optional<std::array<std::uint16_t, 16>> away_kit;
};

struct SyntheticStadium {
    std::string name;
    int length = 0;
    int width = 0;
};

struct RosterData {
    std::vector<SyntheticTeam> teams;
    std::vector<SyntheticStadium> stadiums;
};

// The layout of the fixture port tree, parsed once.
const knowledge::Layout& fixture_layout();
// The invented data, built once (deterministic).
const RosterData& roster_data();
// Writes the rosters, attributes, formations, kits and grounds into `image`
// (at least 2 MiB). Touches neither banks 1, 2 and 9 nor the upper megabyte.
void place_rosters(std::vector<std::uint8_t>& image);
// A complete 2 MiB headerless image: rosters, then the stadium resources.
std::vector<std::uint8_t> build_image();

}  // namespace kavra::synthetic
