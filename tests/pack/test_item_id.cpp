// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/item_id.hpp"

#include <gtest/gtest.h>

namespace kavra::pack {
namespace {

// An index is plain digits and nothing else: a sign, a trailing space, a missing index or one
// index too many makes the whole text invalid, as does a number too large to hold. Kinds are
// case-sensitive and must match in full, so "Team:1" and "packs" are refused.
TEST(ItemId, ReadsEveryKindAndRefusesWhatIsNone) {
    using K = ItemId::Kind;
    const struct {
        const char* text;
        std::optional<ItemId> id;
    } cases[] = {
        {"pack", ItemId{K::pack}},
        {"teams", ItemId{K::teams}},
        {"stadiums", ItemId{K::stadiums}},
        {"team:0", ItemId::for_team(0)},
        {"team:41", ItemId::for_team(41)},
        {"player:3:19", ItemId::for_player(3, 19)},
        {"stadium:12", ItemId::for_stadium(12)},
        {"team:", std::nullopt},
        {"team:x", std::nullopt},
        {"team:-1", std::nullopt},
        {"team:+1", std::nullopt},
        {"team:1:2", std::nullopt},
        {"team:1 ", std::nullopt},
        {"player:3", std::nullopt},
        {"player:3:", std::nullopt},
        {"player:3:4:5", std::nullopt},
        {"stadium:99999999999999999999999", std::nullopt},
        {"Team:1", std::nullopt},
        {"", std::nullopt},
        {"packs", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemId::parse(c.text), c.id) << c.text;
        // Refused text has no id to write back, so the round trip is checked for the accepted
        // cases only.
        if (c.id) {
            EXPECT_EQ(c.id->text(), c.text) << "written back as read";
        }
    }
}

// The item a place in the pack falls under, and the items above it.
TEST(ItemId, APlaceFallsUnderTheItemHoldingIt) {
    // The deepest item that the path reaches wins, and steps below it are ignored. With {"teams",
    // 3, "players", -1} the index is no valid place, so the walk stops at team:3; "squad" instead
    // of "players" stops there too. A path starting with a number matches no list and falls to the
    // pack itself.
    const struct {
        JsonPath path;
        const char* item;
        const char* parent;
    } cases[] = {
        {{}, "pack", ""},
        {{"name"}, "pack", ""},
        {{"teams"}, "teams", "pack"},
        {{"teams", 3}, "team:3", "teams"},
        {{"teams", 3, "players"}, "team:3", "teams"},
        {{"teams", 12, "players", 7}, "player:12:7", "team:12"},
        {{"teams", 3, "players", 7, "name"}, "player:3:7", "team:3"},
        {{"teams", 3, "players", -1}, "team:3", "teams"},
        {{"teams", 3, "squad", 7}, "team:3", "teams"},
        {{"stadiums"}, "stadiums", "pack"},
        {{"stadiums", 2, "stadium_profile", "geometry", "camera", "x"}, "stadium:2", "stadiums"},
        {{"stadiums", 2, "players", 1}, "stadium:2", "stadiums"},
        {{"teams", -1}, "teams", "pack"},
        {{"teams", "x"}, "teams", "pack"},
        {{7, "teams"}, "pack", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(dotted(c.path));
        const pack::ItemId item = pack::ItemId::holding(c.path);
        EXPECT_EQ(item.text(), c.item);
        const auto parent = item.parent();
        // The pack is the root and has no parent; the empty string stands for that in the table.
        EXPECT_EQ(parent ? parent->text() : std::string(), c.parent);
        EXPECT_EQ(pack::ItemId::parse(c.item), item);
    }
}

TEST(ItemId, NamesTheObjectOfThePackAsItIsNow) {
    // Both lists mix a proper object with something else (7 among the teams, text among the
    // players), so that an index can be in range and still name no object.
    Json pack = {{"teams", {{{"name", "A"}, {"players", {{{"name", "P0"}}, "not an object"}}}, 7}},
                 {"stadiums", {{{"stadium_id", 8}}}}};
    // Addresses are compared, not values: the result must point into this very pack, so that an
    // edit through it changes the pack.
    EXPECT_EQ(item_object(pack, ItemId{ItemId::Kind::pack}), &pack);
    EXPECT_EQ(item_object(pack, ItemId::for_team(0)), &pack["teams"][0]);
    EXPECT_EQ(item_object(pack, ItemId::for_player(0, 0)), &pack["teams"][0]["players"][0]);
    EXPECT_EQ(item_object(pack, ItemId::for_stadium(0)), &pack["stadiums"][0]);
    // These fail for different reasons. Team 1 is the number 7 and player 0:1 is text; team 2,
    // player 0:2 and stadium 1 lie past the end; player 1:0 has a team that is no object. The
    // kinds teams and stadiums name lists, which are not objects either.
    const ItemId none[] = {ItemId::for_team(1), ItemId::for_team(2), ItemId::for_player(0, 1), ItemId::for_player(0, 2),
                           ItemId::for_player(1, 0), ItemId::for_stadium(1), ItemId{ItemId::Kind::teams},
                           ItemId{ItemId::Kind::stadiums}};
    for (const ItemId& id : none) EXPECT_EQ(item_object(pack, id), nullptr) << id.text();
    // A "teams" that is text must not be indexed; the lookup gives null here as well.
    Json odd = {{"teams", "not a list"}};
    EXPECT_EQ(item_object(odd, ItemId::for_team(0)), nullptr);
}

}  // namespace
}  // namespace kavra::pack
