// SPDX-License-Identifier: GPL-3.0-or-later
// Teams on small hand-made images: rosters, attributes, formations and kits.
#include "cartridge_fixture.hpp"

namespace kavra::test {
namespace {

using namespace kavra::cartridge;
using namespace kavra::knowledge;

// Bank 7 runs from 0x38000 up to, but not including, 0x40000, so the image ends exactly with it.
constexpr std::size_t kImageBytes = 0x40000;  // reaches into bank 7

// Google Test creates a new fixture object for each test, so rom starts from the bytes written in
// SetUp and a test may change it freely. Tests that need another length cut their own copy from
// it.
class HandMadeTeams : public CartridgeTest {
protected:
    void SetUp() override {
        // The base version must run first: it clears the layout override, and would remove the
        // small layout if it came after.
        CartridgeTest::SetUp();
        _set_layout_for_tests(small_layout());
        // Team 0: "ABCD" and " XY" in the fixed table.
        put_bytes(rom, 0x100, codes("ABCD XY "));
        // Team 1: fixed-table names that a valid pointer makes stale.
        put_bytes(rom, 0x108, codes("OLD OLD "));
        // Player 0 of team 0: every rating nibble different, position 6.
        put_bytes(rom, 0x200, {0x01, 0x23, 0x45, 0x67, 0x6F, 0xEE, 0xA7});
        // Player 1 of team 0: position 3 (no name of its own), nibbles 9-15.
        put_bytes(rom, 0x207, {0x9A, 0xBC, 0xDE, 0xF9, 0x3A, 0x00, 0x00});
    }
    Image rom = Image(kImageBytes, 0);
};

TEST_F(HandMadeTeams, PlayersCarryNamesPositionsAppearanceAndRatings) {
    const Json team = read_team(rom, 0);
    ASSERT_EQ(team["players"].size(), 2u);
    // The high nibble comes first. 0x01 0x23 0x45 0x67 hold ratings 0 to 7, read as 3, 3, 3, 14,
    // 28, 42, 56 and 70. In 0x6F, 6 is the position and 15 the stamina, read as 95. In 0xA7, 10 is
    // the skin tone and 7 the hair style. The 0xEE between them must not show up in the result.
    EXPECT_EQ(team["players"][0].dump(),
              R"({"name":"ABCD","shirt_number":1,"position":"FW","skin_tone":10,"hair_style":7,)"
              R"("acceleration":3,"speed":3,"shooting":3,"technique":14,"balance":28,"intelligence":42,)"
              R"("dribbling":56,"jumping":70,"stamina":95})");
    EXPECT_EQ(team["players"][1]["name"], " XY");
    EXPECT_EQ(team["players"][1]["position"], "3");
    EXPECT_EQ(team["players"][1]["acceleration"], 95);
    EXPECT_EQ(team["players"][1]["stamina"], 95);
    EXPECT_EQ(team["name"], "Ardenia");
    // The team number has to be the first key, so the object must keep the order of insertion.
    EXPECT_EQ(team.begin().key(), "team_id");
}

TEST_F(HandMadeTeams, RosterPointersLeadIntoBankSevenWhenTheyFit) {
    // Pointer 0x8010 is 0x10 into bank 7, which gives 0x38010. A roster takes 8 bytes and so ends
    // at 0x38018: an image of that size fits and one byte less does not. A pointer that can't be
    // used is no error; the reader falls back to the fixed table at 0x100 + 8 = 0x108.
    const struct {
        const char* what;
        int pointer;
        std::size_t image;
        std::size_t base;
    } cases[] = {
        {"valid pointer", 0x8010, kImageBytes, 0x38010},
        {"pointer below 0x8000", 0x7FFF, kImageBytes, 0x108},
        {"no pointer", 0x0000, kImageBytes, 0x108},
        {"roster would end past the image", 0x8010, 0x38017, 0x108},
        {"roster ends at the image's end", 0x8010, 0x38018, 0x38010},
    };
    for (const auto& c : cases) {
        Image image(rom.begin(), rom.begin() + static_cast<std::ptrdiff_t>(std::min(c.image, rom.size())));
        image.resize(c.image, 0);
        // 0x3C2 is the pointer slot of team 1, two bytes after the table's start.
        put_word(image, 0x3C2, c.pointer);
        EXPECT_EQ(roster_base(image, 1), c.base) << c.what;
    }
    put_word(rom, 0x3C2, 0x8010);
    put_bytes(rom, 0x38010, codes("NEW NAME"));
    const Json team = read_team(rom, 1);
    // The first name fills its four bytes as "NEW" and a blank, and the blank is dropped.
    EXPECT_EQ(team["players"][0]["name"], "NEW");
    EXPECT_EQ(team["players"][1]["name"], "NAME");
}

TEST_F(HandMadeTeams, FormationBytesGiveLabelsAndLibraryFormations) {
    // In bank 1 the image offset equals the pointer, so 0x8004 is both. 0xFFFF is a valid address
    // in the bank but lies past the shortened image. What can't be resolved gives no label instead
    // of an exception.
    const struct {
        const char* what;
        int pointer;
        int byte;
        std::optional<std::string> label;
        std::optional<std::string> formation;
    } cases[] = {
        {"4-4-2: the first library formation of that label", 0x8004, 1, "4-4-2", "4-4-2"},
        {"3-5-2 is carried by two formations", 0x8004, 4, "3-5-2", "3-5-2"},
        {"a label no formation carries", 0x8004, 15, "1-4-5", std::nullopt},
        {"a byte of 16", 0x8004, 16, std::nullopt, std::nullopt},
        {"a byte of 255", 0x8004, 255, std::nullopt, std::nullopt},
        {"a pointer below 0x8000", 0x7FFF, 1, std::nullopt, std::nullopt},
        {"a pointer past the image", 0xFFFF, 1, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        Image image(rom.begin(), rom.begin() + 0x8010);  // bank 1 ends before 0xFFFF
        put_word(image, 0x300, c.pointer);
        image[0x8004] = static_cast<std::uint8_t>(c.byte);
        EXPECT_EQ(formation_label(image, 0), c.label) << c.what;
        const Json team = read_team(image, 0);
        EXPECT_EQ(team.contains("_label"), c.label.has_value()) << c.what;
        if (c.label) {
            EXPECT_EQ(team["_label"], *c.label) << c.what;
        }
        // Checked apart from the label, because byte 15 gives a label while no formation follows
        // from it.
        EXPECT_EQ(team.contains("formation"), c.formation.has_value()) << c.what;
        if (c.formation) {
            EXPECT_EQ(team["formation"], *c.formation) << c.what;
        }
    }
    // A pointer slot that lies outside the image gives no label either.
    const Image tiny(rom.begin(), rom.begin() + 0x301);
    EXPECT_EQ(formation_label(tiny, 0), std::nullopt);
}

TEST_F(HandMadeTeams, HomeAndAwayKitsReadTheLitShades) {
    // Kit bank 0x81 (bit 7 ignored): pointer 0x8100 -> record at 0x8102.
    put_word(rom, 0x340, 0x8100);
    // The away table is at 0x360; its record differs in the shirt, so a mix-up of the two tables
    // would give white instead of green.
    put_word(rom, 0x360, 0x8200);
    put_word(rom, 0x8102 + 2 * 2, 0x7FFF);  // shirt colour 0, lit shade 2
    put_word(rom, 0x8102 + 4 * 2, 0x001F);  // shorts colour 2, lit shade 4
    put_word(rom, 0x8102 + 5 * 2, 0x8000);  // socks colour 4, lit shade 5
    put_word(rom, 0x8202 + 2 * 2, 0x03E0);
    // A record starts two bytes after the address its pointer gives.
    EXPECT_EQ(kit_offset(rom, 0), 0x8102u);
    EXPECT_EQ(kit_offset(rom, 0, true), 0x8202u);
    EXPECT_EQ(read_kit(rom, 0)->dump(), R"({"shirt":"#FFFFFF","shorts":"#FF0000","socks":"#000000"})");
    EXPECT_EQ((*read_kit(rom, 0, true))["shirt"], "#00FF00");
    const Json team = read_team(rom, 0);
    EXPECT_EQ(team["shirt"], "#FFFFFF");
    EXPECT_EQ(team["socks"], "#000000");
}

TEST_F(HandMadeTeams, KitsThatDoNotExistOrDoNotFit) {
    // A record is 16 bytes, so an image that ends 15 bytes after its start is one byte short. Team
    // 2 is the first past the pointer tables, which cover teams 0 and 1.
    const struct {
        const char* what;
        int team;
        int pointer;
        std::size_t image;
    } cases[] = {
        {"team at ROM_KIT_PTR_TEAMS", 2, 0x8100, kImageBytes},
        {"negative team", -1, 0x8100, kImageBytes},
        {"pointer below 0x8000", 0, 0x7FFE, kImageBytes},
        {"record ends past the image", 0, 0x8100, 0x8102 + 15},
    };
    for (const auto& c : cases) {
        Image image(rom.begin(), rom.begin() + static_cast<std::ptrdiff_t>(c.image));
        // A negative team has no slot; cast to an unsigned type, -1 would give a huge offset and
        // put_word would throw.
        if (c.team >= 0) put_word(image, 0x340 + static_cast<std::size_t>(c.team) * 2, c.pointer);
        // An offset of 0 means that there is no kit. It can't be mistaken for a real one, as a
        // usable pointer in this bank leads to 0x8002 or later.
        EXPECT_EQ(kit_offset(image, c.team), 0u) << c.what;
        EXPECT_EQ(read_kit(image, c.team), std::nullopt) << c.what;
    }
    EXPECT_FALSE(read_team(rom, 2).contains("shirt"));
}

TEST_F(HandMadeTeams, TeamsBeyondTheNameListAreNumbered) {
    auto layout = small_layout();
    // Two more than the 42 known names. The player names of 44 teams would take 352 bytes and run
    // into the attribute table at 0x200, so for the late teams only the number and team name are
    // checked.
    layout.values["ROM_STOCK_TEAMS"] = 44;
    _set_layout_for_tests(layout);
    EXPECT_EQ(read_team(rom, 42)["name"], "Team 42");
    const auto rows = summary(rom);
    ASSERT_EQ(rows.size(), 44u);
    EXPECT_EQ(rows[0].name, "Ardenia");
    // The two blanks are the one from the separator and the leading one that belongs to " XY".
    EXPECT_EQ(rows[0].players, "ABCD,  XY");
    EXPECT_EQ(rows[41].name, "Young Guns");
    // Where read_team makes up "Team 42", the summary shows a question mark.
    EXPECT_EQ(rows[42].name, "?");
    EXPECT_EQ(rows[43].team, 43);
}

TEST_F(HandMadeTeams, CountsComeFromTheLayoutOrTheirDefaults) {
    EXPECT_EQ(team_count(rom), 3);
    EXPECT_EQ(stadium_count(rom), 2);
    auto layout = small_layout();
    // Without these two entries the counts fall back to 36 teams and 8 stadiums, so a layout can
    // omit them and still be used.
    layout.values.erase("ROM_STOCK_TEAMS");
    layout.values.erase("ROM_STADIUMS");
    _set_layout_for_tests(layout);
    EXPECT_EQ(team_count(rom), 36);
    EXPECT_EQ(stadium_count(rom), 8);
}

TEST_F(HandMadeTeams, ALayoutThatDoesNotFitTheImageFailsCleanly) {
    // Several values leave room for a first item and not for the next: 10 bytes hold the 7 of
    // player 0 but not those of player 1, and 4 bytes hold one name. The team is refused as a
    // whole and not returned in part.
    const struct {
        const char* what;
        const char* name;
        long long value;
    } cases[] = {
        {"attributes past the end", "ROM_ATTR_BASE", static_cast<long long>(kImageBytes) - 10},
        {"attributes before the start", "ROM_ATTR_BASE", -100},
        {"names past the end", "ROM_NAME_BASE", static_cast<long long>(kImageBytes) - 4},
        {"kit pointers past the end", "ROM_KIT_PTRS_HOME", static_cast<long long>(kImageBytes) - 1},
        {"kit colours past the image", "ROM_KIT_SOCKS", 0x20000},
    };
    // Gives team 0 a kit record that fits. Without it the kit would count as absent, and the socks
    // case would never reach its colour, which lies near 0x48104 and so past the image.
    put_word(rom, 0x340, 0x8100);
    for (const auto& c : cases) {
        auto layout = small_layout();
        layout.values[c.name] = c.value;
        _set_layout_for_tests(layout);
        EXPECT_THROW(read_team(rom, 0), NotACartridge) << c.what;
    }
    auto layout = small_layout();
    // The pitch length would be the last byte of the image and the width the first one past it.
    layout.values["ROM_STADIUM_PITCH_BASE"] = static_cast<long long>(kImageBytes) - 1;
    _set_layout_for_tests(layout);
    EXPECT_THROW(read_stadium(rom, 0), NotACartridge);
    // A value missing from the layout is a different failure from one that points outside the
    // image, so the test asks for Error here. The pitch base is still wrong, but read_team has no
    // use for it.
    layout.values.erase("ROM_ATTR_BASE");
    _set_layout_for_tests(layout);
    EXPECT_THROW(read_team(rom, 0), Error);
}

}  // namespace
}  // namespace kavra::test
