// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raster as Qt's QImage and back: the one bridge between the project's
// pictures and Qt's, for the readers and writer here and for the editor.
#include "base/raster.hpp"

#include <QImage>

namespace kavra::image {

// A deep copy as QImage::Format_RGBA8888.
QImage to_qimage(const Raster& raster);
// A deep copy of any QImage, converted to 8-bit RGBA.
Raster from_qimage(const QImage& image);

}  // namespace kavra::image
