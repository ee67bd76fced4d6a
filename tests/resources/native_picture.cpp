// SPDX-License-Identifier: GPL-3.0-or-later
#include "native_picture.hpp"

namespace kavra::test {

// Follows one background pixel through the template's maps to a tile word, then gathers its value
// from four bit planes in VRAM and its colour from CGRAM. The whole-layer drawing repeats this for
// each pixel of the template's pages.
NativePixel native_pixel(const resources::StadiumTemplate& tmpl, int layer, const resources::PreviewResources& res,
                         int x, int y) {
    const int stride = tmpl.stride;
    // A page is 256 pixels square and holds 8x8 blocks of 32 pixels, so x = 300, y = 40 gives 0 +
    // 8 + 64 + 1 = 73.
    const int cell = (y >> 8) * stride + ((y >> 5) & 7) * 8 + (x >> 8) * 64 + ((x >> 5) & 7);
    const int block = tmpl.world_maps[layer].at(static_cast<std::size_t>(cell));
    // A block takes 32 bytes: four rows of four two-byte tile words.
    const std::size_t at = static_cast<std::size_t>(32 * block + ((y & 31) >> 3) * 8 + ((x & 31) >> 3) * 2);
    const int word = tmpl.metatiles[layer].at(at) | (tmpl.metatiles[layer].at(at + 1) << 8);
    int px = x & 7, py = y & 7;
    if (word & 0x4000) px = 7 - px;
    if (word & 0x8000) py = 7 - py;
    const std::size_t character = 16384 + 32 * static_cast<std::size_t>(word & 0x3FF);
    int value = 0;
    for (int plane = 0; plane < 4; ++plane) {
        // Planes 0 and 1 alternate through the first 16 bytes of a character, planes 2 and 3
        // through the next 16.
        const std::size_t byte = character + 2 * py + (plane & 1) + (plane >= 2 ? 16 : 0);
        value |= ((res.vram.at(byte) >> (7 - px)) & 1) << plane;
    }
    NativePixel out;
    out.value = value;
    out.bank = (word >> 10) & 7;
    // Value 0 is transparent in every bank, so CGRAM is not consulted.
    if (value == 0) return out;
    const std::size_t colour = 2 * static_cast<std::size_t>(16 * out.bank + value);
    const int bgr = res.cgram.at(colour) | (res.cgram.at(colour + 1) << 8);
    const auto eight = [](int c) { return static_cast<std::uint8_t>(c * 255 / 31); };
    out.colour = {eight(bgr & 31), eight((bgr >> 5) & 31), eight((bgr >> 10) & 31), 255};
    return out;
}

Raster draw_native_layer(const resources::StadiumTemplate& tmpl, int layer, const resources::PreviewResources& res) {
    Raster out(tmpl.page_dimensions.first * 256, tmpl.page_dimensions.second * 256);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set_pixel(x, y, native_pixel(tmpl, layer, res, x, y).colour);
    return out;
}

}  // namespace kavra::test
