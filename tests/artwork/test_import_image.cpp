// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/artwork_files.hpp"
#include "geometry/native_background.hpp"
#include "import_helpers.hpp"
#include "profile/stadium_assets.hpp"
#include "tiles/bmp.hpp"

#include <gtest/gtest.h>

using namespace kavra;
using namespace kavra::artwork;
using namespace kavra::profile;
namespace fs = std::filesystem;

namespace {

// Reads a little-endian word: the bytes E0 03 give 0x03E0. Each char goes through an unsigned type
// first, because a signed one such as E0 would extend its sign over the high byte. The caller must
// make sure that at + 1 lies inside the string.
std::uint16_t word16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

}  // namespace

TEST(ImportImage, ImportsANativeAtlasIntoASlot) {
    test::ImportSetup s;
    const auto r = s.run(test::flat_tiles(64, 64), "out", 0, 1);
    ASSERT_EQ(test::messages(r), "");
    const Json expected_upload = parse_json(
        R"({"slot": 0, "offset_tiles": 0, "tile_count": 64, "palette_bank": 1, "file": "imported-art/tiles.bin"})");
    // The whole array is compared, so an extra member, such as a placement that was not asked for,
    // would fail too.
    EXPECT_EQ(r.manifest["tiles"], Json::array({expected_upload}));
    EXPECT_EQ(r.manifest["palette"], "imported-art/palette.bin");
    // The palette bank is stored in the metatile words, so an import without a placement still
    // needs new metatiles for the layers. The world maps do not change and keep their old names.
    EXPECT_EQ(r.manifest["layers"][0]["metatiles"], "imported-art/layer-0-metatiles.bin");
    EXPECT_EQ(r.manifest["layers"][1]["world_map"], "layer-1-map.bin");
    EXPECT_EQ(test::read_file(s.dir / "out/stadium.json"), dump_json(r.manifest, 2, false));
    ASSERT_TRUE(r.compiled);
    EXPECT_EQ(r.compiled->tile_writes.size(), 1u);

    // Bank 1: four colours numbered in the quantiser's order; index 0 stays clear.
    const std::string palette = test::read_file(s.dir / "out/imported-art/palette.bin");
    // A bank is 32 bytes, so bank 1 covers bytes 32 to 63. The parts before and after it must
    // match the source exactly, which shows that the unedited banks survive.
    const std::string old_palette = test::read_file(s.dir / "art/palette.bin");
    EXPECT_EQ(palette.substr(0, 32), old_palette.substr(0, 32));
    EXPECT_EQ(palette.substr(64), old_palette.substr(64));
    EXPECT_EQ(word16(palette, 32), 0);
    // A set is used because the quantiser decides the order of the colours. It also catches
    // duplicates, since two equal entries would leave fewer than four. Red, green and blue take
    // five bits each, with red lowest, and 0x7FFF is white.
    std::set<int> colours;
    for (int i = 1; i <= 4; ++i) colours.insert(word16(palette, 32 + 2 * i));
    EXPECT_EQ(colours, (std::set<int>{0x001F, 0x03E0, 0x7C00, 0x7FFF}));
    // Byte 42 is 32 + 2 * 5, the first entry after the four colours. The remaining 11 entries, 22
    // bytes, are zero.
    EXPECT_EQ(palette.substr(42, 22), std::string(22, '\0'));

    // Character 0 is flat red: every pixel has red's index in all its planes.
    const std::string tiles = test::read_file(s.dir / "out/imported-art/tiles.bin");
    ASSERT_EQ(tiles.size(), 64u * 32u);
    int red = 0;
    // The index given to red is looked up instead of assumed, and its four bits then say what each
    // bit plane must contain.
    for (int i = 1; i <= 4; ++i)
        if (word16(palette, 32 + 2 * i) == 0x001F) red = i;
    // Planes 0 and 1 alternate in the first 16 bytes of a tile, and planes 2 and 3 in the last 16.
    // Row 3 of plane 2, for example, is byte 6 + 0 + 16 = 22. In a flat tile each row of a plane
    // is either 0xFF or 0x00.
    for (int y = 0; y < 8; ++y)
        for (int plane = 0; plane < 4; ++plane)
            EXPECT_EQ(static_cast<std::uint8_t>(tiles[2 * y + (plane & 1) + (plane >= 2 ? 16 : 0)]),
                      (red >> plane & 1) ? 0xFF : 0x00);

    // Layer 1 of the fixture shows characters 512-518, all inside slot 0: now bank 1 + 2.
    const int stride = 64 * 11;
    // The bank sits above the ten bits of the character number, so the expected word is 3 * 1024 +
    // 513 = 3585. The character itself is unchanged; only its bank moves.
    EXPECT_EQ(test::word_in(s.dir / "out/imported-art/layer-1-metatiles.bin", s.dir / "out/layer-1-map.bin", stride, 8, 0),
              (3 << 10) | 513);
    // Character 1 is not part of the imported slot, so its word keeps bank bits of zero.
    EXPECT_EQ(test::word_in(s.dir / "out/imported-art/layer-0-metatiles.bin", s.dir / "out/layer-0-map.bin", stride, 8, 0),
              1);
    // The source is untouched.
    EXPECT_EQ(test::word_in(s.dir / "art/layer-1-metatiles.bin", s.dir / "art/layer-1-map.bin", stride, 8, 0), 513);
}

TEST(ImportImage, RefusalsNameTheProblemAndWriteNothing) {
    test::ImportSetup s;
    fs::create_directory(s.dir / "taken");
    const Json placement = {{"layer", 0}, {"x", 64}, {"y", 64}};
    // The size cases rest on tile counts: 128x64 is 16 x 8 = 128 tiles against 95, and 32x32 is 16
    // against 11. At scale 8 both sides must be multiples of 64, so 32x32 fails there. Slot true
    // and scale 2.0 are refused for their JSON type, although they would convert to usable
    // integers.
    struct Case {
        int width, height;
        Json slot, bank, placement, scale;
        const char* destination;
        const char* message;
    } cases[] = {
        {64, 64, 3, 0, nullptr, 1, "out", "Choose a measured native upload slot"},
        {64, 64, true, 0, nullptr, 1, "out", "Choose a measured native upload slot"},
        {64, 64, 0, 3, nullptr, 1, "out", "Choose a palette bank owned by this stadium"},
        {64, 64, 0, -1, nullptr, 1, "out", "Choose a palette bank owned by this stadium"},
        {64, 64, 0, 0, nullptr, 1, "taken", "Import destination already exists"},
        {64, 64, 0, 0, nullptr, 3, "out", "Choose native art or HD scale 2, 4 or 8"},
        {64, 64, 0, 0, nullptr, 2.0, "out", "Choose native art or HD scale 2, 4 or 8"},
        {100, 64, 0, 0, nullptr, 1, "out", "Image dimensions must be multiples of 8 times the selected HD scale"},
        {32, 32, 0, 0, nullptr, 8, "out", "Image dimensions must be multiples of 8 times the selected HD scale"},
        {128, 64, 0, 0, nullptr, 1, "out", "This upload slot holds only 95 tiles"},
        {32, 32, 1, 0, nullptr, 1, "out", "This upload slot holds only 11 tiles"},
        {64, 64, 0, 0, {{"layer", 2}, {"x", 0}, {"y", 0}}, 1, "out", "Choose background layer 0 or 1 for image placement"},
        {64, 64, 0, 0, Json::array({0, 0}), 1, "out", "Choose background layer 0 or 1 for image placement"},
        {64, 64, 0, 0, {{"layer", 0}, {"x", 4}, {"y", 0}}, 1, "out", "Place the image on the 8px grid inside the native background"},
        {64, 64, 0, 0, {{"layer", 0}, {"x", 0}, {"y", "8"}}, 1, "out",
         "Image placement requires a background layer and integer native-pixel coordinates"},
    };
    // Written before the first snapshot, so this file belongs to the expected state in every case.
    test::write_picture(s.dir / "picture.png", Raster(8, 8));
    for (const auto& c : cases) {
        // The snapshot covers the whole working folder, so besides a stray destination it would
        // reveal a leftover staging folder or a new file beside the source.
        const auto before = test::tree(s.dir.path());
        const auto r = s.run(test::flat_tiles(c.width, c.height), c.destination, c.slot, c.bank, c.placement, c.scale);
        EXPECT_EQ(test::messages(r), std::string("error image: ") + c.message + "\n") << c.message;
        EXPECT_EQ(test::tree(s.dir.path()), before) << c.message;
    }
    // The file is not a picture at all, so import_image is called directly with its path. Only the
    // file name is looked for in the message, which leaves the decoder's wording open.
    test::write_file(s.dir / "junk.png", "not a picture");
    const auto r = import_image(s.dir / "junk.png", s.manifest, s.dir / "out", 0);
    ASSERT_EQ(r.diagnostics.size(), 1u);
    EXPECT_NE(r.diagnostics[0].message().find("junk.png"), std::string::npos);
}

TEST(ImportImage, RefusesArtworkWithoutAPaletteOrWithErrors) {
    test::ImportSetup s;
    Json m = parse_json(test::read_file(s.manifest));
    m.erase("palette");
    test::write_file(s.dir / "art" / "no-palette.json", dump_json(m, 2, false));
    // broken.json lacks its palette as well, since the member was erased above. Reporting the
    // version alone shows that the manifest's own errors come first and that the request for a
    // palette is not added to them.
    m["version"] = 2;
    test::write_file(s.dir / "art" / "broken.json", dump_json(m, 2, false));
    auto r = s.run(test::flat_tiles(8, 8), "out", 0, 0, nullptr, 1, s.dir / "art" / "no-palette.json");
    EXPECT_EQ(test::messages(r),
              "error image: Supply a complete stadium palette before importing so unedited banks are preserved\n");
    r = s.run(test::flat_tiles(8, 8), "out", 0, 0, nullptr, 1, s.dir / "art" / "broken.json");
    EXPECT_EQ(test::messages(r), "error version: Only artwork version 1 is supported\n");
    EXPECT_FALSE(fs::exists(s.dir / "out"));
}

TEST(ImportImage, TransparencyAndColourReduction) {
    auto filled = [](Rgba c) { return Raster(8, 8, c); };
    Raster sixteen(32, 8);
    // Red rises by 17 every two columns, from 0 to 255, which gives 16 distinct reds. A bank has
    // only 15 usable entries because index 0 stays clear, so at least two colours must be merged.
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 8; ++y)
            sixteen.set_pixel(x, y, {static_cast<std::uint8_t>(x / 2 * 17), 40, static_cast<std::uint8_t>(255 - x), 255});
    // The two alpha cases sit on either side of the threshold: 127 becomes clear and uses no
    // colour, 128 becomes opaque and uses one. Both warn, because neither value can be stored
    // exactly.
    struct Case {
        const char* name;
        Raster picture;
        int colours;  // nonzero bank colours
        std::string warnings;
    } cases[] = {
        {"clear", filled({9, 9, 9, 0}), 0, ""},
        {"alpha 127", filled({255, 0, 0, 127}), 0, "warning image: Native transparency is binary; alpha values are rounded at 128\n"},
        {"alpha 128", filled({255, 0, 0, 128}), 1, "warning image: Native transparency is binary; alpha values are rounded at 128\n"},
        {"sixteen colours", sixteen, 15, "warning image: Native quantization mean squared RGB error: "},
    };
    for (const auto& c : cases) {
        // A fresh setup for each case keeps the destination free and the palette in its original
        // state.
        test::ImportSetup s;
        const auto r = s.run(c.picture, "out", 0, 2);
        // Only the start is compared, because the error figure for the sixteen colours is not
        // fixed here. An empty prefix matches everything, so the count in the next check is what
        // proves that the clear picture gives no warning.
        EXPECT_TRUE(test::messages(r).starts_with(c.warnings)) << c.name << ": " << test::messages(r);
        EXPECT_EQ(r.diagnostics.size(), c.warnings.empty() ? 0u : 1u) << c.name;
        ASSERT_TRUE(fs::exists(s.dir / "out/stadium.json")) << c.name;
        const std::string palette = test::read_file(s.dir / "out/imported-art/palette.bin");
        int used = 0;
        // Bank 2 starts at byte 64. Counting nonzero words would miss a pure black entry, so the
        // pictures above avoid opaque black.
        for (int i = 0; i < 16; ++i) used += word16(palette, 64 + 2 * i) != 0;
        EXPECT_EQ(used, c.colours) << c.name;
        EXPECT_EQ(word16(palette, 64), 0) << c.name;
        // With every pixel clear, all indices are 0, and one tile of 32 zero bytes is still
        // written.
        if (c.colours == 0) {
            EXPECT_EQ(test::read_file(s.dir / "out/imported-art/tiles.bin"), std::string(32, '\0')) << c.name;
        }
    }
    // The mean is written with two decimals: red 200 shows as 197 (5 bits: 24), so 9 / 3 = 3.00.
    test::ImportSetup s;
    const auto r = s.run(filled({200, 0, 0, 255}), "out", 0);
    EXPECT_EQ(test::messages(r), "warning image: Native quantization mean squared RGB error: 3.00\n");
}

TEST(ImportImage, PlacesTheImageOnItsLayer) {
    test::ImportSetup s;
    // The 16x16 picture covers x 248 to 263 and y 16 to 31, so it is two tiles each way and
    // straddles x 256. The words are read on both sides of that boundary.
    const Json placement = {{"layer", 0}, {"x", 248}, {"y", 16}};
    const auto r = s.run(test::flat_tiles(16, 16), "out", 2, 1, placement);
    ASSERT_EQ(test::messages(r), "");
    const Json& upload = r.manifest["tiles"][0];
    EXPECT_EQ(upload["placement"], placement);
    EXPECT_EQ(upload["image_width"], 16);
    EXPECT_EQ(upload["image_height"], 16);
    // Placing a picture changes which metatiles the map shows, so the chosen layer gets a map file
    // of its own. The other layer keeps its existing one.
    EXPECT_EQ(r.manifest["layers"][0]["world_map"], "imported-art/layer-0-world-map.bin");
    EXPECT_EQ(r.manifest["layers"][1]["world_map"], "layer-1-map.bin");
    const int stride = 64 * 11, first = 618;  // base 0 slot 2
    const fs::path m = s.dir / "out/imported-art/layer-0-metatiles.bin", w = s.dir / "out/imported-art/layer-0-world-map.bin";
    EXPECT_EQ(test::word_in(m, w, stride, 248, 16), (3 << 10) | first);
    EXPECT_EQ(test::word_in(m, w, stride, 256, 16), (3 << 10) | (first + 1));
    // Tiles are numbered row by row. This position is one tile right and one down in a picture two
    // tiles wide, hence 2 + 1 = 3 after the first.
    EXPECT_EQ(test::word_in(m, w, stride, 256, 24), (3 << 10) | (first + 3));
    EXPECT_EQ(test::word_in(m, w, stride, 240, 16), 2);  // column 30 mod 7, untouched
    EXPECT_FALSE(fs::exists(s.dir / "out/imported-art/layer-1-world-map.bin"));
}

TEST(ImportImage, ReimportingASlotReplacesItsUpload) {
    test::ImportSetup s;
    const Json placement = {{"layer", 1}, {"x", 0}, {"y", 0}};
    // At scale 2 the 64x32 picture is 32x16 native pixels, or 8 tiles. These are flat tiles in
    // four colours, so repeated ones share an HD record and only four records remain.
    const auto first = s.run(test::flat_tiles(64, 32, 2), "one", 0, 1, placement, 2);
    ASSERT_EQ(test::messages(first), "");
    ASSERT_EQ(first.manifest["hd"].size(), 4u);
    // Each step starts from the previous step's output, so this import adds slot 1 beside the
    // stored slot 0 and the next one must keep it.
    const auto other = s.run(test::flat_tiles(8, 8), "two", 1, 0, nullptr, 1, s.dir / "one/stadium.json");
    ASSERT_EQ(test::messages(other), "");

    // Same slot, same bank, no placement given: the stored one is reused.
    Raster blue(64, 32, test::BLUE);
    const auto again = s.run(blue, "three", 0, 1, nullptr, 2, s.dir / "two/stadium.json");
    ASSERT_EQ(test::messages(again), "");
    const Json& tiles = again.manifest["tiles"];
    ASSERT_EQ(tiles.size(), 2u);
    // The replaced upload is removed and its successor appended, so slot 0 now comes after slot 1.
    // Code that looks up an upload must go by its slot member and not by its position.
    EXPECT_EQ(tiles[0]["slot"], 1);
    EXPECT_EQ(tiles[1]["slot"], 0);
    EXPECT_EQ(tiles[1]["placement"], placement);
    // The folder has a name of its own because imported-art from the first import is still carried
    // along, and writing there again would overwrite it.
    EXPECT_EQ(tiles[1]["file"], "imported-art-2/tiles.bin");
    // The first import's four HD records are gone; one record for the flat blue tile.
    ASSERT_EQ(again.manifest["hd"].size(), 1u);
    // The upload lists the keys of the HD records it brought in, and the list matches the single
    // record left after the old ones were dropped.
    EXPECT_EQ(tiles[1]["hd_keys"], Json::array({again.manifest["hd"][0]["key"]}));
    EXPECT_TRUE(fs::exists(s.dir / "three/imported-art/tiles.bin"));  // earlier imports carried as copies

    // Each case breaks one rule of reuse. Bank 1 belongs to the upload in slot 0, so slot 2 may
    // not take it; x 8 contradicts the stored x 0; and 128x32 at scale 2 is 64x16 native pixels
    // where the stored placement has 32x16.
    struct Case {
        Raster picture;
        Json slot, bank, placement;
        const char* message;
    } refusals[] = {
        {blue, 2, 1, nullptr, "This palette bank belongs to another authored upload; choose a different bank"},
        {blue, 0, 1, {{"layer", 1}, {"x", 8}, {"y", 0}},
         "This upload already has a placement; edit at the same position or choose another upload slot"},
        {Raster(128, 32, test::BLUE), 0, 1, nullptr, "Keep the existing placement dimensions or choose another upload slot"},
    };
    for (const auto& c : refusals) {
        const auto r = s.run(c.picture, "four", c.slot, c.bank, c.placement, 2, s.dir / "three/stadium.json");
        EXPECT_EQ(test::messages(r), std::string("error image: ") + c.message + "\n");
    }
    EXPECT_FALSE(fs::exists(s.dir / "four"));

    // The stored placement given again, its members in another order: the same placement.
    const auto reordered = s.run(blue, "five", 0, 1, Json::parse(R"({"y": 0, "x": 0, "layer": 1})"), 2,
                                 s.dir / "three/stadium.json");
    EXPECT_EQ(test::messages(reordered), "");
    EXPECT_EQ(reordered.manifest["tiles"][1]["placement"], placement);
}

TEST(ImportImage, ImportsIntoArtworkWithLinkedFiles) {
    test::ImportSetup s;
    const fs::path art = s.manifest.parent_path();
    fs::create_directory(art / "real");
    for (const char* name : {"palette.bin", "layer-0-map.bin"}) {
        // The real file moves into a subfolder and a relative link takes its place. A relative
        // target is resolved from the link's own folder, so real/palette.bin is found inside art.
        fs::rename(art / name, art / "real" / name);
        fs::create_symlink(fs::path("real") / name, art / name);
    }
    const auto r = s.run(test::flat_tiles(16, 16), "out", 0);
    EXPECT_EQ(test::messages(r), "");
    // The copy must hold the target's contents as an ordinary file. A copied link would point at a
    // real folder that the output does not have.
    EXPECT_FALSE(fs::is_symlink(s.dir / "out" / "layer-0-map.bin"));
    EXPECT_EQ(test::read_file(s.dir / "out" / "layer-0-map.bin"), test::read_file(art / "real" / "layer-0-map.bin"));
    EXPECT_FALSE(fs::exists(s.dir / "out" / "real"));
}

TEST(ImportImage, WritesHdTilesByNativeKey) {
    test::ImportSetup s;
    // Learn the key of the flat red tile, then give the source a record with it in capitals.
    const auto probe = s.run(test::flat_tiles(256, 256, 4), "probe", 0, 0, nullptr, 4);
    ASSERT_EQ(test::messages(probe), "");
    const std::string red_key = probe.manifest["hd"][0]["key"].get<std::string>();
    std::string upper = red_key;
    for (char& c : upper) c = static_cast<char>(std::toupper(c));
    // A key made of digits alone would be the same in capitals, and the comparison without regard
    // to case would then go untested.
    ASSERT_NE(upper, red_key);
    tiles::write_bmp(s.dir / "art/old.bmp", Raster(8, 8));
    Json m = parse_json(test::read_file(s.manifest));
    // The first record repeats the red tile's key in capitals and must give way to the new import.
    // The second has an unrelated key and must survive, even though both name the same file.
    m["hd"] = Json::array({{{"key", upper}, {"file", "old.bmp"}}, {{"key", "00000000000000aa"}, {"file", "old.bmp"}}});
    test::write_file(s.manifest, dump_json(m, 2, false));

    const auto r = s.run(test::flat_tiles(256, 256, 4), "out", 0, 0, nullptr, 4);
    ASSERT_EQ(test::messages(r), "");
    EXPECT_EQ(r.manifest["tiles"][0]["tile_count"], 64);
    // Surviving records come first and the new ones follow in the order their tiles appear. One
    // survivor and four new records make the five checked below, and the red key is written in
    // lower case again.
    const Json expected_hd = Json::array({{{"key", "00000000000000aa"}, {"file", "old.bmp"}},
                                          {{"key", red_key}, {"file", "imported-art/hd-0.bmp"}}});
    ASSERT_EQ(r.manifest["hd"].size(), 5u);
    EXPECT_EQ(r.manifest["hd"][0], expected_hd[0]);
    EXPECT_EQ(r.manifest["hd"][1], expected_hd[1]);
    EXPECT_EQ(r.manifest["hd"][4]["file"], "imported-art/hd-3.bmp");
    EXPECT_EQ(r.manifest["tiles"][0]["hd_keys"].size(), 4u);
    EXPECT_EQ(r.compiled->hd.size(), 5u);
    // The second new record is the green tile at full HD size: 8 native pixels times scale 4 is 32
    // on each side.
    const auto hd = tiles::read_bmp(s.dir / "out/imported-art/hd-1.bmp");
    ASSERT_TRUE(hd);
    EXPECT_EQ(*hd, Raster(32, 32, test::GREEN));
    EXPECT_FALSE(fs::exists(s.dir / "out/imported-art/hd-4.bmp"));

    // Tiles that reduce to the same native character but differ in HD are refused.
    Raster clash(64, 32, test::RED);
    // At scale 4 the picture holds two tiles, each 32 HD pixels wide, and x 33 falls in the
    // second. A red of 254 reduces to the same five-bit value as 255, so the native characters
    // match while the HD pictures do not.
    clash.set_pixel(33, 1, {254, 0, 0, 255});
    const auto refused = s.run(clash, "clash", 0, 0, nullptr, 4);
    EXPECT_EQ(test::messages(refused), "error image: Different HD tiles reduce to the same native identity; adjust "
                                       "their native colors or pixels\n");
    EXPECT_FALSE(fs::exists(s.dir / "clash"));
    EXPECT_TRUE(test::no_staging_left(s.dir.path()));
}

TEST(ImportImage, StagingNeverSurvivesAFailure) {
    // A staged compile that fails: slots 0 and 1 of base 3 share characters 541-556.
    test::ImportSetup s(3);
    ASSERT_EQ(test::messages(s.run(test::flat_tiles(32, 32), "one", 0, 0)), "");
    // A 240x8 picture is 30 tiles, long enough to reach the 16 tiles already uploaded through slot
    // 0. Each upload fits its slot when taken alone, so the clash shows up only when the two are
    // compiled together.
    const auto overlap = s.run(test::flat_tiles(240, 8), "two", 1, 1, nullptr, 1, s.dir / "one/stadium.json");
    EXPECT_EQ(test::messages(overlap), "error tiles.1: Tile writes overlap another upload, including aliased slots\n");
    EXPECT_FALSE(fs::exists(s.dir / "two"));
    EXPECT_TRUE(test::no_staging_left(s.dir.path()));

    // A file that cannot be written, after warnings were found.
    struct Clear {
        // The hook outlives this test unless it is cleared. Doing so in a destructor covers the
        // early return of a failed ASSERT as well, so later tests in the same process do not
        // inherit failing writes.
        ~Clear() { set_write_failure_hook({}); }
    } clear;
    // Only files named tiles.bin fail, so the import gets as far as writing its output before it
    // has to back out.
    set_write_failure_hook([](const fs::path& p) { return p.filename() == "tiles.bin"; });
    // The alpha of 200 is there to raise the rounding warning. That warning must stay in the
    // result, ahead of the write error, even though the import fails.
    const auto failed = s.run(Raster(8, 8, {255, 0, 0, 200}), "three", 2, 1, nullptr, 1, s.dir / "one/stadium.json");
    ASSERT_EQ(failed.diagnostics.size(), 2u);
    EXPECT_EQ(failed.diagnostics[0].severity(), Severity::warning);
    EXPECT_EQ(failed.diagnostics[1].path(), (JsonPath{"image"}));
    EXPECT_NE(failed.diagnostics[1].message().find("tiles.bin"), std::string::npos);
    EXPECT_FALSE(fs::exists(s.dir / "three"));
    EXPECT_TRUE(test::no_staging_left(s.dir.path()));
}
