// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/error.hpp"
#include "bitmap/bmp.hpp"
#include "bmp_writer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <cmath>

using namespace kavra;
using kavra::test::BmpLayout;
using kavra::test::encode_bmp_layout;

namespace {

constexpr int W = 5;  // odd, so rows of most depths need padding
// Both sizes are also written out further down, in messages such as "513 x 3 pixels" and in the
// 20-byte rows of the last test, so changing them means changing those.
constexpr int H = 3;

// A channel code of `width` bits as 8 bits, worked out in floating point.
std::uint8_t eight_bits(std::uint32_t code, int width) {
    // A channel without bits has no highest code, and the division below would be by zero.
    if (width == 0) return 0;
    // The code's share of the highest code, scaled to 255 and rounded: 1 of 31 is 8.23 and gives
    // 8, 16 of 31 is 131.6 and gives 132. The shift is done in 64 bits because a channel may be 32
    // bits wide.
    return static_cast<std::uint8_t>(std::lround(code * 255.0 / static_cast<double>((std::uint64_t{1} << width) - 1)));
}

std::uint32_t palette_colour(int i) {
    // Gives 0xRRGGBB; index 0 is red 11, green 50, blue 200. The factors are odd, so within 256
    // entries no channel value repeats, and a pixel decoded through the wrong entry differs in all
    // three channels.
    return static_cast<std::uint32_t>((i * 37 + 11) & 0xFF) << 16 | static_cast<std::uint32_t>((i * 91 + 50) & 0xFF) << 8 |
           static_cast<std::uint32_t>((i * 13 + 200) & 0xFF);
}

Rgba opaque(std::uint32_t rgb) {
    // The casts keep the low 8 bits, which is what picks out one channel after each shift.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            255};
}

struct Made {
    // The encoded picture, and below it the pixels that decoding it must give. Both are filled
    // from the same loop, so the expectation does not depend on the decoder.
    std::string file;
    Raster expected;
};

// A palette picture: index (x + 2y) mod `used` at each pixel.
Made palette_picture(const BmpLayout& layout, int used) {
    // The palette has as many entries as the layout writes, which may be fewer or more than the
    // depth can address. `used` has to stay within both limits, or a pixel would name an entry
    // that is not there.
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < layout.palette; ++i) palette.push_back(palette_colour(i));
    std::vector<std::vector<std::uint32_t>> rows(H, std::vector<std::uint32_t>(W));
    Raster expected(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // In a picture of 5 by 3 this runs from 0 to 8 before the remainder is taken, so
            // `used` matters just below 9: the last pixel, x 4 and y 2, gives 8, which becomes 0
            // with four colours.
            const int index = (x + 2 * y) % used;
            rows[y][x] = static_cast<std::uint32_t>(index);
            expected.set_pixel(x, y, opaque(palette_colour(index)));
        }
    std::string rle;
    if (layout.compression == 1 || layout.compression == 2) {
        const bool eight = layout.compression == 1;
        for (int stored = 0; stored < H; ++stored) {
            // Run-length rows are stored bottom-up, so the first one encoded is the picture's
            // last.
            const auto& row = rows[H - 1 - stored];
            if (stored == 0) {  // a literal run of the whole row
                // A zero followed by a count opens a literal run. The count must be at least 3,
                // because 0, 1 and 2 after a zero mean end of row, end of picture and a move; a W
                // below 3 would break this.
                rle += '\0';
                rle += static_cast<char>(W);
                std::string literal;
                for (int x = 0; x < W; ++x) {
                    // RLE8 takes a byte for each pixel. RLE4 packs two, the left one in the high
                    // half: indices 4, 5, 6, 7, 8 become 0x45 0x67 0x80. An even x adds the byte
                    // that the following odd x completes.
                    if (eight) literal += static_cast<char>(row[x]);
                    else if (x % 2 == 0) literal += static_cast<char>(row[x] << 4);
                    else literal.back() = static_cast<char>(literal.back() | row[x]);
                }
                // Literal data is filled up to an even number of bytes, which the count does not
                // include: 5 bytes become 6 in RLE8, 3 become 4 in RLE4.
                if (literal.size() % 2) literal += '\0';
                rle += literal;
            } else {  // runs of one pixel each
                for (int x = 0; x < W; ++x) {
                    rle += '\x01';
                    // An RLE4 run alternates between the two halves of this byte, starting with
                    // the high one, so a run of one pixel needs its index there.
                    rle += static_cast<char>(eight ? row[x] : row[x] << 4);
                }
            }
            // End of row. The length is given because the text consists of zero bytes and would
            // otherwise be taken as empty.
            rle += std::string("\0\0", 2);
        }
        // End of picture, after the last row's own end mark.
        rle += std::string("\0\1", 2);
    }
    return {encode_bmp_layout(layout, W, H, rows, palette, rle), expected};
}

// A picture of packed words under masks (the layout's, or the 5-5-5 and
// 8-8-8 ones a plain picture uses); the alpha mask counts when `alpha_kept`.
Made masked_picture(const BmpLayout& layout, std::array<std::uint32_t, 4> masks, bool alpha_kept) {
    std::vector<std::vector<std::uint32_t>> rows(H, std::vector<std::uint32_t>(W));
    Raster expected(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            std::uint32_t word = 0;
            // What stands for a channel without a mask: no colour, and full opacity.
            std::array<std::uint8_t, 4> want{0, 0, 0, 255};
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t mask = masks[k];
                // An empty mask has no lowest bit: countr_zero would give 32, and shifting a
                // 32-bit value that far is undefined.
                if (mask == 0) continue;
                // The mask 0x03E0, for example, gives shift 5 and width 5, and so 31 as the
                // highest code below.
                const int shift = std::countr_zero(mask), width = std::popcount(mask);
                const std::uint32_t most = mask >> shift;
                // Spreads the codes over the channel's range, differently for each pixel and
                // channel. The product wraps at 32 bits; the remainder is taken in 64, so that
                // `most + 1` cannot wrap to zero for a 32-bit channel. In five bits, the red of
                // the first pixel is code 17, which widens to 140.
                const std::uint32_t code = static_cast<std::uint32_t>(x * 3 + y * 5 + k * 7 + 1) * 2654435761u % (most + 1ull);
                word |= code << shift;
                // With `alpha_kept` false, the bits of an alpha mask would still go into the word
                // while 255 stays expected, so a decoder that used them would be found out.
                if (k < 3 || alpha_kept) want[k] = eight_bits(code, width);
            }
            rows[y][x] = word;
            expected.set_pixel(x, y, {want[0], want[1], want[2], want[3]});
        }
    return {encode_bmp_layout(layout, W, H, rows, {}), expected};
}

Made rgb24_picture(const BmpLayout& layout) {
    std::vector<std::vector<std::uint32_t>> rows(H, std::vector<std::uint32_t>(W));
    Raster expected(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The factors keep each channel within 8 bits at this picture size: the largest values
            // are 200, 167 and 243. A wider or higher picture could spill one channel into the
            // next.
            const std::uint32_t rgb = static_cast<std::uint32_t>(x * 50) << 16 | static_cast<std::uint32_t>(y * 80 + 7) << 8 |
                                      static_cast<std::uint32_t>(x * y * 30 + 3);
            rows[y][x] = rgb;
            expected.set_pixel(x, y, opaque(rgb));
        }
    return {encode_bmp_layout(layout, W, H, rows, {}), expected};
}

// Masks are listed as red, green, blue, alpha throughout, the order in which masked_picture and
// masks_layout take them. A zero at the end means that no alpha is named.
constexpr std::array<std::uint32_t, 4> RGB555{0x7C00, 0x03E0, 0x001F, 0};
constexpr std::array<std::uint32_t, 4> XRGB{0x00FF0000, 0x0000FF00, 0x000000FF, 0};
constexpr std::array<std::uint32_t, 4> ARGB{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};

BmpLayout masks_layout(std::uint32_t header, int bits, std::uint32_t compression, std::array<std::uint32_t, 4> m,
                       bool top_down = false) {
    BmpLayout l;
    l.header = header;
    l.bits = bits;
    l.compression = compression;
    // The encoder writes these only where the header or the compression has room for them. A plain
    // 40-byte layout passes {} here, and masked_picture is told separately which masks to build
    // its words with.
    l.red = m[0];
    l.green = m[1];
    l.blue = m[2];
    l.alpha = m[3];
    l.top_down = top_down;
    return l;
}

BmpLayout palette_layout(std::uint32_t header, int bits, int entries, std::uint32_t used = 0,
                         std::uint32_t compression = 0) {
    BmpLayout l;
    l.header = header;
    l.bits = bits;
    // The entries written and the number the header states are set apart. A stated 0 stands for
    // the full palette of that depth, so 256 entries at 8 bits may go with a field of 0.
    l.palette = entries;
    l.colours_used = used;
    l.compression = compression;
    return l;
}

}  // namespace

TEST(BmpLayouts, EveryLayoutDecodesToThePixelsItWasMadeFrom) {
    const BmpLayout plain24 = [] {
        BmpLayout l;
        l.bits = 24;
        return l;
    }();
    auto with_header = [](BmpLayout l, std::uint32_t header, bool top_down = false) {
        l.header = header;
        l.top_down = top_down;
        return l;
    };
    // An uncompressed 32-bit picture under a 40-byte header is expected to be opaque when stored
    // bottom-up, although its fourth bytes are zero here, and to take that byte as alpha when
    // stored top-down. Two palette cases hold 5 and 20 entries, where the depths imply 256 and 16,
    // to show that the pixels are still found and the indices still resolved.
    const struct {
        const char* what;
        Made made;
    } cases[] = {
        {"12-byte header, 24 bits", rgb24_picture(with_header(plain24, 12))},
        {"12-byte header, 8-bit palette of 3-byte entries", palette_picture(palette_layout(12, 8, 256), 7)},
        {"12-byte header, 1 bit", palette_picture(palette_layout(12, 1, 2), 2)},
        {"16-byte header, 24 bits", rgb24_picture(with_header(plain24, 16))},
        {"64-byte header, 4-bit palette", palette_picture(palette_layout(64, 4, 16), 9)},
        {"64-byte header, RLE8", palette_picture(palette_layout(64, 8, 6, 6, 1), 6)},
        {"40-byte header, 1 bit", palette_picture(palette_layout(40, 1, 2), 2)},
        {"40-byte header, 2 bits", palette_picture(palette_layout(40, 2, 4), 4)},
        {"40-byte header, 4 bits", palette_picture(palette_layout(40, 4, 16), 11)},
        {"40-byte header, 8 bits", palette_picture(palette_layout(40, 8, 256), 13)},
        {"palette shorter than the depth implies", palette_picture(palette_layout(40, 8, 5, 5), 5)},
        {"palette longer than the depth implies", palette_picture(palette_layout(40, 4, 20, 20), 16)},
        {"40-byte header, RLE8", palette_picture(palette_layout(40, 8, 4, 4, 1), 4)},
        {"40-byte header, RLE4", palette_picture(palette_layout(40, 4, 16, 0, 2), 10)},
        {"40-byte header, 24 bits, top-down", rgb24_picture(with_header(plain24, 40, true))},
        {"40-byte header, 16 bits 5-5-5", masked_picture(masks_layout(40, 16, 0, {}), RGB555, false)},
        {"40-byte header, 32 bits, fourth byte unused", masked_picture(masks_layout(40, 32, 0, {}), XRGB, false)},
        {"the game's dump: 32-bit top-down BGRA", masked_picture(masks_layout(40, 32, 0, {}, true), ARGB, true)},
        {"BI_BITFIELDS 16 bits 5-6-5", masked_picture(masks_layout(40, 16, 3, {0xF800, 0x07E0, 0x001F, 0}),
                                                      {0xF800, 0x07E0, 0x001F, 0}, false)},
        {"BI_BITFIELDS 32 bits, red in the low byte",
         masked_picture(masks_layout(40, 32, 3, {0x000000FF, 0x0000FF00, 0x00FF0000, 0}),
                        {0x000000FF, 0x0000FF00, 0x00FF0000, 0}, false)},
        {"BI_BITFIELDS 32 bits, 10-10-10 channels",
         masked_picture(masks_layout(40, 32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF, 0}),
                        {0x3FF00000, 0x000FFC00, 0x000003FF, 0}, false)},
        {"BI_ALPHABITFIELDS 32 bits", masked_picture(masks_layout(40, 32, 6, {0xFF00, 0xFF0000, 0xFF000000, 0xFF}),
                                                     {0xFF00, 0xFF0000, 0xFF000000, 0xFF}, true)},
        {"BI_ALPHABITFIELDS 16 bits 4-4-4-4", masked_picture(masks_layout(40, 16, 6, {0x0F00, 0x00F0, 0x000F, 0xF000}),
                                                            {0x0F00, 0x00F0, 0x000F, 0xF000}, true)},
        {"52-byte header with masks", masked_picture(masks_layout(52, 32, 3, XRGB), XRGB, false)},
        {"56-byte header, 16 bits 1-5-5-5", masked_picture(masks_layout(56, 16, 3, {0x7C00, 0x03E0, 0x001F, 0x8000}),
                                                          {0x7C00, 0x03E0, 0x001F, 0x8000}, true)},
        {"108-byte header with an alpha mask", masked_picture(masks_layout(108, 32, 3, ARGB), ARGB, true)},
        {"108-byte header, masks without alpha, top-down", masked_picture(masks_layout(108, 32, 3, XRGB, true), XRGB, false)},
        {"124-byte header, 8-8-8-8 in another order",
         masked_picture(masks_layout(124, 32, 3, {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF}),
                        {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF}, true)},
        {"124-byte header, uncompressed, naming an alpha mask", masked_picture(masks_layout(124, 32, 0, ARGB), ARGB, true)},
        {"124-byte header, 16 bits uncompressed", masked_picture(masks_layout(124, 16, 0, {}), RGB555, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The check and the decoder must agree, so a file that decodes may not have a problem
        // reported.
        EXPECT_EQ(bitmap::bmp_problem(c.made.file), std::nullopt);
        const Raster read = bitmap::decode_bmp(c.made.file, "layout.bmp");
        // The size is asserted, not just expected, because the loop below would otherwise ask for
        // pixels the raster does not have.
        ASSERT_EQ(read.width(), W);
        ASSERT_EQ(read.height(), H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Rgba got = read.pixel(x, y), want = c.made.expected.pixel(x, y);
                EXPECT_EQ(got, want) << "at " << x << "," << y << ": got " << int(got.r) << " " << int(got.g) << " "
                                     << int(got.b) << " " << int(got.a) << ", want " << int(want.r) << " "
                                     << int(want.g) << " " << int(want.b) << " " << int(want.a);
            }
    }
}

TEST(BmpLayouts, AnUnusedFourthByteIsOpaqueButTheGamesTransparentTileStaysTransparent) {
    // Green 200 with a zero fourth byte. The words are the same in all four cases, so a different
    // alpha can come only from the layout.
    const std::vector<std::vector<std::uint32_t>> rows(H, std::vector<std::uint32_t>(W, 0x0000C800));
    const struct {
        const char* what;
        BmpLayout layout;
        std::uint8_t alpha;
    } cases[] = {
        {"bottom-up, 40-byte header", masks_layout(40, 32, 0, {}, false), 255},
        {"top-down, 108-byte header without an alpha mask", masks_layout(108, 32, 0, {}, true), 255},
        {"the game's dump layout: top-down, 40-byte header", masks_layout(40, 32, 0, {}, true), 0},
        {"a 124-byte header naming the alpha mask", masks_layout(124, 32, 0, ARGB, false), 0},
    };
    for (const auto& c : cases) {
        const Raster read = bitmap::decode_bmp(encode_bmp_layout(c.layout, W, H, rows, {}), "tile.bmp");
        // The colour is expected in full even where alpha is 0: a transparent pixel keeps its
        // green of 200 and is not cleared to black.
        EXPECT_EQ(read, Raster(W, H, {0, 200, 0, c.alpha})) << c.what;
    }
}

TEST(BmpLayouts, NarrowChannelsWidenExactly) {
    // White in five bits is 255, not 248; every code lands on its rounded share.
    EXPECT_EQ(bitmap::widen_channel(31, 5), 255);
    EXPECT_EQ(bitmap::widen_channel(1, 1), 255);
    EXPECT_EQ(bitmap::widen_channel(1023, 10), 255);
    // For each width this tries the lowest two codes, one about a third of the way up and the
    // highest. In five bits the third is code 10, which is 82.3 and so 82. The codes are formed in
    // 64 bits because 1 << 32 does not fit in 32.
    for (int width : {1, 2, 4, 5, 6, 10, 16, 24, 32})
        for (std::uint64_t code : {std::uint64_t{0}, std::uint64_t{1}, (std::uint64_t{1} << width) / 3, (std::uint64_t{1} << width) - 1})
            EXPECT_EQ(bitmap::widen_channel(static_cast<std::uint32_t>(code), width),
                      eight_bits(static_cast<std::uint32_t>(code), width))
                << width << " bits, code " << code;
}

TEST(BmpLayouts, PixelsRunLengthDataLeavesOutAreTransparentBlack) {
    BmpLayout layout = palette_layout(40, 8, 4, 4, 1);
    const std::uint32_t grey = 0x808080, red = 0xFF0000;
    // The runs below refer to these by index: 1 is grey, 2 is red. Entry 0 is black, and as a
    // palette colour it would be opaque.
    const std::vector<std::uint32_t> palette = {0x000000, grey, red, 0x00FF00};
    // The rows stay empty because the encoder takes the run-length data in their place.
    const auto make = [&](const std::string& rle) { return encode_bmp_layout(layout, 4, 4, {}, palette, rle); };
    // Bottom row grey; then a move two right and one up; one red pixel; the end.
    const std::string moved = make(std::string("\x04\x01\0\0\0\x02\x02\x01\x01\x02\0\x01", 12));
    // Only the bottom row, and the data stops without an end-of-picture mark.
    const std::string early = make(std::string("\x04\x01", 2));
    for (const std::string& file : {moved, early}) {
        const Raster read = bitmap::decode_bmp(file, "gaps.bmp");
        // Decoded twice because pixels left unset in memory could differ from one run to the next,
        // or match the expectation by chance.
        const Raster again = bitmap::decode_bmp(file, "gaps.bmp");
        EXPECT_EQ(read, again);
        for (int x = 0; x < 4; ++x) EXPECT_EQ(read.pixel(x, 3), opaque(grey));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool red_pixel = file == moved && x == 2 && y == 1;
                // Alpha 0 tells a pixel the data never reached from one painted with palette entry
                // 0, which would be black with alpha 255.
                const Rgba want = red_pixel ? opaque(red) : Rgba{0, 0, 0, 0};
                EXPECT_EQ(read.pixel(x, y), want) << x << "," << y;
            }
    }
}

TEST(BmpLayouts, RefusalsNameTheFileAndWhatIsWrong) {
    // The file is 114 bytes long: 54 of headers, then 3 rows of 20. The cases below that cut it or
    // move its pixel offset rely on this.
    const Made good = masked_picture(masks_layout(40, 32, 0, {}), XRGB, false);
    // Returns a copy with one little-endian field overwritten. The positions used are 10 for the
    // pixel offset, 14 for the header size, 18 width, 22 height, 26 planes, 28 depth and 30
    // compression. Passing a file lets changes be stacked, as the case with both sizes too large
    // does.
    const auto with = [&](std::size_t at, std::uint64_t value, int bytes, std::string file = {}) {
        if (file.empty()) file = good.file;
        kavra::test::put_le(file, at, value, bytes);
        return file;
    };
    // `message` is the bare reason without a file name. Negative sizes are given as their 32-bit
    // pattern: 0xFFFFFFFB is -5.
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"30000 bits per pixel", with(28, 30000, 2), "30000 bits per pixel; a BMP has 1, 2, 4, 8, 16, 24 or 32"},
        {"0 bits per pixel", with(28, 0, 2), "0 bits per pixel; a BMP has 1, 2, 4, 8, 16, 24 or 32"},
        {"3,000,000 x 2,000,000", with(22, 2000000, 4, with(18, 3000000, 4)),
         "3000000 x 2000000 pixels is larger than the studio reads (at most 32768 pixels a side and 67108864 in all)"},
        {"zero width", with(18, 0, 4), "its width is 0 pixels; a picture has at least one"},
        {"negative width", with(18, 0xFFFFFFFB, 4), "its width is -5 pixels; a picture has at least one"},
        {"zero height", with(22, 0, 4), "its height is 0 pixels; a picture has at least one row"},
        {"two planes", with(26, 2, 2), "2 colour planes; a BMP has 1"},
        {"a header size no BMP has", with(14, 44, 4), "its information header is 44 bytes long; a BMP's is 12, 16, 40, 52, 56, 64, 108 or 124"},
        {"unknown compression", with(30, 9, 4), "compression 9 is not one a BMP has"},
        {"a JPEG inside", with(30, 4, 4), "it holds a JPEG picture inside, which the studio does not read as a BMP; save it as an uncompressed BMP"},
        {"RLE8 of 32 bits", with(30, 1, 4), "RLE8 compression needs 8 bits per pixel, not 32"},
        {"masks of 24 bits", masked_picture(masks_layout(40, 16, 3, {0x7C00, 0x03E0, 0x001F, 0}), RGB555, false).file.replace(28, 1, "\x18"),
         "channel masks need 16 or 32 bits per pixel, not 24"},
        {"overlapping masks", masked_picture(masks_layout(40, 32, 3, {0xFF0000, 0xFFFF, 0xFF, 0}), XRGB, false).file,
         "its green and blue masks overlap"},
        {"a mask of two runs", masked_picture(masks_layout(40, 32, 3, {0xF0F00000, 0xFF00, 0xFF, 0}), XRGB, false).file,
         "its red mask 0xF0F00000 is not one run of bits"},
        {"a 16-bit mask past its bits", masked_picture(masks_layout(56, 16, 3, {0x7C00, 0x03E0, 0x001F, 0x10000}), RGB555, false).file,
         "its alpha mask 0x00010000 reaches past its 16 bits per pixel"},
        {"pixels inside the headers", with(10, 20, 4), "its pixel data begins at byte 20, inside its headers"},
        {"last row cut", good.file.substr(0, good.file.size() - 1),
         "the BMP file is cut short: it ends before the pixels its header declares"},
        {"pixel offset past the end", with(10, 0xFFFFFFFF, 4), "the BMP file is cut short: it ends before the pixels its header declares"},
        {"headers cut", good.file.substr(0, 40), "the BMP file is cut short: it ends inside its headers"},
        {"top-down run-length data",
         [] {
             // Built directly, since palette_layout has no parameter for top-down. The data is
             // just an end mark, so the row order is the one thing to object to.
             BmpLayout l = palette_layout(40, 8, 2, 2, 1);
             l.top_down = true;
             return encode_bmp_layout(l, 2, 2, {}, {0, 0}, std::string("\0\1", 2));
         }(),
         "its run-length rows are stored top-down, which a compressed BMP cannot be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bitmap::bmp_problem(c.bytes), c.message);
        try {
            bitmap::decode_bmp(c.bytes, "photo.bmp");
            // Reached only when nothing was thrown, so a file that is accepted counts as a
            // failure.
            ADD_FAILURE() << "decoded";
        } catch (const Error& e) {
            // The decoder puts the name it was given in front of the reason that bmp_problem
            // reports alone.
            EXPECT_EQ(std::string(e.what()), "photo.bmp: " + c.message);
        }
    }
    try {
        bitmap::decode_bmp("\x89PNG\r\n", "renamed.bmp");
        ADD_FAILURE() << "decoded";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "renamed.bmp: it is not a BMP file (it does not begin with \"BM\")");
    }
    // The limits are the caller's: a tile reader takes at most 512 pixels a side.
    bitmap::Limits tile;
    tile.max_edge = 512;
    tile.max_pixels = 512 * 512;
    // 513 by 3 is far below the pixel total, so it is the side limit that refuses it. The file
    // does not hold that many columns either, so the expected message also fixes that the limits
    // are judged before the length.
    EXPECT_EQ(bitmap::bmp_problem(with(18, 513, 4), tile),
              "513 x 3 pixels is larger than the studio reads (at most 512 pixels a side and 262144 in all)");
}

TEST(BmpLayouts, MutatedFilesOfEveryLayoutDecodeOrAreRefusedWithinTheirBytes) {
    std::vector<std::string> files = {
        palette_picture(palette_layout(12, 8, 256), 7).file,
        palette_picture(palette_layout(64, 4, 16), 9).file,
        palette_picture(palette_layout(40, 1, 2), 2).file,
        palette_picture(palette_layout(40, 8, 4, 4, 1), 4).file,
        palette_picture(palette_layout(40, 4, 16, 0, 2), 10).file,
        masked_picture(masks_layout(40, 16, 3, {0xF800, 0x07E0, 0x001F, 0}), {0xF800, 0x07E0, 0x001F, 0}, false).file,
        masked_picture(masks_layout(124, 32, 3, ARGB), ARGB, true).file,
        masked_picture(masks_layout(40, 32, 0, {}, true), ARGB, true).file,
    };
    // A fixed start makes every run damage the files in the same way, so a failure can be
    // repeated.
    std::uint32_t seed = 7;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (const std::string& good : files) {
        for (int round = 0; round < 400; ++round) {
            // Each round starts from the intact file, so damage does not add up over the 400
            // rounds.
            std::string bytes = good;
            const std::size_t at = next() % bytes.size();
            // One of three kinds of damage: the file is cut at `at`, possibly to nothing; a byte
            // anywhere is changed; or a byte among the first 70 is changed, which hits header
            // fields far more often than a pick over the whole file. The min keeps that index
            // inside a shorter file.
            switch (next() % 3) {
                case 0: bytes.resize(at); break;
                case 1: bytes[at] = static_cast<char>(next()); break;
                default: bytes[next() % std::min<std::size_t>(bytes.size(), 70)] = static_cast<char>(next() >> 8);
            }
            // A copy of exactly the damaged size, so that a read past it is caught.
            const std::unique_ptr<char[]> exact(new char[std::max<std::size_t>(bytes.size(), 1)]);
            // The string's own buffer has a terminating zero, and perhaps spare room, behind its
            // data, where a memory checker would not notice a read past the end.
            std::copy(bytes.begin(), bytes.end(), exact.get());
            const std::string_view view(exact.get(), bytes.size());
            const auto problem = bitmap::bmp_problem(view);
            try {
                const Raster read = bitmap::decode_bmp(view, "mutated.bmp");
                // Reached when decoding went through, so bmp_problem may not have objected to the
                // same bytes.
                EXPECT_FALSE(problem) << *problem;
                EXPECT_FALSE(read.empty());
            } catch (const Error& e) {
                // rfind from position 0 can match only at the start, so this asks whether the
                // message begins with the file name.
                EXPECT_EQ(std::string(e.what()).rfind("mutated.bmp: ", 0), 0u) << e.what();
                // A refusal must be matched by a reported problem, unless the damage hit the
                // opening bytes so that the data no longer counts as a BMP at all. An exception of
                // another type is not caught here and fails the test.
                EXPECT_TRUE(problem || !bitmap::is_bmp(view)) << e.what();
            }
        }
    }
}

TEST(BmpLayouts, TheStartOfAFileAndItsSizeAreJudgedAsTheWholeFileIs) {
    const Made good = masked_picture(masks_layout(124, 32, 3, ARGB), ARGB, true);
    std::string large = good.file;
    // 70 rows of 20 bytes after the 138 bytes of headers: past the start read.
    large.resize(138 + 70 * 20, '\0');
    // Makes sure that the start handed over below really leaves out part of this file; otherwise
    // both readings would see the same bytes.
    ASSERT_GT(large.size(), bitmap::HEAD_BYTES);
    // The height has to match the 70 rows now present. It is positive, so the picture stays
    // bottom-up.
    kavra::test::put_le(large, 22, 70, 4);
    for (const std::string& file : {good.file, large}) {
        const auto whole = bitmap::read_bmp_info(file, "whole.bmp");
        // This form takes the first bytes, the size of the whole file and the name. substr stops
        // at the end of the data, so a file shorter than HEAD_BYTES is passed whole.
        const auto start = bitmap::read_bmp_info(std::string_view(file).substr(0, bitmap::HEAD_BYTES), file.size(), "start.bmp");
        EXPECT_EQ(start.bits, whole.bits);
        EXPECT_EQ(start.height, whole.height);
        EXPECT_EQ(start.alpha, whole.alpha);
    }
    // The size decides whether every row is there.
    try {
        // The bytes handed over are unchanged; just the stated size falls one short of the 1538
        // needed, so the refusal has to come from comparing it with what the header declares.
        bitmap::read_bmp_info(std::string_view(large).substr(0, bitmap::HEAD_BYTES), large.size() - 1, "cut.bmp");
        ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "cut.bmp: the BMP file is cut short: it ends before the pixels its header declares");
    }
}
