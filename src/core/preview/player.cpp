// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/preview.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kavra::preview {

// Reduces an appearance value to two bits and shows the capture that belongs to them, scaled to
// fit and centred, or a caption when there is none. Masking comes before the cast to int, so huge
// integers cannot overflow it, and -1 gives 3.
int appearance_bits(const Json& value) {
    if (value.is_number_unsigned()) return static_cast<int>(value.get<std::uint64_t>() & 3);
    if (value.is_number_integer()) return static_cast<int>(value.get<std::int64_t>() & 3);
    if (!value.is_number_float()) return 0;
    const double number = value.get<double>();
    // fmod of an infinity is NaN, which has no defined conversion to int.
    if (!std::isfinite(number)) return 0;
    // The remainder is exact and lies in -3..3, whatever the magnitude.
    return static_cast<int>(std::fmod(std::trunc(number), 4.0)) & 3;
}

Raster player_appearance(const Json& value, Size size) {
    const int v = appearance_bits(value);
    const int w = size.width, h = size.height;
    Raster image(w, h, rgb(30, 34, 40));
    // The bits form the first hex digit of the name: 2 loads "20.png".
    const Raster* capture = _asset({"player", format("%02X.png", v * 16)});
    if (!capture) {
        text(image, {8, h / 2.0 - 4}, "no capture", rgb(150, 150, 160));
        return image;
    }
    // The smaller ratio keeps the proportions and fits both sides.
    const double s = std::min(double(w) / capture->width(), double(h) / capture->height());
    const int nw = std::max(1, static_cast<int>(capture->width() * s));
    const int nh = std::max(1, static_cast<int>(capture->height() * s));
    paste(image, scale_nearest(*capture, nw, nh), (w - nw) / 2, (h - nh) / 2);
    outline_rect(image, {0, 0}, {w - 1.0, h - 1.0}, rgb(70, 78, 86));
    return image;
}

}  // namespace kavra::preview
