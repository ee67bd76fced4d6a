// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/preview.hpp"

#include "base/text.hpp"
#include "knowledge/repo.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace kavra::preview {
namespace {

// A pitch dimension as a whole number raised to at least 1: its value for
// the drawing and its exact decimal text for the caption.
struct Yards {
    // These defaults are also the answer for any input yards cannot use.
    double value = 1;
    std::string text = "1";
};

// Whole numbers keep their own digits as text, so the caption does not lose precision to the
// double. Fractions are cut first: 99.9 becomes 99, and 1.8 becomes 1 and gets the default.
Yards yards(const Json& v) {
    if (v.is_number_integer()) {
        // Unsigned values are tested as unsigned, because one beyond the signed 64-bit range could
        // look negative.
        const bool above_one = v.is_number_unsigned() ? v.get<std::uint64_t>() > 1 : v.get<std::int64_t>() > 1;
        if (above_one) return {v.get<double>(), v.dump()};
    } else if (v.is_number_float()) {
        const double whole = std::trunc(v.get<double>());
        if (whole > 1) return {whole, format("%.0f", whole)};
    }
    return {};
}

}  // namespace

// A found capture is stretched to the exact size, whatever its proportions, and returned at once,
// so margin and stripes affect only the drawn pitch.
Raster _pitch(Size size, int margin, int stripes, const int* stadium) {
    const int w = size.width, h = size.height;
    if (stadium) {
        const int slot = knowledge::stock_layout(*stadium);
        if (const Raster* capture = _asset({"pitch", format("slot%d.png", slot)}))
            return scale_nearest(rotate_left(*capture), w, h);
    }
    Raster image(w, h, GRASS_DARK);
    const double band = static_cast<double>(h) / stripes;
    // Only odd bands are painted, over the dark base. The - 1 is there because corners are
    // inclusive: at height 260 with 10 stripes, band 1 covers rows 26 to 51.
    for (int i = 1; i < stripes; i += 2) fill_rect(image, {0, i * band}, {double(w), (i + 1) * band - 1}, GRASS_LIGHT);
    const double m = margin;
    outline_rect(image, {m, m}, {w - m - 1, h - m - 1}, LINE);
    line(image, {m, h / 2.0}, {w - m - 1, h / 2.0}, LINE);
    // Based on the shorter side so that the circle fits either way; a 210 x 260 picture gives a
    // radius of 27.3.
    const double r = 0.13 * std::min(w, h);
    ellipse(image, {w / 2.0 - r, h / 2.0 - r}, {w / 2.0 + r, h / 2.0 + r}, nullptr, &LINE);
    const double box_w = 0.34 * w, box_h = 0.16 * h;
    const double left = (w - box_w) / 2.0;
    outline_rect(image, {left, m}, {left + box_w, m + box_h}, LINE);
    outline_rect(image, {left, h - m - box_h}, {left + box_w, h - m}, LINE);
    return image;
}

Raster pitch_size(const Json& length_value, const Json& width_value, Size size) {
    const int w = size.width, h = size.height;
    const Yards length = yards(length_value);
    const Yards width = yards(width_value);
    Raster image(w, h, rgb(238, 240, 244));
    const int inner = 12;
    const double full_w = w - 2 * inner, full_h = h - 2 * inner;
    outline_rect(image, {double(inner), double(inner)}, {inner + full_w, inner + full_h}, rgb(190, 194, 202));
    // A length of 140 fills the frame's width and a width of 96 its height; larger values are
    // capped here while the caption still shows them. In a 210-wide picture, length 105 gives 186
    // * 105 / 140 = 139.5, drawn as 139.
    const double bw = full_w * std::min(length.value, 140.0) / 140.0;
    const double bh = full_h * std::min(width.value, 96.0) / 96.0;
    // At least 4 pixels each way, so a tiny pitch remains visible.
    const int gw = std::max(4, static_cast<int>(bw)), gh = std::max(4, static_cast<int>(bh));
    Raster grass(gw, gh, GRASS_DARK);
    // Light stripes cover 5 rows out of every 10; fill_rect clips the last one.
    for (int y = 0; y < gh; y += 10) fill_rect(grass, {0, double(y)}, {double(gw - 1), y + 4.0}, GRASS_LIGHT);
    outline_rect(grass, {0, 0}, {gw - 1.0, gh - 1.0}, LINE);
    line(grass, {gw / 2.0, 0}, {gw / 2.0, double(gh)}, LINE);
    // Anchored to the frame's bottom-left: in a 140-high picture, width 72 gives bh = 87 and a top
    // at 12 + 29 = 41, ending at the frame's lower edge.
    paste(image, grass, inner, static_cast<int>(inner + (full_h - bh)));
    text(image, {double(inner), 2}, length.text + " x " + width.text + " yards", rgb(60, 64, 72));
    text(image, {double(inner), h - 11.0}, format("against %d x %d, the largest", 140, 96), rgb(130, 136, 146));
    return image;
}

}  // namespace kavra::preview
