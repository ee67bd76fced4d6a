// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/preview.hpp"

#include "pack/model.hpp"

namespace kavra::preview {
namespace {

using pack::Colour;

// Draws a shirt, shorts and socks in shades of three given colours, with a row of swatches below
// showing the same shades. Each colour text is parsed, or replaced by a grey when it does not
// parse, and tone turns it into the shades that both the garments and the swatches use. The
// garments sit at fixed pixel offsets from the centre column, so a smaller size clips them instead
// of shrinking them.
Colour parsed_or(const Json& text, Colour fallback) { return pack::parse_colour(text).value_or(fallback); }

Rgba tone(const Colour& c, int numerator) {
    const Colour s = pack::shade(c, numerator);
    return rgb(s[0], s[1], s[2]);
}

}  // namespace

Raster kit(const Json& shirt_text, const Json& shorts_text, const Json& socks_text, Size size) {
    const Colour shirt = parsed_or(shirt_text, {200, 200, 200});
    const Colour shorts = parsed_or(shorts_text, {60, 60, 60});
    const Colour socks = parsed_or(socks_text, {240, 240, 240});
    // Indexed by garment, then by shade. Socks have two entries and the others three, so loops
    // must use each row's own size.
    const std::vector<std::vector<Rgba>> tones = {
        {tone(shirt, 100), tone(shirt, 77), tone(shirt, 60)},
        {tone(shorts, 100), tone(shorts, 77), tone(shorts, 60)},
        {tone(socks, 95), tone(socks, 62)},
    };
    const int w = size.width, h = size.height;
    Raster image(w, h, rgb(238, 240, 244));
    // Integer division keeps the centre on a whole pixel, so all offsets from it are whole too.
    const double cx = w / 2;
    // Drawing order matters: the two sleeve panels and the collar are painted over this full
    // outline.
    polygon(image,
            {{cx - 30, 24}, {cx - 16, 16}, {cx + 16, 16}, {cx + 30, 24}, {cx + 30, 40}, {cx + 20, 40}, {cx + 20, 92},
             {cx - 20, 92}, {cx - 20, 40}, {cx - 30, 40}},
            tones[0][0]);
    polygon(image, {{cx - 30, 24}, {cx - 20, 20}, {cx - 20, 40}, {cx - 30, 40}}, tones[0][1]);
    polygon(image, {{cx + 30, 24}, {cx + 20, 20}, {cx + 20, 40}, {cx + 30, 40}}, tones[0][2]);
    polygon(image, {{cx - 8, 16}, {cx + 8, 16}, {cx + 5, 24}, {cx - 5, 24}}, rgb(232, 226, 214));
    fill_rect(image, {cx - 20, 94}, {cx - 2, 124}, tones[1][0]);
    fill_rect(image, {cx + 2, 94}, {cx + 20, 124}, tones[1][1]);
    // Corners are inclusive, so this strip repaints the innermost column of both legs and must
    // come after them.
    fill_rect(image, {cx - 2, 94}, {cx + 2, 124}, tones[1][2]);
    fill_rect(image, {cx - 18, 128}, {cx - 6, 152}, tones[2][0]);
    fill_rect(image, {cx + 6, 128}, {cx + 18, 152}, tones[2][1]);
    fill_rect(image, {cx - 20, 152}, {cx - 4, 158}, INK);
    fill_rect(image, {cx + 4, 152}, {cx + 20, 158}, INK);
    for (std::size_t part = 0; part < tones.size(); ++part)
        for (std::size_t t = 0; t < tones[part].size(); ++t) {
            // Swatches are 12 pixels wide with a 1-pixel gap, and garments start 48 apart: the
            // second sock shade begins at 8 + 96 + 13 = 117.
            const double x = 8.0 + 48.0 * part + 13.0 * t;
            fill_rect(image, {x, 160}, {x + 11, 168}, tones[part][t]);
            outline_rect(image, {x, 160}, {x + 11, 168}, rgb(150, 154, 162));
        }
    outline_rect(image, {0, 0}, {w - 1.0, h - 1.0}, rgb(180, 184, 192));
    return image;
}

}  // namespace kavra::preview
