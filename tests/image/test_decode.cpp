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
    Raster r(16, 16, {200, 60, 30, 255});
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x) r.set_pixel(x, y, {20, 90, 240, 255});
    return r;
}

static bool close_to(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24; }

TEST(Decode, ReadsEveryPictureFormatWithoutAGuiApplication) {
    const Raster picture = halves();
    struct Case {
        const char* format;
        const char* file;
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
    EXPECT_EQ(read, translucent);

    test::TempDir dir;
    test::write_file(dir / "junk.png", "not a picture at all");
    EXPECT_THROW(image::decode_file(dir / "junk.png"), Error);
    EXPECT_THROW(image::decode_file(dir / "missing.png"), Error);
}

TEST(Decode, WritesPngFiles) {
    test::TempDir dir;
    const Raster picture = sample_picture();
    image::write_png(dir / "out.png", picture);
    EXPECT_EQ(test::read_file(dir / "out.png").substr(1, 3), "PNG");
    EXPECT_EQ(image::decode_file(dir / "out.png"), picture);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.png.tmp"));
    EXPECT_THROW(image::write_png(dir / "no" / "such" / "folder.png", picture), Error);
}
