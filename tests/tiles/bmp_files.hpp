// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BMP files of other kinds than the dump writes, for the tile readers' tests.
#include "base/raster.hpp"
#include "image/qimage.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace kavra::test {

// `r` as an uncompressed 24-bit BMP, as a paint program saves it.
inline std::string as_24_bit_bmp(const Raster& r) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image::to_qimage(r).convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"));
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

}  // namespace kavra::test
