#include "image/decode.hpp"

#include "base/error.hpp"
#include "base/json.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace kavra::image {

namespace {

Raster read_with(QImageReader& reader, const std::string& what) {
    QImage picture = reader.read();
    if (picture.isNull()) throw Error(what + ": " + reader.errorString().toStdString());
    return Raster::from_qimage(picture);
}

}  // namespace

Raster decode_file(const std::filesystem::path& path) {
    QImageReader reader(QString::fromStdString(path.string()));
    return read_with(reader, path.string());
}

Raster decode_bytes(std::string_view bytes) {
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return read_with(reader, "picture");
}

std::string encode_png(const Raster& raster) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!raster.to_qimage().save(&buffer, "PNG")) throw Error("The picture could not be encoded as PNG");
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

void write_png(const std::filesystem::path& path, const Raster& raster) {
    write_file_atomic(path, encode_png(raster));
}

}  // namespace kavra::image
