// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers the reader cannot hold exactly come back as they were written,
// through saving, kavra-mod fmt and the edit history, in members the editor
// knows and in members it does not.
#include "pack/history.hpp"
#include "pack/model.hpp"

#include "base/json.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace kavra {
namespace {

using test::read_file;
using test::TempDir;
using test::write_file;

const char* const INEXACT[] = {
    "123456789012345678901234567890", "18446744073709551616", "-9223372036854775809", "9007199254740993.0",
    "1e-400",                         "-0",                   "1e400",                "3.14159265358979323846264338327950288",
};

// A pack holding `number` in a known member of a player (a rating) and of the
// pack (stadium_count), and in unknown members of a player and of the pack.
std::string pack_text(const std::string& number) {
    return "{\n  \"name\": \"N\",\n  \"stadium_count\": " + number +
           ",\n  \"teams\": [\n    {\n      \"team_id\": 1,\n      \"players\": [\n        {\n          \"speed\": " +
           number + ",\n          \"mystery\": " + number + "\n        }\n      ]\n    }\n  ],\n  \"extra\": [\n    " +
           number + "\n  ]\n}\n";
}

// Each number appears four times in the saved text, as written.
void expect_kept(const std::string& text, const std::string& number) {
    EXPECT_EQ(text, pack_text(number));
}

TEST(InexactNumbers, SurviveLoadSaveLoad) {
    TempDir dir;
    for (const char* number : INEXACT) {
        SCOPED_TRACE(number);
        write_file(dir / "pack.json", pack_text(number));
        const Json pack = pack::load(dir / "pack.json");
        pack::save(pack, dir / "saved.json");
        expect_kept(read_file(dir / "saved.json"), number);
        pack::save(pack::load(dir / "saved.json"), dir / "again.json");
        expect_kept(read_file(dir / "again.json"), number);
    }
}

TEST(InexactNumbers, SurviveKavraModFmt) {
    TempDir dir;
    for (const char* number : INEXACT) {
        SCOPED_TRACE(number);
        // Comments and another layout, as a person writes it.
        std::string text = pack_text(number);
        text.insert(0, "// hand-written\n");
        write_file(dir / "pack.json", text);
        std::string output;
        ASSERT_EQ(test::run_command((test::bin_dir() / "kavra-mod").string() + " fmt " + (dir / "pack.json").string(),
                                    &output),
                  0)
            << output;
        expect_kept(read_file(dir / "pack.json"), number);
    }
}

TEST(InexactNumbers, SurviveTheEditHistoryAndEditsReplaceThem) {
    TempDir dir;
    for (const char* number : INEXACT) {
        SCOPED_TRACE(number);
        write_file(dir / "pack.json", pack_text(number));
        pack::Document doc(pack::load(dir / "pack.json"));
        // Another field edited, undone and redone: the numbers stay as written.
        ASSERT_TRUE(doc.set_value({"name"}, "Renamed"));
        ASSERT_TRUE(doc.undo());
        expect_kept(pack::canonical_text(doc.pack()), number);
        ASSERT_TRUE(doc.redo());
        std::string renamed = pack_text(number);
        renamed.replace(renamed.find("\"N\""), 3, "\"Renamed\"");
        EXPECT_EQ(pack::canonical_text(doc.pack()), renamed);
        // The rating edited: written as its new value; undone: as read again.
        ASSERT_TRUE(doc.set_value({"teams", 0, "players", 0, "speed"}, 70));
        const std::string edited = pack::canonical_text(doc.pack());
        EXPECT_NE(edited.find("\"speed\": 70,"), std::string::npos) << edited;
        EXPECT_NE(edited.find(std::string("\"mystery\": ") + number), std::string::npos) << edited;
        ASSERT_TRUE(doc.undo());
        EXPECT_EQ(pack::canonical_text(doc.pack()), renamed);
        doc.mark_saved();
        EXPECT_FALSE(doc.dirty());
    }
}

}  // namespace
}  // namespace kavra
