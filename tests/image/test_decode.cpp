// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/error.hpp"
#include "image/decode.hpp"
#include "image/qimage.hpp"
#include "test_support.hpp"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace kavra;

namespace {

Raster sample_picture() {
    Raster r(3, 2);
    r.set_pixel(0, 0, {255, 0, 0, 255});
    r.set_pixel(1, 0, {0, 255, 0, 255});
    r.set_pixel(2, 0, {0, 0, 255, 255});
    r.set_pixel(0, 1, {10, 20, 30, 255});
    r.set_pixel(1, 1, {200, 100, 50, 255});
    r.set_pixel(2, 1, {255, 255, 255, 255});
    return r;
}

// RGB32 carries no alpha, so this suits opaque pictures only. Quality 100 keeps lossy formats as
// close as they get. A missing writer is recorded as a test failure here, but the function still
// returns whatever was written.
std::string encode_with_qt(const Raster& r, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image::to_qimage(r).convertToFormat(QImage::Format_RGB32).save(&buffer, format, 100)) << format;
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

}  // namespace

// Two flat halves on the 8-pixel block grid, so lossy codecs keep each colour close.
static Raster halves() {
    // The constructor fills the whole raster with the left colour; the loop then repaints columns
    // 8 to 15.
    Raster r(16, 16, {200, 60, 30, 255});
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x) r.set_pixel(x, y, {20, 90, 240, 255});
    return r;
}

// Adds up the differences of the three colour channels and leaves alpha out. Being off by 7 in
// each gives 21 and passes; 8 in each gives 24 and does not.
static bool close_to(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24; }

TEST(Decode, ReadsEveryPictureFormatWithoutAGuiApplication) {
    const Raster picture = halves();
    struct Case {
        const char* format;
        const char* file;
        // Set for lossless formats, which must return the picture unchanged; the others are held
        // to close_to.
        bool exact;
    } cases[] = {{"PNG", "a.png", true}, {"BMP", "a.bmp", true}, {"WEBP", "a.webp", false}, {"JPEG", "a.jpg", false}};
    test::TempDir dir;
    for (const auto& c : cases) {
        test::write_file(dir / c.file, encode_with_qt(picture, c.format));
        const Raster read = image::decode_file(dir / c.file);
        ASSERT_EQ(read.width(), 16) << c.format;
        ASSERT_EQ(read.height(), 16) << c.format;
        if (c.exact) {
            EXPECT_EQ(read, picture) << c.format;
        }
        // One point in each half, both well away from the border at column 8 where lossy codecs
        // may blend the colours.
        for (auto [x, y] : {std::pair{2, 3}, std::pair{13, 12}})
            EXPECT_TRUE(close_to(read.pixel(x, y), picture.pixel(x, y))) << c.format << " " << x;
    }
}

TEST(Decode, ReadsAGif) {
    // One red pixel: a two-colour global table (red, black), LZW minimum code size 2.
    const std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                          ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                          35);
    const Raster read = image::decode_bytes(gif);
    ASSERT_EQ(read.width(), 1);
    EXPECT_EQ(read.pixel(0, 0), (Rgba{255, 0, 0, 255}));
}

TEST(Decode, KeepsAlphaAndFailsWithAMessage) {
    Raster translucent(2, 2, {10, 20, 30, 77});
    const Raster read = image::decode_bytes(image::encode_png(translucent));
    // Compares all pixels, so the alpha of 77 and the colours under it must both survive the round
    // trip.
    EXPECT_EQ(read, translucent);

    test::TempDir dir;
    // The .png extension must not be enough to make text pass as a picture.
    test::write_file(dir / "junk.png", "not a picture at all");
    EXPECT_THROW(image::decode_file(dir / "junk.png"), Error);
    EXPECT_THROW(image::decode_file(dir / "missing.png"), Error);
}

TEST(Decode, WritesPngFiles) {
    test::TempDir dir;
    const Raster picture = sample_picture();
    image::write_png(dir / "out.png", picture);
    // Byte 0 of a PNG signature is not a letter, so the name is read from byte 1.
    EXPECT_EQ(test::read_file(dir / "out.png").substr(1, 3), "PNG");
    EXPECT_EQ(image::decode_file(dir / "out.png"), picture);
    // No temporary file may stay beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.png.tmp"));
    // Missing parent folders are not created; writing there is an error.
    EXPECT_THROW(image::write_png(dir / "no" / "such" / "folder.png", picture), Error);
}

// Every refusal names the file and says what is wrong in the reader's own
// words where it gives some; none is Qt's bare "Unable to read image data".
TEST(Decode, RefusalsTellTheReadersReason) {
    // Fine detail compresses poorly, which keeps the encoded files long enough for a cut at half
    // their size to fall inside the picture data.
    Raster noisy(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            noisy.set_pixel(x, y, {static_cast<std::uint8_t>(x * 7 ^ y * 13), static_cast<std::uint8_t>(x * y),
                                   static_cast<std::uint8_t>(x + y), 255});
    const std::string jpeg = encode_with_qt(noisy, "JPEG");
    const std::string webp = encode_with_qt(noisy, "WEBP");
    const std::string png = image::encode_png(noisy);
    // The first IDAT chunk's checksum, after its length and data.
    std::string bad_crc = png;
    const std::size_t idat = bad_crc.find("IDAT");
    std::size_t length = 0;
    // A PNG chunk is a four-byte big-endian length, a four-byte type, the data, then the checksum.
    // The length therefore sits just before "IDAT"; bytes 0, 0, 32, 0 would give 8192.
    for (std::size_t i = idat - 4; i < idat; ++i) length = length << 8 | static_cast<std::uint8_t>(bad_crc[i]);
    // Skipping the type and the data lands on the first checksum byte. XOR with a nonzero value is
    // certain to change it, while the compressed data stays intact.
    bad_crc[idat + 4 + length] = static_cast<char>(bad_crc[idat + 4 + length] ^ 0x55);
    // 600 * 600 * 4 is 1,440,000 bytes, above the 1,048,576 that a limit of 1 allows.
    const Raster wide(600, 600, {20, 90, 240, 255});  // 1.4 MiB of pixels
    std::string bad_jpeg = jpeg;
    // The first 20 bytes are left alone so that the file is still recognised as a JPEG and the
    // damage is met during decoding.
    for (std::size_t i = 20; i < bad_jpeg.size(); i += 7) bad_jpeg[i] = static_cast<char>(bad_jpeg[i] ^ 0x55);
    const struct {
        const char* name;
        std::string bytes;
        int megabytes;
        std::string message;  // after "<name>: "; a trailing '(' asks only for that beginning
    } cases[] = {
        {"cut.png", png.substr(0, png.size() / 2), 256, "the PNG data is damaged (the file ends before its picture does)"},
        {"crc.png", bad_crc, 256, "the PNG data is damaged (IDAT: CRC error)"},
        {"large.png", image::encode_png(wide), 1, "600 x 600 pixels is larger than the studio reads (at most 1 MiB of pixels)"},
        {"cut.jpg", jpeg.substr(0, jpeg.size() / 2), 256,
         "the JPEG file is cut short: it ends before its end-of-picture marker"},
        {"damaged.jpg", bad_jpeg, 256, "the JPEG data is damaged ("},
        {"large.jpg", encode_with_qt(wide, "JPEG"), 1,
         "600 x 600 pixels is larger than the studio reads (at most 1 MiB of pixels)"},
        {"cut.webp", webp.substr(0, webp.size() / 2), 256,
         "the WEBP reader cannot decode it and gives no reason: the file is damaged or cut short"},
        {"text.png", "not a picture at all", 256, "it is no picture the studio reads (PNG, BMP, GIF, JPEG or WebP)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            image::decode_bytes(c.bytes, c.megabytes, c.name);
            ADD_FAILURE() << "decoded";
        } catch (const Error& e) {
            const std::string message = e.what();
            const std::string want = std::string(c.name) + ": " + c.message;
            // The words in the parentheses come from the codec library, so only the fixed
            // beginning is compared. The size check asks for at least two more characters, which
            // rules out an empty pair of parentheses.
            if (want.back() == '(') {
                EXPECT_EQ(message.substr(0, want.size()), want);
                EXPECT_GT(message.size(), want.size() + 1);
            } else {
                EXPECT_EQ(message, want);
            }
            // Qt's general message must not leak into any refusal, including those compared only
            // by their beginning.
            EXPECT_EQ(message.find("Unable to read image data"), std::string::npos);
        }
    }
    // The same pictures whole decode.
    EXPECT_EQ(image::decode_bytes(png), noisy);
    // JPEG and WebP are lossy here, so only the width is checked, whereas the PNG has to match
    // exactly.
    EXPECT_EQ(image::decode_bytes(jpeg).width(), 256);
    EXPECT_EQ(image::decode_bytes(webp).width(), 256);
}
