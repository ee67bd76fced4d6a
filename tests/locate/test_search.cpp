// SPDX-License-Identifier: GPL-3.0-or-later
// The locator's index and ranking.
#include "locate/fold.hpp"
#include "locate/search.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavra {
namespace {

Json player(const char* name, int shirt) { return Json{{"name", name}, {"shirt_number", shirt}}; }

// Two replaced teams and one added, with players whose names share letters,
// and stadiums with plates.
Json small_pack() {
    Json pack = Json::object();
    pack["name"] = "Test";
    pack["teams"] = Json::array({
        Json{{"team_id", 12},
             {"name", "Dunmark"},
             {"plate_name", "DUNMARK FC"},
             {"players", Json::array({player("Roberts", 9), player("Karo", 4), player("Brorson", 7),
                                      player("Rygaard Olsen", 11)})}},
        Json{{"team_id", 3},
             {"name", "Rovers"},
             {"players", Json::array({player("Andersen", 9), player("\xC3\x98stergaard", 2)})}},
        Json{{"new_team", true}, {"team_id", 40}, {"name", "K\xC3\xB8" "ge Boys"}, {"players", Json::array()}},
    });
    pack["stadiums"] = Json::array({
        Json{{"stadium_id", 9}, {"name", "Roker Park"}, {"display_name", "ROKER"}},
        Json{{"stadium_id", 8}, {"name", "Old Road"}},
        Json{{"stadium_id", 12}, {"name", "Arena"}, {"display_name", "S\xC3\xA9ville Arena"}},
    });
    return pack;
}

// The identifiers of the matches, best first.
std::vector<std::string> found(const locate::Index& index, const std::string& query) {
    std::vector<std::string> ids;
    for (const locate::Match& m : locate::search(index, query)) ids.push_back(index.items()[m.item].iid);
    return ids;
}

TEST(Fold, DropsCaseAccentsAndExtraSpace) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Dunmark", "dunmark"},
        {"  Roker   Park ", "roker park"},
        {"\xC3\x98stergaard", "ostergaard"},
        {"S\xC3\xA9ville", "seville"},
        {"\xC3\x86r\xC3\xB8", "aero"},
        {"Stra\xC3\x9F" "e", "strasse"},
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "lodz"},
        {"\xC4\xB0stanbul", "istanbul"},
        {"\xCE\xA9mega", "\xCE\xA9mega"},  // outside the Latin letters: as it stands
    };
    for (const auto& c : cases) EXPECT_EQ(locate::fold(c.text), c.folded) << c.text;
}

TEST(Index, ListsTeamsPlayersAndStadiumsWithPathsAndIds) {
    const locate::Index index(small_pack());
    const auto& items = index.items();
    ASSERT_EQ(items.size(), 3u + 4u + 2u + 3u);
    EXPECT_EQ(items[0].iid, "team:0");
    EXPECT_EQ(items[0].id, "t12");
    EXPECT_EQ(items[0].names, (std::vector<std::string>{"dunmark", "dunmark fc"}));
    EXPECT_EQ(items[1].iid, "player:0:0");
    EXPECT_EQ(items[1].path, "Dunmark \u203a 9 Roberts");
    EXPECT_EQ(items[1].shirt, 9);
    EXPECT_EQ(items[8].iid, "team:2");
    EXPECT_EQ(items[8].id, "") << "an added team has no slot id";
    EXPECT_EQ(items[9].path, "Roker Park (ROKER)");
    EXPECT_EQ(items[9].id, "s9");
}

TEST(Search, RanksIdsThenPrefixThenWordThenInfixThenFuzzy) {
    const locate::Index index(small_pack());
    const struct {
        const char* query;
        std::vector<std::string> expected;
    } cases[] = {
        // prefix (shorter names first), a word inside, anywhere inside, then letters in order
        {"ro", {"stadium:0", "team:1", "player:0:0", "stadium:1", "player:0:2", "player:0:1", "player:0:3"}},
        {"rob", {"player:0:0"}},
        {"rsn", {"player:1:0", "player:0:2", "player:0:3"}},  // closer letters first
        {"park", {"stadium:0"}},
        {"ark", {"team:0", "stadium:0"}},
        {"dmk", {"team:0"}},
        // case and accents do not count, neither in the query nor in the names
        {"ROBERTS", {"player:0:0"}},
        {"oster", {"player:1:1"}},
        {"\xC3\x96ster", {"player:1:1"}},
        {"koge", {"team:2"}},
        {"seville", {"stadium:2"}},
        // ids: a team's slot and a stadium's number, and nothing for an added team's
        {"t12", {"team:0"}},
        {"s9", {"stadium:0"}},
        {"s12", {"stadium:2"}},
        {"t40", {}},
        // a team and a shirt number: that team's players wearing it
        {"Dunmark 9", {"player:0:0"}},
        {"dun 4", {"player:0:1"}},
        {"rovers 9", {"player:1:0"}},
        {"dunmark 99", {}},
        // a plate name is a name too
        {"dunmark fc", {"team:0"}},
        {"", {}},
        {"   ", {}},
        {"zzz", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(found(index, c.query), c.expected) << "query: " << c.query;
}

TEST(Search, KeepsTheBestMatchesUpToTheLimit) {
    const locate::Index index(small_pack());
    const auto all = locate::search(index, "r");
    ASSERT_GT(all.size(), 3u);
    const auto first = locate::search(index, "r", 3);
    ASSERT_EQ(first.size(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].item, all[i].item);
}

TEST(Index, SkipsWhatIsNoEntry) {
    Json pack = small_pack();
    pack["teams"][1]["players"][0] = "not a player";
    pack["stadiums"] = "not a list";
    pack["teams"].push_back(42);
    const locate::Index index(pack);
    EXPECT_EQ(index.items().size(), 3u + 4u + 1u);
    EXPECT_TRUE(locate::Index(Json::array()).items().empty());
}

}  // namespace
}  // namespace kavra
