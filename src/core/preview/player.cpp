#include "preview/preview.hpp"

#include "base/text.hpp"

#include <algorithm>

namespace kavra::preview {

Raster player_appearance(const Json& value, Size size) {
    const int v = (value.is_number() ? static_cast<int>(value.get<double>()) : 0) & 3;
    const int w = size.width, h = size.height;
    Raster image(w, h, rgb(30, 34, 40));
    const Raster* capture = _asset({"player", format("%02X.png", v * 16)});
    if (!capture) {
        text(image, {8, h / 2.0 - 4}, "no capture", rgb(150, 150, 160));
        return image;
    }
    const double s = std::min(double(w) / capture->width(), double(h) / capture->height());
    const int nw = std::max(1, static_cast<int>(capture->width() * s));
    const int nh = std::max(1, static_cast<int>(capture->height() * s));
    paste(image, scale_nearest(*capture, nw, nh), (w - nw) / 2, (h - nh) / 2);
    outline_rect(image, {0, 0}, {w - 1.0, h - 1.0}, rgb(70, 78, 86));
    return image;
}

}  // namespace kavra::preview
