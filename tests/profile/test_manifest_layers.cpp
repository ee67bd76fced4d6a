// SPDX-License-Identifier: GPL-3.0-or-later
// The manifest's header fields and its two layer records.
#include "artwork_fixture.hpp"

#include <gtest/gtest.h>

using kavra::Json;
using kavra::test::ArtworkFolder;
using kavra::test::Findings;

namespace {

// Findings are compared as pairs of path and message, so these texts must match the compiler's
// letter for letter.
constexpr char PAGES_ENVELOPE[] = "Page dimensions exceed the original template map envelope";
constexpr char BOTH_REQUIRED[] = "Both native layer records are required";
constexpr char ONCE[] = "Each native layer 0 and 1 must appear once";

TEST(CompileManifest, ValidBaselineCompilesBothLayers) {
    ArtworkFolder art(7);
    // A nonzero fill shows that the file's bytes really arrive in the geometry, and under index 0,
    // the layer that bg1 belongs to.
    art.write("layers/bg1.meta", std::string(8192, '\x11'));
    const auto compiled = art.compile();
    EXPECT_EQ(kavra::test::findings_of(compiled.diagnostics), Findings{});
    EXPECT_EQ(compiled.geometry.page_dimensions, (std::pair<int, int>{13, 1}));
    EXPECT_EQ(compiled.geometry.metatiles[0], kavra::Bytes(8192, 0x11));
    EXPECT_EQ(compiled.geometry.world_maps[1].size(), 4096u);
    // A manifest supplies neither derived fields nor a camera, so both stay empty even when
    // everything else compiles.
    EXPECT_TRUE(compiled.geometry.derived_fields.empty() && compiled.geometry.camera.empty());
    ASSERT_TRUE(compiled.palette.has_value());
    EXPECT_EQ(compiled.palette->size(), 96u);
}

// The findings come in the order of the checks. Missing layers are reported twice, once for the
// absent array and once because neither layer was found, while absent geometry, tiles, palette and
// HD records are no fault.
TEST(CompileManifest, ManifestThatIsNotAnObjectIsJudgedAsEmpty) {
    ArtworkFolder art;
    art.manifest = Json::array({1});
    EXPECT_EQ(art.findings(), (Findings{{"", "Artwork manifest must be an object"},
                                        {"version", "Only artwork version 1 is supported"},
                                        {"base_layout", "Choose an original layout from 0 to 7"},
                                        {"allocation_profile", "Use the measured original-scenery-v1 allocation"},
                                        {"layers", "Supply both native layer records"},
                                        {"layers", BOTH_REQUIRED}}));
}

// Each patch is laid over a valid manifest, so the one expected finding comes from the patched
// field. Version must be a JSON integer: true and 1.0 are refused although both could convert to
// 1.
TEST(CompileManifest, HeaderFieldsEachHaveTheirRule) {
    const struct {
        const char* what;
        Json patch;
        Findings expected;
    } cases[] = {
        {"version true", {{"version", true}}, {{"version", "Only artwork version 1 is supported"}}},
        {"version 1.0", {{"version", 1.0}}, {{"version", "Only artwork version 1 is supported"}}},
        {"allocation renamed", {{"allocation_profile", "original-scenery-v2"}},
         {{"allocation_profile", "Use the measured original-scenery-v1 allocation"}}},
        {"geometry absent", {{"geometry", nullptr}}, {}},
        {"geometry shortened", {{"geometry", {{"length_units", 1536}}}}, {}},
        {"geometry off the grid", {{"geometry", {{"length_units", 1550}}}},
         {{"geometry", "Artwork map geometry must use the validated template envelope"}}},
        {"geometry longer than the template", {{"geometry", {{"length_units", 1824}}}},
         {{"geometry", "Artwork map geometry must use the validated template envelope"}}},
        {"geometry wider", {{"geometry", {{"width_units", 608}}}},
         {{"geometry", "Artwork map geometry must use the validated template envelope"}}},
        {"geometry not an object", {{"geometry", Json::array()}},
         {{"geometry", "Artwork map geometry must use the validated template envelope"}}},
    };
    for (const auto& c : cases) {
        ArtworkFolder art;
        // merge_patch merges nested objects, removes a key whose patch is null, and replaces
        // arrays whole. So the null case tests an absent geometry, and the length cases leave
        // other geometry fields alone.
        art.manifest.merge_patch(c.patch);
        EXPECT_EQ(art.findings(), c.expected) << c.what;
    }
}

// Layout 8 has no tables of its own. Layers and palette made for layout 0 pass without findings,
// which shows whose tables are used, but the geometry is still refused.
TEST(CompileManifest, UnknownLayoutIsJudgedWithLayoutZeroTables) {
    ArtworkFolder art(0);  // layer files and palette sized for layout 0
    art.manifest["base_layout"] = 8;
    EXPECT_EQ(art.findings(), (Findings{{"base_layout", "Choose an original layout from 0 to 7"},
                                        {"geometry", "Artwork map geometry must use the validated template envelope"}}));
    // 13 page columns fit layout 7, but layout 0 has 11, so the fallback tables refuse this
    // record. The finding comes third, after the two header ones, and at(2) throws if it is
    // missing.
    art.manifest["layers"][0]["pages_x"] = 13;
    EXPECT_EQ(art.findings().at(2), (std::pair<std::string, std::string>{"layers.0", PAGES_ENVELOPE}));
}

// A record that is not an object, or whose layer number is refused, leaves its layer unfilled, so
// the finding that both are required follows. A record with wrong pages gets just its own finding.
// With layer 1 given twice the first record wins and the second is reported. The row limit depends
// on the layout: 5 rows pass on layout 0, but layout 7 stops at 4.
TEST(CompileManifest, LayerRecordsAreCheckedOneByOne) {
    const struct {
        const char* what;
        int base;
        Json layers_patch;  // replaces elements of "layers" by position
        Findings expected;
    } cases[] = {
        {"layer record not an object", 0, {{"0", 5}}, {{"layers.0", "Layer must be an object"}, {"layers", BOTH_REQUIRED}}},
        {"layer 1 twice", 0, {{"0", {{"layer", 1}}}}, {{"layers.1.layer", ONCE}, {"layers", BOTH_REQUIRED}}},
        {"layer 2", 0, {{"1", {{"layer", 2}}}}, {{"layers.1.layer", ONCE}, {"layers", BOTH_REQUIRED}}},
        {"layer true", 0, {{"1", {{"layer", true}}}}, {{"layers.1.layer", ONCE}, {"layers", BOTH_REQUIRED}}},
        {"pages_x of another layout", 0, {{"0", {{"pages_x", 12}}}}, {{"layers.0", PAGES_ENVELOPE}}},
        {"pages_y 5 on layout 7", 7, {{"0", {{"pages_y", 5}}}, {"1", {{"pages_y", 5}}}},
         {{"layers.0", PAGES_ENVELOPE}, {"layers.1", PAGES_ENVELOPE}}},
        {"pages_y 4 on layout 7", 7, {{"0", {{"pages_y", 4}}}, {"1", {{"pages_y", 4}}}}, {}},
        {"pages_y 5 on layout 0", 0, {{"0", {{"pages_y", 5}}}, {"1", {{"pages_y", 5}}}}, {}},
        {"pages_y 0", 0, {{"1", {{"pages_y", 0}}}}, {{"layers.1", PAGES_ENVELOPE}}},
        {"different page rows", 0, {{"1", {{"pages_y", 2}}}},
         {{"layers.1", "Both native layers must use the same page dimensions"}}},
        {"metatiles missing", 0, {{"0", {{"metatiles", nullptr}}}},
         {{"layers.0.metatiles", "Use a nonempty relative path with forward slashes"}}},
        {"world map outside", 0, {{"1", {{"world_map", "../bg2.map"}}}},
         {{"layers.1.world_map", "Asset must stay inside the pack directory"}}},
    };
    for (const auto& c : cases) {
        ArtworkFolder art(c.base);
        for (const auto& [index, patch] : c.layers_patch.items()) {
            // The keys of the patch are positions written as text, so "1" selects the second
            // record. The reference makes the edit land in the manifest itself.
            Json& record = art.manifest["layers"][std::stoul(index)];
            // Object patches change single fields and keep the rest of the record valid; anything
            // else, such as the number 5, takes the record's place.
            if (patch.is_object() && record.is_object())
                record.merge_patch(patch);
            else
                record = patch;
        }
        EXPECT_EQ(art.findings(), c.expected) << c.what;
    }
}

TEST(CompileManifest, LayerFilesMustHaveTheirExactSizes) {
    ArtworkFolder art;
    // One byte too many here and one too few below: the size must match exactly, and a longer file
    // is not cut down to fit. The two failures are in different layers, which shows that the first
    // does not stop the second from being checked.
    art.write("layers/bg1.meta", std::string(8193, '\0'));
    art.write("layers/bg2.map", std::string(4095, '\0'));
    const auto compiled = art.compile();
    EXPECT_EQ(kavra::test::findings_of(compiled.diagnostics),
              (Findings{{"layers.0.metatiles", "Resource must contain exactly 8192 bytes"},
                        {"layers.1.world_map", "Resource must contain exactly 4096 bytes"}}));
    // Files that failed are absent from the geometry; the rest is kept.
    EXPECT_TRUE(compiled.geometry.metatiles[0].empty());
    // Layer 0 lost its metatiles but keeps its world map, so files are accepted one at a time and
    // not per layer.
    EXPECT_EQ(compiled.geometry.world_maps[0].size(), 4096u);
    EXPECT_TRUE(compiled.geometry.world_maps[1].empty());
    // The geometry carries the layer findings too. The lists are equal here because nothing
    // outside the layers failed.
    EXPECT_EQ(compiled.geometry.diagnostics, compiled.diagnostics);
    // A file of the wrong size is not listed as a dependency, although it was found.
    for (const auto& dependency : compiled.dependencies) EXPECT_NE(dependency.filename(), "bg1.meta");
}

// Six references, namely two metatile files, one world map named twice, a palette link and an
// upload, give five paths. The link appears as the file it points to, not as colours.pal.
TEST(CompileManifest, DependenciesAreSortedResolvedAndUnique) {
    ArtworkFolder art;
    // Both layers share one world map; a link names the palette.
    art.manifest["layers"][1]["world_map"] = "layers/bg1.map";
    // The relative target is resolved from the link's own folder, so the plain file name is
    // enough.
    std::filesystem::create_symlink("stadium.pal", art.folder() / "colours.pal");
    art.manifest["palette"] = "colours.pal";
    art.add_upload(0, 0, 2);
    const auto compiled = art.compile();
    ASSERT_TRUE(compiled.diagnostics.empty());
    // Dependencies are resolved paths. The expected ones need a resolved root as well, or a link
    // above the test folder would make them differ.
    const auto root = std::filesystem::canonical(art.folder());
    EXPECT_EQ(compiled.dependencies,
              (std::vector<std::filesystem::path>{root / "layers/bg1.map", root / "layers/bg1.meta",
                                                  root / "layers/bg2.meta", root / "stadium.pal",
                                                  root / "tiles/0.bin"}));
}

}  // namespace
