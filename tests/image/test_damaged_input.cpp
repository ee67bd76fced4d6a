// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged picture files: the picture readers give a whole raster or refuse
// with kavra::Error, never another exception or a crash.
#include "base/error.hpp"
#include "damage_support.hpp"
#include "bitmap/bmp.hpp"
#include "image/decode.hpp"
#include "image/qimage.hpp"
#include "test_support.hpp"

#include <QBuffer>
#include <QImage>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <typeinfo>

using namespace kavra;

namespace {

// A picture with edges and several colours, so every codec has work to do.
Raster sample() {
    // The largest x ^ y is 19 ^ 12 = 31, and 31 * 9 = 279 wraps to 23 in the cast, which only adds
    // another edge. The alpha step at column 10 gives codecs that keep transparency something to
    // store.
    Raster r(21, 13);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            r.set_pixel(x, y, {static_cast<std::uint8_t>(x * 12), static_cast<std::uint8_t>(y * 19),
                               static_cast<std::uint8_t>((x ^ y) * 9), static_cast<std::uint8_t>(x < 10 ? 255 : 128)});
    return r;
}

// The sample in `format`; nothing when this Qt has no writer for it.
std::optional<std::string> encoded(const char* format) {
    // PNG goes through the project's own encoder, the other formats through Qt's writers. Wrapping
    // `format` in a string_view compares the text; a bare == would compare pointers.
    if (std::string_view(format) == "PNG") return image::encode_png(sample());
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image::to_qimage(sample()).save(&buffer, format)) return std::nullopt;
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

// One random damage of `bytes`: a flipped, replaced, inserted or deleted byte,
// or a cut; `what` says which.
std::string mutate(std::string bytes, std::mt19937& random, std::string& what) {
    // An earlier cut at position 0 can leave nothing, and the modulo below would then divide by
    // zero.
    if (bytes.empty()) return bytes;
    const std::size_t at = random() % bytes.size();
    // Position, kind and value are drawn in separate statements, so a given seed always yields the
    // same damage. Positions in `what` refer to the bytes as they stood at that step, after any
    // damage before it.
    switch (random() % 5) {
        case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8))); what += " flip@" + std::to_string(at); break;
        case 1: bytes[at] = static_cast<char>(random()); what += " set@" + std::to_string(at); break;
        case 2: bytes.insert(at, 1, static_cast<char>(random())); what += " insert@" + std::to_string(at); break;
        case 3: bytes.erase(at, 1); what += " delete@" + std::to_string(at); break;
        // Keeps the first `at` bytes, so the result is always shorter and may be empty.
        default: bytes.resize(at); what += " cut@" + std::to_string(at); break;
    }
    return bytes;
}

// Passes when decoding returns a consistent raster or throws kavra::Error.
void decodes_or_refuses(const std::string& bytes, const std::string& what) {
    try {
        const Raster picture = image::decode_bytes(bytes);
        // A raster holds four bytes per pixel. Widening the width first keeps the product out of
        // int arithmetic, where a huge decoded size could overflow.
        EXPECT_EQ(picture.bytes().size(), static_cast<std::size_t>(picture.width()) * picture.height() * 4) << what;
    } catch (const Error&) {
    } catch (const std::exception& e) {
        // Any other standard exception fails the test, with its type and the list of damages
        // needed to repeat it.
        ADD_FAILURE() << what << ": " << typeid(e).name() << ": " << e.what();
    }
}

}  // namespace

TEST(DamagedPictures, MutatedFilesOfEveryFormatDecodeOrRefuse) {
    // Filter rules apply to the whole process, which is why the end of this test clears them
    // again.
    QLoggingCategory::setFilterRules("qt.gui.imageio*=false");  // the readers' complaints are expected here
    // The fixed seed makes failures repeatable, since the standard fixes the output of mt19937.
    // All formats draw from this one sequence, so skipping a format or changing the number of
    // rounds alters the damage done to the formats after it.
    std::mt19937 random(1066);
    for (const char* format : {"PNG", "BMP", "JPEG", "GIF", "WEBP"}) {
        const auto intact = encoded(format);
        // Which formats run depends on the image writers installed with Qt; one without a writer
        // is passed over without a failure.
        if (!intact) continue;
        for (int round = 0; round < 500; ++round) {
            std::string what = std::string(format) + " round " + std::to_string(round) + ":";
            std::string bytes = *intact;
            // Each round starts from the intact file and applies one to three damages in turn, so
            // damage does not pile up between rounds.
            for (int d = 1 + static_cast<int>(random() % 3); d > 0; --d) bytes = mutate(bytes, random, what);
            decodes_or_refuses(bytes, what);
        }
    }
    QLoggingCategory::setFilterRules(QString());
}

TEST(DamagedPictures, EmptyAndForeignFilesAreRefused) {
    test::TempDir temp;
    // The BMP entry joins two strings because zero bytes inside a plain literal would end it
    // early. Its 54 bytes are the size of the usual file and information headers, with everything
    // after the "BM" left zero.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "not a picture at all\n"},
        {"PNG signature only", "\x89PNG\r\n\x1a\n"},
        {"BMP header only", std::string("BM") + std::string(52, '\0')},
        {"GIF header only", "GIF89a"},
        {"JPEG start only", "\xFF\xD8\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(image::decode_bytes(c.bytes), Error) << c.what;
        // The name has no extension, so nothing but the content can tell the reader which format
        // to try.
        test::write_file(temp / "picture", c.bytes);
        EXPECT_THROW(image::decode_file(temp / "picture"), Error) << c.what;
    }
    EXPECT_THROW(image::decode_file(temp / "missing.png"), Error);
    // A folder in place of a file must also end in Error.
    EXPECT_THROW(image::decode_file(temp.path()), Error);
}

TEST(DamagedPictures, CutOffBmpsAreRefusedNotPaintedBlack) {
    test::TempDir temp;
    Raster picture(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) picture.set_pixel(x, y, {200, static_cast<std::uint8_t>(x * 16), 40, 255});
    // Both depths are covered because the row size differs: 16 pixels take 48 bytes at 24 bits and
    // 64 at 32.
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_ARGB32}) {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image::to_qimage(picture).convertToFormat(format).save(&buffer, "BMP"));
        const std::string good(data.constData(), static_cast<std::size_t>(data.size()));
        // Shows that the undamaged file decodes, so the refusals below come from the damage and
        // not from the format. Pixel (5, 5) is red 200, green 80, blue 40.
        ASSERT_EQ(image::decode_bytes(good).pixel(5, 5), picture.pixel(5, 5));
        for (const auto& [what, bytes] : test::damaged_bmps(good)) {
            SCOPED_TRACE(what + (format == QImage::Format_RGB888 ? " (24-bit)" : " (32-bit)"));
            EXPECT_FALSE(bitmap::bmp_problem(good));
            test::write_file(temp / "picture.bmp", bytes);
            try {
                image::decode_file(temp / "picture.bmp");
                ADD_FAILURE() << "decoded";
            } catch (const Error& e) {
                // Reading from disk puts the path in front of the reason; the check on raw bytes
                // further down has no path to name.
                EXPECT_EQ(std::string(e.what()), (temp / "picture.bmp").string() +
                                                     ": the BMP file is cut short: it ends before the pixels its "
                                                     "header declares");
            }
            EXPECT_THROW(image::decode_bytes(bytes), Error);
        }
    }
}

// Found by fuzzing: headers whose pixel bytes would start at or past the end
// of the file, whatever their compression, decoded differently on each read
// (the decoder left the picture's memory as it was), old-style headers too.
TEST(DamagedPictures, PixelsPastTheEndAreRefused) {
    // Builds a zero-filled file and writes just the header fields that matter. The file header
    // takes bytes 0 to 13 and the information header starts at 14. The last field written ends at
    // byte 33, so `size` must be at least 34.
    const auto bmp = [](std::uint32_t header_size, std::uint32_t compression, std::uint32_t offset, std::size_t size) {
        std::string file(size, '\0');
        // BMP fields are little-endian, so the lowest byte goes first.
        const auto put = [&file](std::size_t at, std::uint32_t v) {
            for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        file[0] = 'B';
        file[1] = 'M';
        put(2, static_cast<std::uint32_t>(size));
        // Where the pixels start, counted from the beginning of the file.
        put(10, offset);
        put(14, header_size);
        put(18, 4);   // width
        put(22, 4);   // height
        file[26] = 1;  // planes
        file[28] = 8;  // bits per pixel
        put(30, compression);
        return file;
    };
    // The old 12-byte header (and any shorter one, which readers take for it):
    // 16-bit signed edges, 24 bits a pixel here, pixels right after it.
    const auto old_bmp = [](std::uint32_t header_size, int width, int height, std::size_t size) {
        // The buffer is at least 26 bytes, the 14-byte file header plus the 12-byte old one, so
        // the writes below stay in bounds for a smaller `size`; the final resize trims it.
        std::string file(std::max<std::size_t>(size, 26), '\x40');
        const auto put = [&file](std::size_t at, std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        file[0] = 'B';
        file[1] = 'M';
        put(2, static_cast<std::uint32_t>(size), 4);
        put(6, 0, 4);
        put(10, 26, 4);
        put(14, header_size, 4);
        put(18, static_cast<std::uint16_t>(width), 2);
        // The cast keeps the two's complement bits: -5 is stored as 65531 and reads back as -5
        // when taken as signed, which marks rows stored top-down.
        put(20, static_cast<std::uint16_t>(height), 2);
        put(22, 1, 2);
        put(24, 24, 2);
        file.resize(size);
        return file;
    };
    constexpr char CUT[] = "the BMP file is cut short: it ends before the pixels its header declares";
    // Rows are padded to four bytes. At 41 by 41 a row is 123 bytes, padded to 124, so the pixels
    // need 26 + 41 * 124 = 5110 bytes of a 206-byte file. At 4 by -5 they need 26 + 5 * 12 = 86 of
    // 74. The second entry also starts its pixels past the end, yet the compression is what gets
    // reported, so that check has to come first.
    const struct {
        const char* what;
        std::string bytes;
        std::string problem;
    } cases[] = {
        {"run-length pixels at the end", bmp(40, 1, 120, 120), CUT},
        {"pixels far past the end", bmp(40, 0x39745374, 0x80000, 120), "compression 963924852 is not one a BMP has"},
        {"a header longer than the file", bmp(0xE90000, 0, 60, 120),
         "its information header is 15269888 bytes long; a BMP's is 12, 16, 40, 52, 56, 64, 108 or 124"},
        {"old header, rows past the end", old_bmp(12, 41, 41, 206), CUT},
        {"a header shorter than the old one", old_bmp(8, 9480, 256, 57),
         "its information header is 8 bytes long; a BMP's is 12, 16, 40, 52, 56, 64, 108 or 124"},
        {"old header, top-down rows past the end", old_bmp(12, 4, -5, 26 + 48), CUT},
        {"a file ending inside the old header", old_bmp(12, 4, 4, 60).substr(0, 24),
         "the BMP file is cut short: it ends inside its headers"},
    };
    for (const auto& c : cases) {
        const auto problem = bitmap::bmp_problem(c.bytes);
        // Must be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(problem) << c.what;
        EXPECT_EQ(*problem, c.problem) << c.what;
        try {
            // The decoder has to give the same reason as bmp_problem, with the supplied name in
            // front.
            image::decode_bytes(c.bytes, image::DEFAULT_MEGABYTES, "cut.bmp");
            ADD_FAILURE() << c.what << " decoded";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), "cut.bmp: " + c.problem) << c.what;
        }
    }
    // Run-length pixels that are there are not measured.
    EXPECT_FALSE(bitmap::bmp_problem(bmp(40, 1, 54, 120)));
    // Whole old-style files read, bottom-up and top-down.
    for (const int height : {4, -4}) {
        // Four 24-bit pixels fill 12 bytes and need no padding, so 26 + 48 = 74 bytes is an exact
        // fit. A height of -4 must still give a raster 4 rows high.
        const std::string whole = old_bmp(12, 4, height, 26 + 4 * 12);
        EXPECT_FALSE(bitmap::bmp_problem(whole)) << height;
        const Raster picture = image::decode_bytes(whole);
        EXPECT_EQ(picture.width(), 4);
        EXPECT_EQ(picture.height(), 4);
    }
}
