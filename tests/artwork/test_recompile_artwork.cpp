// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/artwork_files.hpp"
#include "import_helpers.hpp"

#include <gtest/gtest.h>

using namespace kavra;
using namespace kavra::artwork;
using namespace kavra::profile;
namespace fs = std::filesystem;

namespace {

// Checks recompile_artwork, which takes a finished artwork folder and a profile with its own
// geometry and writes a new folder with maps made for that geometry. Each test lets ImportSetup
// prepare valid input in a temporary folder, runs the recompile, and then compares manifests, map
// words or a listing of the whole folder tree. Failures come back as diagnostics in the result,
// and they must leave the tree as it was.
constexpr int STRIDE = 64 * 11;

// Artwork of base 0 with a placed, HD-backed upload on layer 1 and a key the
// compiler does not know; returns its manifest path.
fs::path authored_artwork(test::ImportSetup& s, const Json& placement) {
    // The 32 x 32 picture ends up 16 native pixels high and wide, so its characters lie two to a
    // row.
    const auto r = s.run(test::flat_tiles(32, 32, 2), "authored", 0, 2, placement, 2);
    EXPECT_EQ(test::messages(r), "");
    Json m = r.manifest;
    m["author_note"] = {{"kept", true}};
    // Uses the same dump settings as the check at the end of the first test, which compares the
    // source manifest's text exactly.
    test::write_file(s.dir / "authored/stadium.json", dump_json(m, 2, false));
    return s.dir / "authored/stadium.json";
}

}  // namespace

TEST(RecompileArtwork, KeepsTheAuthorsWorkAndLaysPlacementsAgain) {
    test::ImportSetup s;
    const Json placement = {{"layer", 1}, {"x", 64}, {"y", 32}};
    const fs::path source = authored_artwork(s, placement);
    const Json before = parse_json(test::read_file(source));
    EXPECT_EQ(before["tiles"][0]["image_height"], 16);
    // (64, 40) is the second row of the placed image, hence its third character, 514. This fixes
    // the starting state that the recompiled layer has to reproduce.
    EXPECT_EQ(test::word_in(s.dir / "authored/imported-art/layer-1-metatiles.bin",
                            s.dir / "authored/imported-art/layer-1-world-map.bin", STRIDE, 64, 40),
              (4 << 10) | 514);

    const auto r = recompile_artwork(test::profile_of(0, 1600), test::stock_cartridge(0), source, s.dir / "short");
    // Stops here on a failure, since everything below reads the returned manifest.
    ASSERT_EQ(test::messages(r), "");
    const Json& m = r.manifest;
    // author_note is in the list to show that a key unknown to the compiler is carried over and
    // not dropped.
    for (const char* key : {"tiles", "palette", "hd", "author_note", "version", "generated_geometry"})
        EXPECT_EQ(m[key], before[key]) << key;
    EXPECT_EQ(m["geometry"], parse_json(R"({"length_units": 1600, "width_units": 576})"));
    // The key names are gathered in the order they are stored and compared as lists, so a manifest
    // with the right values in another order still fails.
    std::vector<std::string> order;
    for (const auto& [key, value] : m.items()) order.push_back(key);
    std::vector<std::string> before_order;
    for (const auto& [key, value] : before.items()) before_order.push_back(key);
    EXPECT_EQ(order, before_order);

    // Fourteen characters are "pitch-" and eight more, the folder of the new maps. The name is
    // taken from layer 0, and layer 1 must use the same folder.
    const std::string pitch = m["layers"][0]["metatiles"].get<std::string>().substr(0, 14);
    EXPECT_TRUE(pitch.starts_with("pitch-")) << pitch;
    EXPECT_EQ(m["layers"][1]["world_map"], pitch + "/layer-1-map.bin");
    // The manifest on disk must be the returned one, byte for byte.
    EXPECT_EQ(test::read_file(s.dir / "short/stadium.json"), dump_json(m, 2, false));
    // Every file the source named came along at the same place.
    for (const auto& file : {"imported-art/tiles.bin", "imported-art/palette.bin", "imported-art/hd-0.bmp"})
        EXPECT_EQ(test::read_file(s.dir / "short" / file), test::read_file(s.dir / "authored" / file)) << file;

    // The placed image sits at the same background position; the other
    // uploaded characters (layer 1 shows 512-518 everywhere) carry bank 2 + 2.
    const fs::path metatiles = s.dir / "short" / (pitch + "/layer-1-metatiles.bin");
    const fs::path world = s.dir / "short" / (pitch + "/layer-1-map.bin");
    EXPECT_EQ(test::word_in(metatiles, world, STRIDE, 64, 32), (4 << 10) | 512);
    EXPECT_EQ(test::word_in(metatiles, world, STRIDE, 72, 32), (4 << 10) | 513);
    EXPECT_EQ(test::word_in(metatiles, world, STRIDE, 64, 40), (4 << 10) | 514);
    // Far from the placed image the layer still shows an uploaded character, and it too has bank
    // 4: the recolouring covers the whole layer.
    EXPECT_EQ(test::word_in(metatiles, world, STRIDE, 8, 700), (4 << 10) | 513);
    // The placement was on layer 1, so layer 0 keeps a bare word: character 1 in bank 0.
    EXPECT_EQ(test::word_in(s.dir / "short" / (pitch + "/layer-0-metatiles.bin"),
                            s.dir / "short" / (pitch + "/layer-0-map.bin"), STRIDE, 8, 0),
              1);
    // The source folder is untouched.
    EXPECT_EQ(test::read_file(source), dump_json(before, 2, false));
}

TEST(RecompileArtwork, RefusalsWriteNothing) {
    test::ImportSetup s;
    Json m = parse_json(test::read_file(s.manifest));
    // Each variant starts from a fresh copy of the valid manifest, so it differs from it in just
    // the one change.
    auto variant = [&](const char* name, const std::function<void(Json&)>& change) {
        Json copy = m;
        change(copy);
        test::write_file(s.dir / "art" / name, dump_json(copy, 2, false));
        return s.dir / "art" / name;
    };
    const fs::path missing = variant("missing.json", [](Json& j) { j.erase("generated_geometry"); });
    // The number 1 does not pass for true: the flag has to be a real boolean.
    const fs::path untrue = variant("untrue.json", [](Json& j) { j["generated_geometry"] = 1; });
    const fs::path broken = variant("broken.json", [](Json& j) { j["layers"] = 3; });
    fs::create_directory(s.dir / "taken");
    const std::string hand_made = "Only generated pitch maps can be regenerated; retain authored custom maps";
    struct Case {
        Json profile;
        fs::path manifest;
        const char* destination;
        std::string expected;
    } cases[] = {
        {test::profile_of(0, 1600), missing, "out", "error artwork: " + hand_made + "\n"},
        {test::profile_of(0, 1600), untrue, "out", "error artwork: " + hand_made + "\n"},
        {test::profile_of(1), s.manifest, "out", "error artwork: Artwork must retain its original base layout\n"},
        {test::profile_of(0, 1600), s.manifest, "taken", "error artwork: Artwork destination already exists\n"},
        {test::profile_of(0, 1600), broken, "out",
         "error layers: Supply both native layer records\nerror layers: Both native layer records are required\n"},
        {test::profile_of(0, 1600), s.dir / "art/none.json", "out", ""},
    };
    // Taken after the variants and the "taken" folder exist, so that only the recompile itself can
    // change the tree.
    const auto before = test::tree(s.dir.path());
    for (const auto& c : cases) {
        const auto r = recompile_artwork(c.profile, test::stock_cartridge(0), c.manifest, s.dir / c.destination);
        // An empty text marks the case of the manifest that is not there: just the count and path
        // of its diagnostic are checked, not the wording.
        if (c.expected.empty()) {
            ASSERT_EQ(r.diagnostics.size(), 1u);
            EXPECT_EQ(r.diagnostics[0].path(), (JsonPath{"artwork"}));
        } else {
            EXPECT_EQ(test::messages(r), c.expected);
        }
        // Compared after each case, because most of them share "out" and a leftover would spoil
        // the next one.
        EXPECT_EQ(test::tree(s.dir.path()), before) << c.expected;
    }
}

TEST(RecompileArtwork, StagingNeverSurvivesAFailure) {
    test::ImportSetup s;
    const fs::path source = authored_artwork(s, {{"layer", 0}, {"x", 0}, {"y", 0}});
    // The hook outlives the call that sets it. The destructor clears it even when an ASSERT leaves
    // the test early, so later tests can write again.
    struct Clear {
        ~Clear() { set_write_failure_hook({}); }
    } clear;
    // The first two names belong to files carried over from the source, the last to a newly made
    // map, so the failure strikes at different points of the work.
    const char* failing[] = {"palette.bin", "hd-1.bmp", "layer-0-map.bin"};
    for (const char* name : failing) {
        set_write_failure_hook([name](const fs::path& p) { return p.filename() == name; });
        const auto before = test::tree(s.dir.path());
        // Every round uses the same "out", which therefore must not exist again after the failure
        // before it.
        const auto r = recompile_artwork(test::profile_of(0, 1600), test::stock_cartridge(0), source, s.dir / "out");
        ASSERT_EQ(r.diagnostics.size(), 1u) << name;
        // The message has to name the chosen file; otherwise an unrelated failure would pass as
        // the planned one.
        EXPECT_NE(r.diagnostics[0].message().find(name), std::string::npos) << r.diagnostics[0].message();
        EXPECT_EQ(test::tree(s.dir.path()), before) << name;
    }
}
