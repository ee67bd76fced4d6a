// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain reference drawing of one background layer of a template, for
// checking what the synthetic grounds show: world map -> metatile block ->
// tile word -> 4-bit planar character -> CGRAM colour.
#include "base/raster.hpp"
#include "resources/stadium_resources.hpp"

namespace kavra::test {

struct NativePixel {
    int value = 0;  // colour index 0-15 within the bank; 0 is transparent
    int bank = 0;
    Rgba colour;    // alpha 0 when transparent
};

// Background pixel (x, y) of `layer`, which must lie on the background.
NativePixel native_pixel(const resources::StadiumTemplate& tmpl, int layer, const resources::PreviewResources& res,
                         int x, int y);

// The whole background of one layer.
Raster draw_native_layer(const resources::StadiumTemplate& tmpl, int layer, const resources::PreviewResources& res);

}  // namespace kavra::test
