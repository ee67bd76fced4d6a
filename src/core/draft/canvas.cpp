// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/canvas.hpp"

#include "base/error.hpp"

namespace kavra::draft {

// Maps between pitch and canvas coordinates; both directions must change together to stay
// inverses.
Point world_to_canvas(double u, double v, double scale, Point origin) {
    return {origin.first + (u + v) * scale, origin.second + v * scale};
}

Point canvas_to_world(double x, double y, double scale, Point origin) {
    // Written as a negated comparison so that NaN is refused as well as zero and negative scales.
    if (!(scale > 0.0)) throw Error("Canvas scale must be positive");
    const double v = (y - origin.second) / scale;
    const double u = (x - origin.first) / scale - v;
    return {u, v};
}

}  // namespace kavra::draft
