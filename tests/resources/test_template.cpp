// SPDX-License-Identifier: GPL-3.0-or-later
// read_template on small hand-made images: where records land, byte maps,
// interleaving, overlapping records, the tables, and every refusal.
#include "base/error.hpp"
#include "handmade_rom.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace kavra {
namespace {

using resources::read_template;
using test::Bytes;
using test::WramRecord;

// A layout other than 0 also checks the step of each table: layout 3 is 6 bytes into the two-byte
// tables and 12 bytes into the four-byte one.
constexpr int TEMPLATE_LAYOUT = 3;
// The table stores only the low word, 0x8000, so the reader has to supply bank 0x82 itself. Moving
// the list to another bank would break every test here.
constexpr std::uint32_t LIST = 0x828000;
// A flag joined to a record's source address with |, which marks the resource as a byte map:
// 0x838000 becomes 0xC38000.
constexpr std::uint32_t BYTE_MAP = 0x400000;

// Layout 3's descriptor list at LIST, resources in bank 0x83.
struct TemplateRom : test::HandmadeRom {
    // The default size is four banks of 32 KiB, 0x80 to 0x83, so the resources fill the last one.
    // A smaller image has no room for add.
    explicit TemplateRom(std::size_t size = 0x20000) : HandmadeRom(size) {
        word(0x81EF61 + 2 * TEMPLATE_LAYOUT, static_cast<std::uint16_t>(LIST & 0xFFFF));
        word(0x81EC47 + 4 * TEMPLATE_LAYOUT, 2048);
        word(0x81EC47 + 4 * TEMPLATE_LAYOUT + 2, 640);
        word(0x81EE71 + 2 * TEMPLATE_LAYOUT, 768);
    }
    // Places resources one behind another and returns the address for a record. The step is the
    // packed size of the same literal stream, worked out without the flag, which does not change
    // the length.
    std::uint32_t add(const Bytes& data, bool interleaved = false) {
        const std::uint32_t at = next;
        resource(at, data, interleaved);
        next += static_cast<std::uint32_t>(test::packed(test::literal_stream(data)).size());
        return at;
    }
    // Writes at LIST each time, so a second call replaces the first list instead of adding to it.
    void records(const std::vector<WramRecord>& list) { put(LIST, test::wram_list(list)); }
    resources::StadiumTemplate read() const { return read_template(image, TEMPLATE_LAYOUT); }

    std::uint32_t next = 0x838000;
};

using test::message_of;

// Needs at least n bytes; the callers take one byte more than was written, to see that the next
// one is still zero.
Bytes first(const Bytes& bytes, std::size_t n) { return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)); }

TEST(ReadTemplate, PlacesRecordsIntoTheLayerTablesAndReadsTheDimensions) {
    TemplateRom rom;
    // Layer 0's metatiles fill 0x7F8000 to 0x7F9FFF and layer 1's start at 0x7FA000; the maps
    // start at 0x7FD000 and 0x7FE000 and take 4096 bytes each. The records touch both the first
    // and last bytes of these areas.
    rom.records({{0x7F8000, rom.add({1, 2, 3, 4})},
                 {0x7F9FFF, rom.add({9})},
                 {0x7FA000, rom.add({5, 6})},
                 {0x7FD000, rom.add({7})},
                 {0x7FE000, rom.add({8})},
                 {0x7FEFFF, rom.add({10, 11})},   // runs past layer 1's map
                 {0x7ED000, rom.add({0xAB})}});   // bank 0x7E: not bank 0x7F's 0xD000
    const resources::StadiumTemplate t = rom.read();
    EXPECT_EQ(t.base_layout, TEMPLATE_LAYOUT);
    EXPECT_EQ(t.length_units, 2048);
    EXPECT_EQ(t.width_units, 640);
    EXPECT_EQ(t.stride, 768);
    // 768 / 64 = 12 pages across and 4096 / 768 = 5 down.
    EXPECT_EQ(t.page_dimensions, std::make_pair(12, 5));
    for (int layer = 0; layer < 2; ++layer) {
        ASSERT_EQ(t.metatiles[layer].size(), 8192u);
        ASSERT_EQ(t.world_maps[layer].size(), 4096u);
    }
    EXPECT_EQ(first(t.metatiles[0], 5), (Bytes{1, 2, 3, 4, 0}));
    EXPECT_EQ(t.metatiles[0].back(), 9);
    EXPECT_EQ(first(t.metatiles[1], 3), (Bytes{5, 6, 0}));
    EXPECT_EQ(first(t.world_maps[0], 2), (Bytes{7, 0}));
    EXPECT_EQ(first(t.world_maps[1], 2), (Bytes{8, 0}));
    // The record at 0x7FEFFF leaves its 10 in the last byte of the map; the 11 falls behind the
    // table and is dropped without an error.
    EXPECT_EQ(t.world_maps[1].back(), 10);
}

TEST(ReadTemplate, PageDimensionsFollowTheStride) {
    // The second number is 4096 / stride and not 64 / pages: a stride of 100 gives 100 / 64 = 1
    // across and 4096 / 100 = 40 down, where 64 / 1 would be 64.
    const struct { std::uint16_t stride; std::pair<int, int> pages; } cases[] = {
        {128, {2, 32}}, {704, {11, 5}}, {768, {12, 5}}, {832, {13, 4}}, {100, {1, 40}},
        {0, {0, 0}},  // a damaged table has no pages rather than a division by zero
    };
    for (const auto& c : cases) {
        TemplateRom rom;
        // Even an empty list must be written, because the reader refuses an image whose list has
        // the wrong type word.
        rom.records({});
        rom.word(0x81EE71 + 2 * TEMPLATE_LAYOUT, c.stride);
        EXPECT_EQ(rom.read().page_dimensions, c.pages) << c.stride;
    }
}

TEST(ReadTemplate, ByteMapsFillEverySecondByteAndLaterRecordsOverwrite) {
    TemplateRom rom;
    // Byte n of a byte map goes to the destination plus 2n, and the bytes between keep what they
    // held. 0xB0 to 0xB2 replace 0xA0, 0xA2 and 0xA4, then 0xC0 replaces 0xA5.
    rom.records({{0x7F8000, rom.add({0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7})},
                 {0x7F8000, rom.add({0xB0, 0xB1, 0xB2}) | BYTE_MAP},
                 {0x7F8005, rom.add({0xC0}) | BYTE_MAP},
                 {0x7FA000, rom.add({0xD0, 0xD1}) | BYTE_MAP},
                 {0x7FA000, rom.add({0xE0, 0xE1, 0xE2})},
                 // The interleaved flag plays no part in a byte map (3 bytes, not 16).
                 {0x7FD001, rom.add({0xF0, 0xF1, 0xF2}, true) | BYTE_MAP}});
    const resources::StadiumTemplate t = rom.read();
    EXPECT_EQ(first(t.metatiles[0], 9), (Bytes{0xB0, 0xA1, 0xB1, 0xA3, 0xB2, 0xC0, 0xA6, 0xA7, 0}));
    // The plain record comes later in the list and covers both bytes of the map before it; order
    // decides, not the kind of record.
    EXPECT_EQ(first(t.metatiles[1], 4), (Bytes{0xE0, 0xE1, 0xE2, 0}));
    EXPECT_EQ(first(t.world_maps[0], 7), (Bytes{0, 0xF0, 0, 0xF1, 0, 0xF2, 0}));
}

TEST(ReadTemplate, DeinterleavesFlaggedPlainRecords) {
    TemplateRom rom;
    rom.records({{0x7F8000, rom.add(test::counting(32), true)}});
    // Each group of 16 is reordered by itself: its first eight bytes go to the even places and its
    // last eight to the odd ones. Two groups show that the pattern starts again at 16.
    const Bytes expected = {0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15,
                            16, 24, 17, 25, 18, 26, 19, 27, 20, 28, 21, 29, 22, 30, 23, 31, 0};
    EXPECT_EQ(first(rom.read().metatiles[0], 33), expected);
}

TEST(ReadTemplate, AcceptsRecordsEndingExactlyAtTheEndOfWram) {
    TemplateRom rom;
    // Six bytes from 0x7FFFFA end at 0x7FFFFF, the last byte of WRAM. The map's three bytes go to
    // 0x7FFFFA, 0x7FFFFC and 0x7FFFFE.
    rom.records({{0x7FFFFA, rom.add({1, 2, 3, 4, 5, 6})}, {0x7FFFFA, rom.add({7, 8, 9}) | BYTE_MAP}});
    EXPECT_EQ(message_of([&] { rom.read(); }), "(no error)");
}

TEST(ReadTemplate, RefusesBadDescriptorsAndRecords) {
    // The two WRAM cases are one byte longer than the longest that fit: the seventh plain byte and
    // the fourth map byte would both land on 0x800000.
    const struct {
        const char* name;
        std::function<void(TemplateRom&)> setup;
        const char* message;
    } cases[] = {
        {"destination bank 0x7D", [](TemplateRom& r) { r.records({{0x7D0000, r.add({1})}}); },
         "Unexpected stadium destination bank"},
        {"destination bank 0x00", [](TemplateRom& r) { r.records({{0x001000, r.add({1})}}); },
         "Unexpected stadium destination bank"},
        {"interleaved size not a multiple of 16", [](TemplateRom& r) { r.records({{0x7F8000, r.add(test::counting(17), true)}}); },
         "Invalid interleaved tile resource size"},
        {"plain record past WRAM", [](TemplateRom& r) { r.records({{0x7FFFFA, r.add(test::counting(7))}}); },
         "Stadium resource exceeds WRAM"},
        {"byte map past WRAM", [](TemplateRom& r) { r.records({{0x7FFFFA, r.add(test::counting(4)) | BYTE_MAP}}); },
         "Stadium map exceeds WRAM"},
        {"list of type 0", [](TemplateRom& r) { r.put(LIST, test::wram_list({}, 0)); },
         "Expected original stadium WRAM descriptors"},
        {"resource outside the image", [](TemplateRom& r) { r.records({{0x7F8000, 0xBF8000}}); },
         "Compressed resource lies outside the cartridge"},
    };
    for (const auto& c : cases) {
        // A new image for each case, so no list or resource is left over from the one before.
        TemplateRom rom;
        c.setup(rom);
        EXPECT_EQ(message_of([&] { rom.read(); }), c.message) << c.name;
    }
}

TEST(ReadTemplate, RefusesListsCutByTheImageEnd) {
    // The list is the last thing in the image: type word, one record, then `tail`.
    const struct { Bytes tail; const char* message; } cases[] = {
        {{}, "Unterminated original stadium descriptors"},
        {{0xFF}, "Unterminated original stadium descriptors"},
        {{0xFF, 0xFF}, "(no error)"},
        {{0xFF, 0xFE}, "Truncated original stadium descriptor"},
        {{0x00, 0xD0, 0x7F, 0x00, 0x80}, "Truncated original stadium descriptor"},
    };
    for (const auto& c : cases) {
        // LIST is at image offset 0x010000; the type word takes two bytes and the record six, so
        // the image ends with the last byte of the tail.
        TemplateRom rom(0x010000 + 8 + c.tail.size());
        // The shortened image has no bank 0x83, so the resource goes into bank 0x81 and add cannot
        // be used.
        const std::uint32_t source = 0x818000;
        rom.resource(source, {1});
        // The last argument leaves out the end mark, which the tail supplies or fails to supply.
        Bytes list = test::wram_list({{0x7F8000, source}}, 1, false);
        list.insert(list.end(), c.tail.begin(), c.tail.end());
        rom.put(LIST, list);
        EXPECT_EQ(message_of([&] { rom.read(); }), c.message) << c.tail.size();
    }
}

TEST(ReadTemplate, RefusesAnImageWithoutTheDescriptorTable) {
    // The end of layout 3's own two-byte entry, 0xEF69 as an image offset. One byte less cuts that
    // entry in half.
    const std::size_t table_end = 0xEF61 + 2 * TEMPLATE_LAYOUT + 2;
    EXPECT_EQ(message_of([&] { read_template(Bytes(table_end - 1, 0), TEMPLATE_LAYOUT); }),
              "Cartridge does not contain the stadium descriptor table");
    // With the table present the reader goes on to the (missing) list.
    EXPECT_EQ(message_of([&] { read_template(Bytes(table_end, 0), TEMPLATE_LAYOUT); }), "Expected original stadium WRAM descriptors");
}

TEST(ReadTemplate, RefusesLayoutsOutsideZeroToSeven) {
    TemplateRom rom;
    rom.records({});
    const char* message = "Original layout must be an integer from 0 to 7";
    for (const int layout : {-1, 8, 100})
        EXPECT_EQ(message_of([&] { read_template(rom.image, layout); }), message) << layout;
    // The type counts as well as the value: 3.0 and true are refused although they convert to
    // valid numbers. The low 32 bits of 1 << 40 are zero, so narrowing it before the range check
    // would let it pass as layout 0.
    for (const Json& layout : {Json(true), Json(false), Json(1.5), Json(3.0), Json("3"), Json(nullptr), Json(-1), Json(8),
                               Json(std::uint64_t{1} << 40)})
        EXPECT_EQ(message_of([&] { read_template(rom.image, layout); }), message) << layout.dump();
    EXPECT_EQ(read_template(rom.image, Json(TEMPLATE_LAYOUT)).stride, 768);
}

}  // namespace
}  // namespace kavra
