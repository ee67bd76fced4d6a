// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/qimage.hpp"

#include <cstring>

namespace kavra::image {

// Copies pictures between the raster and QImage row by row, with four bytes per pixel in RGBA
// order on both sides.
QImage to_qimage(const Raster& raster) {
    QImage image(raster.width(), raster.height(), QImage::Format_RGBA8888);
    const auto row = static_cast<std::size_t>(raster.width()) * 4;
    // The raster's rows are packed, while QImage places its scan lines itself, so it is asked for
    // each row's address.
    for (int y = 0; y < raster.height(); ++y)
        std::memcpy(image.scanLine(y), raster.data() + static_cast<std::size_t>(y) * row, row);
    return image;
}

Raster from_qimage(const QImage& source) {
    // Converting first lets the copy below count on four bytes per pixel, whatever the source
    // format.
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888);
    Raster raster(image.width(), image.height());
    const auto row = static_cast<std::size_t>(raster.width()) * 4;
    for (int y = 0; y < raster.height(); ++y)
        std::memcpy(raster.data() + static_cast<std::size_t>(y) * row, image.constScanLine(y), row);
    return raster;
}

}  // namespace kavra::image
