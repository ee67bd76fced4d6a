// SPDX-License-Identifier: GPL-3.0-or-later
// Rebuilds the background characters (VRAM) and colours (CGRAM) that the game
// loads for one base layout by day in fine weather.
#include "resources/cartridge_words.hpp"

#include <algorithm>
#include <array>

namespace kavra::resources {

namespace {

// Fills a zeroed VRAM and CGRAM image from tables in the cartridge. Graphics come from descriptor
// lists, one shared and three chosen by layout, whose records upload() unpacks into VRAM; palettes
// are copied uncompressed into CGRAM by load_palette. Later loads overwrite earlier ones where
// they overlap, so the order of calls is part of the result.
constexpr const char* REFUSED = "Supply the original cartridge and a layout from 0 to 7";
constexpr std::uint32_t SHARED_GRAPHICS_LIST = 0x828578;
constexpr std::array<std::uint32_t, 3> LAYOUT_GRAPHICS_TABLES = {0x81EF41, 0x81EF51, 0x81AC2F};
constexpr int GRAPHICS_RECORDS_MAXIMUM = 64;
// A destination word followed by a 24-bit source address.
constexpr std::size_t GRAPHICS_RECORD_SIZE = 5;
constexpr std::uint16_t GRAPHICS_LIST = 0;
constexpr std::uint16_t WRAM_LIST = 1;

constexpr std::uint32_t STADIUM_PALETTE_TABLE = 0x81EF91;
constexpr std::uint32_t SECOND_PALETTE_TABLE = 0x81F021;
constexpr std::uint32_t PALETTE_DESTINATIONS = 0x819176;
constexpr std::uint32_t CGRAM_WRAM_BASE = 0x2C00;

void upload(Bytes& vram, CartridgeView image, std::size_t position) {
    const std::uint16_t destination = word_at(image, position, TABLE_OUTSIDE_IMAGE);
    const std::uint32_t source = long_at(image, position + 2);
    Decompressed resource = _decompress(image, source);
    if (resource.interleaved) {
        if (resource.data.size() % 16 != 0) throw Error("Invalid interleaved native graphics");
        resource.data = deinterleave(resource.data);
    }
    // The destination counts 16-bit words: 0x1000 means byte 0x2000.
    const std::size_t at = 2 * static_cast<std::size_t>(destination);
    if (at + resource.data.size() > VRAM_SIZE) throw Error("Native preview graphics exceed VRAM");
    std::copy(resource.data.begin(), resource.data.end(), vram.begin() + static_cast<std::ptrdiff_t>(at));
}

void load_graphics_list(Bytes& vram, CartridgeView image, std::uint32_t address) {
    std::size_t position = _offset(address);
    const std::uint16_t type = word_at(image, position, TABLE_OUTSIDE_IMAGE);
    // A list for work RAM adds nothing to the preview, so it is skipped rather than refused.
    if (type == WRAM_LIST) return;
    if (type != GRAPHICS_LIST) throw Error("Unexpected native graphics descriptor type");
    position += 2;
    for (int record = 0;; ++record) {
        if (position >= image.size()) throw Error("Truncated native graphics descriptor");
        // One 0xFF byte ends the list. It sits where a record's low destination byte would be, so
        // no record can have a destination ending in 0xFF.
        if (image[position] == 0xFF) return;
        // Tested after the end mark, so a list of exactly 64 records is accepted.
        if (record == GRAPHICS_RECORDS_MAXIMUM) throw Error("Unterminated native graphics descriptor");
        if (!fits(image, position, GRAPHICS_RECORD_SIZE)) throw Error("Truncated native graphics upload");
        upload(vram, image, position);
        position += GRAPHICS_RECORD_SIZE;
    }
}

void load_palette(Bytes& cgram, CartridgeView image, std::uint16_t selector, std::uint32_t record) {
    // The table gives a work RAM address: 0x2C20 becomes CGRAM byte 32, which is colour 16. A word
    // below 0x2C00 turns negative and is refused below.
    const long offset = static_cast<long>(table_word(image, PALETTE_DESTINATIONS + selector)) - CGRAM_WRAM_BASE;
    const std::size_t position = _offset(record);
    // The record stores its size less one: 0x1F means 32 bytes, or 16 colours.
    const std::size_t size = static_cast<std::size_t>(word_at(image, position, TABLE_OUTSIDE_IMAGE)) + 1;
    if (offset < 0 || static_cast<std::size_t>(offset) + size > CGRAM_SIZE)
        throw Error("Native preview palette exceeds CGRAM");
    if (!fits(image, position + 2, size)) throw Error(TABLE_OUTSIDE_IMAGE);
    const auto colours = image.subspan(position + 2, size);
    std::copy(colours.begin(), colours.end(), cgram.begin() + offset);
}

}  // namespace

PreviewResources read_preview_resources(CartridgeView image, int base_layout) {
    if (base_layout < 0 || base_layout >= BASE_LAYOUTS || image.size() < PREVIEW_IMAGE_MINIMUM) throw Error(REFUSED);
    const std::uint32_t b = static_cast<std::uint32_t>(base_layout);

    PreviewResources result{Bytes(VRAM_SIZE, 0), Bytes(CGRAM_SIZE, 0)};
    load_graphics_list(result.vram, image, SHARED_GRAPHICS_LIST);
    for (const std::uint32_t table : LAYOUT_GRAPHICS_TABLES)
        load_graphics_list(result.vram, image, 0x820000u | table_word(image, table + 2 * b));

    const std::uint16_t stadium_entry = table_word(image, STADIUM_PALETTE_TABLE + 2 * b);
    // The selector is a byte offset into the destination table, so 30 reads its sixteenth word.
    load_palette(result.cgram, image, 0, 0x899BBA);
    load_palette(result.cgram, image, 30, 0x899596);
    load_palette(result.cgram, image, 10, 0x890000u | table_word(image, SECOND_PALETTE_TABLE + 2 * b));
    // Takes one more step than the line above: the layout's entry is an address in bank 0x81, and
    // the word found there locates the palette in bank 0x89.
    load_palette(result.cgram, image, 4, 0x890000u | table_word(image, 0x810000u + stadium_entry));
    return result;
}

PreviewResources read_preview_resources(CartridgeView image, const Json& base_layout) {
    // Anything but an integer from 0 to 7 comes back as -1, so it gets the same message as a bad
    // int layout.
    const int b = layout_from_json(base_layout);
    if (b < 0) throw Error(REFUSED);
    return read_preview_resources(image, b);
}

}  // namespace kavra::resources
