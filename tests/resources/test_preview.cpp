// SPDX-License-Identifier: GPL-3.0-or-later
// read_preview_resources on hand-made 2 MiB images: the graphics lists in
// their order, list types, the record limit, VRAM and CGRAM bounds, the four
// palette records, and the refusals.
#include "base/error.hpp"
#include "handmade_rom.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace kavra {
namespace {

using resources::read_preview_resources;
using test::Bytes;
using test::Upload;

// Exercises the preview reader on a complete but minimal image for one layout. The fixture first
// writes valid pointers, empty graphics lists and four small palettes; a test then overwrites only
// the part it is about and reads the image again. Uploads land in a 64 KiB VRAM and palettes in a
// 512-byte CGRAM, so results are checked as slices of those two buffers or as the text of a
// refusal.
constexpr int PREVIEW_LAYOUT = 5;
constexpr std::uint32_t SHARED_LIST = 0x828578;
constexpr std::uint32_t LISTS[3] = {0x829000, 0x829400, 0x829800};
// Each table holds one two-byte pointer per layout, so layout 5 uses the entry 10 bytes in.
constexpr std::uint32_t LIST_TABLES[3] = {0x81EF41, 0x81EF51, 0x81AC2F};
constexpr std::uint32_t STADIUM_RECORD = 0x89A000, SECOND_RECORD = 0x89A100;

// Pointers in the tables are 16 bits wide and carry no bank, so the lists must stay in bank 0x82
// and the palette records in bank 0x89 for the reader to find them.
std::uint16_t low(std::uint32_t bus) { return static_cast<std::uint16_t>(bus & 0xFFFF); }

// Layout 5 with four empty graphics lists and small palette records.
struct PreviewRom : test::HandmadeRom {
    // The size is the smallest the reader accepts; one byte less is refused whatever the contents.
    PreviewRom() : HandmadeRom(2 * 1024 * 1024) {
        put(SHARED_LIST, test::graphics_list({}));
        for (int i = 0; i < 3; ++i) {
            word(LIST_TABLES[i] + 2 * PREVIEW_LAYOUT, low(LISTS[i]));
            // Even an unused list needs its type word and end marker, since the zeros of a blank
            // image would read as records without end.
            put(LISTS[i], test::graphics_list({}));
        }
        // The stadium's own palette is reached in two steps, from the layout entry to 0x81F100 and
        // from there to the record. The second record needs only one.
        word(0x81EF91 + 2 * PREVIEW_LAYOUT, 0xF100);
        word(0x81F100, low(STADIUM_RECORD));
        word(0x81F021 + 2 * PREVIEW_LAYOUT, low(SECOND_RECORD));
        palette(0, 0x899BBA, 0x2C00, {1, 2, 3, 4});
        palette(30, 0x899596, 0x2C00 + 480, test::counting(32, 100));
        palette(10, SECOND_RECORD, 0x2C00 + 192, {5, 6});
        palette(4, STADIUM_RECORD, 0x2C00 + 64, {7, 8, 9, 10, 11, 12});
    }
    // The selector is a byte offset into a table of destination words, so selectors are even. A
    // record starts with its byte count minus one, so colours must not be empty: a size of 0 would
    // be stored as 0xFFFF. Destinations count from 0x2C00, which is CGRAM byte 0.
    void palette(int selector, std::uint32_t record, std::uint16_t destination, const Bytes& colours) {
        word(0x819176 + static_cast<std::uint32_t>(selector), destination);
        word(record, static_cast<std::uint16_t>(colours.size() - 1));
        put(record + 2, colours);
    }
    std::uint32_t add(const Bytes& data, bool interleaved = false) {
        const std::uint32_t at = next;
        resource(at, data, interleaved);
        // The next free address moves by the packed size, header and command bytes included. The
        // interleaved flag can be left out here because it changes one header bit and not the
        // length.
        next += static_cast<std::uint32_t>(test::packed(test::literal_stream(data)).size());
        return at;
    }
    resources::PreviewResources read() const { return read_preview_resources(image, PREVIEW_LAYOUT); }

    // This maps to offset 0x100000, well above the tables, lists and palette records, so added
    // resources cannot overwrite them.
    std::uint32_t next = 0xA08000;
};

using test::message_of;

// The range must lie inside the bytes, as nothing here checks it.
Bytes slice(const Bytes& bytes, std::size_t at, std::size_t n) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
}

TEST(ReadPreviewResources, UploadsListsInOrderAndSkipsWramLists) {
    PreviewRom rom;
    // Destinations count words, so 0x2000 is VRAM byte 0x4000. The shared list goes first and the
    // later lists write over parts of it.
    rom.put(SHARED_LIST, test::graphics_list({{0x2000, rom.add(test::counting(8, 1))}}));
    rom.put(LISTS[0], test::graphics_list({{0x2010, rom.add({0x55, 0x66})}, {0x2001, rom.add({0x77})}}));
    // A WRAM list (type 1) in a graphics slot contributes nothing.
    rom.put(LISTS[1], test::graphics_list({{0x2000, rom.add(Bytes(8, 0xEE))}}, 1));
    rom.put(LISTS[2], test::graphics_list({{0x2002, rom.add({0x88, 0x99})}}));
    const auto res = rom.read();
    ASSERT_EQ(res.vram.size(), 65536u);
    ASSERT_EQ(res.cgram.size(), 512u);
    // Word 0x2001 replaces the 3 at byte 2, and word 0x2002 replaces 5 and 6 at bytes 4 and 5. Had
    // the type 1 list been uploaded, 0xEE would show in the bytes that no later list covers.
    EXPECT_EQ(slice(res.vram, 0x4000, 9), (Bytes{1, 2, 0x77, 4, 0x88, 0x99, 7, 8, 0}));
    EXPECT_EQ(slice(res.vram, 0x4020, 3), (Bytes{0x55, 0x66, 0}));
    // Eight bytes from the shared list and two at 0x4020 are the only nonzero ones, so nothing was
    // written elsewhere.
    EXPECT_EQ(std::count(res.vram.begin(), res.vram.end(), 0), 65536 - 10);
}

TEST(ReadPreviewResources, DeinterleavesFlaggedUploads) {
    PreviewRom rom;
    rom.put(LISTS[0], test::graphics_list({{0x3000, rom.add(test::counting(16), true)}}));
    // The first half of the data fills the even bytes and the second half the odd ones, so byte 8
    // of the source ends up at position 1.
    EXPECT_EQ(slice(rom.read().vram, 0x6000, 16), (Bytes{0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15}));
}

TEST(ReadPreviewResources, CopiesThePaletteRecordsToTheirDestinations) {
    PreviewRom rom;
    const Bytes cgram = rom.read().cgram;
    EXPECT_EQ(slice(cgram, 0, 5), (Bytes{1, 2, 3, 4, 0}));
    EXPECT_EQ(slice(cgram, 480, 32), test::counting(32, 100));
    EXPECT_EQ(slice(cgram, 192, 3), (Bytes{5, 6, 0}));
    EXPECT_EQ(slice(cgram, 64, 7), (Bytes{7, 8, 9, 10, 11, 12, 0}));
    // The four records hold 4 + 32 + 2 + 6 = 44 nonzero bytes and do not overlap.
    EXPECT_EQ(std::count(cgram.begin(), cgram.end(), 0), 512 - 44);
}

TEST(ReadPreviewResources, LaterPaletteRecordsOverwriteEarlierOnes) {
    // Order: selector 0, 30, 10, then the stadium's own (selector 4).
    PreviewRom rom;
    // Each record starts one byte after the one before it, so one byte of each survives. Byte 3
    // keeps the 4 from selector 0, and any other order would give a different row.
    rom.palette(30, 0x899596, 0x2C00, {0xAA, 0xAA, 0xAA});
    rom.palette(10, SECOND_RECORD, 0x2C00 + 1, {0xBB, 0xBB});
    rom.palette(4, STADIUM_RECORD, 0x2C00 + 2, {0xCC});
    EXPECT_EQ(slice(rom.read().cgram, 0, 5), (Bytes{0xAA, 0xBB, 0xCC, 4, 0}));
}

TEST(ReadPreviewResources, AcceptsUploadsAndPalettesEndingAtTheirLimits) {
    PreviewRom rom;
    // (A destination whose low byte is 0xFF would read as the end marker.)
    rom.put(LISTS[0], test::graphics_list({{0x7FFE, rom.add({0x31, 0x32, 0x33, 0x34})}}));
    // Byte 510 plus two colours ends exactly at 512, as word 0x7FFE plus four bytes ends at 65536.
    rom.palette(4, STADIUM_RECORD, 0x2C00 + 510, {0x41, 0x42});
    const auto res = rom.read();
    EXPECT_EQ(slice(res.vram, 65532, 4), (Bytes{0x31, 0x32, 0x33, 0x34}));
    EXPECT_EQ(slice(res.cgram, 510, 2), (Bytes{0x41, 0x42}));
}

TEST(ReadPreviewResources, ReadsAtMostSixtyFourRecordsPerList) {
    const struct { int records; bool terminated; const char* message; } cases[] = {
        {64, true, "(no error)"},
        {64, false, "Unterminated native graphics descriptor"},  // a 65th record follows
        {65, true, "Unterminated native graphics descriptor"},
    };
    for (const auto& c : cases) {
        PreviewRom rom;
        const std::uint32_t source = rom.add({1, 2});
        // An unterminated list gets one more record, because the zeros after it in the image are
        // not what this case is about. Both refused cases therefore hold 65 records.
        const int records = c.terminated ? c.records : c.records + 1;
        // Every record uploads the same two bytes to the same place, so only the number of records
        // can cause a refusal.
        rom.put(LISTS[2], test::graphics_list(std::vector<Upload>(static_cast<std::size_t>(records), {0x2000, source}),
                                              0, c.terminated));
        EXPECT_EQ(message_of([&] { rom.read(); }), c.message) << c.records;
    }
}

TEST(ReadPreviewResources, RefusesBadListsUploadsAndPalettes) {
    // Type 0x100 has a low byte of 0 and is still refused, so the whole word counts. The limits
    // are passed by one byte where possible: word 0x7FFE with five bytes ends at 65537, and 510 +
    // 3 is 513. Source 0xC08000 maps to 0x200000, the first offset past the image.
    const struct {
        const char* name;
        std::function<void(PreviewRom&)> setup;
        const char* message;
    } cases[] = {
        {"list of type 2", [](PreviewRom& r) { r.put(LISTS[1], test::graphics_list({}, 2)); },
         "Unexpected native graphics descriptor type"},
        {"shared list of type 0x100", [](PreviewRom& r) { r.put(SHARED_LIST, test::graphics_list({}, 0x100)); },
         "Unexpected native graphics descriptor type"},
        {"interleaved upload of 17 bytes",
         [](PreviewRom& r) { r.put(LISTS[0], test::graphics_list({{0x2000, r.add(test::counting(17), true)}})); },
         "Invalid interleaved native graphics"},
        {"upload past VRAM", [](PreviewRom& r) { r.put(LISTS[0], test::graphics_list({{0x7FFE, r.add({1, 2, 3, 4, 5})}})); },
         "Native preview graphics exceed VRAM"},
        {"upload source outside the image", [](PreviewRom& r) { r.put(LISTS[0], test::graphics_list({{0x2000, 0xC08000}})); },
         "Compressed resource lies outside the cartridge"},
        {"palette below CGRAM", [](PreviewRom& r) { r.palette(0, 0x899BBA, 0x2BFE, {1, 2}); },
         "Native preview palette exceeds CGRAM"},
        {"palette past CGRAM", [](PreviewRom& r) { r.palette(4, STADIUM_RECORD, 0x2C00 + 510, {1, 2, 3}); },
         "Native preview palette exceeds CGRAM"},
        {"palette count of 0xFFFF", [](PreviewRom& r) { r.word(SECOND_RECORD, 0xFFFF); },
         "Native preview palette exceeds CGRAM"},
    };
    for (const auto& c : cases) {
        // A fresh image for each case keeps one case's damage from causing the next one's refusal.
        PreviewRom rom;
        c.setup(rom);
        EXPECT_EQ(message_of([&] { rom.read(); }), c.message) << c.name;
    }
}

TEST(ReadPreviewResources, RefusesShortImagesAndLayoutsOutsideZeroToSeven) {
    const char* message = "Supply the original cartridge and a layout from 0 to 7";
    PreviewRom rom;
    Bytes short_image = rom.image;
    short_image.pop_back();
    EXPECT_EQ(message_of([&] { read_preview_resources(short_image, PREVIEW_LAYOUT); }), message);
    for (const int layout : {-1, 8})
        EXPECT_EQ(message_of([&] { read_preview_resources(rom.image, layout); }), message) << layout;
    // A layout given as JSON must be an integer in range: true and "5" are not converted and 5.5
    // is not rounded.
    for (const Json& layout : {Json(true), Json(5.5), Json("5"), Json(8)})
        EXPECT_EQ(message_of([&] { read_preview_resources(rom.image, layout); }), message) << layout.dump();
    // The same number as JSON must select the same layout as the plain integer.
    EXPECT_EQ(read_preview_resources(rom.image, Json(PREVIEW_LAYOUT)).cgram, rom.read().cgram);
}

}  // namespace
}  // namespace kavra
