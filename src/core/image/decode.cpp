// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/decode.hpp"

#include "base/bounded_read.hpp"
#include "image/qimage.hpp"

#include "base/error.hpp"
#include "base/json.hpp"
#include "base/text.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cstdint>

namespace kavra::image {

namespace {

std::uint32_t u32(std::string_view b, std::size_t at) {
    return std::uint32_t{static_cast<std::uint8_t>(b[at])} | std::uint32_t{static_cast<std::uint8_t>(b[at + 1])} << 8 |
           std::uint32_t{static_cast<std::uint8_t>(b[at + 2])} << 16 |
           std::uint32_t{static_cast<std::uint8_t>(b[at + 3])} << 24;
}
std::uint16_t u16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

Raster read_with(QImageReader& reader, const std::string& what) {
    QImage picture = reader.read();
    if (picture.isNull()) throw Error(what + ": " + reader.errorString().toStdString());
    return from_qimage(picture);
}

Raster decode_named(std::string_view bytes, const std::string& what, int max_megabytes = 0) {
    if (const auto problem = bmp_problem(bytes)) throw Error(what + ": " + *problem);
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (max_megabytes > 0) reader.setAllocationLimit(max_megabytes);
    return read_with(reader, what);
}

}  // namespace

std::optional<std::string> bmp_problem(std::string_view file) {
    if (file.size() < 2 || file.substr(0, 2) != "BM") return std::nullopt;
    constexpr char CUT[] = "the BMP file is cut short: it ends before the pixels its header declares";
    constexpr std::size_t FILE_HEADER = 14, INFO_HEADER = 40;
    if (file.size() < FILE_HEADER + 4) return CUT;
    const auto size = static_cast<std::int64_t>(file.size());
    const std::int64_t offset = u32(file, 10);
    // Whatever the header and compression, some pixel bytes must be there: a
    // decoder sent past the end leaves the picture's memory as it found it.
    if (offset >= size) return CUT;
    const std::uint32_t header = u32(file, FILE_HEADER);
    std::int64_t width = 0, height = 0, bits = 0;
    if (header < INFO_HEADER) {
        // Any shorter header is read as the old 12-byte one: signed 16-bit
        // edges and never compressed, so its pixels have a fixed size too.
        constexpr std::size_t OLD_HEADER = 12;
        if (file.size() < FILE_HEADER + OLD_HEADER) return CUT;
        width = static_cast<std::int16_t>(u16(file, 18));
        height = static_cast<std::int16_t>(u16(file, 20));
        bits = u16(file, 24);
    } else {
        if (file.size() < FILE_HEADER + INFO_HEADER || static_cast<std::int64_t>(FILE_HEADER + header) > size)
            return CUT;
        const std::uint32_t compression = u32(file, 30);
        if (compression != 0 && compression != 3) return std::nullopt;  // run-length data has no fixed size
        width = static_cast<std::int32_t>(u32(file, 18));
        height = static_cast<std::int32_t>(u32(file, 22));
        bits = u16(file, 28);
    }
    const std::int64_t rows = height < 0 ? -height : height;
    const std::int64_t row = (width * bits + 31) / 32 * 4;          // rows are padded to 4 bytes
    if (width <= 0 || rows == 0 || row <= 0) return std::nullopt;  // sizes the reader refuses itself
    if (rows > (size - offset) / row) return CUT;
    return std::nullopt;
}

Raster decode_file(const std::filesystem::path& path) {
    return decode_named(read_bounded(path, read_limit::PICTURE), path.string());
}

Raster decode_bytes(std::string_view bytes, int max_megabytes) {
    return decode_named(bytes, "picture", max_megabytes);
}

std::string encode_png(const Raster& raster) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!to_qimage(raster).save(&buffer, "PNG")) throw Error("The picture could not be encoded as PNG");
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

void write_png(const std::filesystem::path& path, const Raster& raster) {
    write_file_atomic(path, encode_png(raster));
}

}  // namespace kavra::image
