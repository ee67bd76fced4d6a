// SPDX-License-Identifier: GPL-3.0-or-later
// The resource decoder: the six commands, the ring window, the extent and
// allocation limits.
#include "base/error.hpp"
#include "handmade_rom.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace kavra {
namespace {

using resources::_decompress;
using resources::_offset;
using test::Bytes;

// Checks the decoder on tiny images, each made of filler, one resource and sometimes a tail.
// Streams are written by hand as command bytes, wrapped in a header by the shared builder and
// decoded, then compared with the expected output or the exact refusal text. The cases pin down
// the command encoding, the 1024-byte ring that copies read from, and the order of limits: header
// inside the image, extent, command operands, output size.
constexpr std::uint32_t AT = 0x000010;  // resources start here in the small images below

// An image holding `resource` at AT, with `tail` bytes of 0x77 after it.
Bytes image_with(const Bytes& resource, std::size_t tail = 0) {
    // The filler is exactly AT bytes long because a bank 0 address this low maps to the same
    // offset, so the resource starts where AT points.
    Bytes image(AT, 0xEE);
    image.insert(image.end(), resource.begin(), resource.end());
    image.insert(image.end(), tail, 0x77);
    return image;
}

Bytes decode(const Bytes& stream, std::size_t maximum = resources::RESOURCE_MAXIMUM) {
    // The four extra bytes keep the image end apart from the resource end, so a decoder that runs
    // on past the header length meets 0x77 commands and yields wrong output.
    return _decompress(image_with(test::packed(stream), 4), AT, maximum).data;
}

std::string failure(const Bytes& image, std::uint32_t address = AT, std::size_t maximum = resources::RESOURCE_MAXIMUM) {
    // The helper gives the error text, or "(no error)" when the call returns, so one comparison
    // covers both outcomes.
    return test::message_of([&] { _decompress(image, address, maximum); });
}

Bytes repeat(std::size_t n, std::uint8_t value) { return Bytes(n, value); }
Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(Offset, MapsBusAddressesByLoRomBanks) {
    // Each bank supplies 0x8000 bytes and the top bank bit is ignored: 0x899BBA gives 9 * 0x8000 +
    // 0x1BBA = 0x049BBA, and 0x81EF61 and 0x01EF61 share one position.
    const struct { std::uint32_t bus; std::size_t position; } cases[] = {
        {0x81EF61, 0x00EF61}, {0x899BBA, 0x049BBA}, {0x01EF61, 0x00EF61}, {0x000000, 0x000000},
        {0x808000, 0x000000}, {0xA08000, 0x100000}, {0x7FFFFF, 0x3FFFFF}, {0xC18001, 0x208001},
    };
    for (const auto& c : cases) EXPECT_EQ(_offset(c.bus), c.position) << std::hex << c.bus;
}

struct CommandCase {
    const char* name;
    Bytes stream;
    Bytes expected;
};

TEST(Decompress, EachCommandEmitsItsBytes) {
    // Below 0xE0 the top three bits choose a command and the low five give its count. Literals
    // take the count as it stands; the others add 2, so 0xC0 writes two bytes. 0xFF takes its
    // count from the next byte, up to 255 + 2 = 257. A first byte below 0x80 is a copy with a
    // ten-bit ring position: 0x07 0xDF means 1 + 2 = 3 bytes from 0x3DF = 991. That position is
    // absolute, not a distance back.
    const CommandCase cases[] = {
        {"literal run", {0x83, 1, 2, 3}, {1, 2, 3}},
        {"empty literal run", {0x80}, {}},
        {"longest literal run", join({{0x9F}, test::counting(31, 1)}), test::counting(31, 1)},
        {"zero-interleaved run", {0xA0, 5, 6}, {0, 5, 0, 6}},
        {"zero-interleaved run of three", {0xA1, 7, 8, 9}, {0, 7, 0, 8, 0, 9}},
        {"byte fill", {0xC0, 9}, {9, 9}},
        {"longest byte fill", {0xDF, 4}, repeat(33, 4)},
        {"zero fill", {0xE0}, {0, 0}},
        {"longest zero fill", {0xFE}, repeat(32, 0)},
        {"shortest long zero fill", {0xFF, 0}, {0, 0}},
        {"longest long zero fill", {0xFF, 255}, repeat(257, 0)},
        // Position 991 holds the first emitted byte.
        {"window copy", {0x83, 1, 2, 3, 0x07, 0xDF}, {1, 2, 3, 1, 2, 3}},
        {"overlapping copy repeats", {0x82, 1, 2, 0x13, 0xDF}, {1, 2, 1, 2, 1, 2, 1, 2}},
        {"copy before any output reads zeros", {0x0B, 0x00}, {0, 0, 0, 0}},
        {"copy wraps around the ring", {0x83, 1, 2, 3, 0x07, 0xDE}, {1, 2, 3, 0, 1, 2}},
        {"longest copy", {0x81, 5, 0x7F, 0xDF}, join({{5}, repeat(33, 5)})},
        {"commands follow one another", {0x81, 9, 0xE0, 0xC1, 3, 0xA0, 1, 2}, {9, 0, 0, 3, 3, 3, 0, 1, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode(c.stream), c.expected);
    }
}

TEST(Decompress, RingKeepsOnlyTheLastKilobyte) {
    // 0x11, then 1028 zeros: the ring position of the first byte has been overwritten.
    const Bytes stream = {0x81, 0x11, 0xFF, 255, 0xFF, 255, 0xFF, 255, 0xFF, 255, 0x03, 0xDF};
    // The first byte sits at 991 and the zeros begin at 992, so the 1024th zero lands on 991
    // again. The last four zeros go beyond that.
    const Bytes out = decode(stream);
    ASSERT_EQ(out.size(), 1u + 1028 + 2);
    EXPECT_EQ(out[0], 0x11);
    EXPECT_EQ(Bytes(out.end() - 2, out.end()), (Bytes{0, 0}));
    // Before the overwrite, the same copy still sees the first byte.
    const Bytes early = decode({0x81, 0x11, 0xFF, 255, 0x03, 0xDF});
    // Only 257 zeros precede this copy, so its first byte, at index 1 + 257 = 258, is still the
    // original 0x11.
    ASSERT_EQ(early.size(), 1u + 257 + 2);
    EXPECT_EQ(early[258], 0x11);
}

TEST(Decompress, ReturnsTheInterleavedFlagWithoutDeinterleaving) {
    const Bytes data = test::counting(16);
    const auto plain = _decompress(image_with(test::packed(test::literal_stream(data), false)), AT);
    const auto flagged = _decompress(image_with(test::packed(test::literal_stream(data), true)), AT);
    EXPECT_FALSE(plain.interleaved);
    EXPECT_TRUE(flagged.interleaved);
    // Undoing the interleave is left to the caller, so the flag must not alter the decoded bytes.
    EXPECT_EQ(flagged.data, data);
}

TEST(Decompress, StopsAtTheHeaderLengthNotAtTheImageEnd) {
    // The bytes after the resource would decode as more commands.
    const Bytes image = image_with(test::packed({0x81, 4}), 40);
    EXPECT_EQ(_decompress(image, AT).data, (Bytes{4}));
}

TEST(Decompress, HeaderOfThreeWithAnEmptyLiteralIsEmpty) {
    // Three is the smallest length accepted: two header bytes and one command.
    EXPECT_TRUE(_decompress(image_with({3, 0, 0x80}), AT).data.empty());
}

TEST(Decompress, RefusesBadExtents) {
    // The header must lie inside the image before its length can be read, hence two messages. The
    // third case claims 6 bytes while only 5 exist.
    const struct { const char* name; Bytes image; std::uint32_t address; const char* message; } cases[] = {
        {"header of two", image_with({2, 0}, 8), AT, "Invalid compressed resource extent"},
        {"header of zero", image_with({0, 0}, 8), AT, "Invalid compressed resource extent"},
        {"end past the image", image_with({6, 0, 0x83, 1, 2}), AT, "Invalid compressed resource extent"},
        {"one header byte", image_with({3}), AT, "Compressed resource lies outside the cartridge"},
        {"start past the image", image_with({3, 0, 0x80}), 0x7F8000, "Compressed resource lies outside the cartridge"},
    };
    for (const auto& c : cases) EXPECT_EQ(failure(c.image, c.address), c.message) << c.name;
}

TEST(Decompress, RefusesCommandsCutByTheResourceEnd) {
    // Each stream's last command needs bytes beyond the end; the image goes on.
    const Bytes cut[] = {{0x83, 1, 2}, {0x05}, {0xC3}, {0xFF}, {0xA1, 1, 2}, {0x81, 1, 0xA0, 5}};
    for (const Bytes& stream : cut)
        EXPECT_EQ(failure(image_with(test::packed(stream), 8)), "Truncated compressed command") << int(stream[0]);
}

TEST(Decompress, AllocationFailsAtTheByteBeyondTheMaximum) {
    const Bytes zeros_65535 = [] {
        Bytes s;
        for (int i = 0; i < 255; ++i) s.insert(s.end(), {0xFF, 0xFF});  // 255 x 257 zeros
        return s;
    }();
    const Bytes zeros_65534 = [] {
        Bytes s;
        for (int i = 0; i < 254; ++i) s.insert(s.end(), {0xFF, 0xFF});
        // 254 * 257 = 65278, and 0xFE adds 254 + 2 = 256, which makes 65534.
        s.insert(s.end(), {0xFF, 0xFE});  // + 256
        return s;
    }();
    // A copy of two bytes crosses the limit in the middle of a command: 65534 + 2 just fits, while
    // 65535 + 2 is one too many.
    const Bytes copy_two = {0x00, 0xDF};
    EXPECT_EQ(decode(join({zeros_65534, copy_two})).size(), 65536u);
    EXPECT_EQ(failure(image_with(test::packed(join({zeros_65535, copy_two})))),
              "Decompressed resource exceeds its allocation");
    EXPECT_EQ(failure(image_with(test::packed({0x83, 1, 2, 3, 0x00, 0xDF})), AT, 5), "(no error)");
    // 0x04 encodes a copy of 1 + 2 = 3 bytes, so the output would reach 6 with a maximum of 5. The
    // copy of two above ends exactly at 5.
    EXPECT_EQ(failure(image_with(test::packed({0x83, 1, 2, 3, 0x04, 0xDF})), AT, 5),
              "Decompressed resource exceeds its allocation");
    EXPECT_EQ(failure(image_with(test::packed({0x80})), AT, 0), "(no error)");
}

}  // namespace
}  // namespace kavra
