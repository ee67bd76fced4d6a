// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/error.hpp"
#include "test_support.hpp"
#include "tiles/bmp.hpp"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>

using namespace kavra;

namespace {

// Six different colours with differing alphas make a swapped channel, a mirrored row or a dropped
// alpha show up as an unequal picture. They are set in reading order, so i = 4 lands on x = 1, y =
// 1.
Raster three_by_two() {
    Raster r(3, 2);
    const Rgba colours[] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0},
                            {1, 2, 3, 4},     {250, 251, 252, 253}, {9, 8, 7, 255}};
    for (int i = 0; i < 6; ++i) r.set_pixel(i % 3, i / 3, colours[i]);
    return r;
}

// Copying the bytes allows an unaligned offset, such as the size field at 2. There is no bounds
// check, so at + 4 must not pass the end of the string.
std::uint32_t u32(const std::string& b, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// The same picture as a bottom-up 32-bit BMP (positive height).
std::string bottom_up(const Raster& r) {
    std::string file = tiles::encode_bmp(r);
    const std::int32_t h = r.height();
    // The encoder stores a negative height for top-down rows. Making it positive declares the
    // bottom row first, so the rows must be reversed as well or the picture would read upside
    // down.
    std::memcpy(file.data() + 22, &h, 4);
    const std::size_t row = static_cast<std::size_t>(r.width()) * 4;
    std::string pixels;
    // Four-byte pixels need no row padding. For the 3 x 2 picture a row is 12 bytes, so the copy
    // starts at 66 for y = 1 and then at 54 for y = 0.
    for (int y = r.height() - 1; y >= 0; --y) pixels += file.substr(54 + y * row, row);
    return file.substr(0, 54) + pixels;
}

// An 8-bit run-length BMP of the given edges whose data only ends the picture.
std::string run_length_8bit(std::uint32_t width, std::uint32_t height) {
    std::string file = "BM";
    // Writes the low byte first whatever the host's byte order: put(40, 4) appends 28 00 00 00 in
    // hexadecimal.
    const auto put = [&file](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // File header, info header and 256 palette entries of four bytes put the pixel data at 1078.
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    put(offset + 2, 4), put(0, 4), put(offset, 4);
    // The fields run in header order: header size, width, height, planes, bits per pixel,
    // compression (1 is 8-bit run-length) and data size. Reordering the calls would shift every
    // later field.
    put(40, 4), put(width, 4), put(height, 4), put(1, 2), put(8, 2), put(1, 4), put(2, 4);
    file += std::string(16, '\0');
    file += std::string(256 * 4, '\x20');
    // The explicit length keeps the leading zero byte, which would otherwise end the literal. The
    // pair 00 01 ends a run-length picture, so the file stays 1080 bytes whatever edges it claims.
    file += std::string("\x00\x01", 2);
    return file;
}

}  // namespace

TEST(WriteBmp, WritesTheExactHeaderAndTopDownBgraRows) {
    const std::string file = tiles::encode_bmp(three_by_two());
    ASSERT_EQ(file.size(), 54u + 24u);
    struct Field {
        std::size_t at;
        int size;
        std::uint32_t value;
    } fields[] = {{0, 2, 19778}, {2, 4, 78},  {6, 2, 0},     {8, 2, 0},     {10, 4, 54}, {14, 4, 40},
                  {18, 4, 3},    {22, 4, static_cast<std::uint32_t>(-2)},   {26, 2, 1},  {28, 2, 32},
                  {30, 4, 0},    {34, 4, 24}, {38, 4, 2835}, {42, 4, 2835}, {46, 4, 0},  {50, 4, 0}};
    for (const auto& f : fields) {
        // A two-byte field is read as four bytes and masked. The last such field is at 28, so the
        // read stays inside the file.
        const std::uint32_t v = f.size == 2 ? (u32(file, f.at) & 0xFFFF) : u32(file, f.at);
        EXPECT_EQ(v, f.value) << "offset " << f.at;
    }
    // First stored pixel is the top-left one, as blue, green, red, alpha.
    EXPECT_EQ(file.substr(54, 8), std::string("\x00\x00\xff\xff\x00\xff\x00\x80", 8));
    // The second row starts at 54 + 12 = 66, and its first pixel {1, 2, 3, 4} is stored as 3, 2,
    // 1, 4.
    EXPECT_EQ(file.substr(66, 4), std::string("\x03\x02\x01\x04", 4));
}

TEST(ReadBmp, RoundTripsAndReadsBothRowOrders) {
    test::TempDir dir;
    const Raster picture = three_by_two();
    tiles::write_bmp(dir / "top.bmp", picture);
    test::write_file(dir / "bottom.bmp", bottom_up(picture));
    EXPECT_EQ(tiles::read_bmp(dir / "top.bmp"), picture);
    EXPECT_EQ(tiles::read_bmp(dir / "bottom.bmp"), picture);
    EXPECT_THROW(tiles::write_bmp(dir / "missing" / "x.bmp", picture), Error);
}

TEST(ReadBmp, ReadsOtherBmpsOpaqueThroughThePictureReader) {
    test::TempDir dir;
    QImage rgb(2, 1, QImage::Format_RGB888);
    rgb.setPixel(0, 0, qRgb(10, 20, 30));
    rgb.setPixel(1, 0, qRgb(200, 100, 0));
    ASSERT_TRUE(rgb.save(QString::fromStdString((dir / "rgb.bmp").string()), "BMP"));
    // Byte 28 holds the bits per pixel. Checking it proves that the file really is 24-bit, so the
    // test does not pass on a 32-bit file.
    ASSERT_EQ(test::read_file(dir / "rgb.bmp")[28], 24);
    const auto read = tiles::read_bmp(dir / "rgb.bmp");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixel(0, 0), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(read->pixel(1, 0), (Rgba{200, 100, 0, 255}));
}

// Each case departs from a valid layout in one respect, and the reader must answer with an empty
// optional. The height case holds the lowest int32, whose negation does not fit in an int32.
TEST(ReadBmp, GivesNothingForBrokenFiles) {
    test::TempDir dir;
    const std::string good = tiles::encode_bmp(three_by_two());
    struct Case {
        const char* name;
        std::string content;
    } cases[] = {
        {"53 bytes", good.substr(0, 53)},
        {"other letters", "MB" + good.substr(2)},
        {"pixels cut short", good.substr(0, good.size() - 1)},
        {"zero width", good.substr(0, 18) + std::string(4, '\0') + good.substr(22)},
        {"huge height", good.substr(0, 22) + std::string("\x00\x00\x00\x80", 4) + good.substr(26)},
        {"24-bit garbage", good.substr(0, 28) + std::string("\x18\x00", 2) + std::string(30, '\x7f')},
        {"run-length rows past the edge limit", run_length_8bit(4, 2'686'978)},
        {"run-length columns past the edge limit", run_length_8bit(70'000, 2)},
    };
    for (const auto& c : cases) {
        test::write_file(dir / "x.bmp", c.content);
        EXPECT_FALSE(tiles::read_bmp(dir / "x.bmp")) << c.name;
    }
    EXPECT_FALSE(tiles::read_bmp(dir / "absent.bmp"));
}
