// SPDX-License-Identifier: GPL-3.0-or-later
// The stadium resources of the synthetic cartridge: every compressed resource
// unpacks to its source, the encoder uses all six commands, and each base
// layout yields a template and preview resources that show a stadium.
#include "compressor.hpp"
#include "handmade_rom.hpp"
#include "listed_stadiums.hpp"
#include "native_picture.hpp"
#include "stadium_art.hpp"
#include "stadium_resources_builder.hpp"
#include "stadium_scene.hpp"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace kavra {
namespace {

using resources::_decompress;
using test::Bytes;

// Stock pitch sizes and pages across of the eight layouts, as the profile rules state them.
constexpr int LENGTHS[8] = {1792, 1856, 1984, 2048, 1920, 1920, 1792, 2176};
constexpr int WIDTHS[8] = {576, 640, 704, 640, 640, 576, 704, 704};
// A layout's pages across fix its stride and its pages down: 11 pages give 64 * 11 = 704 and 64 /
// 11 = 5, which the template test below works out the same way.
constexpr int PAGES_X[8] = {11, 11, 12, 12, 12, 11, 11, 13};

// The command kinds of a compressed stream, by their first bytes.
enum Kind { COPY, LITERAL, ZERO_PAIRS, FILL, ZERO_FILL, LONG_ZERO_FILL };
// Steps from command to command by their sizes alone and unpacks nothing. It needs a well-formed
// stream, because positions are not checked against the image size.
std::set<Kind> commands_of(const Bytes& image, std::size_t start) {
    std::set<Kind> kinds;
    // The low 15 bits of the little-endian header are the stream's length with the two header
    // bytes included: a length of 5 leaves three bytes of commands. The top bit is no part of the
    // length and must be masked out.
    const std::size_t end = start + ((image[start] | (image[start + 1] << 8)) & 0x7FFF);
    for (std::size_t at = start + 2; at < end;) {
        const std::uint8_t c = image[at];
        // The kinds split the first byte into ranges, so the order of these comparisons matters:
        // 0x85 is a LITERAL because it failed the test for COPY. 0xFF alone is the long form, cut
        // from the top of the ZERO_FILL range.
        const Kind kind = c < 0x80 ? COPY : c < 0xA0 ? LITERAL : c < 0xC0 ? ZERO_PAIRS : c < 0xE0 ? FILL
                        : c < 0xFF ? ZERO_FILL : LONG_ZERO_FILL;
        kinds.insert(kind);
        // Whole command sizes, first byte included, in the order of the Kind enumerators; the two
        // lists must change together. The low five bits lengthen two kinds: 0x83 takes 1 + 3 = 4
        // bytes and 0xA3 takes 3 + 3 = 6.
        const std::size_t sizes[] = {2, 1u + (c & 0x1F), 3u + (c & 0x1F), 2, 1, 2};
        at += sizes[kind];
    }
    return kinds;
}

TEST(Compressor, RoundTripsDataOfEveryShape) {
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    Bytes noise(5000);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    Bytes pairs;
    // The cast wraps after 255, so the low bytes run from 0 to 255 and then from 0 to 43, each
    // followed by a zero.
    for (int i = 0; i < 300; ++i) pairs.insert(pairs.end(), {static_cast<std::uint8_t>(i), 0});
    Bytes far_repeat = test::counting(1500);
    far_repeat.insert(far_repeat.end(), far_repeat.begin() + 400, far_repeat.begin() + 600);  // 1100 back: beyond the ring
    const struct { const char* name; Bytes data; } cases[] = {
        {"empty", {}}, {"one byte", {9}}, {"noise", noise}, {"zeros filling the allocation", Bytes(65536, 0)},
        {"words with zero high bytes", pairs}, {"repeat from beyond the ring", far_repeat},
        {"zeros then a long fill", [] { Bytes b(300, 0); b.insert(b.end(), 100, 0x42); return b; }()},
    };
    for (const auto& c : cases) {
        // The flag must come back as given while the data stays in its packed order: _decompress
        // reports interleaving and leaves the reordering to its caller.
        for (const bool interleaved : {false, true}) {
            // Sixteen bytes in front make the stream start away from offset 0, so positions
            // counted from the image start instead of the stream start would show.
            Bytes image(0x10, 0);
            const Bytes packed = synthetic::compress(c.data, interleaved);
            image.insert(image.end(), packed.begin(), packed.end());
            const auto out = _decompress(image, 0x10);
            EXPECT_EQ(out.data, c.data) << c.name;
            EXPECT_EQ(out.interleaved, interleaved) << c.name;
        }
    }
}

TEST(SyntheticStadiums, EveryResourceUnpacksToItsSourceAndAllCommandsAreUsed) {
    const test::ListedStadiums& rom = test::listed_stadiums();
    // With nothing placed the loop would compare nothing, so the test stops here.
    ASSERT_FALSE(rom.placed.empty());
    // Gathered over all the resources, since no single one has to use every command.
    std::set<Kind> used;
    for (const auto& resource : rom.placed) {
        const auto out = _decompress(rom.image, resource.address);
        EXPECT_EQ(out.data, resource.source) << std::hex << resource.address;
        EXPECT_EQ(out.interleaved, resource.interleaved) << std::hex << resource.address;
        // commands_of indexes the image directly, so the cartridge address has to be turned into
        // an image offset first.
        const auto kinds = commands_of(rom.image, resources::_offset(resource.address));
        used.insert(kinds.begin(), kinds.end());
        const std::size_t at = resources::_offset(resource.address);
        // Each stream has to start in the second megabyte of the image, from 0x100000 to 0x1FFFFF.
        EXPECT_GE(at, 0x100000u);
        EXPECT_LT(at, 0x200000u);
    }
    EXPECT_EQ(used.size(), 6u);
}

TEST(SyntheticStadiums, UsesOnlyItsOwnPartsOfTheImage) {
    // The image starts as zeros, so whatever is not zero afterwards was written by
    // place_stadium_resources.
    Bytes image(2 * 1024 * 1024, 0);
    synthetic::place_stadium_resources(image);
    // The upper bounds are exclusive: 0x017FFF is inside and 0x018000 is not.
    const auto inside = [](std::size_t at) {
        return (at >= 0x008000 && at < 0x018000) || (at >= 0x048000 && at < 0x050000) || at >= 0x100000;
    };
    for (std::size_t at = 0; at < image.size(); ++at) {
        if (image[at] == 0) continue;
        // An ASSERT ends the test at the first stray byte; an EXPECT could print a message for
        // each of up to two million.
        ASSERT_TRUE(inside(at)) << std::hex << at;
    }
    EXPECT_EQ(image, test::listed_stadiums().image);  // the same every time
}

TEST(SyntheticStadiums, EachLayoutYieldsItsTemplate) {
    const auto& art = synthetic::stadium_art();
    for (int b = 0; b < 8; ++b) {
        SCOPED_TRACE(b);
        const resources::StadiumTemplate t = resources::read_template(test::listed_stadiums().image, b);
        EXPECT_EQ(t.base_layout, b);
        EXPECT_EQ(t.length_units, LENGTHS[b]);
        EXPECT_EQ(t.width_units, WIDTHS[b]);
        EXPECT_EQ(t.stride, 64 * PAGES_X[b]);
        // Whole division drops the rest: 13 pages across leave 64 / 13 = 4 down.
        EXPECT_EQ(t.page_dimensions, std::make_pair(PAGES_X[b], 64 / PAGES_X[b]));
        for (int layer = 0; layer < 2; ++layer) {
            EXPECT_EQ(t.metatiles[layer], art.layouts[b].metatiles[layer]);
            EXPECT_EQ(t.world_maps[layer], art.layouts[b].world_maps[layer]);
            // The set counts distinct block numbers. A map entry is one byte and can name 256
            // blocks, so a limit of 200 leaves at least 56 numbers free.
            const std::set<std::uint8_t> blocks(t.world_maps[layer].begin(), t.world_maps[layer].end());
            EXPECT_LE(blocks.size(), 200u) << "room must remain for a shortened pitch";
        }
    }
}

TEST(SyntheticStadiums, PreviewResourcesHoldThePalettesAndFillTheUploadSlots) {
    const auto& art = synthetic::stadium_art();
    for (int b = 0; b < 8; ++b) {
        SCOPED_TRACE(b);
        const auto res = resources::read_preview_resources(test::listed_stadiums().image, b);
        const auto& layout = art.layouts[b];
        // A bank is 32 bytes, 16 colours of two bytes. Layouts 2 and 6 have two stadium banks and
        // the others three; three banks from byte 64 end at 160, exactly where the roof palette
        // begins.
        const std::size_t stadium_bytes = (b == 2 || b == 6) ? 64 : 96;
        // The slices and the bank loop below rely on this size, so a mismatch has to stop the
        // test.
        ASSERT_EQ(layout.stadium_palette.size(), stadium_bytes);
        EXPECT_EQ(Bytes(res.cgram.begin(), res.cgram.begin() + 32), art.pitch_palette);
        EXPECT_EQ(Bytes(res.cgram.begin() + 64, res.cgram.begin() + 64 + static_cast<std::ptrdiff_t>(stadium_bytes)),
                  layout.stadium_palette);
        EXPECT_EQ(Bytes(res.cgram.begin() + 160, res.cgram.begin() + 192), art.roof_palette);
        EXPECT_EQ(Bytes(res.cgram.begin() + 192, res.cgram.begin() + 224), layout.board_palette);
        for (std::size_t bank = 0; bank < stadium_bytes / 32; ++bank) {
            EXPECT_EQ(res.cgram[64 + 32 * bank] | res.cgram[65 + 32 * bank], 0) << "colour 0 of a stadium bank";
            // A console colour has 15 bits, low byte first, so the top bit of each high byte must
            // be clear. Offset 65 is the high byte of the first stadium colour.
            for (std::size_t i = 0; i < 32; i += 2) EXPECT_EQ(res.cgram[65 + 32 * bank + i] & 0x80, 0);
        }
        // Characters take 32 bytes each and are counted from VRAM byte 16384, so number 10 lies at
        // 16384 + 320 = 16704.
        for (const auto& [number, character] : layout.scenery)
            EXPECT_EQ(Bytes(res.vram.begin() + 16384 + 32 * number, res.vram.begin() + 16384 + 32 * number + 32),
                      Bytes(character.begin(), character.end()));

        // The scenery is drawn with the characters of the layout's first upload slot.
        const resources::StadiumTemplate t = resources::read_template(test::listed_stadiums().image, b);
        // Follows each map entry to its metatile of 16 two-byte entries. A character number is the
        // low byte plus the low two bits of the high byte: bytes 0x34, 0x05 name character 0x134.
        std::set<int> drawn;
        for (int layer = 0; layer < 2; ++layer)
            for (const std::uint8_t block : t.world_maps[layer])
                for (int i = 0; i < 16; ++i)
                    drawn.insert(t.metatiles[layer][32 * block + 2 * i] | ((t.metatiles[layer][32 * block + 2 * i + 1] & 3) << 8));
        const std::vector<int> slot_characters = synthetic::slot_characters(b);
        // Only the first 16 numbers belong to the first slot; each must appear somewhere on either
        // layer.
        for (std::size_t i = 0; i < 16; ++i) EXPECT_TRUE(drawn.count(slot_characters[i])) << slot_characters[i];
    }
}

// What a world point shows on a layer: layer 0 puts the pitch corner at
// background pixel (172, 236), layer 1 at (156, 220).
test::NativePixel world_pixel(const resources::StadiumTemplate& t, const resources::PreviewResources& res, int layer,
                              int u, int v) {
    // One step in v moves a point down and right by one pixel, a step in u only right. Point (120,
    // 60) is at (352, 296) on layer 0 and at (336, 280) on layer 1, always 16 pixels up and left
    // of the first.
    const int corner_x = layer == 0 ? 172 : 156, corner_y = layer == 0 ? 236 : 220;
    return test::native_pixel(t, layer, res, u + v + corner_x, v + corner_y);
}

TEST(SyntheticStadiums, LayersShowAPitchWithMarkingsGoalsAndStands) {
    constexpr int LINE = synthetic::LINE_WHITE;
    // The stripe under a point depends on the pitch size, so either shade counts as grass.
    const std::set<int> grass = {synthetic::LIGHT_GRASS, synthetic::DARK_GRASS};
    const std::set<int> net = {synthetic::NET_MESH, synthetic::NET_SHADOW};
    for (int b = 0; b < 8; ++b) {
        const resources::StadiumTemplate t = resources::read_template(test::listed_stadiums().image, b);
        const auto res = resources::read_preview_resources(test::listed_stadiums().image, b);
        const int l = t.length_units, w = t.width_units, half = w / 2;
        // Points are given relative to the pitch size so that one table serves all layouts; in
        // layout 1 the centre circle is tested at (928, 416). Negative values lie outside the
        // pitch. The roof at v = -214 is at row 6 on layer 1, so v below -220 would leave the
        // background.
        const struct { const char* what; int u, v, bank; std::set<int> values; } points[] = {
            {"near corner", 0, 0, 0, {LINE}},
            {"far corner", l, w, 0, {LINE}},
            {"touchline", l / 3, w, 0, {LINE}},
            {"halfway line", l / 2, 40, 0, {LINE}},
            {"centre circle", l / 2, half + 96, 0, {LINE}},
            {"left box", 256, half + 100, 0, {LINE}},
            {"right box", l - 256, half - 100, 0, {LINE}},
            {"grass near the left goal", 120, 60, 0, grass},
            {"grass in the middle", l / 2 + 300, half, 0, grass},
            {"left net", -40, half + 3, 0, net},
            {"right net", l + 40, half + 3, 0, net},
            {"back of the left net", -80, half, 0, {synthetic::GOAL_FRAME}},
            {"back of the right net", l + 80, half, 0, {synthetic::GOAL_FRAME}},
            {"behind the left goal", -110, half, 0, grass},
            {"beside the right touchline", l + 40, w + 20, 0, grass},
            {"far stand", l / 2, -120, synthetic::CROWD_BANK, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
            {"roof", l / 2, -214, synthetic::ROOF_BANK, {1, 2, 3, 4}},
        };
        for (const auto& p : points) {
            // Both layers must show the same thing at a world point, although they hold it at
            // different background pixels.
            for (int layer = 0; layer < 2; ++layer) {
                const auto pixel = world_pixel(t, res, layer, p.u, p.v);
                EXPECT_EQ(pixel.bank, p.bank) << "layout " << b << " layer " << layer << ": " << p.what;
                EXPECT_TRUE(p.values.count(pixel.value)) << "layout " << b << " layer " << layer << ": " << p.what
                                                         << " shows " << pixel.value;
            }
        }
        // Lines are white and grass is green.
        const Rgba line = world_pixel(t, res, 0, 0, 0).colour, turf = world_pixel(t, res, 0, 120, 60).colour;
        EXPECT_GT(line.r, 200);
        EXPECT_GT(turf.g, turf.r + 60);
        EXPECT_GT(turf.g, turf.b + 60);
    }
}

TEST(SyntheticStadiums, LayoutsLookDifferent) {
    std::set<Bytes> stadium_palettes, crowd_blocks;
    for (int b = 0; b < 8; ++b) {
        const auto res = resources::read_preview_resources(test::listed_stadiums().image, b);
        stadium_palettes.insert(Bytes(res.cgram.begin() + 64, res.cgram.begin() + 96));
        // The slice is characters 512 to 527. Layouts without scenery all add the same empty value
        // and so count as one look together.
        crowd_blocks.insert(synthetic::stadium_art().layouts[b].scenery.empty()
                                ? Bytes{}
                                : Bytes(res.vram.begin() + 16384 + 32 * 512, res.vram.begin() + 16384 + 32 * 528));
    }
    EXPECT_EQ(stadium_palettes.size(), 8u);
    // Layouts may share crowd characters, so four different looks are enough, while the first
    // stadium bank has to differ in all eight.
    EXPECT_GE(crowd_blocks.size(), 4u);
}

}  // namespace
}  // namespace kavra
