// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged BMP files: the tile reader gives a whole picture or nothing, never
// an exception, a crash or a read past the file; a dump skips what it cannot use.
#include "base/error.hpp"
#include "bmp_files.hpp"
#include "image/qimage.hpp"
#include "test_support.hpp"
#include "tiles/bmp.hpp"
#include "tiles/tiles.hpp"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <typeinfo>

using namespace kavra;

namespace {

using test::as_24_bit_bmp;

// Colours vary along both axes, so misplaced pixels differ from their neighbours. Red wraps modulo
// 256 from x = 9 (270 becomes 14), while green stays in range up to a side of 21.
Raster tile(int side) {
    Raster r(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            r.set_pixel(x, y, {static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(200 - y * 10),
                               static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(255 - x)});
    return r;
}

// Overwrites four bytes in place without a bounds check, so the file must hold at least at + 4
// bytes.
void put32(std::string& file, std::size_t at, std::uint32_t value) { std::memcpy(file.data() + at, &value, 4); }

// Reads `bytes` as a BMP file; fails unless the result is nothing or a picture
// whose pixels are all there.
std::optional<Raster> read_checked(const std::filesystem::path& file, const std::string& bytes, const std::string& what) {
    test::write_file(file, bytes);
    try {
        std::optional<Raster> picture = tiles::read_bmp(file);
        if (picture) {
            EXPECT_FALSE(picture->empty()) << what;
            // The cast comes first so that the whole product is computed in size_t rather than
            // int.
            EXPECT_EQ(picture->bytes().size(), static_cast<std::size_t>(picture->width()) * picture->height() * 4) << what;
        }
        return picture;
    } catch (const std::exception& e) {
        // This failure does not stop the test, so the remaining cases still run. The empty result
        // returned afterwards cannot hide the exception, even from a caller that expects nothing.
        ADD_FAILURE() << what << ": read_bmp threw " << typeid(e).name() << ": " << e.what();
    }
    return std::nullopt;
}

}  // namespace

// The fixed seed repeats the same sequence of draws on each run, and the message lists the round
// and the damaged offsets, so a failing file can be made again.
TEST(DamagedBmp, MutatedFilesGiveAPictureOrNothing) {
    test::TempDir temp;
    const std::string intact[] = {tiles::encode_bmp(tile(16)), as_24_bit_bmp(tile(8))};
    std::mt19937 random(2718);
    for (int round = 0; round < 1500; ++round) {
        // Even rounds damage the 32-bit file and odd rounds the 24-bit one. Each round starts from
        // a fresh copy, so damage does not build up between rounds.
        std::string bytes = intact[round % 2];
        std::string what = "round " + std::to_string(round) + ":";
        for (int d = 1 + static_cast<int>(random() % 3); d > 0; --d) {
            // Headers are where the reader decides; damage them half the time.
            const std::size_t at = (random() % 2 ? random() % 54 : random()) % bytes.size();
            // The four kinds of damage are a random byte, an extreme byte, a removed byte that
            // shifts all that follow, and a cut that keeps only the first `at` bytes.
            switch (random() % 4) {
                case 0: bytes[at] = static_cast<char>(random()); break;
                case 1: bytes[at] = static_cast<char>(random() % 2 ? 0xFF : 0x80); break;
                case 2: bytes.erase(at, 1); break;
                default: bytes.resize(at); break;
            }
            what += " @" + std::to_string(at);
            // A cut at 0 leaves no bytes, and the next pass would then take a remainder by zero.
            // The empty file is still read below.
            if (bytes.empty()) break;
        }
        // The result is ignored because a picture and nothing are both acceptable here;
        // read_checked itself reports an exception or an incomplete picture.
        read_checked(temp / "tile.bmp", bytes, what);
    }
}

// The intact file has 54 + 8 * 8 * 4 = 310 bytes. Width 9 or height -9 would need 288 bytes of
// pixels where 256 exist, and a pixel offset of 55 leaves one byte too few.
TEST(DamagedBmp, ImpossibleHeaderFieldsGiveNothing) {
    test::TempDir temp;
    const std::string good = tiles::encode_bmp(tile(8));
    const struct {
        const char* what;
        std::size_t at;
        std::uint32_t value;
    } cases[] = {
        {"width 0", 18, 0},
        {"negative width", 18, static_cast<std::uint32_t>(-8)},
        {"width beyond the pixels", 18, 9},
        {"huge width", 18, 0x7FFFFFFF},
        {"height 0", 22, 0},
        {"height of the lowest int32", 22, 0x80000000u},
        {"height beyond the pixels", 22, static_cast<std::uint32_t>(-9)},
        {"huge bottom-up height", 22, 0x7FFFFFFF},
        {"pixel data past the end", 10, 55},
        {"pixel offset at the largest uint32", 10, 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        put32(bytes, c.at, c.value);
        EXPECT_EQ(read_checked(temp / "tile.bmp", bytes, c.what), std::nullopt) << c.what;
    }
    // These cases change the length or the signature instead of a number field. Cutting the 24-bit
    // file at 80 leaves 26 bytes after its 54 header bytes, just past the first row of 24.
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {
        {"53 bytes", good.substr(0, 53)},
        {"54 bytes of header only", good.substr(0, 54)},
        {"last pixel cut", good.substr(0, good.size() - 1)},
        {"not BM", "MB" + good.substr(2)},
        {"24-bit cut inside its pixels", as_24_bit_bmp(tile(8)).substr(0, 80)},
    };
    for (const auto& f : files) EXPECT_EQ(read_checked(temp / "tile.bmp", f.bytes, f.what), std::nullopt) << f.what;
    EXPECT_EQ(tiles::read_bmp(temp / "missing.bmp"), std::nullopt);
    // A folder given as the file must also yield nothing rather than an exception.
    EXPECT_EQ(tiles::read_bmp(temp.path()), std::nullopt);
}

TEST(DamagedBmp, DumpSkipsDamagedFiles) {
    test::TempDir temp;
    const std::string good = tiles::encode_bmp(tile(8));
    test::write_file(temp / "good.bmp", good);
    // The header survives whole, but only 16 bytes of pixels remain, which is four pixels of the
    // 64 it declares.
    test::write_file(temp / "cut.bmp", good.substr(0, 70));
    test::write_file(temp / "empty.bmp", "");
    // This file is intact; it is left out because 16 x 8 is not square.
    std::string wide = tiles::encode_bmp(Raster(16, 8));
    test::write_file(temp / "wide.bmp", wide);
    std::string zero = good;
    put32(zero, 18, 0);
    test::write_file(temp / "zero.bmp", zero);
    // A folder whose name ends in .bmp must not be taken for a tile.
    std::filesystem::create_directory(temp / "folder.bmp");
    try {
        const tiles::Dump dump(temp.path());
        // ASSERT leaves the test on a wrong count, so the next line cannot index an empty list.
        ASSERT_EQ(dump.size(), 1u);
        EXPECT_EQ(dump.tiles()[0].name, "good");
    } catch (const std::exception& e) {
        ADD_FAILURE() << "Dump threw " << e.what();
    }
}
