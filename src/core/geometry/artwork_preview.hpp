// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's "Preview compiled stadium": a profile (and its compiled artwork,
// if any) drawn with its base layout's characters and colours from the
// cartridge.
#include "base/json.hpp"
#include "base/raster.hpp"
#include "geometry/scene.hpp"
#include "profile/stadium_assets.hpp"
#include "resources/stadium_resources.hpp"

#include <optional>

namespace kavra::geometry {

// Without `assets` the profile's geometry is compiled from the cartridge's
// template; with them their geometry is drawn, their tile writes copied into
// VRAM and their palette into CGRAM from byte 64. Throws Error with the
// message to show (including "Correct artwork errors before rendering the
// scene" and the errors of the cartridge readers and of compile_geometry).
Raster preview_artwork_scene(resources::CartridgeView cartridge, const Json& profile,
                             const profile::CompiledAssets* assets = nullptr,
                             LayerChoice layer = std::nullopt, std::optional<Region> region = std::nullopt);

}  // namespace kavra::geometry
