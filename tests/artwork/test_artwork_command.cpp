// SPDX-License-Identifier: GPL-3.0-or-later
#include "../bitmap/bmp_writer.hpp"
#include "cartridge/cartridge.hpp"
#include "import_helpers.hpp"
#include "pack/model.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kavra;
namespace fs = std::filesystem;

namespace {

// Runs the real kavra-mod program and returns what it printed, with its exit code in *status,
// which must not be null. The arguments are joined into one command text without quoting, so a
// path with a space in it would be split.
std::string kavra_mod(const std::string& arguments, int* status) {
    std::string output;
    *status = test::run_command((test::bin_dir() / "kavra-mod").string() + " artwork " + arguments, &output);
    return output;
}

}  // namespace

TEST(ArtworkCommand, CreatesImportsAndRecompilesIntoTheSavedPack) {
    test::TempDir dir;
    // The stadium fixture plus a first stock player name that starts with a letter.
    Bytes cartridge = test::stock_cartridge(0);
    const auto& layout = cartridge::constants();
    // The charset is searched by its text, not its key: the entry's first member is the byte that
    // the cartridge stores for that letter.
    const auto letter = std::find_if(layout.charset.begin(), layout.charset.end(),
                                     [](const auto& entry) { return entry.second == "A"; });
    ASSERT_NE(letter, layout.charset.end());
    cartridge[static_cast<std::size_t>(layout.need("ROM_NAME_BASE"))] = static_cast<std::uint8_t>(letter->first);
    test::write_file(dir / "game.sfc", std::string(cartridge.begin(), cartridge.end()));
    Json pack = pack::new_pack();
    Json stadium = pack::new_stadium(8);
    stadium["stadium_profile"] = test::profile_of(0);
    pack["stadiums"].push_back(stadium);
    pack::save(pack, dir / "pack.json");
    const std::string pack_arg = (dir / "pack.json").string();
    const std::string cart_arg = (dir / "game.sfc").string();

    int status = 0;
    std::string out = kavra_mod("create " + pack_arg + " 0 " + cart_arg, &status);
    ASSERT_EQ(status, 0) << out;
    // The pack is loaded from disk again, because the command runs in its own process and the
    // reference exists only in the file it saved.
    std::string artwork = pack::load(dir / "pack.json")["stadiums"][0]["stadium_profile"]["artwork"];
    EXPECT_TRUE(artwork.starts_with("stadium-art-")) << artwork;
    // The digits in this literal only stand for the length: eight characters follow the prefix,
    // whatever they are.
    EXPECT_EQ(artwork.size(), std::string("stadium-art-12345678/stadium.json").size());
    EXPECT_EQ(out, "artwork: " + artwork + "\n");

    // An error prints the diagnostic, exits 1 and leaves the pack file as it was.
    test::write_picture(dir / "atlas.png", test::flat_tiles(32, 32, 2));
    const std::string saved = test::read_file(dir / "pack.json");
    out = kavra_mod("import " + pack_arg + " 0 " + (dir / "atlas.png").string() + " 0 0 --hd 3", &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out, "error image: Choose native art or HD scale 2, 4 or 8\n");
    EXPECT_EQ(test::read_file(dir / "pack.json"), saved);

    // The picture is 32 x 32 at scale 2, so 16 x 16 native pixels or 2 x 2 tiles. flat_tiles gives
    // these four different colours, and the manifest must list four hd entries.
    out = kavra_mod("import " + pack_arg + " 0 " + (dir / "atlas.png").string() + " 0 1 --place 1,64,32 --hd 2", &status);
    ASSERT_EQ(status, 0) << out;
    const std::string imported = pack::load(dir / "pack.json")["stadiums"][0]["stadium_profile"]["artwork"];
    // An import ends in a new reference; the pack is moved to it rather than keeping the one that
    // create wrote.
    EXPECT_NE(imported, artwork);
    const Json manifest = parse_json(test::read_file(dir / imported));
    // The three numbers of --place are the layer, x and y, in that order.
    EXPECT_EQ(manifest["tiles"][0]["placement"], parse_json(R"({"layer": 1, "x": 64, "y": 32})"));
    EXPECT_EQ(manifest["hd"].size(), 4u);

    Json shorter = pack::load(dir / "pack.json");
    // Only the pack's profile is shortened here, so the artwork still describes the old pitch
    // until recompile writes a manifest with 1600.
    shorter["stadiums"][0]["stadium_profile"]["geometry"]["length_units"] = 1600;
    pack::save(shorter, dir / "pack.json");
    out = kavra_mod("recompile " + pack_arg + " 0 " + cart_arg, &status);
    ASSERT_EQ(status, 0) << out;
    const std::string recompiled = pack::load(dir / "pack.json")["stadiums"][0]["stadium_profile"]["artwork"];
    EXPECT_EQ(parse_json(test::read_file(dir / recompiled))["geometry"]["length_units"], 1600);

    // The pack holds one stadium, at position 0. A well-formed request that cannot be met exits
    // with 1, while arguments that cannot be parsed, as in the next call, print the usage and exit
    // with 2.
    out = kavra_mod("create " + pack_arg + " 3 " + cart_arg, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out, "The pack has no stadium at position 3\n");
    EXPECT_EQ(kavra_mod("import " + pack_arg + " 0 x.png zero 0", &status).substr(0, 6), "usage:");
    EXPECT_EQ(status, 2);
}

// An RLE8 picture whose data skips pixels (a move and an early end) imports
// to the same files whatever the allocator leaves in fresh memory: the
// pixels it does not write are transparent, never the heap's contents.
TEST(ArtworkCommand, RunLengthGapsImportTheSameUnderAnyAllocatorFill) {
    test::TempDir dir;
    Bytes cartridge = test::stock_cartridge(0);
    const auto& names = cartridge::constants();
    const auto letter = std::find_if(names.charset.begin(), names.charset.end(),
                                     [](const auto& entry) { return entry.second == "A"; });
    ASSERT_NE(letter, names.charset.end());
    cartridge[static_cast<std::size_t>(names.need("ROM_NAME_BASE"))] = static_cast<std::uint8_t>(letter->first);
    test::write_file(dir / "game.sfc", std::string(cartridge.begin(), cartridge.end()));
    Json pack = pack::new_pack();
    Json stadium = pack::new_stadium(8);
    stadium["stadium_profile"] = test::profile_of(0);
    pack["stadiums"].push_back(stadium);
    pack::save(pack, dir / "pack.json");
    int status = 0;
    std::string out = kavra_mod("create " + (dir / "pack.json").string() + " 0 " + (dir / "game.sfc").string(), &status);
    ASSERT_EQ(status, 0) << out;

    // 16 x 16, four colours: a grey bottom row, a move of 5 right and 6 up,
    // three red pixels, a line end, a green run, then the data stops.
    kavra::test::BmpLayout layout;
    layout.bits = 8;
    layout.compression = 1;
    layout.palette = 4;
    layout.colours_used = 4;
    // The explicit length of 14 is needed because the data holds zero bytes: built from the
    // literal alone, the string would end at the first of them.
    const std::string rle("\x10\x01\0\0\0\x02\x05\x06\x03\x02\0\0\x04\x03", 14);
    test::write_file(dir / "gaps.bmp",
                     kavra::test::encode_bmp_layout(layout, 16, 16, {}, {0x000000, 0x808080, 0xE01010, 0x10C010}, rle));

    std::vector<std::string> imported;
    // Two different fills make stray memory visible: a pixel read from bytes nobody wrote would
    // follow the fill and differ between the two runs.
    for (const char* fill : {"0", "165"}) {
        SCOPED_TRACE(fill);
        const fs::path copy = dir / (std::string("fill-") + fill);
        fs::create_directories(copy);
        // The copies live inside the folder being copied, so every fill- folder is skipped.
        // Otherwise a copy would descend into itself, and the second run would carry the first
        // run's result along.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename() != copy.filename() && !entry.path().filename().string().starts_with("fill-"))
                fs::copy(entry.path(), copy / entry.path().filename(), fs::copy_options::recursive);
        std::string output;
        // Assignments in front of the command reach that one process only, not this test. glibc
        // reads the first variable and AddressSanitizer the second, so the fill works in either
        // kind of build. The sanitizer fills a block only up to the given size, here 64 MiB, which
        // is far more than a 16 x 16 picture needs.
        const std::string environment = std::string("MALLOC_PERTURB_=") + fill +
                                        " ASAN_OPTIONS=malloc_fill_byte=" + fill + ":max_malloc_fill_size=67108864 ";
        status = test::run_command(environment + (test::bin_dir() / "kavra-mod").string() + " artwork import " +
                                       (copy / "pack.json").string() + " 0 " + (copy / "gaps.bmp").string() + " 0 0",
                                   &output);
        // A failed assertion leaves the test at once, so both entries of imported exist when they
        // are compared after the loop.
        ASSERT_EQ(status, 0) << output;
        const std::string artwork = pack::load(copy / "pack.json")["stadiums"][0]["stadium_profile"]["artwork"];
        // The reference names the manifest file, so its parent is the artwork folder, and the
        // imported picture's files lie in a folder below that.
        const fs::path folder = (copy / artwork).parent_path() / "imported-art";
        // Tiles and palette are joined so that one comparison covers both: a stray pixel could
        // show up as a changed index or as an extra colour.
        imported.push_back(test::read_file(folder / "tiles.bin") + test::read_file(folder / "palette.bin"));
    }
    EXPECT_EQ(imported[0], imported[1]);
}
