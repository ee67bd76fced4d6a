// SPDX-License-Identifier: GPL-3.0-or-later
// The cartridge layout as read from the port's pack writer.
#include "knowledge/port_constants.hpp"

#include "base/error.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace kavra::knowledge {
namespace {

using test::TempDir;
using test::write_file;

// Checks how numbers and glyphs are read out of C source text into a Layout. Literal parsing is
// checked alone; then small C files, written to a temporary folder under the path _parse_c looks
// for, are parsed and the resulting values, charset and errors compared. The last test does the
// same with the port fixture and takes its layout to JSON and back. Each test prepares its own
// input, so they can run in any order.
TEST(PortConstants, IntegerLiterals) {
    const struct {
        const char* text;
        std::optional<long long> value;
    } cases[] = {
        {"0", 0},          {"42", 42},           {"0x20", 32},     {"0X1f", 31},       {"0o100", 64},
        {"0O7", 7},        {"0b1000", 8},        {"0B1", 1},       {"010", std::nullopt}, {"00", std::nullopt},
        {"0x", std::nullopt}, {"0b102", std::nullopt}, {"12L", std::nullopt}, {"A * 2", std::nullopt},
        {"", std::nullopt}, {"-4", std::nullopt}, {"0x1g", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    // The whole text has to be one literal: a suffix, a sign, an expression or a bad digit gives
    // nullopt, and so does a number past long long, never a partial or wrapped value. 0o100 is 1 *
    // 64 = 64, while C's own octal form 010 is turned down instead of being read as 8 or 10.
    for (const auto& c : cases) EXPECT_EQ(_parse_int_literal(c.text), c.value) << c.text;
}

TEST(PortConstants, DefinitionLinesOfEveryShape) {
    TempDir temp;
    write_file(temp / "KAVRANative" / "kavra_mod_rom.c",
               "#define ROM_NAME_BASE   0x020000u /* names */\n"
               "#define ROM_ATTR_BASE\t(0x4000UL)\n"          // "L" suffix: left out
               "#define ROM_PLAYERS_PER_TEAM (18u)\n"
               "#define ROM_NAME_BYTES 10Uu // comment\n"       // "u" run, then "U" run
               "#define ROM_ATTR_BYTES 010\n"                  // leading-zero octal: left out
               "#define ROM_STOCK_TEAMS (ROM_TEAMS - 6)\n"     // expression: left out
               "#define ROM_STOCK_TEAMS 40\n"                  // only the first line counts
               "#define ROM_TEAMS 0b101010\n"
               "#define ROM_KIT_STRIDE 0o40\n"
               "#define ROM_KIT_BANKS 3\n"                     // not the needed ROM_KIT_BANK
               "  #define   ROM_STADIUMS    8   \n"
               "static const struct { int c; char ch; } kCharset[] = {\n"
               "  {0x01,'A'}, { 0x02 , 'b' }, {0x03,'C'}, {0x03,'c'}, {4,'d'}, {0x05,'ef'}, {0x06, '\xc3\xa9'},\n"
               "};\n");
    const Layout layout = _parse_c(temp.path());
    const struct {
        const char* name;
        std::optional<long long> value;
    } cases[] = {
        {"ROM_NAME_BASE", 0x20000}, {"ROM_ATTR_BASE", std::nullopt}, {"ROM_PLAYERS_PER_TEAM", 18},
        {"ROM_NAME_BYTES", 10},     {"ROM_ATTR_BYTES", std::nullopt}, {"ROM_STOCK_TEAMS", std::nullopt},
        {"ROM_TEAMS", 42},          {"ROM_KIT_STRIDE", 32},          {"ROM_KIT_BANK", std::nullopt},
        {"ROM_STADIUMS", 8},        {"ROM_ROSTER_BYTES", 180},       {"nibble_min", 2},
        {"nibble_max", 9},
    };
    // Three of these names are not defined in the text. ROM_ROSTER_BYTES is derived, 18 players *
    // 10 name bytes = 180, and the nibble limits 2 and 9 come with the layout.
    for (const auto& c : cases) EXPECT_EQ(layout.get(c.name), c.value) << c.name;
    // Code 0 becomes a space without an entry of its own. The later {0x03,'c'} replaces 'C', the
    // decimal code 4 and the two-letter 'ef' are passed over, and the two UTF-8 bytes of code 6
    // count as one character.
    EXPECT_EQ(layout.charset, (std::map<int, std::string>{{0, " "}, {1, "A"}, {2, "b"}, {3, "c"}, {6, "\xc3\xa9"}}));
    // get() answers nullopt for a value that was left out; need() throws for the same name.
    EXPECT_THROW(layout.need("ROM_ATTR_BASE"), Error);
}

TEST(PortConstants, RosterBytesDefaultsAndCodeZero) {
    TempDir temp;
    write_file(temp / "KAVRANative" / "kavra_mod_rom.c", "kCharset[] = { {0x00,'#'} };\n");
    const Layout layout = _parse_c(temp.path());
    // With no player count or name length defined, the roster size falls back to 160.
    EXPECT_EQ(layout.get("ROM_ROSTER_BYTES"), 160);
    // An entry for code 0 in the source wins over the filled-in space.
    EXPECT_EQ(layout.charset.at(0), "#");
}

TEST(PortConstants, MissingFileOrCharsetFailsTheParse) {
    TempDir temp;
    EXPECT_THROW(_parse_c(temp.path()), Error);
    // The table is opened but never closed.
    write_file(temp / "KAVRANative" / "kavra_mod_rom.c", "#define ROM_TEAMS 42\nkCharset[] = { {0x01,'A'},\n");
    EXPECT_THROW(_parse_c(temp.path()), Error);
    // This table is closed, but has no spaces around its equals sign, and is not recognised
    // either.
    write_file(temp / "KAVRANative" / "kavra_mod_rom.c", "#define ROM_TEAMS 42\nkCharset[]={ {0x01,'A'} };\n");
    EXPECT_THROW(_parse_c(temp.path()), Error);
}

TEST(PortConstants, FixtureLayoutRoundTripsThroughTheSnapshotForm) {
    const Layout layout = _parse_c(test::fixture("port"));
    for (const auto name : NEEDED) EXPECT_TRUE(layout.get(name)) << name;
    EXPECT_EQ(layout.get("ROM_STADIUMS"), 8);          // the later expression does not count
    EXPECT_EQ(layout.get("ROM_CELLS"), 64);
    EXPECT_EQ(layout.get("ROM_KIT_STRIDE"), 0x20);
    EXPECT_EQ(layout.charset.at(0x3F), " ");           // a later entry replaces an earlier one
    const Json json = layout_to_json(layout);
    EXPECT_EQ(json.begin().key(), "ROM_NAME_BASE");
    // JSON keys are strings, so code 0x3F is stored under its decimal form.
    EXPECT_EQ(json["charset"]["63"], " ");
    const Layout back = layout_from_json(json);
    EXPECT_EQ(back.values, layout.values);
    EXPECT_EQ(back.charset, layout.charset);
    EXPECT_EQ(layout_to_json(back), json);
}

}  // namespace
}  // namespace kavra::knowledge
