// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the stand-in pictures the previews show where captures of the game
// would go: a plan view of each of the eight grounds (62 x 46, landscape) and
// one footballer in the four palettes of the appearance value. They are made
// for this project; no pixel comes from the game.
//
//   make-captures ASSETS_FOLDER
#include "base/error.hpp"
#include "base/text.hpp"
#include "image/decode.hpp"
#include "preview/draw.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace kavra;
using namespace kavra::preview;

namespace {

// Draws eight plans of football grounds and four pictures of a footballer, and writes them as PNG
// files under one assets folder. A row of GROUNDS gives ground() the colours, terrace depth and
// track of one plan. footballer() colours a single character map through a Palette, which main
// fills in by hand for two pictures and through single_tone for the other two. main makes the
// folders before it writes into them. An Error stops the run with status 1, and pictures written
// before it stay.
struct Ground {
    Rgba stand;      // terraces around the pitch
    Rgba grass;      // base grass
    Rgba stripe;     // mowing stripes
    int border;      // depth of the terraces in pixels
    bool track;      // a running track between terraces and pitch
};

// The row's index is the slot number in the file name, so the first row becomes slot0.png. main
// counts to 8 by itself, so its loop must change along with the length of this table.
constexpr Ground GROUNDS[8] = {
    {rgb(120, 120, 128), rgb(30, 110, 42), rgb(40, 128, 52), 5, false},
    {rgb(150, 60, 52), rgb(34, 116, 40), rgb(46, 134, 50), 4, false},
    {rgb(60, 76, 140), rgb(28, 100, 44), rgb(36, 118, 54), 6, true},
    {rgb(170, 150, 100), rgb(52, 120, 36), rgb(64, 138, 44), 3, false},
    {rgb(90, 90, 96), rgb(26, 96, 38), rgb(34, 112, 46), 7, false},
    {rgb(140, 110, 60), rgb(40, 112, 34), rgb(50, 130, 42), 4, true},
    {rgb(70, 120, 90), rgb(30, 106, 46), rgb(42, 126, 58), 5, false},
    {rgb(160, 160, 170), rgb(36, 118, 48), rgb(46, 138, 58), 3, true},
};

// Paints from back to front: terraces, track, grass, stripes, lines, goals. Later shapes cover
// earlier ones, so the order of the steps matters.
Raster ground(const Ground& g) {
    const int w = 62, h = 46;
    // The terrace colour fills the whole picture, and what the pitch leaves uncovered stays
    // terrace. Every second row is then drawn at nine tenths of the colour, 120 becoming 108.
    Raster image(w, h, g.stand);
    // terrace steps
    for (int y = 0; y < h; y += 2)
        line(image, {0, double(y)}, {w - 1.0, double(y)},
             rgb(g.stand.r * 9 / 10, g.stand.g * 9 / 10, g.stand.b * 9 / 10));
    const int b = g.border;
    // Drawn 2 wider than the grass on each side, so a rim is left showing once the grass is
    // painted. With a border of 6 the track spans x 4 to 57 and the grass 6 to 55.
    if (g.track) fill_rect(image, {b - 2.0, b - 2.0}, {w - b + 1.0, h - b + 1.0}, rgb(176, 92, 70));
    fill_rect(image, {double(b), double(b)}, {w - b - 1.0, h - b - 1.0}, g.grass);
    // With a border of 5 the stripes start at x 9, 17 and so on up to 49, each reaching 3 further,
    // with base grass between them.
    for (int x = b + 4; x < w - b; x += 8) fill_rect(image, {double(x), double(b)}, {x + 3.0, h - b - 1.0}, g.stripe);
    const Rgba white = rgb(236, 240, 236);
    // The white lines run 2 inside the edge of the grass. A border of 5 gives m = 7, so the side
    // lines are at x 7 and 54 while the grass spans 5 to 56.
    const double m = b + 2;
    outline_rect(image, {m, m}, {w - m - 1, h - m - 1}, white);
    line(image, {w / 2.0, m}, {w / 2.0, h - m - 1}, white);
    ellipse(image, {w / 2.0 - 4, h / 2.0 - 4}, {w / 2.0 + 4, h / 2.0 + 4}, nullptr, &white);
    // The two boxes mirror each other: with m = 7 they span x 7 to 13 and 48 to 54, both from y 16
    // to 30.
    outline_rect(image, {m, h / 2.0 - 7}, {m + 6, h / 2.0 + 7}, white);
    outline_rect(image, {w - m - 7, h / 2.0 - 7}, {w - m - 1, h / 2.0 + 7}, white);
    const Rgba net = rgb(250, 250, 250);
    // The goals lie just outside the end lines, on the strip of grass left by m: x 5 to 6 and 55
    // to 56 when m is 7.
    fill_rect(image, {m - 2, h / 2.0 - 3}, {m - 1, h / 2.0 + 3}, net);
    fill_rect(image, {w - m, h / 2.0 - 3}, {w - m + 1, h / 2.0 + 3}, net);
    return image;
}

// Both main and single_tone fill this by position. The fields share one type, so a changed order
// would swap colours without a compile error.
struct Palette {
    Rgba hair, skin, shirt, shirt_shade, shorts, socks, boots;
};

// One footballer, 24 x 40, drawn pixel by pixel from a character map.
constexpr const char* FOOTBALLER[40] = {
    "........................", "..........hhhh..........", ".........hhhhhh.........", "........hhhhhhhh........",
    "........hhsssshh........", "........hsssssss........", "........ssssssss........", ".........ssssss.........",
    "..........ssss..........", ".......tttttttttt.......", "......tttttttttttt......", ".....tttttttttttttt.....",
    "....ttdtttttttttttdt....", "....ttdtttttttttttdt....", "....sstttttttttttdss....", "....ss.tttttttttt.ss....",
    "....ss.tttttttttt.ss....", ".......tttttttttt.......", ".......tttttttttt.......", ".......tttttttttt.......",
    ".......pppppppppp.......", ".......pppppppppp.......", ".......ppppp.pppp.......", ".......pppp...ppp.......",
    ".......ssss...sss.......", ".......ssss...sss.......", ".......ssss...sss.......", ".......kkkk...kkk.......",
    ".......kkkk...kkk.......", ".......kkkk...kkk.......", ".......kkkk...kkk.......", ".......kkkk...kkk.......",
    ".......kkkk...kkk.......", ".......kkkk...kkk.......", "......bbbbb...bbbb......", "......bbbbb...bbbb......",
    "........................", "........................", "........................", "........................",
};

Raster footballer(const Palette& p) {
    Raster image(24, 40, rgb(30, 34, 40));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 24; ++x) {
            // The loops read 24 characters from each of the 40 rows, so a shorter row in the map
            // could be read past its end. A character that is not one of the seven letters below,
            // such as the dot, gets the background colour.
            const char c = FOOTBALLER[y][x];
            const Rgba colour = c == 'h' ? p.hair
                                : c == 's' ? p.skin
                                : c == 't' ? p.shirt
                                : c == 'd' ? p.shirt_shade
                                : c == 'p' ? p.shorts
                                : c == 'k' ? p.socks
                                : c == 'b' ? p.boots
                                           : rgb(30, 34, 40);
            image.set_pixel(x, y, colour);
        }
    return image;
}

// Spreads three tones over the seven fields: dark for hair, shirt shade and boots, light for skin
// and shorts, mid for shirt and socks.
Palette single_tone(Rgba light, Rgba mid, Rgba dark) { return {dark, light, mid, dark, light, mid, dark}; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-captures ASSETS_FOLDER\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    try {
        // Also makes the assets folder itself when it is missing, and accepts folders that already
        // exist, so the program can be run again.
        std::filesystem::create_directories(assets / "pitch");
        std::filesystem::create_directories(assets / "player");
        for (int slot = 0; slot < 8; ++slot) image::write_png(assets / "pitch" / format("slot%d.png", slot), ground(GROUNDS[slot]));
        // These six colours are shared by 00.png and 10.png, which therefore differ in the hair
        // alone.
        const Rgba skin = rgb(226, 176, 136), shirt = rgb(200, 40, 48), shade = rgb(140, 24, 32);
        const Rgba shorts = rgb(240, 240, 240), socks = rgb(200, 40, 48), boots = rgb(24, 26, 32);
        image::write_png(assets / "player" / "00.png", footballer({rgb(58, 38, 28), skin, shirt, shade, shorts, socks, boots}));
        image::write_png(assets / "player" / "10.png", footballer({rgb(236, 204, 112), skin, shirt, shade, shorts, socks, boots}));
        image::write_png(assets / "player" / "20.png", footballer(single_tone(rgb(250, 160, 60), rgb(226, 120, 30), rgb(170, 80, 16))));
        image::write_png(assets / "player" / "30.png", footballer(single_tone(rgb(120, 220, 100), rgb(70, 180, 60), rgb(30, 120, 36))));
    } catch (const Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
