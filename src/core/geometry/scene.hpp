// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws compiled background layers the way the game shows them, from a VRAM
// image (characters) and a CGRAM image (colours).
#include "base/raster.hpp"
#include "geometry/compiled_geometry.hpp"

#include <optional>
#include <string_view>

namespace kavra::geometry {

// A rectangle of background pixels; left and top may be negative or run past
// the background (those pixels stay transparent).
struct Region {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Region&, const Region&) = default;
};

// Layer numbers: 0 is the game's BG1, 1 its BG2; none draws both (combined).
using LayerChoice = std::optional<int>;

// Renders `geometry` with a 65,536-byte VRAM and a 512-byte CGRAM image.
// Combined: layer 1, then layer 0 over it shifted 16 pixels left and up.
// Without a region the whole background is drawn. Throws Error with the
// user-readable refusal ("Supply valid compiled maps, 64KiB VRAM and 256 native
// colors", "Choose background layer 0 or 1", "Preview region must have positive
// integer dimensions", "Invalid compiled native layer").
Raster render_native_scene(const CompiledGeometry& geometry, const Bytes& vram, const Bytes& cgram,
                           LayerChoice layer = std::nullopt, std::optional<Region> region = std::nullopt);

// The preview regions the editor offers, for a pitch of length L and width W.
enum class RegionChoice { whole, initial_camera, left_goal, center, right_goal };
// None for the whole background.
std::optional<Region> preview_region(RegionChoice choice, int length, int width);
// "whole", "camera", "left-goal", "center", "right-goal" (command-line names).
std::optional<RegionChoice> region_choice_from_name(std::string_view name);

}  // namespace kavra::geometry
