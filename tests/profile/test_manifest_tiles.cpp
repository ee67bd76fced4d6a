// SPDX-License-Identifier: GPL-3.0-or-later
// Tile uploads: slot ranges, palette banks, placements and VRAM overlap.
#include "artwork_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdint>

using kavra::Json;
using kavra::test::ArtworkFolder;
using kavra::test::Findings;

namespace {

// Shared by the tests below, which compare the full text along with the path.
constexpr char OVERLAP[] = "Tile writes overlap another upload, including aliased slots";
constexpr char PLACEMENT[] = "Use an image-sized rectangle on the 8px background grid with a palette bank";
constexpr char SLOT_VALUES[] = "Use integer slot, offset and tile count values from the template";

// Offset and count are in characters of 32 bytes, and the offset starts from the beginning of the
// slot.
struct Upload {
    int slot, offset, count;
};

// Uploads are added in the given order, which fixes the N in "tiles.N". An overlap is reported on
// the later of the two.
Findings upload_findings(int base, std::initializer_list<Upload> uploads) {
    ArtworkFolder art(base);
    for (const Upload& u : uploads) art.add_upload(u.slot, u.offset, u.count);
    return art.findings();
}

// Slots can share VRAM, so offsets are compared by the character they reach. On layout 3, slot 0
// begins at slot 1's character 29: a run of 16 from 13 ends at 28 and is free, one from 29
// collides. On layout 4, slot 3 begins at 608, so its offset 21 is 629, where slot 4 begins. In
// the last case 90 + 6 = 96 exceeds 95; the refused run claims nothing, so 90 + 5 fits.
TEST(ManifestTiles, OverlapIsJudgedOnVramWordsAcrossAliasedSlots) {
    const struct {
        const char* what;
        int base;
        std::initializer_list<Upload> uploads;
        Findings expected;
    } cases[] = {
        {"layout 3 slot 1 characters 29-44 after slot 0 characters 0-15", 3, {{0, 0, 16}, {1, 29, 16}},
         {{"tiles.1", OVERLAP}}},
        {"layout 3 slot 1 characters 13-28 stop just short of slot 0", 3, {{0, 0, 16}, {1, 13, 16}}, {}},
        {"layout 4 slot 3 offset 21 and slot 4 offset 0 share character 629", 4, {{3, 21, 1}, {4, 0, 1}},
         {{"tiles.1", OVERLAP}}},
        {"layout 5 slots 2 and 1 share characters 629-639", 5, {{2, 47, 1}, {1, 10, 1}}, {{"tiles.1", OVERLAP}}},
        {"layout 6 slots 0 and 1 share characters 528-557", 6, {{1, 45, 1}, {0, 29, 1}}, {{"tiles.1", OVERLAP}}},
        {"same slot, overlapping runs", 0, {{0, 0, 4}, {0, 3, 2}}, {{"tiles.1", OVERLAP}}},
        {"same slot, adjacent runs", 0, {{0, 0, 4}, {0, 4, 2}}, {}},
        {"a refused upload takes no words", 0, {{0, 90, 6}, {0, 90, 5}}, {{"tiles.0", "This slot holds 95 tiles"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(upload_findings(c.base, c.uploads), c.expected) << c.what;
}

// Offset plus count may equal the capacity but not pass it: 10 + 1 fits in 11, 11 + 1 does not. A
// negative offset is refused even when the run would end inside the slot, and so is a count of 0.
// A slot number the layout lacks gets the message about values instead.
TEST(ManifestTiles, SlotCapacityIsExact) {
    const struct {
        int base, slot, offset, count;
        Findings expected;
    } cases[] = {
        {0, 1, 0, 11, {}},
        {0, 1, 0, 12, {{"tiles.0", "This slot holds 11 tiles"}}},
        {0, 1, 10, 1, {}},
        {0, 1, 11, 1, {{"tiles.0", "This slot holds 11 tiles"}}},
        {5, 3, 0, 3, {}},
        {5, 3, 1, 3, {{"tiles.0", "This slot holds 3 tiles"}}},
        {0, 0, -1, 2, {{"tiles.0", "This slot holds 95 tiles"}}},
        {0, 0, 0, 0, {{"tiles.0", "This slot holds 95 tiles"}}},
        {0, 0, INT32_MAX, 2, {{"tiles.0", "This slot holds 95 tiles"}}},
        {7, 2, 0, 1, {{"tiles.0", SLOT_VALUES}}},
        {0, -1, 0, 1, {{"tiles.0", SLOT_VALUES}}},
    };
    for (const auto& c : cases) {
        ArtworkFolder art(c.base);
        art.add_upload(0, 0, 1);
        // INT32_MAX marks the case that puts INT64_MAX in the manifest, which the int field cannot
        // hold. Adding the count of 2 to that would overflow 64 bits, so the capacity check must
        // not rely on a plain sum.
        art.manifest["tiles"][0] = {{"slot", c.slot}, {"offset_tiles", c.offset == INT32_MAX ? Json(INT64_MAX) : Json(c.offset)}, {"tile_count", c.count},
                                    {"file", "tiles/0.bin"}};
        // The file is made to fit the count, so that a wrong file size cannot be the reason for a
        // finding.
        if (c.count > 0) art.write("tiles/0.bin", kavra::test::characters(c.count));
        EXPECT_EQ(art.findings(), c.expected) << c.base << "/" << c.slot << "/" << c.offset << "/" << c.count;
    }
}

// The record with bank 2 and count 99 breaks two rules but reports just the bank, which fixes the
// order of those checks. A count of 4.0 is refused because it is not a JSON integer.
TEST(ManifestTiles, EachUploadStopsAtItsFirstFailure) {
    const struct {
        const char* what;
        Json record;  // merged over a valid upload of slot 0, 4 characters, base layout 2
        Findings expected;
    } cases[] = {
        {"slot as text", {{"slot", "0"}}, {{"tiles.0", SLOT_VALUES}}},
        {"count with a fraction", {{"tile_count", 4.0}}, {{"tiles.0", SLOT_VALUES}}},
        {"bank 2 on a two-bank layout, before the capacity check", {{"palette_bank", 2}, {"tile_count", 99}},
         {{"tiles.0.palette_bank", "Choose a palette bank owned by this stadium"}}},
        {"bank null", {{"palette_bank", Json()}}, {}},  // merge_patch removes it: no bank is fine
        {"bank 1", {{"palette_bank", 1}}, {}},
        {"placement null", {{"placement", nullptr}}, {}},
        {"file of the wrong size", {{"file", "short.bin"}}, {{"tiles.0.file", "Resource must contain exactly 128 bytes"}}},
        {"file missing", {{"file", "none.bin"}}, {{"tiles.0.file", "Asset file does not exist"}}},
    };
    for (const auto& c : cases) {
        ArtworkFolder art(2);
        art.add_upload(0, 0, 4);
        // Three characters are 96 bytes, where the upload's count of 4 asks for 128.
        art.write("short.bin", kavra::test::characters(3));
        art.manifest["tiles"][0].merge_patch(c.record);
        EXPECT_EQ(art.findings(), c.expected) << c.what;
    }
    ArtworkFolder art(0);
    // Neither a number nor null is an object. Both records are reported, so a bad one does not
    // stop the next from being examined.
    art.manifest["tiles"] = Json::array({7, Json::object()});
    art.manifest["tiles"][1] = nullptr;
    EXPECT_EQ(art.findings(), (Findings{{"tiles.0", "Tile upload must be an object"}, {"tiles.1", "Tile upload must be an object"}}));
    art.manifest["tiles"] = Json::object();
    EXPECT_EQ(art.findings(), (Findings{{"tiles", "Tile uploads must be an array"}}));
}

// At 64 pixels a character, 32 x 16 holds the 8 uploaded ones, while 64 x 16 would need 16. Edges
// may touch: 2784 + 32 = 2816 is accepted, 2792 + 32 = 2824 is not. INT64_MAX - 7 is a multiple of
// 8, so it passes the grid rule and has to be caught by a bounds check that does not overflow.
TEST(ManifestTiles, PlacementMustBeAnImageSizedRectangleOnTheGrid) {
    // Valid: a 32 x 16 image (8 characters) at (8, 16) of layer 1, bank 0;
    // the layers span 11 x 1 pages (2816 x 256 pixels).
    const Json valid = {{"palette_bank", 0},
                        {"placement", {{"layer", 1}, {"x", 8}, {"y", 16}}},
                        {"image_width", 32},
                        {"image_height", 16}};
    const struct {
        const char* what;
        Json patch;
        bool accepted;
    } cases[] = {
        {"valid", Json::object(), true},
        {"right edge of the background", {{"placement", {{"x", 2816 - 32}}}}, true},
        {"past the right edge", {{"placement", {{"x", 2816 - 24}}}}, false},
        {"past the bottom edge", {{"placement", {{"y", 256 - 8}}}}, false},
        {"without palette bank", {{"palette_bank", nullptr}}, false},
        {"image size for another tile count", {{"image_width", 64}}, false},
        {"width off the grid", {{"image_width", 36}, {"image_height", 14}}, false},
        {"x off the grid", {{"placement", {{"x", 4}}}}, false},
        {"negative y", {{"placement", {{"y", -8}}}}, false},
        {"x far beyond the background", {{"placement", {{"x", INT64_MAX - 7}}}}, false},
        {"layer 2", {{"placement", {{"layer", 2}}}}, false},
        {"layer missing", {{"placement", {{"layer", nullptr}}}}, false},
        {"x as text", {{"placement", {{"x", "8"}}}}, false},
        {"placement not an object", {{"placement", 3}}, false},
        {"height missing", {{"image_height", nullptr}}, false},
    };
    for (const auto& c : cases) {
        ArtworkFolder art(0);
        art.add_upload(0, 0, 8);
        Json& record = art.manifest["tiles"][0];
        // The valid placement goes in first and the patch over it, so a null in the patch takes
        // away a field that was just set.
        record.merge_patch(valid);
        record.merge_patch(c.patch);
        const Findings expected = c.accepted ? Findings{} : Findings{{"tiles.0.placement", PLACEMENT}};
        EXPECT_EQ(art.findings(), expected) << c.what;
    }
}

// The same placement passes first and fails once the layers are refused. One character at the
// origin would fit even 3 pages, so the refusal comes from having no accepted page dimensions.
TEST(ManifestTiles, PlacementNeedsPageDimensionsFromTheLayers) {
    ArtworkFolder art(0);
    art.add_upload(0, 0, 1);
    art.manifest["tiles"][0].merge_patch(
        {{"palette_bank", 0}, {"placement", {{"layer", 0}, {"x", 0}, {"y", 0}}}, {"image_width", 8}, {"image_height", 8}});
    EXPECT_EQ(art.findings(), Findings{});
    art.manifest["layers"][0]["pages_x"] = 3;
    art.manifest["layers"][1]["pages_x"] = 3;
    const Findings found = art.findings();
    // Stops before index 2 is read. The first two findings are those of the two layer records.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[2], (std::pair<std::string, std::string>{"tiles.0.placement", PLACEMENT}));
}

// Writes keep the manifest's order and are not sorted by slot, so slot 3 comes before slot 0. The
// refused third upload leaves the earlier one it overlaps in place.
TEST(ManifestTiles, AcceptedUploadsBecomeTileWritesInManifestOrder) {
    ArtworkFolder art(1);
    art.add_upload(3, 2, 2);
    art.add_upload(0, 30, 1);
    art.add_upload(0, 30, 1);  // overlaps the second: refused
    const auto compiled = art.compile();
    EXPECT_EQ(kavra::test::findings_of(compiled.diagnostics), (Findings{{"tiles.2", OVERLAP}}));
    // The second argument differs between the uploads, so the comparison would notice if their
    // contents were swapped.
    const std::string first = kavra::test::characters(2, 1), second = kavra::test::characters(1, 2);
    EXPECT_EQ(compiled.tile_writes,
              (std::vector<kavra::profile::TileWrite>{{3, 2, kavra::Bytes(first.begin(), first.end())},
                                          {0, 30, kavra::Bytes(second.begin(), second.end())}}));
}

}  // namespace
