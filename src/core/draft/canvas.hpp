// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stadium canvas's transform: the game's shear, scaled and moved.
// canvas = (origin.x + (u + v) * scale, origin.y + v * scale).
#include <utility>

namespace kavra::draft {

using Point = std::pair<double, double>;

Point world_to_canvas(double u, double v, double scale = 1.0, Point origin = {0.0, 0.0});
// The inverse; throws Error "Canvas scale must be positive" unless scale > 0.
Point canvas_to_world(double x, double y, double scale = 1.0, Point origin = {0.0, 0.0});

}  // namespace kavra::draft
