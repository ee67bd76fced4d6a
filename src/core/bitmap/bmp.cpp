// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap/bmp.hpp"

#include "base/error.hpp"
#include "base/text.hpp"

#include <algorithm>
#include <array>
#include <bit>

namespace kavra::bitmap {

namespace {

// Turns BMP bytes into an RGBA raster in two stages. Parsing judges the headers first and yields
// the offsets, masks and palette size that the decoder then relies on without checking them again,
// so no pixel may be read before parsing has succeeded. Refusals travel inside as a private
// exception and leave either as a plain reason or as an error carrying the file's name.
// Uncompressed and masked pictures are read row by row at computed offsets, while run-length
// pictures are replayed as a command stream that checks its own bounds.
constexpr std::size_t FILE_HEADER = 14;
constexpr char CUT_PIXELS[] = "the BMP file is cut short: it ends before the pixels its header declares";
constexpr char CUT_HEADERS[] = "the BMP file is cut short: it ends inside its headers";

std::uint32_t u16(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}
// Little-endian, built from two 16-bit halves. Neither reader checks bounds, so the caller must
// have shown that all four bytes exist.
std::uint32_t u32(std::string_view b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

// A rejection: the reason, without the file's name.
struct Refusal {
    // parse throws this without a file name because it knows none; bmp_problem returns the text as
    // it is, and read_bmp_info puts the name in front.
    std::string reason;
};

bool known_header(std::uint32_t bytes) {
    constexpr std::array<std::uint32_t, 8> SIZES = {12, 16, 40, 52, 56, 64, 108, 124};
    return std::find(SIZES.begin(), SIZES.end(), bytes) != SIZES.end();
}

// Shifts the trailing zeros away and tests that the rest is all ones: 0x03E0 becomes 0x1F, and
// 0x1F & 0x20 is 0, while 0x0500 becomes 5, and 5 & 6 is 4. channel() depends on this, since it
// takes the number of set bits as the channel's width.
bool one_run(std::uint32_t mask) {
    // An absent channel passes. The early return also avoids a shift by 32, which is undefined for
    // a 32-bit value.
    if (mask == 0) return true;
    const std::uint32_t low = mask >> std::countr_zero(mask);
    return (low & (low + 1)) == 0;
}

// The whole check; returns the headers or the reason they are refused.
// `b` holds the file's first bytes (all of them, or at least HEAD_BYTES);
// `size` is the whole file's. Every byte read lies within the headers, which
// the checks on `size` show to be in `b`.
BmpInfo parse(std::string_view b, const Limits& limits, std::uint64_t size) {
    // The header's own length is the four bytes after the file header, so 18 bytes must exist
    // before it can be read.
    if (size < FILE_HEADER + 4) throw Refusal{CUT_HEADERS};
    BmpInfo info;
    const std::uint32_t header = u32(b, FILE_HEADER);
    if (!known_header(header))
        throw Refusal{format("its information header is %u bytes long; a BMP's is 12, 16, 40, 52, 56, 64, 108 or 124",
                             header)};
    if (size < FILE_HEADER + header) throw Refusal{CUT_HEADERS};
    const std::optional<BmpFields> fields = bmp_fields(b);
    if (!fields) throw Refusal{CUT_HEADERS};
    info.header_bytes = header;
    const bool os2_core = header == 12;
    // The same compression number means different things in these two header sizes and in the
    // others, which is why the switch below asks for it.
    const bool os2_v2 = header == 16 || header == 64;
    if (os2_core) info.entry_bytes = 3;
    const std::int64_t width = fields->width, height = fields->height;
    const std::uint32_t planes = fields->planes, bits = fields->bits, compression = fields->compression,
                        colours_used = fields->colours_used;

    if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw Refusal{format("%u bits per pixel; a BMP has 1, 2, 4, 8, 16, 24 or 32", bits)};
    switch (compression) {
        case 0: info.coding = Coding::plain; break;
        case 1: info.coding = Coding::rle8; break;
        case 2: info.coding = Coding::rle4; break;
        case 3:
        case 6:
            if (os2_v2)
                throw Refusal{compression == 3 ? "it is compressed with OS/2 Huffman coding, which the studio does not "
                                                 "read; save it as an uncompressed BMP"
                                               : "compression 6 is not one an OS/2 BMP has"};
            info.coding = Coding::masks;
            break;
        case 4:
            throw Refusal{os2_v2 ? "it is compressed with OS/2 RLE24, which the studio does not read; save it as an "
                                   "uncompressed BMP"
                                 : "it holds a JPEG picture inside, which the studio does not read as a BMP; save it "
                                   "as an uncompressed BMP"};
        case 5:
            throw Refusal{"it holds a PNG picture inside, which the studio does not read as a BMP; save it as an "
                          "uncompressed BMP or a PNG file"};
        default: throw Refusal{format("compression %u is not one a BMP has", compression)};
    }
    if (info.coding == Coding::rle8 && bits != 8)
        throw Refusal{format("RLE8 compression needs 8 bits per pixel, not %u", bits)};
    if (info.coding == Coding::rle4 && bits != 4)
        throw Refusal{format("RLE4 compression needs 4 bits per pixel, not %u", bits)};
    if (info.coding == Coding::masks && bits != 16 && bits != 32)
        throw Refusal{format("channel masks need 16 or 32 bits per pixel, not %u", bits)};

    if (width <= 0) throw Refusal{format("its width is %lld pixels; a picture has at least one", (long long)width)};
    if (height == 0) throw Refusal{"its height is 0 pixels; a picture has at least one row"};
    // The height was widened to 64 bits, so even -2147483648 can be negated without overflow.
    const std::int64_t rows = height < 0 ? -height : height;
    // Both edges are tested before the product is formed, so the multiplication sees only edges
    // within the limit. The narrowing to int further down depends on this check too.
    if (width > limits.max_edge || rows > limits.max_edge || width * rows > limits.max_pixels)
        throw Refusal{format("%lld x %lld pixels is larger than the studio reads (at most %lld pixels a side and "
                             "%lld in all)",
                             (long long)width, (long long)rows, (long long)limits.max_edge,
                             (long long)limits.max_pixels)};
    if (planes != 1) throw Refusal{format("%u colour planes; a BMP has 1", planes)};
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(rows);
    info.top_down = height < 0;
    info.bits = static_cast<int>(bits);
    if (info.top_down && (info.coding == Coding::rle8 || info.coding == Coding::rle4))
        throw Refusal{"its run-length rows are stored top-down, which a compressed BMP cannot be"};

    // Channel masks: in the header from 52 bytes on (alpha from 56), else in
    // the 12 or 16 bytes after a 40-byte header.
    std::size_t extra = 0;
    // Only headers of 40 bytes or more get here: shorter ones report compression 0, and the
    // 64-byte one was refused above. So header - 40 cannot wrap below zero.
    if (info.coding == Coding::masks) {
        const std::size_t wanted = compression == 6 ? 16 : 12;
        // Counts the mask bytes the header does not hold itself. With compression 6 a 40-byte
        // header needs 16 more and a 52-byte one 4 more, while a 56-byte one needs none.
        extra = wanted > header - 40 ? wanted - (header - 40) : 0;
        if (size < FILE_HEADER + header + extra) throw Refusal{CUT_HEADERS};
        // Offset 54 is 14 + 40, so the masks lie at the same place whether they follow a 40-byte
        // header or are part of a longer one.
        info.red = u32(b, 54);
        info.green = u32(b, 58);
        info.blue = u32(b, 62);
        if (compression == 6 || header >= 56) info.alpha = u32(b, 66);
    } else if (bits == 16) {
        // Without masks of its own a 16-bit pixel is read as five bits per channel, and its top
        // bit is ignored.
        info.red = 0x7C00;
        info.green = 0x03E0;
        info.blue = 0x001F;
    } else if (bits == 32) {
        // These describe the usual byte order, but pixel() reads uncompressed 32-bit pixels byte
        // by byte; of the four masks the decoder looks only at whether alpha is zero for them.
        info.red = 0x00FF0000;
        info.green = 0x0000FF00;
        info.blue = 0x000000FF;
        // A header that names an alpha mask for the fourth byte gives it alpha.
        if (header >= 56 && u32(b, 66) == 0xFF000000) info.alpha = 0xFF000000;
    }
    if (info.coding == Coding::masks) {
        const std::array<std::pair<const char*, std::uint32_t>, 4> masks = {
            std::pair{"red", info.red}, {"green", info.green}, {"blue", info.blue}, {"alpha", info.alpha}};
        for (const auto& [channel, mask] : masks) {
            if (bits == 16 && mask > 0xFFFF)
                throw Refusal{format("its %s mask 0x%08X reaches past its 16 bits per pixel", channel, mask)};
            if (!one_run(mask)) throw Refusal{format("its %s mask 0x%08X is not one run of bits", channel, mask)};
        }
        // A zero mask overlaps nothing, so a picture without an alpha channel passes.
        for (std::size_t i = 0; i < masks.size(); ++i)
            for (std::size_t j = i + 1; j < masks.size(); ++j)
                if (masks[i].second & masks[j].second)
                    throw Refusal{format("its %s and %s masks overlap", masks[i].first, masks[j].first)};
    }

    // Mask bytes after the header push the palette back: a 40-byte header with 12 bytes of masks
    // puts it at 14 + 40 + 12 = 66.
    info.palette_at = static_cast<std::uint32_t>(FILE_HEADER + header + extra);
    info.pixels_at = u32(b, 10);
    // Must come before the palette's room is computed, because that unsigned subtraction would
    // wrap if the pixels began earlier.
    if (info.pixels_at < info.palette_at)
        throw Refusal{format("its pixel data begins at byte %u, inside its headers", info.pixels_at)};
    if (info.pixels_at >= size) throw Refusal{CUT_PIXELS};
    if (bits <= 8) {
        const std::uint32_t most = 1u << bits;
        const std::uint32_t declared = colours_used != 0 && !os2_core ? colours_used : most;
        const std::uint32_t room = (info.pixels_at - info.palette_at) / info.entry_bytes;
        // Takes the smallest of the declared count, the entries that fit before the pixels and the
        // number the depth can address. With a 40-byte header, 4 bits and pixels at byte 118, the
        // room is (118 - 54) / 4 = 16 entries. This keeps the palette's reads inside the file and
        // its count at 256 or fewer.
        info.palette_entries = std::min({declared, room, most});
    }
    // Run-length data has no size that can be foretold from the headers, so it is not measured
    // here; run_length stops by itself where the bytes end.
    if (info.coding == Coding::plain || info.coding == Coding::masks) {
        // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, which (72 + 31) / 32 * 4
        // turns into 12 bytes.
        const std::int64_t stride = (width * bits + 31) / 32 * 4;
        // Dividing the bytes left by the stride avoids multiplying rows by stride. The last row
        // must be there with its padding as well.
        if (rows > static_cast<std::int64_t>((size - info.pixels_at) / static_cast<std::uint64_t>(stride)))
            throw Refusal{CUT_PIXELS};
    }
    return info;
}

class Decoder {
public:
    // Needs the whole file and the info parsed from those same bytes. Both are kept by reference,
    // so they must outlive the decoder. Palette entries are stored blue, green, red, hence the
    // reversed indices.
    Decoder(std::string_view bytes, const BmpInfo& info) : b_(bytes), info_(info) {
        for (std::uint32_t i = 0; i < info.palette_entries; ++i) {
            const std::size_t at = info.palette_at + std::size_t{i} * info.entry_bytes;
            palette_[i] = {static_cast<std::uint8_t>(b_[at + 2]), static_cast<std::uint8_t>(b_[at + 1]),
                           static_cast<std::uint8_t>(b_[at]), 255};
        }
    }

    Raster run() {
        // Every pixel starts transparent black: what a run-length picture
        // leaves out is the same on every read.
        Raster out(info_.width, info_.height);
        if (info_.coding == Coding::rle8 || info_.coding == Coding::rle4) {
            run_length(out, info_.coding == Coding::rle8);
            return out;
        }
        const std::size_t stride = (static_cast<std::size_t>(info_.width) * info_.bits + 31) / 32 * 4;
        // The game's dumps (and write_bmp) are top-down with a 40-byte
        // header and keep alpha in the fourth byte, a fully transparent tile
        // too; elsewhere a fourth byte that is zero throughout is unused.
        const bool game_layout = info_.header_bytes == 40 && info_.top_down;
        // The scan over all pixels comes last, so it runs only when neither the header nor the
        // layout has settled the question.
        const bool fourth_byte_alpha = info_.bits == 32 && info_.coding == Coding::plain &&
                                       (info_.alpha != 0 || game_layout || any_fourth_byte(stride));
        for (int stored = 0; stored < info_.height; ++stored) {
            // Bottom-up pictures store their lowest row first: with 4 rows, stored row 0 lands on
            // y 3.
            const int y = info_.top_down ? stored : info_.height - 1 - stored;
            const std::size_t row = info_.pixels_at + static_cast<std::size_t>(stored) * stride;
            for (int x = 0; x < info_.width; ++x) out.set_pixel(x, y, pixel(row, x, fourth_byte_alpha));
        }
        return out;
    }

private:
    std::uint8_t byte(std::size_t at) const { return static_cast<std::uint8_t>(b_[at]); }

    Rgba colour(std::uint32_t index) const {
        // An index past the stored palette is no error and gives opaque black, which lets a
        // picture with a short palette still decode.
        return index < info_.palette_entries ? palette_[index] : Rgba{0, 0, 0, 255};
    }

    static std::uint8_t channel(std::uint32_t value, std::uint32_t mask) {
        if (mask == 0) return 0;
        // Moves the channel down to bit 0 and scales it by its width. For the value 0x4000 and
        // mask 0x7C00 that is 16 out of 31, which widens to 132.
        return widen_channel((value & mask) >> std::countr_zero(mask), std::popcount(mask));
    }

    Rgba masked(std::uint32_t value) const {
        return {channel(value, info_.red), channel(value, info_.green), channel(value, info_.blue),
                info_.alpha != 0 ? channel(value, info_.alpha) : std::uint8_t{255}};
    }

    bool any_fourth_byte(std::size_t stride) const {
        for (int stored = 0; stored < info_.height; ++stored) {
            const std::size_t row = info_.pixels_at + static_cast<std::size_t>(stored) * stride;
            for (int x = 0; x < info_.width; ++x)
                if (byte(row + static_cast<std::size_t>(x) * 4 + 3) != 0) return true;
        }
        return false;
    }

    Rgba pixel(std::size_t row, int x, bool fourth_byte_alpha) const {
        const auto ux = static_cast<std::size_t>(x);
        switch (info_.bits) {
            case 24: return {byte(row + ux * 3 + 2), byte(row + ux * 3 + 1), byte(row + ux * 3), 255};
            case 16: return masked(u16(b_, row + ux * 2));
            case 32: {
                if (info_.coding == Coding::plain) {
                    const std::size_t p = row + ux * 4;
                    return {byte(p + 2), byte(p + 1), byte(p), fourth_byte_alpha ? byte(p + 3) : std::uint8_t{255}};
                }
                return masked(u32(b_, row + ux * 4));
            }
            default: {
                const std::size_t bit = ux * static_cast<std::size_t>(info_.bits);
                // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 3 starts
                // at bit 12, so byte 1 is shifted by 8 - 4 - 4 = 0 and gives its low half; at 8
                // bits the shift is always 0.
                const int shift = 8 - info_.bits - static_cast<int>(bit % 8);
                return colour((byte(row + bit / 8) >> shift) & ((1u << info_.bits) - 1));
            }
        }
    }

    // Run-length data, bottom-up: runs, line ends, moves and literal runs.
    void run_length(Raster& out, bool eight) const {
        const std::size_t end = b_.size();
        std::int64_t x = 0, y = 0;  // y counts stored rows from the bottom
        const auto put = [&](std::int64_t px, std::uint32_t index) {
            // Moves and long runs may carry the position past the right or upper edge, so each
            // write is checked here rather than each command. x and y never become negative, as
            // they only grow or return to 0.
            if (px < info_.width && y < info_.height)
                out.set_pixel(static_cast<int>(px), info_.height - 1 - static_cast<int>(y), colour(index));
        };
        std::size_t p = info_.pixels_at;
        // Commands are byte pairs, so a single leftover byte ends the picture. Data that stops
        // early is accepted, and the pixels not reached stay as the raster was made.
        while (p + 1 < end && y < info_.height) {
            const std::uint32_t count = byte(p), value = byte(p + 1);
            p += 2;
            if (count > 0) {
                // A run that crosses the right edge is cut there and does not continue on the next
                // row. In 4-bit data the two halves of the value alternate, high half first: 0x5A
                // paints 5, A, 5 and so on.
                for (std::uint32_t i = 0; i < count && x + i < info_.width; ++i)
                    put(x + i, eight ? value : (i % 2 == 0 ? value >> 4 : value & 0x0F));
                x += count;
            } else if (value == 0) {
                x = 0;
                ++y;
            } else if (value == 1) {
                return;
            } else if (value == 2) {
                // A move takes two more bytes, right and then up; both are added to the current
                // position, and x is not reset.
                if (p + 1 >= end) return;
                x += byte(p);
                y += byte(p + 1);
                p += 2;
            } else {
                // Bytes taken by the literal pixels, with two pixels to a byte in 4-bit data: 5
                // pixels take 3 bytes, and the padding below then moves p on by 4.
                const std::size_t length = eight ? value : (value + 1) / 2;
                for (std::uint32_t i = 0; i < value; ++i) {
                    const std::size_t at = p + (eight ? i : i / 2);
                    // Keeps the pixels already written when the literal run is cut off.
                    if (at >= end) return;
                    put(x + i, eight ? byte(at) : (i % 2 == 0 ? byte(at) >> 4 : byte(at) & 0x0F));
                }
                x += value;
                p += (length + 1) / 2 * 2;  // literal runs end on a 16-bit boundary
            }
        }
    }

    std::string_view b_;
    const BmpInfo& info_;
    // Indexed without a check only below palette_entries, which parse holds to 256 at most.
    std::array<Rgba, 256> palette_{};
};

}  // namespace

// Works on sizes parse would refuse as well, since it judges no field; only the presence of the
// bytes is tested.
std::optional<BmpFields> bmp_fields(std::string_view b) {
    if (!is_bmp(b) || b.size() < FILE_HEADER + 4) return std::nullopt;
    BmpFields f;
    f.header_bytes = u32(b, FILE_HEADER);
    // Asks for at least 12 header bytes even when the length field claims fewer, because the short
    // branch reads up to byte 25. The second test subtracts instead of adding, so a huge claimed
    // length cannot wrap, and the size check above keeps that subtraction from going below zero.
    if (b.size() < FILE_HEADER + std::max<std::uint32_t>(f.header_bytes, 12) ||
        f.header_bytes > b.size() - FILE_HEADER)
        return std::nullopt;
    f.pixels_at = u32(b, 10);
    if (f.header_bytes < 16) {
        // Readers have always taken the old header's edges as signed.
        f.width = static_cast<std::int16_t>(u16(b, 18));
        f.height = static_cast<std::int16_t>(u16(b, 20));
        f.planes = u16(b, 22);
        f.bits = u16(b, 24);
        return f;
    }
    // The cast to a signed 32-bit value must come before the widening: 0xFFFFFFFC becomes -4, a
    // top-down picture of 4 rows, and not a huge positive height.
    f.width = static_cast<std::int32_t>(u32(b, 18));
    f.height = static_cast<std::int32_t>(u32(b, 22));
    f.planes = u16(b, 26);
    f.bits = u16(b, 28);
    // Each optional field is read only if the header reaches its last byte: compression ends 20
    // bytes into the header, the colour count 36.
    if (f.header_bytes >= 20) f.compression = u32(b, 30);
    if (f.header_bytes >= 36) f.colours_used = u32(b, 46);
    return f;
}

bool is_bmp(std::string_view bytes) { return bytes.size() >= 2 && bytes.substr(0, 2) == "BM"; }

std::uint8_t widen_channel(std::uint32_t value, int width) {
    if (width <= 0) return 0;
    if (width == 8) return static_cast<std::uint8_t>(value);
    // Computed in 64 bits because a width of 32 would overflow both the shift and the product.
    // Adding half of the maximum rounds to nearest: 16 in 5 bits is (4080 + 15) / 31 = 132.
    const std::uint64_t most = (std::uint64_t{1} << width) - 1;
    return static_cast<std::uint8_t>((std::uint64_t{value} * 255 + most / 2) / most);
}

std::optional<std::string> bmp_problem(std::string_view bytes, const Limits& limits) {
    // Bytes that do not begin with "BM" also give nothing, so an empty result means a readable BMP
    // only when is_bmp holds.
    if (!is_bmp(bytes)) return std::nullopt;
    try {
        parse(bytes, limits, bytes.size());
    } catch (const Refusal& refusal) {
        return refusal.reason;
    }
    return std::nullopt;
}

BmpInfo read_bmp_info(std::string_view bytes, const std::string& name, const Limits& limits) {
    return read_bmp_info(bytes, bytes.size(), name, limits);
}

BmpInfo read_bmp_info(std::string_view start, std::uint64_t file_size, const std::string& name,
                      const Limits& limits) {
    // A file shorter than HEAD_BYTES must be passed whole. The longest header accepted ends at
    // byte 138, so parse finds everything it reads in this start.
    if (start.size() < std::min<std::uint64_t>(file_size, HEAD_BYTES))
        throw Error(name + ": only part of the file's start was read");
    if (!is_bmp(start)) throw Error(name + ": it is not a BMP file (it does not begin with \"BM\")");
    try {
        return parse(start, limits, file_size);
    } catch (const Refusal& refusal) {
        throw Error(name + ": " + refusal.reason);
    }
}

Raster decode_bmp(std::string_view bytes, const std::string& name, const Limits& limits) {
    // Kept in a named local because the decoder refers to it until run() returns. The whole file
    // is passed here, so the row check in parse covers the bytes the decoder reads.
    const BmpInfo info = read_bmp_info(bytes, name, limits);
    return Decoder(bytes, info).run();
}

}  // namespace kavra::bitmap
