// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns a stadium profile plus its base layout's template into the native
// background structures for the profile's (shortened) pitch.
#include "base/json.hpp"
#include "geometry/compiled_geometry.hpp"
#include "resources/template.hpp"

#include <utility>

namespace kavra::geometry {

// The game's sheared view: (u + v - camera_x, v - camera_y).
std::pair<double, double> world_to_screen(double u, double v, double camera_x, double camera_y);

// The 33 engine variables for a pitch of this size, in the engine's order.
DerivedFields derived_fields(int length, int width);

// Compiles `profile` (a stadium_profile object) against `tmpl`. Problems with
// the profile or template become diagnostics in the result. Throws Error
// "Geometry sample exceeds the original map" when the remapping would read
// outside the template's background.
CompiledGeometry compile_geometry(const Json& profile, const resources::StadiumTemplate& tmpl);

// The template word drawn at background pixel (x, y) of one layer; throws Error
// "Geometry sample exceeds the original map" outside the template's background.
// The template's buffers must have their full sizes.
std::uint16_t _sample(const resources::StadiumTemplate& tmpl, int layer, int x, int y);

}  // namespace kavra::geometry
