// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_export/team_picture.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "image/decode.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>


namespace kavra::pack_export {

namespace {

constexpr std::size_t HEADER_BYTES = 54;
constexpr std::size_t BITS_PER_PIXEL_AT = 28;

std::string read_picture(const std::filesystem::path& file) {
    try {
        return read_bounded(file, read_limit::PICTURE);
    } catch (const FileReadError& e) {
        throw Error(file.string() + ": cannot be read: " + e.reason);
    }
}

bool has_32_bit_bmp_header(const std::string& bytes) {
    if (bytes.size() < HEADER_BYTES || !bytes.starts_with("BM")) return false;
    const int bits = static_cast<unsigned char>(bytes[BITS_PER_PIXEL_AT]) |
                     static_cast<unsigned char>(bytes[BITS_PER_PIXEL_AT + 1]) << 8;
    return bits == 32;
}

}  // namespace

void check_team_picture(const std::string& key, const std::filesystem::path& file) {
    const std::string bytes = read_picture(file);
    if (!has_32_bit_bmp_header(bytes)) throw Error(key + " must be a 32-bit BMP file");
    if (const auto problem = image::bmp_problem(bytes)) throw Error(key + ": " + *problem);
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A picture the library does not take for a BMP, or cannot decode, is refused alike.
    if (reader.format() != QByteArray("bmp") || reader.read().isNull()) throw Error(key + " must be a BMP file");
}

}  // namespace kavra::pack_export
