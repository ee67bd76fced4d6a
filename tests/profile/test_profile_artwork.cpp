// SPDX-License-Identifier: GPL-3.0-or-later
// Artwork attached to a profile: found through the path rule, read, compiled,
// compared with the profile, and its findings reported below the profile.
#include "artwork_fixture.hpp"
#include "base/error.hpp"
#include "profile/stadium_profile.hpp"

#include <gtest/gtest.h>

using kavra::Json;
using kavra::test::Findings;
namespace fs = std::filesystem;
namespace sp = kavra::profile;

namespace {

// The artwork folder doubles as the pack directory; the manifest is
// "stadium.json" in it.
class ProfileArtwork : public ::testing::Test {
protected:
    // Puts the fixture's manifest on disk before each test. The checks read the file, so a test
    // that edits art_.manifest must call save_manifest() again or the edit goes unnoticed.
    void SetUp() override { save_manifest(); }
    void save_manifest() const { art_.write("stadium.json", kavra::dump_json(art_.manifest, 2, true)); }
    // Wraps the stock profile of layout 0 with an artwork path and a length. The path is Json so
    // that a test can pass null, and 1792 is the stock length, so the defaults change nothing but
    // the added path. Another length changes the profile alone; the artwork on disk keeps its own
    // geometry.
    Json stadium(const Json& artwork = "stadium.json", int length = 1792) const {
        Json profile = sp::template_profile(0);
        profile["geometry"]["length_units"] = length;
        profile["artwork"] = artwork;
        return {{"stadium_profile", profile}};
    }
    Findings check(const Json& stadium) const {
        return kavra::test::findings_of(sp::validate_profile(stadium, art_.folder()));
    }

    kavra::test::ArtworkFolder art_{0};
};

TEST_F(ProfileArtwork, MatchingArtworkIsAccepted) { EXPECT_EQ(check(stadium()), Findings{}); }

// Each failure must come back as a finding at stadium_profile.artwork, not as an exception out of
// validate_profile.
TEST_F(ProfileArtwork, PathAndReadingFailuresBecomeOneFindingAtArtwork) {
    kavra::test::TempDir elsewhere;
    // The link's target is a complete manifest, so linked.json can be refused for where it lies
    // but not for what it holds.
    kavra::test::write_file(elsewhere / "stadium.json", kavra::dump_json(art_.manifest, 2, true));
    fs::create_symlink(elsewhere / "stadium.json", art_.folder() / "linked.json");
    art_.write("broken.json", "{\"version\": 1,");
    // Two encodings the reader must refuse: UTF-8 behind a byte order mark, and a lone 0xFC byte,
    // which is not valid UTF-8.
    art_.write("bom.json", "\xEF\xBB\xBF" + kavra::dump_json(art_.manifest, 2, true));
    art_.write("latin1.json", "{\"name\": \"M\xFCnchen\"}");

    // The parser's own wording is taken from a direct call on the same text as broken.json, so the
    // expectation follows the parser if its message changes. The assertion below stops the test if
    // nothing was thrown.
    std::string parser_message;
    try {
        kavra::parse_json("{\"version\": 1,");
    } catch (const kavra::Error& e) {
        parser_message = e.what();
    }
    ASSERT_FALSE(parser_message.empty());

    const struct {
        Json name;
        std::string message;
    } cases[] = {
        {"../stadium.json", "Asset must stay inside the pack directory"},
        {"art\\stadium.json", "Use a nonempty relative path with forward slashes"},
        {nullptr, "Use a nonempty relative path with forward slashes"},
        {"missing/stadium.json", "Asset file does not exist"},
        {"linked.json", "Asset resolves outside the pack directory"},
        {"broken.json", parser_message},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check(stadium(c.name)), (Findings{{"stadium_profile.artwork", c.message}})) << c.name.dump();

    // For these two the path and the count are checked, while the message text is left open.
    for (const char* name : {"bom.json", "latin1.json"}) {
        const Findings found = check(stadium(name));
        ASSERT_EQ(found.size(), 1u) << name;
        EXPECT_EQ(found[0].first, "stadium_profile.artwork") << name;
    }
}

TEST_F(ProfileArtwork, ShortenedProfileAsksForRecompiledPitchMaps) {
    // 1536 is a valid length for layout 0, so the profile's own rules are satisfied and the one
    // finding comes from comparing it with the artwork.
    EXPECT_EQ(check(stadium("stadium.json", 1536)),
              (Findings{{"stadium_profile.artwork.geometry.length_units",
                         "Recompile artwork pitch maps after changing geometry"}}));
}

TEST_F(ProfileArtwork, ArtworkOfAnotherLayoutIsRefusedBeforeItsOwnFindings) {
    // The missing member is reported twice at the same path: first by the comparison with the
    // profile, then by the artwork's own checks.
    art_.manifest.erase("base_layout");
    save_manifest();
    EXPECT_EQ(check(stadium()),
              (Findings{{"stadium_profile.artwork.base_layout", "Artwork must use the profile base layout"},
                        {"stadium_profile.artwork.base_layout", "Choose an original layout from 0 to 7"},
                        {"stadium_profile.artwork.geometry", "Artwork map geometry must use the validated template envelope"}}));
}

TEST_F(ProfileArtwork, CompilerFindingsArePrefixedUnchangedUpToThePackReport) {
    // Swaps the first two-byte colour for 0x8000 and keeps the size. That one word breaks two
    // rules: bit 15 is set, and index 0 of the bank is no longer zero.
    art_.write("stadium.pal", kavra::test::word_bytes(0x8000) + kavra::test::palette_bytes(3).substr(2));
    art_.manifest["layers"][1]["world_map"] = "layers/none.map";
    save_manifest();
    const Findings expected = {
        {"stadium_profile.artwork.layers.1.world_map", "Asset file does not exist"},
        {"stadium_profile.artwork.palette", "BGR555 colors must not set bit 15"},
        {"stadium_profile.artwork.palette", "Each palette bank reserves index 0 for transparency"}};
    EXPECT_EQ(check(stadium()), expected);

    kavra::Report report;
    // The empty stadium at index 0 adds nothing, so the same findings must reappear with the
    // prefix "stadiums.1.", in the same order.
    sp::validate_pack_data(Json{{"stadiums", {Json::object(), stadium()}}}, art_.folder(), report);
    std::vector<std::string> texts;
    for (const auto& [path, message] : expected) texts.push_back("stadiums.1." + path + ": " + message);
    EXPECT_EQ(report.errors, texts);
}

}  // namespace
