// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/artwork.hpp"
#include "artwork/artwork_files.hpp"
#include "artwork_fixture.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

using namespace kavra;
using namespace kavra::artwork;
using namespace kavra::profile;
namespace fs = std::filesystem;

namespace {

// read_file returns a string, so expected bytes are converted to the same type before they are
// compared with a file.
std::string bytes_text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Removes the write hook when the test ends. An ASSERT returns early but still runs destructors,
// so the hook cannot stay set and make writes fail in later tests of the same process.
struct ClearHook {
    ~ClearHook() { set_write_failure_hook({}); }
};

}  // namespace

TEST(CreateArtwork, TheTemplatesOwnLengthWritesTheTemplate) {
    test::TempDir dir;
    const Bytes cartridge = test::stock_cartridge(0);
    const auto result = create_artwork(test::profile_of(0), cartridge, dir / "art");
    ASSERT_TRUE(result.diagnostics.empty());
    // Fatal on purpose: the next line dereferences compiled, which is empty when creation is
    // refused before the compile.
    ASSERT_TRUE(result.compiled);
    EXPECT_TRUE(result.compiled->diagnostics.empty());
    EXPECT_EQ(test::tree(dir.path()),
              (std::vector<std::string>{"art", "art/layer-0-map.bin", "art/layer-0-metatiles.bin", "art/layer-1-map.bin",
                                        "art/layer-1-metatiles.bin", "art/palette.bin", "art/stadium.json"}));
    const resources::StadiumTemplate tmpl = test::column_template(0);
    for (int layer = 0; layer < 2; ++layer) {
        const std::string n = std::to_string(layer);
        EXPECT_EQ(test::read_file(dir / ("art/layer-" + n + "-metatiles.bin")), bytes_text(tmpl.metatiles[layer]));
        EXPECT_EQ(test::read_file(dir / ("art/layer-" + n + "-map.bin")), bytes_text(tmpl.world_maps[layer]));
    }
    Bytes palette = test::stock_palette(0);
    // A colour takes two bytes and a bank holds 16 colours, so banks start every 32 bytes: offset
    // 32 is colour 0 of bank 1 and offset 64 that of bank 2. Their values were below 256, so
    // clearing the low byte makes the whole colour zero.
    palette[32] = palette[64] = 0;  // colour 0 of banks 1 and 2 was 1 and 2
    EXPECT_EQ(test::read_file(dir / "art/palette.bin"), bytes_text(palette));

    const Json expected = parse_json(R"({
      "version": 1, "base_layout": 0, "allocation_profile": "original-scenery-v1",
      "layers": [
        {"layer": 0, "pages_x": 11, "pages_y": 5, "metatiles": "layer-0-metatiles.bin", "world_map": "layer-0-map.bin"},
        {"layer": 1, "pages_x": 11, "pages_y": 5, "metatiles": "layer-1-metatiles.bin", "world_map": "layer-1-map.bin"}],
      "tiles": [], "palette": "palette.bin", "hd": [], "generated_geometry": true,
      "geometry": {"length_units": 1792, "width_units": 576}})");
    // Comparing the dumped text is stricter than comparing values, and the file on disk must hold
    // the same manifest, indented by two spaces.
    EXPECT_EQ(result.manifest.dump(), expected.dump());
    EXPECT_EQ(test::read_file(dir / "art/stadium.json"), dump_json(expected, 2, false));
}

TEST(CreateArtwork, AShorterPitchWritesItsOwnMapsAndPaletteSize) {
    test::TempDir dir;
    // Neither a nor a/b exists yet, so the missing parent folders have to be made as well.
    const auto result = create_artwork(test::profile_of(6, 1536), test::stock_cartridge(6), dir / "a" / "b" / "art");
    ASSERT_TRUE(result.diagnostics.empty()) << result.diagnostics[0].message();
    EXPECT_EQ(result.manifest["geometry"]["length_units"], 1536);
    // 64 bytes are 32 colours of two bytes, which is two banks of 16.
    EXPECT_EQ(fs::file_size(dir / "a/b/art/palette.bin"), 64u);
    EXPECT_NE(test::read_file(dir / "a/b/art/layer-0-map.bin"), bytes_text(test::column_template(6).world_maps[0]));
    // The files are compiled while still staged, but the dependencies must name the final folder.
    // The expected path is made canonical because the temporary folder may itself be reached
    // through a link.
    EXPECT_EQ(result.compiled->dependencies.front().parent_path(), fs::canonical(dir / "a/b/art"));
}

TEST(CreateArtwork, RefusalsWriteNothing) {
    test::TempDir dir;
    fs::create_directory(dir / "taken");
    test::write_file(dir / "taken" / "keep.txt", "mine");
    Bytes short_palette = test::stock_palette(0);
    // Cuts the palette to 64 bytes, the size layout 6 uses above; for layout 0 it is refused.
    short_palette.resize(64);
    Json bad_profile = test::profile_of(0);
    bad_profile["geometry"]["length_units"] = 1540;
    // An empty message means the text is not checked. The location is compared as a prefix, so
    // "stadium_profile." accepts a diagnostic on any member below the profile.
    struct Case {
        const char* name;
        Json profile;
        Bytes cartridge;
        fs::path destination;
        std::string message;
        std::string location;
    } cases[] = {
        {"existing", test::profile_of(0), test::stock_cartridge(0), dir / "taken", "Artwork destination already exists",
         "artwork"},
        {"palette size", test::profile_of(0), test::cartridge_with(test::column_template(0), short_palette),
         dir / "new", "Template palette exceeds its measured allocation", "artwork"},
        {"profile", bad_profile, test::stock_cartridge(0), dir / "new", "", "stadium_profile."},
        {"no cartridge", test::profile_of(0), Bytes(100, 0), dir / "new", "", "artwork"},
    };
    for (const auto& c : cases) {
        const auto result = create_artwork(c.profile, c.cartridge, c.destination);
        ASSERT_EQ(result.diagnostics.size(), 1u) << c.name;
        EXPECT_TRUE(dotted(result.diagnostics[0].path()).starts_with(c.location)) << c.name;
        if (!c.message.empty()) {
            EXPECT_EQ(result.diagnostics[0].message(), c.message) << c.name;
        }
        EXPECT_FALSE(result.compiled) << c.name;
        // The whole tree is compared after each case, which shows that the existing folder kept
        // its file and that neither the new folder nor a staging folder remains.
        EXPECT_EQ(test::tree(dir.path()), (std::vector<std::string>{"taken", "taken/keep.txt"})) << c.name;
    }
}

TEST(CreateArtwork, FailuresAfterWritingLeaveNoStagingBehind) {
    test::TempDir dir;
    ClearHook clear;
    // A colour with bit 15 set: the files are written, then the staged compile fails.
    Bytes bad_palette = test::stock_palette(0);
    // Byte 5 is the high byte of colour 2, since 5 / 2 is 2 with remainder 1, and 0x80 there is
    // bit 15 of the colour. Colour 2 is not the first of a bank, so it is not among those that
    // creation clears.
    bad_palette[5] |= 0x80;
    auto result = create_artwork(test::profile_of(0), test::cartridge_with(test::column_template(0), bad_palette),
                                 dir / "art");
    ASSERT_EQ(result.diagnostics.size(), 1u);
    EXPECT_EQ(result.diagnostics[0].message(), "BGR555 colors must not set bit 15");
    EXPECT_EQ(result.diagnostics[0].path(), (JsonPath{"palette"}));
    // Unlike the early refusals, this failure comes from the compile, so its result and the
    // manifest are still handed back although nothing is left on disk.
    EXPECT_TRUE(result.compiled);
    EXPECT_EQ(result.manifest["palette"], "palette.bin");
    EXPECT_TRUE(test::tree(dir.path()).empty());

    // A file that cannot be written half-way through.
    set_write_failure_hook([](const fs::path& p) { return p.filename() == "layer-1-map.bin"; });
    result = create_artwork(test::profile_of(0), test::stock_cartridge(0), dir / "art");
    ASSERT_EQ(result.diagnostics.size(), 1u);
    // A failed write is reported against the artwork as a whole, where the failed compile above
    // pointed at the manifest's palette member. The message then has to name the file.
    EXPECT_EQ(result.diagnostics[0].path(), (JsonPath{"artwork"}));
    EXPECT_NE(result.diagnostics[0].message().find("layer-1-map.bin"), std::string::npos);
    // Files written before the failing one must be gone too, together with the staging folder that
    // held them.
    EXPECT_TRUE(test::tree(dir.path()).empty());
}
