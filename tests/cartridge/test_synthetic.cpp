// SPDX-License-Identifier: GPL-3.0-or-later
// The synthetic cartridge is accepted and reads back as the data it was built from.
#include "cartridge_fixture.hpp"
#include "roster_builder.hpp"

#include <set>

namespace kavra::test {
namespace {

using namespace kavra::cartridge;
using namespace kavra::knowledge;
using synthetic::roster_data;

// The synthetic image is built once and handed out as const, since these tests only read it.
// Expected values come from roster_data(), the same data the builder uses, so a test compares what
// was put in with what the readers get out.
class SyntheticCartridge : public CartridgeTest {
protected:
    static void SetUpTestSuite() {
        image_ = new Image(synthetic::build_image());
    }
    static void TearDownTestSuite() {
        delete image_;
        image_ = nullptr;
    }
    static const Image& rom() { return *image_; }
    static Image* image_;
};

Image* SyntheticCartridge::image_ = nullptr;

std::string hex_colour(int word) {
    // Uses the reader's own colour conversion, so comparisons made with it prove that the right
    // word was read, not that the conversion is right. The fixed colours expected of team 0
    // further down cover that.
    const auto [r, g, b] = _bgr555_to_rgb(word);
    return format("#%02X%02X%02X", r, g, b);
}

TEST_F(SyntheticCartridge, FileIsAcceptedWithAndWithoutCopierHeader) {
    TempDir temp;
    for (const bool header : {false, true}) {
        const auto path = temp / (header ? "synthetic.smc" : "synthetic.sfc");
        std::string output;
        // The file is written by a separate program and then compared with the image built inside
        // this process, so the two must agree byte for byte.
        const int status = run_command((bin_dir() / "synthetic-cartridge").string() + " " + path.string() +
                                           (header ? " --header" : ""),
                                       &output);
        ASSERT_EQ(status, 0) << output;
        EXPECT_EQ(std::filesystem::file_size(path), synthetic::IMAGE_BYTES + (header ? 512 : 0));
        // Both files must load as the same image, which holds only if the 512 header bytes are
        // dropped.
        EXPECT_EQ(load_rom(path), rom());
    }
}

TEST_F(SyntheticCartridge, EveryTeamReadsBackAsBuilt) {
    const auto& data = roster_data();
    // An ASSERT, because the loop uses the reader's team count to index the builder's data.
    ASSERT_EQ(team_count(rom()), static_cast<int>(data.teams.size()));
    const Json& names = knowledge::team_names();
    for (int team = 0; team < team_count(rom()); ++team) {
        const auto& expected = data.teams[team];
        const Json entry = read_team(rom(), team);
        EXPECT_EQ(entry["team_id"], team);
        EXPECT_EQ(entry["name"], names[team]);
        ASSERT_EQ(entry["players"].size(), expected.players.size());
        for (std::size_t p = 0; p < expected.players.size(); ++p) {
            const Json& player = entry["players"][p];
            const auto& built = expected.players[p];
            EXPECT_EQ(player["name"], built.name) << team << "/" << p;
            // The shirt number follows from the place in the roster: the first player wears 1.
            EXPECT_EQ(player["shirt_number"], p + 1);
            EXPECT_EQ(player["position"], decode_position(built.position_code));
            EXPECT_EQ(player["skin_tone"], built.skin_tone);
            EXPECT_EQ(player["hair_style"], built.hair_style);
            // The builder's nibbles are in the order of ATTRIBUTES_WRITTEN, so one index serves
            // both. The expected rating is the midpoint of the band, which means nibbles outside 2
            // to 9 are compared after clamping.
            for (std::size_t i = 0; i < knowledge::ATTRIBUTES_WRITTEN.size(); ++i)
                EXPECT_EQ(player[std::string(knowledge::ATTRIBUTES_WRITTEN[i])], nibble_to_rating(built.nibbles[i]));
        }
        // The byte is an index into 16 labels, so 15 still has one and 16 has none. A team built
        // without a formation byte must have no label either.
        const auto label = expected.formation_byte && *expected.formation_byte < 16
                               ? std::optional<std::string>(FORMATION_LABELS[*expected.formation_byte])
                               : std::nullopt;
        EXPECT_EQ(formation_label(rom(), team), label) << team;
        // Words 3, 7 and 11 of the built kit are the ones the reader must pick under the fixture
        // layout. The away kit is looked at in this branch too, so a team built with a home kit
        // needs an away kit as well.
        if (expected.home_kit) {
            EXPECT_EQ(entry["shirt"], hex_colour((*expected.home_kit)[3])) << team;
            EXPECT_EQ(entry["shorts"], hex_colour((*expected.home_kit)[7])) << team;
            EXPECT_EQ(entry["socks"], hex_colour((*expected.home_kit)[11])) << team;
            EXPECT_EQ((*read_kit(rom(), team, true))["shirt"], hex_colour((*expected.away_kit)[3])) << team;
        } else {
            EXPECT_FALSE(entry.contains("shirt")) << team;
        }
    }
}

// Tests the data rather than the reader. If the builder stopped producing one of these cases, the
// other tests would still pass but would no longer exercise it.
TEST_F(SyntheticCartridge, DataCoversTheCasesTheReaderMustMeet) {
    std::set<int> nibbles, codes;
    int leading_blanks = 0, relocated = 0;
    for (const auto& team : roster_data().teams) {
        relocated += team.relocated;
        for (const auto& player : team.players) {
            nibbles.insert(player.nibbles.begin(), player.nibbles.end());
            // Skin tones count towards the set as well as ratings; 16 distinct values are all that
            // four bits can hold.
            nibbles.insert(player.skin_tone);
            codes.insert(player.position_code);
            leading_blanks += player.name.starts_with(" ");
        }
    }
    EXPECT_EQ(nibbles.size(), 16u);
    // Codes 0, 3 and 5 have no position name, so they exercise the path where the number itself is
    // shown.
    for (const int code : {0, 1, 2, 3, 4, 5, 6}) EXPECT_TRUE(codes.count(code)) << code;
    EXPECT_GT(leading_blanks, 0);
    EXPECT_GT(relocated, 0);

    // Team 0 wears white, red and black; bit 15 of the socks' word is set.
    const Json team0 = read_team(rom(), 0);
    EXPECT_EQ(team0["shirt"], "#FFFFFF");
    EXPECT_EQ(team0["shorts"], "#FF0000");
    EXPECT_EQ(team0["socks"], "#000000");
    // A byte of 16 or more, and a label the library lacks.
    const Json team7 = read_team(rom(), 7);
    EXPECT_FALSE(team7.contains("_label"));
    const Json team9 = read_team(rom(), 9);
    EXPECT_EQ(team9["_label"], "1-4-5");
    // The label and the formation are separate results: the byte gives "1-4-5", but no formation
    // in the library carries that label, so the team has "_label" and no "formation".
    EXPECT_FALSE(team9.contains("formation"));
    EXPECT_EQ(read_team(rom(), 0)["formation"], "4-4-2");
    // Teams past the kit tables have no colours.
    EXPECT_FALSE(read_team(rom(), 40).contains("shirt"));
}

TEST_F(SyntheticCartridge, RelocatedRostersAreReadThroughTheirPointer) {
    for (int team = 0; team < team_count(rom()); ++team) {
        // Relocated rosters must lie in bank 7, from 7 * 0x8000 = 0x38000 up to 0x40000. The
        // others stay in the fixed table at 160 bytes a team, so team 3 is at 0x20000 + 480 =
        // 0x201E0.
        const std::size_t base = roster_base(rom(), team);
        if (roster_data().teams[team].relocated) {
            EXPECT_GE(base, 0x38000u) << team;
            EXPECT_LT(base, 0x40000u) << team;
        } else {
            EXPECT_EQ(base, 0x20000u + static_cast<std::size_t>(team) * 160) << team;
        }
        // "Stale" as the first name would show that the roster was read from the wrong place, even
        // if the base looked right.
        EXPECT_NE(read_team(rom(), team)["players"][0]["name"], "Stale") << team;
    }
}

TEST_F(SyntheticCartridge, GroundsMatchTheGuide) {
    const Json& guide = knowledge::load()["stock_stadiums"];
    // The counts must match before the loop, which indexes the guide by the reader's slot number.
    ASSERT_EQ(stadium_count(rom()), static_cast<int>(guide.size()));
    for (int slot = 0; slot < stadium_count(rom()); ++slot) {
        const Json entry = read_stadium(rom(), slot);
        EXPECT_EQ(entry["stadium_id"], slot);
        EXPECT_EQ(entry["name"], guide[slot]["name"]);
        EXPECT_EQ(entry["display_name"], guide[slot]["name"]);
        EXPECT_EQ(entry["pitch_length"], guide[slot]["length"]);
        EXPECT_EQ(entry["pitch_width"], guide[slot]["width"]);
    }
}

TEST_F(SyntheticCartridge, SummaryListsEveryStockTeam) {
    const auto rows = summary(rom());
    ASSERT_EQ(rows.size(), 42u);
    const auto& players = roster_data().teams[3].players;
    EXPECT_EQ(rows[3].team, 3);
    EXPECT_EQ(rows[3].name, "Dunmark");
    // A summary row names the first three players of the roster, joined with a comma and a blank.
    EXPECT_EQ(rows[3].players, players[0].name + ", " + players[1].name + ", " + players[2].name);
}

TEST_F(SyntheticCartridge, RosterTablesStayOutOfTheStadiumBanks) {
    // The image starts as zeros and only the rosters are placed on it, so a non-zero byte in a
    // reserved range can have come from nowhere else.
    Image rosters_only(synthetic::IMAGE_BYTES, 0);
    synthetic::place_rosters(rosters_only);
    // The ranges exclude their end. At 0x8000 bytes a bank they are banks 1 and 2, bank 9, and the
    // whole second MiB. ASSERT stops at the first hit, where EXPECT could report thousands of
    // bytes.
    const struct {
        std::size_t from, to;
    } reserved[] = {{0x008000, 0x018000}, {0x048000, 0x050000}, {0x100000, 0x200000}};
    for (const auto& r : reserved)
        for (std::size_t at = r.from; at < r.to; ++at)
            ASSERT_EQ(rosters_only[at], 0) << std::hex << at;
}

}  // namespace
}  // namespace kavra::test
