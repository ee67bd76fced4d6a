// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a dump file: copier headers, size limits and the refusals.
#include "cartridge_fixture.hpp"

namespace kavra::test {
namespace {

using namespace kavra::cartridge;
using namespace kavra::knowledge;

// A 1 MiB image whose first stock name (fixture layout: 0x20000) is `first`.
std::string image_with_first_name(const std::vector<std::uint8_t>& first, std::size_t size = ROM_SIZE_MIN) {
    // Everything but the first name is zero, which is enough for load_rom under the fixture
    // layout. The size must reach past 0x20000 plus the name, because the writes below are not
    // bounds-checked.
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < first.size(); ++i) bytes[0x20000 + i] = static_cast<char>(first[i]);
    return bytes;
}

const std::vector<std::uint8_t> kGoodName = {0x0B, 0x1B, 0x2C, 0x1B};  // "Kara" in the fixture charset

TEST_F(CartridgeTest, CopierHeaderIsDroppedAndSizeChecked) {
    TempDir temp;
    const std::string image = image_with_first_name(kGoodName);
    write_file(temp / "plain.sfc", image);
    // The header is filled with 0x55, so if it were left in, the image would differ from its first
    // byte and the first name would be looked up 512 bytes too early.
    write_file(temp / "header.smc", std::string(512, '\x55') + image);
    // 1024 extra bytes keep the size a multiple of 1024, so nothing here looks like a 512-byte
    // header and the whole file must be kept.
    write_file(temp / "bigger.sfc", image + std::string(1024, '\0'));
    EXPECT_EQ(load_rom(temp / "plain.sfc"), Image(image.begin(), image.end()));
    EXPECT_EQ(load_rom(temp / "header.smc"), Image(image.begin(), image.end()));
    EXPECT_EQ(load_rom(temp / "bigger.sfc").size(), ROM_SIZE_MIN + 1024);
}

TEST_F(CartridgeTest, RefusedDumpsNameTheFile) {
    // The headered file is 512 bytes under the minimum even with its header. Other names may start
    // with a blank, which the decoder keeps, but the first stock name must start with a letter;
    // that is how a foreign dump is told apart.
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"one byte short", image_with_first_name(kGoodName, ROM_SIZE_MIN - 1),
         "dump.sfc is too small to be a cartridge"},
        {"headered but short", std::string(512, '\0') + image_with_first_name(kGoodName, ROM_SIZE_MIN - 1024),
         "dump.sfc is too small to be a cartridge"},
        {"blank first name", image_with_first_name({0, 0, 0, 0}),
         "dump.sfc is not Goalvane (USA), or is a revision these offsets do not fit"},
        {"first name starts with a full stop", image_with_first_name({0x35, 0x01}),
         "dump.sfc is not Goalvane (USA), or is a revision these offsets do not fit"},
        {"first name starts with a blank", image_with_first_name({0x00, 0x01, 0x02}),
         "dump.sfc is not Goalvane (USA), or is a revision these offsets do not fit"},
    };
    for (const auto& c : cases) {
        TempDir temp;
        write_file(temp / "dump.sfc", c.bytes);
        try {
            load_rom(temp / "dump.sfc");
            ADD_FAILURE() << c.what;
        } catch (const NotACartridge& e) {
            // The message holds the bare file name without the temporary directory, so it can be
            // compared as fixed text.
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
    }
}

TEST_F(CartridgeTest, ImageMustReachTheRosterTables) {
    auto layout = small_layout();
    // Puts the attribute table exactly at the end of a minimum-size image: offset ROM_SIZE_MIN is
    // the first byte that such a file lacks.
    layout.values["ROM_ATTR_BASE"] = static_cast<long long>(ROM_SIZE_MIN);
    _set_layout_for_tests(layout);
    TempDir temp;
    std::string bytes(ROM_SIZE_MIN, '\0');
    // Code 1 is "A" and 0x100 is the small layout's name table. With a good first name, the only
    // reason left to refuse the file is its length.
    bytes[0x100] = 1;
    write_file(temp / "short.bin", bytes);
    try {
        load_rom(temp / "short.bin");
        ADD_FAILURE();
    } catch (const NotACartridge& e) {
        EXPECT_STREQ(e.what(), "short.bin does not reach the roster tables");
    }
    // The same bytes with 1024 more now reach past the start of the table and are accepted, so the
    // refusal above depended on the length alone.
    write_file(temp / "long.bin", bytes + std::string(1024, '\0'));
    EXPECT_EQ(load_rom(temp / "long.bin").size(), ROM_SIZE_MIN + 1024);
}

TEST_F(CartridgeTest, UnreadableFileFailsWithTheSystemsReason) {
    TempDir temp;
    // Checks the type of the exception and not its text.
    EXPECT_THROW(load_rom(temp / "missing.sfc"), Error);
}

}  // namespace
}  // namespace kavra::test
