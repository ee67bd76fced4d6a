// SPDX-License-Identifier: GPL-3.0-or-later
// New entries, labels, colours and cloning.
#include "pack/model.hpp"

#include "base/error.hpp"
#include "knowledge/repo.hpp"

#include <gtest/gtest.h>

namespace kavra::pack {
namespace {

TEST(PackEntries, NewPackTeamPlayerAndStadiumHoldTheDefaults) {
    // The dumped text is compared, which fixes the order of the members along with their values.
    EXPECT_EQ(new_pack().dump(),
              R"({"name":"Untitled Pack","author":"","version":"1.0.0","description":"","teams":[],"stadiums":[]})");
    EXPECT_EQ(new_stadium(12).dump(),
              R"({"stadium_id":12,"name":"NEW","display_name":"NEW GROUND","pitch_length":115,"pitch_width":74})");
    EXPECT_EQ(new_stadium()["stadium_id"], 8);

    // An added team starts with the new_team flag and has no team_id; one that replaces a stock
    // team is the other way round. The two keys are never both present in a fresh entry.
    const Json added = new_team();
    EXPECT_EQ(added.begin().key(), "new_team");
    EXPECT_EQ(added["new_team"], true);
    EXPECT_FALSE(added.contains("team_id"));
    const Json replacing = new_team(false);
    EXPECT_EQ(replacing.begin().key(), "team_id");
    EXPECT_EQ(replacing["team_id"], 0);
    EXPECT_FALSE(replacing.contains("new_team"));
    EXPECT_EQ(replacing["formation"], "4-4-2");
    EXPECT_EQ(replacing["tactics"], "balanced");
    EXPECT_EQ(replacing["shorts"], "#1030A0");
    ASSERT_EQ(replacing["players"].size(), 20u);
    for (int slot = 0; slot < 20; ++slot) EXPECT_EQ(replacing["players"][slot], new_player(slot)) << slot;
}

// Slots 0 and 11 are the keeper slots, one in the first eleven and one among the substitutes.
// Shirt numbers count from 1, so slot 11 wears 12.
TEST(PackEntries, NewPlayerIsAKeeperOnlyInTheKeeperSlots) {
    const struct {
        int slot;
        const char* position;
        int goalkeeping;
    } cases[] = {{0, "GK", 70}, {1, "MF", 6}, {10, "MF", 6}, {11, "GK", 70}, {19, "MF", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const Json player = new_player(c.slot);
        EXPECT_EQ(player["shirt_number"], c.slot + 1);
        EXPECT_EQ(player["position"], c.position);
        EXPECT_EQ(player["goalkeeping"], c.goalkeeping);
        EXPECT_EQ(player["speed"], 50);
        EXPECT_EQ(player.size(), PLAYER_KEYS.size());
        std::size_t i = 0;
        // The members are walked in step with PLAYER_KEYS, so a right set of keys in the wrong
        // order fails too.
        for (auto it = player.begin(); it != player.end(); ++it, ++i) EXPECT_EQ(it.key(), PLAYER_KEYS[i]);
    }
}

TEST(PackLabels, TeamLabels) {
    const Json& names = knowledge::team_names();
    // The cases below read names[5]. Indexing a const array past its end is undefined, so a
    // shorter list has to stop the test here.
    ASSERT_GT(names.size(), 5u);
    // Any truthy new_team, such as 1, gives "(added)" and hides the id. Names are trimmed, and a
    // blank or absent one shows as "unnamed". A stock name is looked up only for a whole-number id
    // within the list: "5", 5.0, -1 and 9999 are shown as written with "?", and a null or absent
    // id shows as None.
    const struct {
        const char* team;
        std::string label;
    } cases[] = {
        {R"({"new_team": true, "name": "New Team"})", "New Team  (added)"},
        {R"({"new_team": 1, "name": "  Spaced  ", "team_id": 3})", "Spaced  (added)"},
        {R"({"name": "  ", "team_id": 5})", "unnamed  (5, " + names[5].get<std::string>() + ")"},
        {R"({"name": "X"})", "X  (None, ?)"},
        {R"({"name": "X", "team_id": null})", "X  (None, ?)"},
        {R"({"name": "X", "team_id": "5"})", "X  (5, ?)"},
        {R"({"name": "X", "team_id": 5.0})", "X  (5.0, ?)"},
        {R"({"name": "X", "team_id": -1})", "X  (-1, ?)"},
        {R"({"name": "X", "team_id": 9999})", "X  (9999, ?)"},
        {R"({"new_team": false, "team_id": 0})", "unnamed  (0, " + names[0].get<std::string>() + ")"},
    };
    for (const auto& c : cases) EXPECT_EQ(team_label(Json::parse(c.team)), c.label) << c.team;
    EXPECT_EQ(team_label(new_team()), "New Team  (added)");
}

TEST(PackLabels, StadiumLabels) {
    // The display name comes first, then the trimmed name if that is empty or absent, then
    // "unnamed".
    const struct {
        const char* stadium;
        const char* label;
    } cases[] = {
        {R"({"stadium_id": 8, "name": "NEW", "display_name": "NEW GROUND"})", "NEW GROUND  (8)"},
        {R"({"stadium_id": 3, "name": " OLD ", "display_name": ""})", "OLD  (3)"},
        {R"({"stadium_id": 3})", "unnamed  (3)"},
        {R"({"name": "A"})", "A  (None)"},
    };
    for (const auto& c : cases) EXPECT_EQ(stadium_label(Json::parse(c.stadium)), c.label) << c.stadium;
}

TEST(PackLabels, PlayerLabelsKeepTheirColumns) {
    // The name is cut or padded to nine characters, counted as characters and not bytes: the U
    // with umlaut takes two bytes but one column. Its literal is split in two because the "be"
    // that follows would otherwise be read as part of the hex escape. An absent name shows as "?",
    // an absent position as blanks, and a position that is a number is printed.
    const struct {
        Json player;
        int slot;
        const char* label;
    } cases[] = {
        {new_player(0), 0, " 0  Player    GK  GK"},
        {new_player(12), 12, "12  Player    MF  sub"},
        {new_player(11), 11, "11  Player    GK  sub GK"},
        {new_player(5), 5, " 5  Player    MF  XI"},
        {Json{{"name", "Abcdefghijk"}, {"position", "FW"}}, 7, " 7  Abcdefghi FW  XI"},
        {Json{{"name", "\xC3\x9C" "berlange12"}, {"position", "DF"}}, 1, " 1  \xC3\x9C" "berlange DF  XI"},
        {Json{{"name", ""}, {"position", 3}}, 19, "19  ?         3   sub"},
        {Json::object(), 2, " 2  ?             XI"},
    };
    for (const auto& c : cases) EXPECT_EQ(player_label(c.player, c.slot), c.label) << c.player.dump();
}

TEST(PackColours, ParseColourAcceptsSixHexDigitsOnly) {
    // The leading # may be left out but not doubled, and the digits may be in either case. C8, 10
    // and 2E give 200, 16 and 46. The same value as a JSON number is refused, since only text is
    // read.
    const struct {
        Json value;
        std::optional<Colour> colour;
    } cases[] = {
        {"#C8102E", Colour{200, 16, 46}},
        {"c8102e", Colour{200, 16, 46}},
        {"#fFfF00", Colour{255, 255, 0}},
        {"#C8102", std::nullopt},
        {"#C8102EE", std::nullopt},
        {"#C8102G", std::nullopt},
        {"##C8102E", std::nullopt},
        {"", std::nullopt},
        {0xC8102E, std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_colour(c.value), c.colour) << c.value.dump();
}

TEST(PackColours, ShadeMatchesTheKitWriter) {
    const Colour red{200, 16, 46};
    // The expected values fit a channel scaled, capped at 255, cut to 32 steps and spread back
    // over 0 to 255, rounding down each time. For 200 at 77/100: 154, then 154 * 31 / 255 = 18,
    // then 18 * 255 / 31 = 148. This is why even 100/100 changes a colour, 200 to 197.
    const struct {
        Colour colour;
        int numerator;
        int denominator;
        Colour shaded;
    } cases[] = {
        {red, 100, 100, {197, 8, 41}},
        {red, 77, 100, {148, 8, 32}},
        {red, 60, 100, {115, 8, 24}},
        {{255, 255, 255}, 150, 100, {255, 255, 255}},
        {{0, 8, 9}, 100, 100, {0, 0, 8}},
        {{100, 100, 100}, 1, 2, {49, 49, 49}},
    };
    for (const auto& c : cases) EXPECT_EQ(shade(c.colour, c.numerator, c.denominator), c.shaded) << c.numerator;
    EXPECT_EQ(shade(red, 77), shade(red, 77, 100));
}

// Takes ids as Json so that a test can also pass text, fractions or null as an id.
Json pack_with_ids(std::initializer_list<Json> ids) {
    Json pack = new_pack();
    for (const Json& id : ids) pack["stadiums"].push_back(Json{{"stadium_id", id}});
    return pack;
}

TEST(PackClone, FreeStadiumIdIsTheLowestFreeAddedSlot) {
    EXPECT_EQ(free_stadium_id(new_pack()), 8);
    // The gap between 8 and 10 is filled before anything after 10 is used.
    EXPECT_EQ(free_stadium_id(pack_with_ids({8, 10})), 9);
    EXPECT_EQ(free_stadium_id(pack_with_ids({"8", 9.0, nullptr})), 8) << "ids that are not whole numbers take no slot";
    Json full = pack_with_ids({0, 1, 2, 3, 4, 5, 6, 7});
    // Fills 8 to 30 on top of 0 to 7, leaving 31 as the last free slot; adding that one too makes
    // the next call throw.
    for (int id = 8; id < 31; ++id) full["stadiums"].push_back(Json{{"stadium_id", id}});
    EXPECT_EQ(free_stadium_id(full), 31);
    full["stadiums"].push_back(Json{{"stadium_id", 31}});
    try {
        free_stadium_id(full);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "All 32 stadium slots are occupied; delete an added stadium first");
    }
}

TEST(PackClone, CloneTeamIsAnIndependentUnchangedCopy) {
    Json team = new_team(false);
    team["team_id"] = 7;
    Json copy = clone_team(team);
    EXPECT_EQ(copy, team);
    // The change is made two levels down, so a copy that shared its players with the source would
    // be caught.
    copy["players"][0]["name"] = "Changed";
    EXPECT_EQ(team["players"][0]["name"], "Player");
}

}  // namespace
}  // namespace kavra::pack
