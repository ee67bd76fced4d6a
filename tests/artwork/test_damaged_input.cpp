// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged manifests, files and requests: the artwork writers answer with
// diagnostics (clone_artwork with kavra::Error), never another exception or a
// crash, and never leave a staging folder behind.
#include "artwork/artwork.hpp"
#include "base/error.hpp"
#include "import_helpers.hpp"
#include "tiles/bmp.hpp"

#include "damage_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <typeinfo>

using namespace kavra;
using namespace kavra::artwork;
using namespace kavra::profile;
namespace fs = std::filesystem;

namespace {

using Pointer = Json::json_pointer;

// One value replaced by one of another type or beyond a limit, or removed.
void mutate(Json& document, std::mt19937& random, std::string& what) {
    // The pool mixes wrong JSON types with numbers at and past the int64 limits, fractions, and
    // two file names. One name climbs out of the source folder and the other has no folder part,
    // so any path member can end up pointing somewhere unexpected.
    static const std::vector<Json> values = {
        nullptr, true, -1, 0, 1, 2, 8, 65536, std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::uint64_t>::max(), 1.5, 1e300, "", "x", "../art/palette.bin", "palette.bin",
        Json::array(), Json::object()};
    std::vector<Pointer> all;
    kavra::test::json_places(document, Pointer(), all);
    // Entry 0 is passed over, so the draw covers 1 to size - 1: with 40 places, 1 + r % 39 gives 1
    // to 39. The list must hold at least two entries, or the modulus would be zero.
    const Pointer at = all[1 + random() % (all.size() - 1)];
    // About one draw in four removes the value and the rest overwrite it. The pointer was
    // collected from this same document, so its place still exists in both branches.
    if (random() % 4 == 0) {
        Json& parent = document[at.parent_pointer()];
        // An object erases by key but an array by position, so the pointer's last token, which is
        // text, has to be converted for arrays.
        if (parent.is_object()) parent.erase(at.back());
        else parent.erase(static_cast<std::size_t>(std::stoul(at.back())));
        // The trail of changes goes into the failure message: a removal reads " -/a/b" and a
        // replacement " /a/b=null", which is enough to rebuild the failing manifest by hand.
        what += " -" + at.to_string();
    } else {
        const Json& value = values[random() % values.size()];
        document[at] = value;
        what += " " + at.to_string() + "=" + value.dump();
    }
}

// Runs a writer; fails the test when it throws.
template <typename Call>
std::optional<ImportResult> written(const std::string& what, Call call) {
    // The writers report a refusal inside their result, so any exception reaching this point fails
    // the test. ADD_FAILURE is not fatal, which lets the caller's loop go on with its next case.
    try {
        return call();
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << ": threw " << typeid(e).name() << ": " << e.what();
    }
    // Reached only after an exception was caught. Callers that look at the result must test for
    // the empty value before using it.
    return std::nullopt;
}

// A source artwork with an imported, placed upload, so that every manifest
// part the writers read is present.
struct AuthoredArtwork : test::ImportSetup {
    AuthoredArtwork() {
        // The 32x32 picture at HD scale 2 is 16x16 native pixels, so the upload has 2 x 2 = 4
        // tiles, or 128 bytes of characters. It occupies slot 0 and palette bank 2, which the
        // tests below have to keep clear of when they import something else.
        const auto r = run(test::flat_tiles(32, 32, 2), "authored", 0, 2, {{"layer", 1}, {"x", 64}, {"y", 32}}, 2);
        // A constructor cannot use the ASSERT macros, because they return from the enclosing
        // function, so a failed setup is recorded here and construction continues.
        EXPECT_EQ(test::messages(r), "");
        source = dir / "authored" / "stadium.json";
        intact = parse_json(test::read_file(source));
    }
    // The manifest on disk, which the tests overwrite with damaged text.
    fs::path source;
    // The manifest as first written. Tests copy it and change the copy, so damage from one round
    // never leaks into the next.
    Json intact;
};

TEST(DamagedArtwork, MutatedManifestsGiveDiagnosticsToEveryWriter) {
    AuthoredArtwork s;
    const Bytes cartridge = test::stock_cartridge(0);
    test::write_picture(s.dir / "small.png", test::flat_tiles(16, 8));
    // The fixed seed makes the sequence of changes the same on every run, so a failing round can
    // be repeated. Adding or removing a draw anywhere in the loop shifts all later rounds.
    std::mt19937 random(1234);
    for (int round = 0; round < 180; ++round) {
        Json manifest = s.intact;
        std::string what = "round " + std::to_string(round) + ":";
        // Each round makes one or two changes. The second is drawn from the already changed
        // document, so it may hit a value the first one inserted.
        for (int d = 1 + static_cast<int>(random() % 2); d > 0; --d) mutate(manifest, random, what);
        test::write_file(s.source, dump_json(manifest, 2, false));
        // A change can be harmless, in which case the writer succeeds and leaves its output
        // behind. A folder for each round keeps that output from blocking the next one, and is
        // also why the results are not inspected here.
        const fs::path out = s.dir / ("out-" + std::to_string(round));
        // The 180 rounds are shared out evenly, 60 to each writer.
        switch (round % 3) {
            case 0:
                written(what + " recompile", [&] { return recompile_artwork(test::profile_of(0, 1600), cartridge, s.source, out); });
                break;
            case 1:
                written(what + " import", [&] {
                    // Slot 1 and bank 0 differ from the authored upload's slot 0 and bank 2, so
                    // this import neither replaces that upload nor claims its bank.
                    return import_image(s.dir / "small.png", s.source, out, 1, 0, nullptr, 1);
                });
                break;
            default:
                // Unlike the other two, clone_artwork reports a refusal by throwing, so it does
                // not go through written(). An Error is an accepted answer and is dropped; its
                // handler has to stay ahead of the general one because handlers are tried in
                // order.
                try {
                    clone_artwork("authored/stadium.json", s.dir.path(), 9);
                } catch (const Error&) {
                } catch (const std::exception& e) {
                    ADD_FAILURE() << what << " clone: threw " << typeid(e).name() << ": " << e.what();
                }
                break;
        }
    }
    // All rounds share one folder, so a single check at the end covers the leftovers of every
    // writer.
    EXPECT_TRUE(test::no_staging_left(s.dir.path()));
}

TEST(DamagedArtwork, DamagedManifestTextAndFilesOfTheWrongSize) {
    AuthoredArtwork s;
    const Bytes cartridge = test::stock_cartridge(0);
    test::write_picture(s.dir / "small.png", test::flat_tiles(16, 8));
    const std::string text = test::read_file(s.source);
    const std::string too_deep = "stadium.json: the JSON text is nested more than 1000 levels deep";
    // The expected sizes follow from the fixture: 96 bytes of palette are 3 banks of 16 two-byte
    // colours, and 128 bytes of characters are the upload's 4 tiles of 32 bytes, so 31 bytes is
    // less than one tile. In the nested member case, text.substr(1) drops the manifest's opening
    // brace, which splices the deep member in front of the real ones.
    const struct {
        const char* what;
        std::string file;  // relative to the source folder
        std::string bytes;
        std::string finding;  // part of the first finding
    } cases[] = {
        {"manifest cut short", "stadium.json", text.substr(0, text.size() / 2), "unexpected end of input"},
        {"manifest not UTF-8", "stadium.json", "{\"version\": \"\xFF\"}", "stadium.json: the file is not valid UTF-8 text"},
        {"manifest with a byte-order mark", "stadium.json", "\xEF\xBB\xBF" + text, "unexpected UTF-8 byte-order mark"},
        {"manifest a JSON array", "stadium.json", "[1, 2, 3]", ": Artwork manifest must be an object"},
        {"manifest nested far too deep", "stadium.json", std::string(100000, '[') + std::string(100000, ']'), too_deep},
        {"a member nested far too deep", "stadium.json",
         "{\"note\": " + std::string(100000, '[') + std::string(100000, ']') + ", " + text.substr(1), too_deep},
        {"empty palette", "imported-art/palette.bin", "", "palette: Resource must contain exactly 96 bytes"},
        {"metatiles one byte long", "imported-art/layer-1-metatiles.bin", std::string(8193, '\0'),
         "layers.1.metatiles: Resource must contain exactly 8192 bytes"},
        {"world map empty", "layer-0-map.bin", "", "layers.0.world_map: Resource must contain exactly 4096 bytes"},
        {"characters cut", "imported-art/tiles.bin", std::string(31, '\1'), "tiles.0.file: Resource must contain exactly 128 bytes"},
        {"HD picture cut", "imported-art/hd-0.bmp", "BM", "hd.0: Runtime HD replacements must be uncompressed 32-bit BMP files"},
    };
    for (const auto& c : cases) {
        // The intact bytes are kept and written back at the end of the pass, so each case sees
        // exactly one damaged file.
        const std::string before = test::read_file(s.source.parent_path() / c.file);
        test::write_file(s.source.parent_path() / c.file, c.bytes);
        const fs::path out = s.dir / "out";
        // Both writers run, in this order, before the loop body starts, and both are given the
        // same destination. The check that it does not exist therefore covers the two together.
        for (const auto& result :
             {written(std::string(c.what) + ", recompile",
                      [&] { return recompile_artwork(test::profile_of(0, 1600), cartridge, s.source, out); }),
              written(std::string(c.what) + ", import",
                      [&] { return import_image(s.dir / "small.png", s.source, out, 1, 0, nullptr, 1); })}) {
            if (!result) continue;
            // This has to be fatal, because the next check reads the first diagnostic.
            ASSERT_FALSE(result->diagnostics.empty()) << c.what;
            // The path and message are joined before searching, so a case can pin down both: the
            // path tiles, 0, file gives "tiles.0.file: Resource must contain ...".
            EXPECT_NE((dotted(result->diagnostics[0].path()) + ": " + result->diagnostics[0].message()).find(c.finding),
                      std::string::npos)
                << c.what << ": " << test::messages(*result);
            EXPECT_FALSE(fs::exists(out)) << c.what;
        }
        try {
            clone_artwork("authored/stadium.json", s.dir.path(), 9);
            // Runs only when the clone returns normally, which is itself the failure here.
            ADD_FAILURE() << c.what << ": clone accepted the damaged artwork";
        } catch (const Error&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.what << ": clone threw " << typeid(e).name() << ": " << e.what();
        }
        test::write_file(s.source.parent_path() / c.file, before);
    }
    EXPECT_TRUE(test::no_staging_left(s.dir.path()));
}

TEST(DamagedArtwork, MembersNestedAtTheLimitAreCarriedThrough) {
    AuthoredArtwork s;
    // The manifest object is the first of the 1000 levels the reader takes.
    Json manifest = s.intact;
    // The innermost array is empty and the loop wraps it 998 times, for levels 2 to 999. That
    // makes 999 arrays, and the manifest object around them brings the depth to exactly 1000. One
    // more turn of the loop would pass the limit.
    Json deep = Json::array();
    for (int level = 2; level < 1000; ++level) deep = Json::array({std::move(deep)});
    manifest["note"] = std::move(deep);
    test::write_file(s.source, dump_json(manifest, 2, false));
    const auto r = written("recompile", [&] {
        return recompile_artwork(test::profile_of(0, 1600), test::stock_cartridge(0), s.source, s.dir / "short");
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(test::messages(*r), "");
    // Comparing the whole member shows that an unknown key survives with its full depth, not
    // merely that the writer did not complain.
    EXPECT_EQ(r->manifest["note"], manifest["note"]);
    try {
        const std::string copy = clone_artwork("authored/stadium.json", s.dir.path(), 9);
        // The clone returns the new manifest's path relative to the folder it was given, so the
        // copy is read back from disk through s.dir.
        EXPECT_EQ(parse_json(test::read_file(s.dir / copy))["note"], manifest["note"]);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "clone threw " << e.what();
    }
}

TEST(DamagedArtwork, ImpossiblePlacementsAndRequestsAreRefused) {
    test::ImportSetup s;
    test::write_picture(s.dir / "small.png", test::flat_tiles(16, 8));
    // This is 9223372036854775800. Being a multiple of 8 it passes an alignment test, so the
    // bounds have to refuse it, and adding the picture's width of 16 or height of 8 would run past
    // the int64 maximum.
    const std::int64_t far = std::numeric_limits<std::int64_t>::max() / 8 * 8;  // on the grid, beyond everything
    const char* GRID = "Place the image on the 8px grid inside the native background";
    // Whole numbers out of range get the grid message, while a floating-point value gets this one
    // even when it is integral, as with 8.0.
    const char* COORDINATES = "Image placement requires a background layer and integer native-pixel coordinates";
    // A null placement asks for none, so the slot, bank and scale cases fail on the one value they
    // are about.
    const struct {
        const char* what;
        Json slot, bank, placement, scale;
        const char* message;
    } cases[] = {
        {"x at the largest grid position", 0, 0, {{"layer", 0}, {"x", far}, {"y", 0}}, 1, GRID},
        {"y at the largest grid position", 0, 0, {{"layer", 1}, {"x", 0}, {"y", far}}, 1, GRID},
        {"x at the lowest int64", 0, 0, {{"layer", 0}, {"x", std::numeric_limits<std::int64_t>::min()}, {"y", 0}}, 1, GRID},
        {"x beyond int64", 0, 0, {{"layer", 0}, {"x", std::numeric_limits<std::uint64_t>::max()}, {"y", 0}}, 1, GRID},
        {"x with a fraction", 0, 0, {{"layer", 0}, {"x", 8.0}, {"y", 0}}, 1, COORDINATES},
        {"x a huge double", 0, 0, {{"layer", 0}, {"x", 1e300}, {"y", 0}}, 1, COORDINATES},
        {"layer missing", 0, 0, {{"x", 0}, {"y", 0}}, 1, "Choose background layer 0 or 1 for image placement"},
        {"slot beyond int64", std::numeric_limits<std::uint64_t>::max(), 0, nullptr, 1, "Choose a measured native upload slot"},
        {"slot at the lowest int64", std::numeric_limits<std::int64_t>::min(), 0, nullptr, 1,
         "Choose a measured native upload slot"},
        {"bank a text", 0, "1", nullptr, 1, "Choose a palette bank owned by this stadium"},
        {"scale beyond int64", 0, 0, nullptr, std::numeric_limits<std::uint64_t>::max(),
         "Choose native art or HD scale 2, 4 or 8"},
        {"scale null", 0, 0, nullptr, nullptr, "Choose native art or HD scale 2, 4 or 8"},
    };
    for (const auto& c : cases) {
        const auto r = written(c.what, [&] {
            return import_image(s.dir / "small.png", s.manifest, s.dir / "out", c.slot, c.bank, c.placement, c.scale);
        });
        if (!r) continue;
        // The comparison is exact, so a second diagnostic would fail the case as well as a
        // different message.
        EXPECT_EQ(test::messages(*r), std::string("error image: ") + c.message + "\n") << c.what;
        EXPECT_FALSE(fs::exists(s.dir / "out")) << c.what;
    }
}

TEST(DamagedArtwork, CutOffBmpsAreRefusedAndNothingIsWritten) {
    test::ImportSetup s;
    const fs::path picture = s.dir / "atlas.bmp";
    // Every damaged variant has to give the same finding, prefixed with the full path of the
    // picture. The trace adds the variant's name to any failure in the body.
    for (const auto& [what, bytes] : test::damaged_bmps(tiles::encode_bmp(test::flat_tiles(16, 16)))) {
        SCOPED_TRACE(what);
        test::write_file(picture, bytes);
        const auto r = written(what, [&] { return import_image(picture, s.manifest, s.dir / "out", 0); });
        if (!r) continue;
        EXPECT_EQ(test::messages(*r), "error image: " + picture.string() +
                                          ": the BMP file is cut short: it ends before the pixels its header "
                                          "declares\n");
        EXPECT_FALSE(fs::exists(s.dir / "out"));
    }
    EXPECT_TRUE(test::no_staging_left(s.dir.path()));
}

TEST(DamagedArtwork, DamagedPicturesAreRefused) {
    test::ImportSetup s;
    test::write_picture(s.dir / "good.png", test::flat_tiles(16, 16));
    const std::string png = test::read_file(s.dir / "good.png");
    std::mt19937 random(808);
    for (int round = 0; round < 60; ++round) {
        std::string bytes = png;
        // The position is drawn first and serves both kinds of damage: a cut leaves 0 to size - 1
        // bytes, and otherwise the byte at that position is replaced.
        const std::size_t at = random() % bytes.size();
        if (random() % 2) bytes.resize(at);
        else bytes[at] = static_cast<char>(random());
        test::write_file(s.dir / "damaged.png", bytes);
        const auto r = written("round " + std::to_string(round),
                               [&] { return import_image(s.dir / "damaged.png", s.manifest, s.dir / "out", 0); });
        // An overwritten byte can be the same as before or go unnoticed by the decoder, so a round
        // may succeed. Only rounds that report an error must leave no output.
        const bool refused = r && std::any_of(r->diagnostics.begin(), r->diagnostics.end(),
                                              [](const Diagnostic& d) { return d.is_error(); });
        if (refused) {
            EXPECT_FALSE(fs::exists(s.dir / "out")) << round;
        }
        // An accepted picture leaves its output here. If it stayed, the next import would be
        // refused because its destination exists, and the check above would then fail for the
        // wrong reason.
        fs::remove_all(s.dir / "out");
    }
    EXPECT_TRUE(test::no_staging_left(s.dir.path()));
}

}  // namespace
