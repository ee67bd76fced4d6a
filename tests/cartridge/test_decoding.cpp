// SPDX-License-Identifier: GPL-3.0-or-later
// Names, ratings, positions and colours as the cartridge stores them.
#include "cartridge_fixture.hpp"

namespace kavra::test {
namespace {

using namespace kavra::cartridge;
using namespace kavra::knowledge;

TEST_F(CartridgeTest, NamesKeepLeadingBlanksAndDropTrailingOnes) {
    _set_layout_for_tests(small_layout());
    // Only blanks at the end go. A leading or inner one is part of the name, as {27, 1, 0, 27}
    // giving ".A ." shows, and an all-blank or empty field gives an empty string.
    const struct {
        std::vector<std::uint8_t> bytes;
        const char* name;
    } cases[] = {
        {{0, 1, 2, 3, 4, 0, 0, 0}, " ABCD"},
        {{1, 2, 3, 4, 5, 6, 7, 8}, "ABCDEFGH"},
        {{1, 200, 2, 0}, "A B"},       // a code the set lacks is a space
        {{0, 0, 0, 0}, ""},
        {{27, 1, 0, 27}, ".A ."},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(decode_name(c.bytes), c.name) << c.name;
}

TEST_F(CartridgeTest, StadiumNamesAreTrimmedAtBothEnds) {
    _set_layout_for_tests(small_layout());
    // 0x400 bytes just hold the small layout's tables. Slot 1 has its name at 0x380 + 8 and its
    // length and width at 0x3A0 + 2.
    Image rom(0x400, 0);
    put_bytes(rom, 0x388, {0, 1, 2, 3, 4, 0, 0, 0});
    rom[0x3A2] = 120;
    rom[0x3A3] = 80;
    EXPECT_EQ(read_stadium(rom, 1).dump(),
              R"({"stadium_id":1,"name":"ABCD","display_name":"ABCD","pitch_length":120,"pitch_width":80})");
}

TEST(CartridgeDecoding, NibblesReadAsTheMidpointOfTheirBand) {
    // Nibbles below 2 read like 2 and those above 9 like 9. The way back therefore can't restore
    // them: 0 reads as 3 and is written as 2, 12 reads as 95 and is written as 9.
    const int expected[16] = {3, 3, 3, 14, 28, 42, 56, 70, 84, 95, 95, 95, 95, 95, 95, 95};
    for (int nibble = 0; nibble < 16; ++nibble) {
        const int rating = nibble_to_rating(nibble);
        EXPECT_EQ(rating, expected[nibble]) << nibble;
        EXPECT_EQ(knowledge::rating_to_nibble(rating), std::clamp(nibble, 2, 9)) << nibble;
    }
}

TEST(CartridgeDecoding, PositionCodes) {
    // Four codes have names; the others come out as their decimal number, so no value is lost or
    // refused.
    const struct {
        int code;
        const char* text;
    } cases[] = {{1, "GK"}, {2, "DF"}, {4, "MF"}, {6, "FW"}, {0, "0"}, {3, "3"}, {5, "5"}, {7, "7"}, {15, "15"}};
    for (const auto& c : cases) EXPECT_EQ(decode_position(c.code), c.text);
}

TEST(CartridgeDecoding, Bgr555Colours) {
    // Red is in the lowest five bits, then green, then blue, and bit 15 is ignored. A channel is
    // scaled by 255 / 31 and rounded down: 16 gives 131 and 1 gives 8.
    const struct {
        int word;
        std::array<int, 3> rgb;
    } cases[] = {{0x7FFF, {255, 255, 255}}, {0x001F, {255, 0, 0}}, {0x8000, {0, 0, 0}},
                 {0x03E0, {0, 255, 0}},     {0x7C00, {0, 0, 255}}, {0x4210, {131, 131, 131}},
                 {0xFFFF, {255, 255, 255}}, {0x0001, {8, 0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(_bgr555_to_rgb(c.word), c.rgb) << c.word;
}

TEST(CartridgeDecoding, WordsAreLittleEndianAndNeverReadPastTheEnd) {
    // Three bytes hold words at offsets 0 and 1; a word at 2 would need a fourth byte.
    const Image rom = {0x34, 0x12, 0xFF};
    EXPECT_EQ(_word(rom, 0), 0x1234);
    EXPECT_EQ(_word(rom, 1), 0xFF12);
    EXPECT_THROW(_word(rom, 2), NotACartridge);
    EXPECT_THROW(_word(rom, -1), NotACartridge);
}

}  // namespace
}  // namespace kavra::test
