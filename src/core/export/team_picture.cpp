/*
 * Accepts a picture only after two tests in turn: the first 54 bytes must show a BMP signature and
 * a depth of 32 bits, then Qt must recognise and decode the content.
 */
#include "pack_export/team_picture.hpp"

#include "base/error.hpp"

#include <QByteArray>
#include <QImageReader>
#include <QString>

#include <array>
#include <cstdint>
#include <fstream>

namespace kavra::pack_export {

namespace {

constexpr std::size_t HEADER_BYTES = 54;
constexpr std::size_t BITS_PER_PIXEL_AT = 28;

bool has_32_bit_bmp_header(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error(file.string() + ": cannot be read");
    std::array<unsigned char, HEADER_BYTES> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // A file shorter than the header is refused as a wrong format, not reported as unreadable.
    if (static_cast<std::size_t>(in.gcount()) != HEADER_BYTES) return false;
    // The depth is little-endian: bytes 32 and 0 give 32 + 0 * 256 = 32.
    const int bits = header[BITS_PER_PIXEL_AT] | (header[BITS_PER_PIXEL_AT + 1] << 8);
    return header[0] == 'B' && header[1] == 'M' && bits == 32;
}

}  // namespace

void check_team_picture(const std::string& key, const std::filesystem::path& file) {
    if (!has_32_bit_bmp_header(file)) throw Error(key + " must be a 32-bit BMP file");
    QImageReader reader(QString::fromStdString(file.string()));
    // Makes Qt ignore the file's extension.
    reader.setDecideFormatFromContent(true);
    // A picture the library does not take for a BMP, or cannot decode, is refused alike.
    if (reader.format() != QByteArray("bmp") || reader.read().isNull()) throw Error(key + " must be a BMP file");
}

}  // namespace kavra::pack_export
