// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged snapshots and damaged port sources: the knowledge module answers
// with a record whose shape callers can rely on, or with kavra::Error; the
// source parsers never throw anything else, crash or loop.
#include "base/error.hpp"
#include "damage_support.hpp"
#include "knowledge/port_constants.hpp"
#include "repo_fixture.hpp"

#include <climits>
#include <functional>
#include <map>
#include <random>
#include <typeinfo>

namespace kavra::test {
namespace {

// One random damage of `text`: a byte replaced, bytes removed or repeated, or a cut.
std::string damaged_text(std::string text, std::mt19937& random, std::string& what) {
    // Earlier damage can leave nothing behind, and the remainder below is undefined for a size of
    // zero.
    if (text.empty()) return text;
    const std::size_t at = random() % text.size();
    // A brace list rather than a string literal, so std::size counts the 16 listed bytes, the
    // final NUL among them. 0xFF cannot occur in valid UTF-8.
    const char noise[] = {'{', '}', '[', ']', '"', ',', ':', '0', '9', '-', ' ', '\n', '\xFF', 'x', '\\', '\0'};
    switch (random() % 4) {
        case 0: text[at] = noise[random() % std::size(noise)]; break;
        // Removes 1 to 16 bytes; near the end of the text, erase stops at the last byte.
        case 1: text.erase(at, 1 + random() % 16); break;
        case 2: text.insert(at, text.substr(at, 1 + random() % 16)); break;
        // Since `at` is below the size this can only shorten the text, and at 0 it empties it.
        default: text.resize(at); break;
    }
    // Notes each position in the caller's message, so a failure shows where the damage was
    // applied.
    what += " @" + std::to_string(at);
    return text;
}

// Takes the pointer straight from member(), so an absent member counts as unfit. Unsigned values
// are compared as unsigned: read as int64, 2^64 - 1 would turn into -1 and pass the range check.
bool fits_int(const Json* value) {
    return value && is_whole(*value) &&
           (value->is_number_unsigned() ? value->get<std::uint64_t>() <= INT_MAX
                                        : value->get<std::int64_t>() >= INT_MIN && value->get<std::int64_t>() <= INT_MAX);
}

bool is_text(const Json* value) { return value && value->is_string(); }

// What every caller of the record takes for granted.
void expect_usable_record(const Json& record, const std::string& what) {
    const Json* formations = member(record, "formations");
    const Json* team_names = member(record, "team_names");
    const Json* stadiums = member(record, "stock_stadiums");
    // ASSERT leaves just this helper, which is enough to keep the loops below from following a
    // null pointer.
    ASSERT_TRUE(formations && formations->is_array() && team_names && team_names->is_array() && stadiums &&
                stadiums->is_array())
        << what;
    for (const Json& formation : *formations) {
        for (const char* key : {"name", "blurb", "label"}) EXPECT_TRUE(is_text(member(formation, key))) << what << " " << key;
        // Unlike the texts above, slots are looped over next, so a missing array must end the
        // check here.
        const Json* slots = member(formation, "slots");
        ASSERT_TRUE(slots && slots->is_array()) << what;
        for (const Json& slot : *slots)
            for (const char* key : {"depth", "width", "role"}) EXPECT_TRUE(fits_int(member(slot, key))) << what << " " << key;
    }
    for (const Json& name : *team_names) EXPECT_TRUE(name.is_string()) << what;
    for (const Json& stadium : *stadiums) {
        EXPECT_TRUE(is_text(member(stadium, "name"))) << what;
        for (const char* key : {"id", "length", "width"}) EXPECT_TRUE(fits_int(member(stadium, key))) << what << " " << key;
    }
}

// Works on a private baked.json in the temporary folder. The packaged setting keeps a port tree
// further up from being read in its place, so what load() sees is the text the test wrote.
class DamagedSnapshot : public RepoTest {
protected:
    void SetUp() override {
        // The base class clears the cache first; a record left by another test would otherwise
        // hide the damaged file.
        RepoTest::SetUp();
        knowledge::_set_packaged_for_tests(true);
        knowledge::_set_data_dir_for_tests(temp_.path());
        // The real snapshot is read here and not written to; the damaged copies go to temp_.
        intact_ = read_file(source_dir() / "assets" / "baked.json");
    }
    // Loads `snapshot` afresh and uses it the way callers do.
    void load(const std::string& snapshot, const std::string& what) {
        write_file(temp_ / "baked.json", snapshot);
        // A record stays cached once built, so without this later rounds would go on checking the
        // first snapshot that loaded.
        knowledge::_reset_cache_for_tests();
        returns_or_refuses(what, [&] {
            const Json& record = knowledge::load();
            expect_usable_record(record, what);
            // A name that is listed must also be found by lookup, even when damage has made two
            // names equal or empty.
            for (const std::string& name : knowledge::formation_names()) EXPECT_NE(knowledge::formation(name), nullptr) << what;
            knowledge::team_names();
        });
    }
    std::string intact_;
};

TEST_F(DamagedSnapshot, MutatedTextLoadsOrRefuses) {
    // The seed is fixed and the output of mt19937 is set by the standard, so a round number from a
    // failure message leads to the same damage in the next run.
    std::mt19937 random(8128);
    for (int round = 0; round < 350; ++round) {
        std::string what = "round " + std::to_string(round) + ":";
        std::string text = intact_;
        // Applies one to three damages on top of each other, each at a position chosen in the text
        // as the previous one left it.
        for (int d = 1 + static_cast<int>(random() % 3); d > 0; --d) text = damaged_text(text, random, what);
        load(text, what);
    }
}

TEST_F(DamagedSnapshot, MembersOfTheWrongShapeAreRefused) {
    const Json intact = parse_json(intact_);
    const struct {
        const char* what;
        // A JSON pointer to the value that is replaced whole: "/formations/0/slots/3" swaps the
        // fourth slot of the first formation for the case's value.
        const char* pointer;
        Json value;
    } cases[] = {
        {"formations an object", "/formations", Json::object()},
        {"a formation a number", "/formations/0", 3},
        {"a formation without a name", "/formations/0", Json{{"blurb", ""}, {"label", "4-4-2"}, {"slots", Json::array()}}},
        {"a formation name a number", "/formations/1/name", 442},
        {"a blurb null", "/formations/2/blurb", nullptr},
        {"a label an array", "/formations/0/label", Json::array()},
        {"slots an object", "/formations/0/slots", Json::object()},
        {"a slot a text", "/formations/0/slots/3", "DF"},
        {"a slot without a role", "/formations/0/slots/0", Json{{"depth", 1}, {"width", 2}}},
        {"a depth with a fraction", "/formations/0/slots/0/depth", 1.5},
        {"a width far beyond int", "/formations/0/slots/0/width", 1e300},
        {"a depth beyond int", "/formations/0/slots/0/depth", std::int64_t{1} << 40},
        {"a role beyond int64", "/formations/0/slots/0/role", std::numeric_limits<std::uint64_t>::max()},
        {"a role as text", "/formations/0/slots/0/role", "1"},
        {"a team name a number", "/team_names/4", 4},
        {"a team name null", "/team_names/0", nullptr},
        {"a stock stadium a text", "/stock_stadiums/0", "HARBOUR"},
        {"a stock stadium name a number", "/stock_stadiums/1/name", 1},
        {"a stock stadium length as text", "/stock_stadiums/2/length", "120"},
        {"a stock stadium without an id", "/stock_stadiums/0", Json{{"name", "X"}, {"length", 100}, {"width", 64}}},
    };
    for (const auto& c : cases) {
        // Each case starts from the intact record, so one wrong shape at a time is tested and a
        // refusal can be traced to it.
        Json snapshot = intact;
        snapshot[Json::json_pointer(c.pointer)] = c.value;
        write_file(temp_ / "baked.json", dump_json(snapshot, 1, true));
        knowledge::_reset_cache_for_tests();
        // Mere refusal is not enough here: the exception must be an Error, and a load that returns
        // is a failure too.
        try {
            knowledge::load();
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const Error& e) {
            // The start of the message is fixed, path included; the reason after the colon may
            // differ from case to case.
            EXPECT_TRUE(std::string(e.what()).starts_with((temp_ / "baked.json").string() + " is not a knowledge snapshot: "))
                << c.what << ": " << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.what << ": " << e.what();
        }
    }
    // Members the record does not need stay free, and empty tables are tables.
    Json snapshot = intact;
    snapshot["formations"][0]["note"] = Json::array({1, 2});
    snapshot["team_names"] = Json::array();
    snapshot["cartridge"] = 7;
    load(dump_json(snapshot, 1, true), "extra members");
    // The record holds the unneeded member as it was written, so loading neither strips nor
    // rewrites it.
    EXPECT_EQ(knowledge::load()["formations"][0]["note"], Json::array({1, 2}));
}

TEST_F(DamagedSnapshot, NestingBeyondAThousandLevelsIsRefused) {
    // The record is the first level; brackets inside strings do not count.
    const auto nested = [&](std::size_t levels) {
        // The record is level 1 and the note array level 2, so levels - 2 further brackets reach
        // the wanted depth; `levels` must be at least 2 or the subtraction wraps. substr(1) drops
        // the opening brace of the intact text, whose members then follow the note.
        return "{\"note\": [\"[[[{{{\", " + std::string(levels - 2, '[') + std::string(levels - 2, ']') + "], " +
               intact_.substr(1);
    };
    load(nested(1000), "a member nested at the limit");
    // Pins that exactly 1000 levels load. The six brackets inside the string would push this case
    // over the limit if they were counted.
    EXPECT_NO_THROW(knowledge::load());
    // 1001 is the first depth past the limit; 100000 checks that very deep input gets the same
    // orderly refusal instead of using up the stack.
    for (const std::size_t levels : {1001, 100000}) {
        write_file(temp_ / "baked.json", nested(levels));
        knowledge::_reset_cache_for_tests();
        try {
            knowledge::load();
            ADD_FAILURE() << levels << " levels were accepted";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()),
                      (temp_ / "baked.json").string() + " is not a knowledge snapshot: nested more than 1000 levels deep");
        } catch (const std::exception& e) {
            ADD_FAILURE() << levels << ": " << e.what();
        }
    }
}

// The port tree under a temporary folder, with `file` (relative) damaged.
class DamagedTree : public RepoTest {
protected:
    void SetUp() override {
        RepoTest::SetUp();
        // Each test gets its own copy of the tree, so damaged sources do not reach the shared
        // fixture or another test.
        root_ = copy_port_tree();
    }
    // Runs the parsers that read `file`.
    void parse(const std::string& file, const std::string& what) {
        // The prefix matches both the .c and the .h file, since the formation parser needs the two
        // together.
        if (file.starts_with("KAVRANative/kavra_formation"))
            returns_or_refuses(what + ", formations", [&] { knowledge::parse_formations(root_); });
        // Two parsers read this file. Each has its own call, so an Error from the team names does
        // not keep the layout from being tried.
        if (file == "KAVRANative/kavra_mod_rom.c") {
            returns_or_refuses(what + ", team names", [&] { knowledge::parse_team_names(root_); });
            returns_or_refuses(what + ", layout", [&] { knowledge::_parse_c(root_); });
        }
        if (file == "docs/MODDING.md")
            returns_or_refuses(what + ", stock stadiums", [&] { knowledge::parse_stock_stadiums(root_); });
    }
    std::filesystem::path root_;
};

TEST_F(DamagedTree, MutatedSourcesParseOrFail) {
    const char* files[] = {"KAVRANative/kavra_formation.c", "KAVRANative/kavra_formation.h",
                           "KAVRANative/kavra_mod_rom.c", "docs/MODDING.md"};
    std::map<std::string, std::string> intact;
    for (const char* file : files) intact[file] = read_file(root_ / file);
    std::mt19937 random(65537);
    for (int round = 0; round < 250; ++round) {
        const char* file = files[random() % std::size(files)];
        std::string what = std::string(file) + " round " + std::to_string(round) + ":";
        std::string text = intact[file];
        // One to four damages per round, all in the same file.
        for (int d = 1 + static_cast<int>(random() % 4); d > 0; --d) text = damaged_text(text, random, what);
        write_file(root_ / file, text);
        parse(file, what);
        // Restoring the file keeps later rounds to one damaged file; otherwise a broken header
        // would make the formation parse fail before it reached the damage in the source.
        write_file(root_ / file, intact[file]);
    }
}

TEST_F(DamagedTree, HugeNumbersInTheSourcesParseOrFail) {
    const struct {
        const char* what;
        const char* file;
        // The first occurrence is the one replaced. Each `to` ends with its `from`, so the edit
        // inserts the huge number in front and leaves the original text in place.
        std::string from;
        std::string to;
    } cases[] = {
        {"a slot depth past long long", "KAVRANative/kavra_formation.c", "{", "{99999999999999999999999, 0, DF}, {"},
        {"a label constant past long long", "KAVRANative/kavra_formation.c", "#define LBL_", "#define LBL_HUGE 99999999999999999999\n#define LBL_"},
        {"a role value past long long", "KAVRANative/kavra_formation.h", "KAVRA_ROLE_", "KAVRA_ROLE_HUGE = 99999999999999999999,\n    KAVRA_ROLE_"},
        {"a stadium length of ten digits", "docs/MODDING.md", "| 0  |", "| 1 | BIG | 9999999999 x 1 |\n| 0  |"},
        {"a charset code past int", "KAVRANative/kavra_mod_rom.c", "{0x01,'A'}", "{0xFFFFFFFFFFFF,'A'}, {0x01,'A'}"},
        {"players and name bytes at the largest literal", "KAVRANative/kavra_mod_rom.c", "#define ROM_NAME_BASE",
         "#define ROM_PLAYERS_PER_TEAM 0x7FFFFFFFFFFFFFFF\n#define ROM_NAME_BYTES 0x7FFFFFFFFFFFFFFF\n#define ROM_NAME_BASE"},
    };
    for (const auto& c : cases) {
        const std::string intact = read_file(root_ / c.file);
        std::string text = intact;
        const std::size_t at = text.find(c.from);
        // Without a match the replace below would throw std::out_of_range, and the case would not
        // say which text is gone.
        ASSERT_NE(at, std::string::npos) << c.what;
        text.replace(at, c.from.size(), c.to);
        write_file(root_ / c.file, text);
        parse(c.file, c.what);
        write_file(root_ / c.file, intact);
    }
}

// The two inserted factors are 2^32 each and multiply to 2^64, past the long long limit of 2^63 -
// 1. A wrapped 64-bit product would be 0, so the result has to be held at LLONG_MAX.
TEST_F(DamagedTree, RosterBytesTooLargeToHoldAreHeldAtTheLimit) {
    std::string text = read_file(root_ / "KAVRANative/kavra_mod_rom.c");
    text.insert(text.find("#define ROM_NAME_BASE"),
                "#define ROM_PLAYERS_PER_TEAM 0x100000000\n#define ROM_NAME_BYTES 0x100000000\n");
    write_file(root_ / "KAVRANative/kavra_mod_rom.c", text);
    const knowledge::Layout layout = knowledge::_parse_c(root_);
    // A factor that fits in long long is kept as written; the limit applies to the computed size.
    EXPECT_EQ(layout.get("ROM_PLAYERS_PER_TEAM"), 0x100000000LL);
    EXPECT_EQ(layout.get("ROM_ROSTER_BYTES"), LLONG_MAX);
}

TEST_F(DamagedTree, DamagedTreeFallsBackToTheSnapshotOrLoads) {
    knowledge::_set_data_dir_for_tests(root_ / "mod_studio");
    // Gives the loader the real snapshot to fall back on, so a round whose tree cannot be parsed
    // can still yield a full record.
    std::filesystem::copy_file(source_dir() / "assets" / "baked.json", root_ / "mod_studio" / "baked.json");
    const std::string intact = read_file(root_ / "KAVRANative/kavra_formation.c");
    std::mt19937 random(99);
    for (int round = 0; round < 100; ++round) {
        std::string what = "round " + std::to_string(round) + ":";
        std::string text = intact;
        for (int d = 1 + static_cast<int>(random() % 3); d > 0; --d) text = damaged_text(text, random, what);
        // Written from the intact text each time, so damage does not build up and nothing has to
        // be restored between rounds.
        write_file(root_ / "KAVRANative/kavra_formation.c", text);
        knowledge::_reset_cache_for_tests();
        // The same shape is demanded whether the record came from the damaged tree or from the
        // snapshot.
        returns_or_refuses(what, [&] { expect_usable_record(knowledge::load(), what); });
    }
}

}  // namespace
}  // namespace kavra::test
