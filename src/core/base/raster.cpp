// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/raster.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/json.hpp"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

namespace kavra {

Raster::Raster(int width, int height, Rgba fill_colour)
    : width_(width), height_(height), data_(static_cast<std::size_t>(width) * height * 4) {
    fill(fill_colour);
}

void Raster::fill(Rgba c) {
    for (std::size_t i = 0; i < data_.size(); i += 4) {
        data_[i] = c.r;
        data_[i + 1] = c.g;
        data_[i + 2] = c.b;
        data_[i + 3] = c.a;
    }
}

QImage Raster::to_qimage() const {
    QImage image(width_, height_, QImage::Format_RGBA8888);
    for (int y = 0; y < height_; ++y)
        std::memcpy(image.scanLine(y), &data_[static_cast<std::size_t>(y) * width_ * 4],
                    static_cast<std::size_t>(width_) * 4);
    return image;
}

Raster Raster::from_qimage(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888);
    Raster r(image.width(), image.height());
    for (int y = 0; y < r.height_; ++y)
        std::memcpy(&r.data_[static_cast<std::size_t>(y) * r.width_ * 4], image.constScanLine(y),
                    static_cast<std::size_t>(r.width_) * 4);
    return r;
}

Raster Raster::load(const std::filesystem::path& path) {
    // Read as bytes through the bounded reader, then decoded from memory.
    QByteArray bytes = QByteArray::fromStdString(read_bounded(path, read_limit::PICTURE));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        throw Error(path.string() + ": " + reader.errorString().toStdString());
    return from_qimage(image);
}

void Raster::save_png(const std::filesystem::path& path) const {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!to_qimage().save(&buffer, "PNG")) throw Error(path.string() + ": the picture could not be encoded");
    write_file_atomic(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

}  // namespace kavra
