// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry_compiler.hpp"

#include "base/error.hpp"
#include "geometry_fixtures.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kavra::geometry {
using namespace kavra::resources;
namespace {

using profile::TEMPLATES;
using test::column_template;
using test::profile_with_length;

// Checks compile_geometry, which rebuilds a stadium background for a shorter pitch, by comparing
// tile words in its result with words in a hand-made template. The template's words encode their
// own column, so a mismatch shows that a tile was fetched from the wrong place. tile_at turns a
// pitch position into a background pixel, and result_word and template_word read the two sides at
// such pixels. Further tests cover refused profiles and templates, the limit of 256 blocks per
// layer, the numbering of blocks and the bounds that _sample keeps when it reads the template.
constexpr int BASE = 0;
constexpr int STRIDE = 704;  // 11 pages across
// Stock length of layout 0. The tests write a shortened length as T - delta and derive the
// expected fetch offsets from that delta, so this must agree with the profile table.
constexpr int T = 1792;
constexpr int W = 576;
// The two layers start 16 rows apart, so on one background row layer 1 sees a v that is 16 larger:
// row 816 gives 816 - 240 + 4 = 580 on layer 0 and 816 - 224 + 4 = 596 on layer 1.
constexpr int LAYER_Y0[2] = {240, 224};

// Background pixel of the tile the compiler classifies as world (u, v) on a
// layer: u must be a multiple of 8 and v one more than a multiple of 8 plus 4.
struct Spot {
    int x, y;
};
// The pitch is sheared, one pixel right for each row down, so y has to be known before x. On layer
// 0, u = 0 and v = 292 give y = 292 + 240 - 4 = 528 and x = 0 + 528 - 64 = 464. Both are multiples
// of 8, so the pixel is the top left corner of a tile.
Spot tile_at(int layer, int u, int v) {
    const int y = v + LAYER_Y0[layer] - 4;
    return {u + y - 64, y};
}

// Reads with the fixed STRIDE, so it fits only results compiled from a template of that stride;
// template_word takes the stride from the template instead.
std::uint16_t result_word(const CompiledGeometry& g, int layer, int x, int y) {
    return test::word_of(g.metatiles[layer], g.world_maps[layer], STRIDE, x, y);
}
std::uint16_t template_word(const resources::StadiumTemplate& t, int layer, int x, int y) {
    return test::word_of(t.metatiles[layer], t.world_maps[layer], t.stride, x, y);
}

// The template's 88 blocks repeat their contents after 7, so a rebuilt layer would merge them and
// renumber the map. Equality of the raw buffers therefore shows that the stock length skips the
// rebuild. The expected initial_x is (1792 + 576) / 2 + 32 = 1216.
TEST(CompileGeometry, UnchangedLengthReturnsTheTemplateByteForByte) {
    const resources::StadiumTemplate tmpl = column_template(BASE, STRIDE);
    const CompiledGeometry g = compile_geometry(profile::template_profile(BASE), tmpl);
    ASSERT_TRUE(g.diagnostics.empty());
    EXPECT_EQ(g.metatiles, tmpl.metatiles);
    EXPECT_EQ(g.world_maps, tmpl.world_maps);
    EXPECT_EQ(g.page_dimensions, std::make_pair(11, 5));
    EXPECT_EQ(g.derived_fields, derived_fields(T, W));
    EXPECT_EQ(g.camera_value("initial_x"), (T + W) / 2 + 32);
}

// The five bounds come from the row of layout 7 and ignore the shortened length. Only initial_x
// depends on it, through half the sum of length and width.
TEST(CompileGeometry, CameraValuesAreTheTemplateBoundsThenTheInitialPosition) {
    const int length = 1536;
    const CompiledGeometry g = compile_geometry(profile_with_length(7, length), column_template(7, 832));
    ASSERT_TRUE(g.diagnostics.empty());
    const auto& row = TEMPLATES[7];
    const CameraValues expected = {{"min_y", row.min_y},
                                   {"max_y", row.max_y},
                                   {"left_shear_anchor", row.left_shear_anchor},
                                   {"max_x_cap", row.max_x_cap},
                                   {"right_shear_anchor", row.right_shear_anchor},
                                   {"initial_x", (length + row.width_units) / 2 + 32},
                                   {"initial_y", 384}};
    EXPECT_EQ(g.camera, expected);
    EXPECT_EQ(g.derived(0x12A2), length);
    EXPECT_EQ(g.derived(0x12A4), row.width_units);
}

// Where each kind of pitch tile is fetched from, for two shortenings.
struct RemapCase {
    const char* what;
    int u;          // world position of the tile (v is the net band's centre unless given)
    int v;
    // Expected fetch column: own is the same x, right is x plus the whole delta, centre is x plus
    // half of it, and grass is a strip 128 pixels wide that starts at u = 512 and repeats along
    // the pitch.
    enum Source { own, right, centre, grass } source;
};

class ShortenedPitch : public ::testing::TestWithParam<int> {};

// Fetches move along the pitch only, so source and result share the same y and just x is worked
// out. The shifts are not whole multiples of the template's 7-column period, so a tile left in
// place by mistake gives a different word.
TEST_P(ShortenedPitch, EachRegionSamplesItsTemplateColumn) {
    const int delta = GetParam();
    const int L = T - delta;
    const resources::StadiumTemplate tmpl = column_template(BASE, STRIDE);
    const CompiledGeometry g = compile_geometry(profile_with_length(BASE, L), tmpl);
    ASSERT_TRUE(g.diagnostics.empty()) << g.diagnostics.front().message();
    // Both buffers keep their full native size whatever number of blocks is used: 256 blocks of 32
    // bytes, and one byte for each of 4096 cells.
    ASSERT_EQ(g.metatiles[0].size(), 8192u);
    ASSERT_EQ(g.world_maps[1].size(), 4096u);

    // 576 / 2 + 4 = 292, a row through the middle of the goals, so the net cases beyond the goal
    // lines hit the nets.
    const int mid_v = W / 2 + 4;
    // The cases sit in pairs on both sides of a region's edge, so an edge that moves by one tile
    // fails: u = 384 still belongs to the left end while 392 is grass, and v = -4 is refilled
    // while v = -12 keeps its own tile.
    const RemapCase cases[] = {
        {"left goal line", 0, mid_v, RemapCase::own},
        {"left net", -80, mid_v, RemapCase::own},
        {"last tile of the left end (u = 384)", 384, mid_v, RemapCase::own},
        {"first tile past the left end", 392, mid_v, RemapCase::grass},
        {"first tile of the right end (u = L - 384)", L - 384, mid_v, RemapCase::right},
        {"last tile before the right end", L - 392, mid_v, RemapCase::grass},
        {"right goal line", L, mid_v, RemapCase::right},
        {"right net", L + 40, mid_v, RemapCase::right},
        {"back of the right net", L + 80, mid_v, RemapCase::right},
        {"halfway line", L / 2, mid_v, RemapCase::centre},
        {"centre band's left edge", L / 2 - 192, mid_v, RemapCase::centre},
        {"centre band's right edge", L / 2 + 192, mid_v, RemapCase::centre},
        {"just outside the centre band", L / 2 + 200, mid_v, RemapCase::grass},
        {"near touchline in the grass", 480, -4, RemapCase::grass},
        {"far touchline in the grass", 480, W + 4, RemapCase::grass},
        {"old pitch beyond the new net", L + 96, mid_v, RemapCase::grass},
        {"off the pitch above", 480, -12, RemapCase::own},
        {"off the pitch below", 480, W + 12, RemapCase::own},
        {"beyond the template pitch, beside its net", T + 40, W / 2 + 84, RemapCase::own},
    };
    for (int layer = 0; layer < 2; ++layer) {
        for (const RemapCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " on layer " + std::to_string(layer));
            const Spot at = tile_at(layer, c.u, c.v);
            // Stays unchanged for the own cases, which expect the tile at the same place in the
            // template.
            int source_x = at.x;
            if (c.source == RemapCase::right) source_x = at.x + delta;
            if (c.source == RemapCase::centre) source_x = at.x + delta / 2;
            if (c.source == RemapCase::grass) {
                // The remainder of a negative number is negative in C++, so 128 is added and the
                // remainder taken again. For u = 392 this gives -120, then 8, so the source is u =
                // 520; for u = 480 it gives -32, then 96, so u = 608.
                const int g_u = 512 + (((c.u - 512) % 128) + 128) % 128;
                // The same shear as in tile_at, with the strip's u in place of the tile's own.
                source_x = g_u + at.y - 64;
            }
            EXPECT_EQ(result_word(g, layer, at.x, at.y), template_word(tmpl, layer, source_x, at.y));
        }
    }
}

// Sweeps whole areas where the test above picks single tiles: both ends over the full width from v
// = -4 to 580, then the rows above the pitch over all 2816 pixels. The last of those rows is y =
// 192, which is v = -44 on layer 0 and v = -28 on layer 1, clear of the pitch on both.
TEST_P(ShortenedPitch, RightEndMovesByDeltaAndLeftEndAndSceneryStay) {
    const int delta = GetParam();
    const int L = T - delta;
    const resources::StadiumTemplate tmpl = column_template(BASE, STRIDE);
    const CompiledGeometry g = compile_geometry(profile_with_length(BASE, L), tmpl);
    ASSERT_TRUE(g.diagnostics.empty());
    for (int layer = 0; layer < 2; ++layer) {
        SCOPED_TRACE(layer);
        for (int v = -4; v <= W + 4; v += 8) {
            for (int u = 0; u <= 384; u += 8) {
                const Spot at = tile_at(layer, u, v);
                ASSERT_EQ(result_word(g, layer, at.x, at.y), template_word(tmpl, layer, at.x, at.y)) << u << "," << v;
            }
            // The right end starts 384 before the new goal line. Its tiles must equal those delta
            // further right in the template, so the goal moves as one piece.
            for (int u = L - 384; u <= L + 8; u += 8) {
                const Spot at = tile_at(layer, u, v);
                ASSERT_EQ(result_word(g, layer, at.x, at.y), template_word(tmpl, layer, at.x + delta, at.y))
                    << u << "," << v;
            }
        }
        // Rows above the pitch are scenery throughout.
        for (int y = 0; y < 200; y += 8)
            for (int x = 0; x < STRIDE / 64 * 256; x += 8)
                ASSERT_EQ(result_word(g, layer, x, y), template_word(tmpl, layer, x, y)) << x << "," << y;
    }
}

// The smallest and the largest shortening of layout 0, whose length runs from 1536 to 1792 in
// steps of 32. Half of 32 is 16 pixels, which splits 32-pixel cells in the centre band; half of
// 256 is 128, a whole number of cells.
INSTANTIATE_TEST_SUITE_P(Deltas, ShortenedPitch, ::testing::Values(32, 256));

TEST(CompileGeometry, LayersClassifyTheSameBackgroundRowDifferently) {
    // At background row 816 layer 0 sees v = 580 (on the pitch) while layer 1
    // sees v = 596 (beyond the touchline): only layer 0 is refilled with grass.
    const resources::StadiumTemplate tmpl = column_template(BASE, STRIDE);
    const CompiledGeometry g = compile_geometry(profile_with_length(BASE, T - 32), tmpl);
    ASSERT_TRUE(g.diagnostics.empty());
    // x is 480 + 816 - 64 = 1232, and the matching grass column below is 608 + 816 - 64 = 1360.
    const int y = 816, u = 480, x = u + y - 64;
    const int grass_x = 512 + 96 + y - 64;  // u = 480 is grass-strip column 608
    EXPECT_EQ(result_word(g, 0, x, y), template_word(tmpl, 0, grass_x, y));
    EXPECT_EQ(result_word(g, 1, x, y), template_word(tmpl, 1, x, y));
    // Guards the two checks above: tile columns 154 and 170 give words 512 and 514 on layer 1, so
    // a wrong refill of that layer could not pass unnoticed.
    EXPECT_NE(template_word(tmpl, 1, grass_x, y), template_word(tmpl, 1, x, y));
}

// The artwork path names a file that does not exist, yet no diagnostic appears and the buffers
// match. The compiler's result must not depend on that entry.
TEST(CompileGeometry, ArtworkEntryDoesNotChangeTheResult) {
    const resources::StadiumTemplate tmpl = column_template(BASE, STRIDE);
    Json with_artwork = profile_with_length(BASE, 1600);
    with_artwork["artwork"] = "no/such/stadium.json";
    const CompiledGeometry plain_result = compile_geometry(profile_with_length(BASE, 1600), tmpl);
    const CompiledGeometry with_result = compile_geometry(with_artwork, tmpl);
    EXPECT_TRUE(with_result.diagnostics.empty());
    EXPECT_EQ(with_result.metatiles, plain_result.metatiles);
    EXPECT_EQ(with_result.world_maps, plain_result.world_maps);
}

// 1537 lies inside the allowed range but is not a multiple of 32. After such a refusal just the
// page dimensions are filled in, taken from the template; buffers, derived fields and camera stay
// empty.
TEST(CompileGeometry, InvalidProfileReportsItsRulesAndCompilesNothing) {
    const resources::StadiumTemplate tmpl = column_template(BASE, STRIDE);
    const CompiledGeometry g = compile_geometry(profile_with_length(BASE, 1537), tmpl);
    ASSERT_EQ(g.diagnostics.size(), 1u);
    EXPECT_EQ(g.diagnostics[0], Diagnostic::error({"stadium_profile", "geometry", "length_units"},
                                                  "Use a multiple of 32 between 1536 and 1792"));
    EXPECT_TRUE(g.metatiles[0].empty() && g.world_maps[1].empty());
    EXPECT_TRUE(g.derived_fields.empty() && g.camera.empty());
    EXPECT_EQ(g.page_dimensions, tmpl.page_dimensions);
}

// Each case spoils one property of a good template. Strides of 128 and 832 are the accepted ends
// of the range, and a stride must also be a whole number of 64-cell pages. Buffers must have their
// exact size, so one byte more is refused just like one byte less.
TEST(CompileGeometry, TemplateResourcesAreChecked) {
    struct Case {
        const char* what;
        void (*spoil)(resources::StadiumTemplate&);
        bool valid;
    };
    const Case cases[] = {
        {"stride missing", [](resources::StadiumTemplate& t) { t.stride = 0; }, false},
        {"stride below 128", [](resources::StadiumTemplate& t) { t.stride = 64; }, false},
        {"stride above 832", [](resources::StadiumTemplate& t) { t.stride = 896; }, false},
        {"stride not a multiple of 64", [](resources::StadiumTemplate& t) { t.stride = 736; }, false},
        {"stride 128", [](resources::StadiumTemplate& t) { t.stride = 128; }, true},
        {"stride 832", [](resources::StadiumTemplate& t) { t.stride = 832; }, true},
        {"layer 1 metatiles short", [](resources::StadiumTemplate& t) { t.metatiles[1].pop_back(); }, false},
        {"layer 0 world map long", [](resources::StadiumTemplate& t) { t.world_maps[0].push_back(0); }, false},
        {"layer 1 world map missing", [](resources::StadiumTemplate& t) { t.world_maps[1].clear(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resources::StadiumTemplate tmpl = column_template(BASE, STRIDE);
        c.spoil(tmpl);
        // The stock length matters for the accepted strides: it copies the template without
        // sampling it. With a stride of 128 the background is 512 pixels wide, far too narrow for
        // a shifted right goal.
        const CompiledGeometry g = compile_geometry(profile::template_profile(BASE), tmpl);
        if (c.valid) {
            EXPECT_TRUE(g.diagnostics.empty());
        } else {
            EXPECT_EQ(g.diagnostics, std::vector{Diagnostic::error({"template"}, "Invalid native template resources")});
            EXPECT_TRUE(g.derived_fields.empty());
        }
    }
}

// One fault in the profile and one in the template must give two diagnostics, the profile's first,
// so the first check may not end the compilation early.
TEST(CompileGeometry, ProfileAndTemplateFaultsAreReportedTogether) {
    resources::StadiumTemplate tmpl = column_template(BASE, STRIDE);
    tmpl.stride = 100;
    Json profile = profile::template_profile(BASE);
    profile["version"] = 2;
    const CompiledGeometry g = compile_geometry(profile, tmpl);
    ASSERT_EQ(g.diagnostics.size(), 2u);
    EXPECT_EQ(g.diagnostics[0].path(), (JsonPath{"stadium_profile", "version"}));
    EXPECT_EQ(g.diagnostics[1].message(), "Invalid native template resources");
}

// These templates have well-formed buffers and a good stride, so only the comparison with the
// profile's layout can refuse them. The wrong length and width are each one step of 32 too large.
TEST(CompileGeometry, TemplateOfAnotherLayoutIsRefused) {
    struct Case {
        const char* what;
        void (*spoil)(resources::StadiumTemplate&);
    };
    const Case cases[] = {
        {"other layout", [](resources::StadiumTemplate& t) { t.base_layout = 6; }},
        {"length not the layout's", [](resources::StadiumTemplate& t) { t.length_units = 1824; }},
        {"width not the profile's", [](resources::StadiumTemplate& t) { t.width_units = 608; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resources::StadiumTemplate tmpl = column_template(BASE, STRIDE);
        c.spoil(tmpl);
        const CompiledGeometry g = compile_geometry(profile_with_length(BASE, 1600), tmpl);
        EXPECT_EQ(g.diagnostics,
                  std::vector{Diagnostic::error({"template"}, "Template does not match the selected base layout")});
        EXPECT_TRUE(g.metatiles[0].empty() && g.derived_fields.empty() && g.camera.empty());
    }
}

// A template whose layer 0 has `scenery` distinct blocks in the rows above the
// pitch (never remapped) and one of them also in a centre-band cell: a shift
// by half a cell splits that cell into two new blocks, so the shortened layer
// needs 1 (empty) + scenery + 2 blocks.
resources::StadiumTemplate template_needing_blocks(int scenery) {
    resources::StadiumTemplate tmpl = column_template(BASE, STRIDE);
    // Everything is cleared first, so block 0 is the empty block and cells that are not placed
    // below refer to it.
    for (int layer = 0; layer < 2; ++layer) {
        std::fill(tmpl.metatiles[layer].begin(), tmpl.metatiles[layer].end(), 0);
        std::fill(tmpl.world_maps[layer].begin(), tmpl.world_maps[layer].end(), 0);
    }
    Bytes& tiles = tmpl.metatiles[0];
    Bytes& map = tmpl.world_maps[0];
    for (int block = 1; block <= scenery; ++block)
        for (int word = 0; word < 16; ++word) {
            // The low byte holds the block and the high byte the position in it, so word 5 of
            // block 3 is 0x0503. All 16 words of a block differ, which makes a half-shifted copy a
            // new block.
            tiles[block * 32 + word * 2] = static_cast<std::uint8_t>(block);
            tiles[block * 32 + word * 2 + 1] = static_cast<std::uint8_t>(word);
        }
    int placed = 0;
    // Rows starting at y = 0 to 192 qualify, 7 rows of 88 cells, which leaves ample room for 254
    // blocks. Each gets one cell, because a block that no cell uses would not count.
    for (int cell = 0; cell < 4096 && placed < scenery; ++cell)
        if (cell_origin(cell, STRIDE).second < 200) map[cell] = static_cast<std::uint8_t>(++placed);
    // This is pixel (1360, 528), in the cell starting at x = 1344. With a shift of 16 pixels that
    // cell takes the right half of block 1, and the cell to its left takes the left half.
    const Spot centre = tile_at(0, T / 2, W / 2 + 4);
    map[cell_index(centre.x, centre.y, STRIDE)] = 1;
    return tmpl;
}

// 253 scenery blocks need 1 + 253 + 2 = 256 and just fit, using the numbers 0 to 255 of a map
// byte. One more needs 257 and is refused.
TEST(CompileGeometry, AtMost256BlocksPerLayer) {
    const Json profile = profile_with_length(BASE, T - 32);
    const CompiledGeometry fits = compile_geometry(profile, template_needing_blocks(253));
    ASSERT_TRUE(fits.diagnostics.empty());
    const std::set<int> numbers(fits.world_maps[0].begin(), fits.world_maps[0].end());
    EXPECT_EQ(numbers.size(), 256u);
    EXPECT_EQ(*numbers.rbegin(), 255);

    const CompiledGeometry refused = compile_geometry(profile, template_needing_blocks(254));
    EXPECT_EQ(refused.diagnostics,
              std::vector{Diagnostic::error({"geometry"}, "Geometry exceeds 256 native metatiles")});
    // Layer 1 is blank and would fit by itself, but both layers are dropped together. Derived
    // fields, camera and page dimensions do not depend on the blocks and are kept.
    EXPECT_TRUE(refused.metatiles[0].empty() && refused.metatiles[1].empty());
    EXPECT_TRUE(refused.world_maps[0].empty() && refused.world_maps[1].empty());
    EXPECT_EQ(refused.derived_fields, derived_fields(T - 32, W));
    EXPECT_EQ(refused.camera, fits.camera);
    EXPECT_EQ(refused.page_dimensions, std::make_pair(11, 5));
}

// Walks the map in cell order. A number may be at most the next unused one, so numbers start at 0
// and leave no gaps: 0, 0, 1, 0, 2 is accepted, while 0, 2 is not.
TEST(CompileGeometry, BlocksAreNumberedInOrderOfFirstUseAndPaddedWithZeros) {
    const CompiledGeometry g = compile_geometry(profile_with_length(BASE, 1600), column_template(BASE, STRIDE));
    ASSERT_TRUE(g.diagnostics.empty());
    for (int layer = 0; layer < 2; ++layer) {
        int next = 0;
        for (std::uint8_t number : g.world_maps[layer]) {
            ASSERT_LE(number, next);
            if (number == next) ++next;
        }
        // Distinct numbered blocks differ; everything after them is zero.
        std::set<Bytes> blocks;
        // A set drops equal blocks, so its size reaches next only if no two numbered blocks have
        // the same contents.
        for (int n = 0; n < next; ++n)
            blocks.insert(Bytes(g.metatiles[layer].begin() + n * 32, g.metatiles[layer].begin() + n * 32 + 32));
        EXPECT_EQ(static_cast<int>(blocks.size()), next);
        EXPECT_TRUE(std::all_of(g.metatiles[layer].begin() + next * 32, g.metatiles[layer].end(),
                                [](std::uint8_t b) { return b == 0; }));
    }
}

// The background is 9 * 256 = 2304 pixels wide. The back of the right net, 80 past the goal line,
// is fetched from u = 1872, which on layer 0 at v = 292 is x = 1872 + 528 - 64 = 2336.
TEST(CompileGeometry, SamplingPastTheTemplateBackgroundRaises) {
    // Nine pages across leave no room right of the template's right net for
    // the tiles that a shortened pitch fetches from further right.
    resources::StadiumTemplate tmpl = column_template(BASE, 576);
    EXPECT_THROW(
        {
            try {
                compile_geometry(profile_with_length(BASE, T - 32), tmpl);
            } catch (const Error& e) {
                // The message is checked here and the error thrown on, because the surrounding
                // macro must still see it.
                EXPECT_STREQ(e.what(), "Geometry sample exceeds the original map");
                throw;
            }
        },
        Error);
}

// A stride of 704 gives 2816 by 1280 pixels in five full page rows, which take 3520 of the 4096
// cells. The remaining 576 cells are nine pages of a sixth row, so x = 100 is readable at y = 1300
// while x = 2815, in the eleventh page, is not.
TEST(Sample, ReadsInsideTheBackgroundAndRaisesOutside) {
    const resources::StadiumTemplate tmpl = column_template(BASE, STRIDE);
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        {0, 0, true},          {4 * STRIDE - 1, 0, true},  {-1, 0, false},     {0, -1, false},
        {4 * STRIDE, 0, false}, {0, 1279, true},           {100, 1300, true},  // the partial sixth page row
        {2815, 1300, false},   // cell index 4096 and beyond
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // The expected word names its column: x = 100 is column 12, 12 % 7 = 5, so layer 1 gives
        // 517.
        if (c.inside)
            EXPECT_EQ(_sample(tmpl, 1, c.x, c.y), 512 + c.x / 8 % test::COLUMN_PERIOD);
        else
            EXPECT_THROW(_sample(tmpl, 1, c.x, c.y), Error);
    }
}

}  // namespace
}  // namespace kavra::geometry
