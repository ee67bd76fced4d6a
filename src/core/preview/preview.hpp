// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pictures drawn beside values whose numbers do not show what the game
// will show: kit shades, formations on their ground, pitch sizes, appearance
// captures and rating bands. Every function returns a new opaque raster.
#include "base/json.hpp"
#include "base/raster.hpp"
#include "preview/draw.hpp"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavra::preview {

struct Size {
    int width = 0;
    int height = 0;
};

inline constexpr Rgba GRASS_DARK = rgb(28, 104, 40);
inline constexpr Rgba GRASS_LIGHT = rgb(38, 124, 48);
inline constexpr Rgba LINE = rgb(236, 240, 236);
inline constexpr Rgba INK = rgb(24, 26, 32);

// What the low two bits of a player's appearance value show, and why.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 4> APPEARANCE = {{
    {"Dark hair", "what most of the cartridge's players have"},
    {"Fair hair", "the other one it uses - 101 of its 720 players"},
    {"Breaks the sprite", "the whole player turns orange"},
    {"Breaks the sprite", "the whole player turns green"},
}};

// The folder of captured pictures (pitch/slotN.png, player/NN.png).
std::filesystem::path assets_dir();
// Points the captures at another folder and forgets what was cached; for
// tests and tools that bring their own pictures.
void use_assets_dir(const std::filesystem::path& folder);
// A capture below the assets folder by relative parts, or nullptr when it
// cannot be opened or decoded. Both outcomes are cached for the run.
const Raster* _asset(const std::vector<std::string>& parts);

// The ground: the capture of `stadium` (modulo 8) turned upright and scaled
// to size when there is one, else a striped pitch with its markings.
Raster _pitch(Size size, int margin = 8, int stripes = 10, const int* stadium = nullptr);
// Line of a formation slot: 0 back, 1 midfield, 2 attack.
int _row_of(const Json& formation_record, std::size_t slot);

Raster formation(std::string_view name, std::string_view tactics = "balanced", Size size = {210, 260},
                 int stadium = 0);
Raster kit(const Json& shirt, const Json& shorts, const Json& socks, Size size = {150, 176});
Raster pitch_size(const Json& length, const Json& width, Size size = {210, 140});
// The low two bits of an appearance value taken as a whole number (cut toward
// zero, as two's complement holds it); 0 for a value that is not a number.
int appearance_bits(const Json& value);
Raster player_appearance(const Json& value, Size size = {104, 176});
Raster stat_bar(int value, Size size = {150, 14});
// The colour of a rating's bar for the value the cartridge stores (its nibble):
// red at the lowest stored value, green at the highest.
Rgba stat_bar_colour(int nibble);

}  // namespace kavra::preview
