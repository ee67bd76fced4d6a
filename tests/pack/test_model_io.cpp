// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing pack files.
#include "pack/model.hpp"

#include "base/error.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace kavra::pack {
namespace {

using test::read_file;
using test::TempDir;
using test::write_file;

// Goes through a real file, so that the byte handling of load is tested along with the parsing.
// Each call overwrites the same pack.json in the folder.
Json load_text(const TempDir& dir, const std::string& text) {
    write_file(dir / "pack.json", text);
    return load(dir / "pack.json");
}

struct LoadCase {
    const char* what;
    const char* text;
    const char* name;  // the pack's "name" after loading
};

TEST(PackLoad, CommentsAndLineEndsAreReadAsTheEditorReadsThem) {
    // Comment marks count only outside quoted text, and an escaped quote does not end that text.
    // In the last case a lone CR has to end the line comment; otherwise "A" would be swallowed
    // with it and the member would have no value.
    const LoadCase cases[] = {
        {"line comment", "{ // about\n \"name\": \"A\" // trailing\n}", "A"},
        {"block comment", "{ /* one\n two */ \"name\": /**/ \"A\" }", "A"},
        {"line comment at the end of the text", "{\"name\": \"A\"} // no line feed", "A"},
        {"// inside text", "{\"name\": \"http://x.org/*y*/\"}", "http://x.org/*y*/"},
        {"escaped quote inside text", R"({"name": "say \"//\" /*"})", "say \"//\" /*"},
        {"byte-order mark", "\xEF\xBB\xBF{\"name\": \"A\"}", "A"},
        {"CR LF and lone CR", "{\r\n\"name\": // c\r\"A\"\r\n}", "A"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Json pack = load_text(dir, c.text);
        EXPECT_EQ(pack["name"], c.name);
    }
}

TEST(PackLoad, BlockCommentBetweenDigitsJoinsThem) {
    TempDir dir;
    // The comment is removed with nothing put in its place, so 1 and 2 meet and read as 12.
    // Putting a space there instead would make this text a syntax error.
    EXPECT_EQ(load_text(dir, "{\"stadium_count\": 1/**/2}")["stadium_count"], 12);
}

TEST(PackLoad, RepeatedMemberKeepsFirstPlaceAndLastValue) {
    TempDir dir;
    const Json pack = load_text(dir, R"({"name": "A", "author": "B", "name": "C"})");
    // Two members from the text, with the repeated name counted once, plus the teams and stadiums
    // lists that load adds.
    ASSERT_EQ(pack.size(), 4u);
    auto it = pack.begin();
    EXPECT_EQ(it.key(), "name");
    EXPECT_EQ(it.value(), "C");
    EXPECT_EQ((++it).key(), "author");
}

TEST(PackLoad, MissingListsAreAddedAtTheEndAndNothingElseChanges) {
    TempDir dir;
    const Json pack = load_text(dir, R"({"zeta": 1.5, "name": "A", "stadiums": null})");
    // Only an absent list is added. The null under "stadiums" is present, so it stays as null in
    // its place.
    EXPECT_EQ(pack.dump(), R"({"zeta":1.5,"name":"A","stadiums":null,"teams":[]})");
    EXPECT_EQ(load_text(dir, "{}").dump(), R"({"teams":[],"stadiums":[]})");
}

TEST(PackLoad, FailuresCarryTheReadersMessage) {
    TempDir dir;
    struct Case {
        const char* what;
        const char* text;
        const char* message_part;
    } cases[] = {
        {"array at the top", "[1, 2]", "a pack must be a JSON object"},
        {"unterminated block comment drops the rest", "{\"name\": \"A\" /* }", "line 1"},
        {"malformed JSON", "{\n\"name\": }", "line 2"},
        {"not UTF-8", "{\"name\": \"\xFF\"}", "UTF-8"},
        // a number beyond a double's range is read; the fault after it is found where it is
        {"fault after a number too large", "{\"teams\": [],\n \"x\": 1e999, \"y\": tru}", "line 2, column 19: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            load_text(dir, c.text);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(load(dir / "missing.json"), Error);
}

// The ordering reaches down into teams, players and stadiums: "zz" stood first in its player and
// is written last. The contents of an unknown member are left alone, so "extra_top" keeps b before
// a. Known members that the pack lacks, such as its author, are not filled in.
TEST(PackSave, WritesKnownMembersInOrderThenUnknownOnesInTheirOwnOrder) {
    TempDir dir;
    const std::string text = R"({
      "extra_top": {"b": 1, "a": 2},
      "teams": [{"players": [{"zz": 1, "speed": 3, "name": "P"}], "mystery": [], "name": "T", "team_id": 4}],
      "stadiums": [{"stadium_profile": {"version": 1, "base_layout": 0}, "odd": null, "stadium_id": 9}],
      "description": "d", "name": "N"
    })";
    const Json pack = load_text(dir, text);
    // A copy taken before saving, because save must order its output without touching the caller's
    // pack.
    const Json before = pack;
    save(pack, dir / "out.json");
    EXPECT_EQ(pack, before) << "the pack in memory is not reordered";
    const std::string expected = R"({
  "name": "N",
  "description": "d",
  "teams": [
    {
      "team_id": 4,
      "name": "T",
      "players": [
        {
          "name": "P",
          "speed": 3,
          "zz": 1
        }
      ],
      "mystery": []
    }
  ],
  "stadiums": [
    {
      "stadium_id": 9,
      "stadium_profile": {
        "version": 1,
        "base_layout": 0
      },
      "odd": null
    }
  ],
  "extra_top": {
    "b": 1,
    "a": 2
  }
}
)";
    EXPECT_EQ(read_file(dir / "out.json"), expected);
    // Compared without member order: a round trip keeps every member and value.
    EXPECT_EQ(nlohmann::json::parse(load(dir / "out.json").dump()), nlohmann::json::parse(pack.dump()));
}

TEST(PackSave, AlwaysWritesTeamsAndLeavesOutAnEmptyStadiumList) {
    TempDir dir;
    // Loading adds both lists as empty, so the file differs from the pack in memory: "teams" is
    // written and "stadiums" is dropped.
    const Json pack = load_text(dir, R"({"name": "A"})");
    save(pack, dir / "out.json");
    EXPECT_EQ(read_file(dir / "out.json"), "{\n  \"name\": \"A\",\n  \"teams\": []\n}\n");
}

TEST(PackSave, WritesTextOutsideAsciiAsEscapes) {
    TempDir dir;
    Json pack = new_pack();
    pack["name"] = "M\xC3\xBCller \xF0\x9F\x98\x80";  // u with umlaut, an emoji beyond U+FFFF
    save(pack, dir / "out.json");
    const std::string text = read_file(dir / "out.json");
    // The raw string holds the backslashes as they stand in the file. U+1F600 lies beyond four hex
    // digits and is therefore written as the surrogate pair d83d and de00; loading must join the
    // two again.
    EXPECT_NE(text.find(R"("M\u00fcller \ud83d\ude00")"), std::string::npos) << text;
    EXPECT_EQ(load(dir / "out.json")["name"], pack["name"]);
}

TEST(PackSave, FailureLeavesTheTargetUntouched) {
    TempDir dir;
    write_file(dir / "pack.json", "old");
    // A link to a pack in a folder that is gone: the save fails, the link stays.
    std::filesystem::create_symlink(dir / "gone" / "pack.json", dir / "linked.json");
    EXPECT_THROW(save(new_pack(), dir / "linked.json"), Error);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "linked.json"));
    // A folder by the name of the old temporary file is no obstacle and stays.
    std::filesystem::create_directory(dir / "pack.json.tmp");
    // This save has to succeed although pack.json.tmp is taken by a folder, so it cannot depend on
    // that name being free.
    save(new_pack(), dir / "pack.json");
    EXPECT_EQ(read_file(dir / "pack.json"), canonical_text(new_pack()));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "pack.json.tmp"));
}

TEST(PackSave, ALinkedPackIsSavedIntoItsRealFileWithItsPermissions) {
    TempDir dir;
    std::filesystem::create_directories(dir / "work" / "real");
    write_file(dir / "work" / "real" / "p.json", "old");
    // Set explicitly, since a file newly created by the save could get other permissions; the
    // check at the end needs a known starting point.
    std::filesystem::permissions(dir / "work" / "real" / "p.json", std::filesystem::perms::owner_read |
                                                                         std::filesystem::perms::owner_write);
    std::filesystem::create_symlink(dir / "work", dir / "mods");  // the game's folder links to a working copy
    // A relative link target counts from the folder holding the link, here work, and not from the
    // current directory.
    std::filesystem::create_symlink("real/p.json", dir / "work" / "linked.json");
    Json pack = new_pack();
    pack["name"] = "Saved";
    // The path passes two links: mods leads to work, and linked.json there leads to real/p.json.
    // Only that last file may change; replacing linked.json itself would turn the link into a
    // plain file and leave the real one old.
    save(pack, dir / "mods" / "linked.json");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "work" / "linked.json"));
    EXPECT_EQ(read_file(dir / "work" / "real" / "p.json"), canonical_text(pack));
    EXPECT_EQ(std::filesystem::status(dir / "work" / "real" / "p.json").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(PackSave, PlayersThatAreNoListAreCarriedAsTheyStand) {
    TempDir dir;
    // None of these values is a list, so there are no players to order and the value is written
    // back as it is, even the object. The team around it is still ordered: "players" comes first
    // in the text here, but "name" comes first in the file.
    for (const char* players : {"null", "3", "\"none\"", R"({"name": "A"})"}) {
        SCOPED_TRACE(players);
        Json pack = new_pack();
        pack["teams"].push_back(Json::parse(std::string(R"({"players": )") + players + R"(, "name": "T"})"));
        save(pack, dir / "pack.json");
        const Json back = load(dir / "pack.json");
        EXPECT_EQ(back["teams"][0]["players"], Json::parse(players));
        EXPECT_EQ(back["teams"][0].begin().key(), "name") << "known members first, in their order";
    }
}

TEST(PackSave, EntriesThatCannotBeOrderedFailTheSave) {
    TempDir dir;
    write_file(dir / "pack.json", "old");
    // Unlike players that are no list, these fail: a team, stadium or player that is not an object
    // has no members to order, and "teams" as an object holding a number is refused as well.
    const char* packs[] = {
        R"({"teams": [5]})",
        R"({"stadiums": ["x"]})",
        R"({"teams": [{"players": [null]}]})",
        R"({"teams": {"a": 1}})",
    };
    for (const char* text : packs) {
        SCOPED_TRACE(text);
        EXPECT_THROW(save(Json::parse(text), dir / "pack.json"), Error);
        // Checked after each failure: the error has to come before the target is replaced, so the
        // old content survives every attempt.
        EXPECT_EQ(read_file(dir / "pack.json"), "old");
    }
}

}  // namespace
}  // namespace kavra::pack
