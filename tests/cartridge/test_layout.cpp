// SPDX-License-Identifier: GPL-3.0-or-later
// Where the cartridge layout comes from.
#include "cartridge_fixture.hpp"

namespace kavra::test {
namespace {

using namespace kavra::cartridge;
using namespace kavra::knowledge;

TEST_F(CartridgeTest, LayoutComesFromThePortTree) {
    const Layout& layout = constants();
    EXPECT_EQ(layout.get("ROM_NAME_BASE"), 0x20000);
    EXPECT_EQ(layout.get("ROM_ROSTER_BYTES"), 160);
    // Comparing addresses, not contents, shows that a second call returns the same cached object.
    EXPECT_EQ(&constants(), &layout);  // built once
}

TEST_F(CartridgeTest, PackagedEditorTakesTheLayoutFromTheSnapshot) {
    TempDir temp;
    // The directory holds nothing but the snapshot, so there are no port sources for the layout to
    // come from.
    write_file(temp / "baked.json",
               R"({"formations": [], "team_names": [], "stock_stadiums": [],)"
               R"( "cartridge": {"ROM_NAME_BASE": 4096, "charset": {"0": " ", "65": "A"}, "nibble_min": 2}})");
    knowledge::_set_data_dir_for_tests(temp.path());
    const Layout& layout = constants();
    EXPECT_EQ(layout.get("ROM_NAME_BASE"), 4096);
    // A value the snapshot lacks stays absent and is not filled in with a default. The charset's
    // JSON keys are text and must come back as numbers, "65" as 65.
    EXPECT_EQ(layout.get("ROM_ATTR_BASE"), std::nullopt);
    EXPECT_EQ(layout.charset, (std::map<int, std::string>{{0, " "}, {65, "A"}}));
}

TEST_F(CartridgeTest, MissingLayoutRaisesAndCachesNothing) {
    TempDir temp;
    knowledge::_set_data_dir_for_tests(temp.path());
    // No cartridge entry, an empty one and one of the wrong type all count as no layout and give
    // the same message.
    const struct {
        const char* snapshot;
    } cases[] = {
        {R"({"formations": [], "team_names": [], "stock_stadiums": []})"},
        {R"({"formations": [], "team_names": [], "stock_stadiums": [], "cartridge": {}})"},
        {R"({"formations": [], "team_names": [], "stock_stadiums": [], "cartridge": 7})"},
    };
    for (const auto& c : cases) {
        write_file(temp / "baked.json", c.snapshot);
        // Without this reset the knowledge module could go on serving the snapshot of the previous
        // case.
        knowledge::_reset_cache_for_tests();
        try {
            constants();
            ADD_FAILURE() << c.snapshot;
        } catch (const NotACartridge& e) {
            EXPECT_STREQ(e.what(), "the cartridge layout is not available in this build");
        }
    }
    // A good snapshot must work straight after the three failures. The layout override is not
    // touched in between, so a failure remembered by constants() would show up here.
    write_file(temp / "baked.json", R"({"formations": [], "team_names": [], "stock_stadiums": [],)"
                                    R"( "cartridge": {"ROM_STADIUMS": 5}})");
    knowledge::_reset_cache_for_tests();
    EXPECT_EQ(constants().get("ROM_STADIUMS"), 5);
}

TEST_F(CartridgeTest, UnreadableTreeFallsBackToTheSnapshot) {
    TempDir temp;
    const auto root = temp / "port";
    // Works on a copy, because the next step damages a source file and the fixture tree is shared
    // with other tests.
    std::filesystem::copy(fixture("port"), root, std::filesystem::copy_options::recursive);
    std::string rom_source = read_file(root / "KAVRANative" / "kavra_mod_rom.c");
    // 14 is the length of the text searched for, so just the opening brace changes. If the text
    // were no longer in the source, find() would return npos and replace() would throw, which
    // keeps this test from passing on an undamaged tree.
    rom_source.replace(rom_source.find("kCharset[] = {"), 14, "kCharset[] = [");
    write_file(root / "KAVRANative" / "kavra_mod_rom.c", rom_source);
    write_file(root / "mod_studio" / "baked.json",
               R"({"formations": [], "team_names": [], "stock_stadiums": [], "cartridge": {"ROM_CELLS": 3}})");
    knowledge::_set_data_dir_for_tests(root / "mod_studio");
    // The value 3 is the one in the snapshot written above, so the damaged tree was given up
    // without an error reaching the caller.
    EXPECT_EQ(constants().get("ROM_CELLS"), 3);
}

}  // namespace
}  // namespace kavra::test
