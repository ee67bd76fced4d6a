// SPDX-License-Identifier: GPL-3.0-or-later
// Rebuilds what the game's stadium loader leaves in work RAM for one base
// layout: it walks the layout's WRAM descriptor list and unpacks each resource
// to its destination, then reads the dimension and stride tables.
#include "resources/cartridge_words.hpp"

#include <algorithm>

namespace kavra::resources {

namespace {

constexpr std::uint32_t DESCRIPTOR_TABLE = 0x81EF61;
constexpr std::uint32_t DIMENSION_TABLE = 0x81EC47;
constexpr std::uint32_t STRIDE_TABLE = 0x81EE71;
constexpr std::uint32_t BYTE_MAP_FLAG = 0x400000;
constexpr std::uint32_t RESOURCE_ADDRESS_MASK = 0xBFFFFF;

// Where the layers' tables lie in the WRAM image (bank 0x7F from 0x10000).
constexpr std::size_t METATILES_AT[2] = {0x18000, 0x1A000};
constexpr std::size_t WORLD_MAPS_AT[2] = {0x1D000, 0x1E000};
constexpr std::size_t METATILES_SIZE = 8192;
constexpr std::size_t WORLD_MAP_SIZE = 4096;

std::size_t wram_position(std::uint32_t bus_address) {
    const std::uint32_t bank = bus_address >> 16;
    if (bank != 0x7E && bank != 0x7F) throw Error("Unexpected stadium destination bank");
    return (bus_address & 0xFFFF) + (bank == 0x7F ? 0x10000 : 0);
}

void store_record(Bytes& wram, CartridgeView image, std::uint32_t destination, std::uint32_t source) {
    const std::size_t at = wram_position(destination);
    Decompressed resource = _decompress(image, source & RESOURCE_ADDRESS_MASK);
    const Bytes& data = resource.data;
    if (source & BYTE_MAP_FLAG) {
        // A byte map fills every second byte; the interleaved flag plays no part.
        if (at + 2 * data.size() > WRAM_SIZE) throw Error("Stadium map exceeds WRAM");
        for (std::size_t i = 0; i < data.size(); ++i) wram[at + 2 * i] = data[i];
        return;
    }
    if (resource.interleaved) {
        if (data.size() % 16 != 0) throw Error("Invalid interleaved tile resource size");
        resource.data = deinterleave(resource.data);
    }
    if (at + data.size() > WRAM_SIZE) throw Error("Stadium resource exceeds WRAM");
    std::copy(data.begin(), data.end(), wram.begin() + static_cast<std::ptrdiff_t>(at));
}

Bytes unpack_wram(CartridgeView image, std::size_t position) {
    if (word_at(image, position, "Expected original stadium WRAM descriptors") != 1)
        throw Error("Expected original stadium WRAM descriptors");
    position += 2;
    Bytes wram(WRAM_SIZE, 0);
    while (true) {
        if (!fits(image, position, 2)) throw Error("Unterminated original stadium descriptors");
        if (image[position] == 0xFF && image[position + 1] == 0xFF) break;
        if (!fits(image, position, 6)) throw Error("Truncated original stadium descriptor");
        const std::uint32_t destination = long_at(image, position);
        const std::uint32_t source = long_at(image, position + 3);
        position += 6;
        store_record(wram, image, destination, source);
    }
    return wram;
}

Bytes slice(const Bytes& wram, std::size_t at, std::size_t size) {
    return Bytes(wram.begin() + static_cast<std::ptrdiff_t>(at), wram.begin() + static_cast<std::ptrdiff_t>(at + size));
}

}  // namespace

StadiumTemplate read_template(CartridgeView image, int base_layout) {
    if (base_layout < 0 || base_layout >= BASE_LAYOUTS) throw Error("Original layout must be an integer from 0 to 7");
    const std::uint32_t b = static_cast<std::uint32_t>(base_layout);
    const std::uint16_t list = word_at(image, _offset(DESCRIPTOR_TABLE) + 2 * b,
                                       "Cartridge does not contain the stadium descriptor table");
    const Bytes wram = unpack_wram(image, _offset(0x820000u | list));

    StadiumTemplate result;
    result.base_layout = base_layout;
    result.length_units = table_word(image, DIMENSION_TABLE + 4 * b);
    result.width_units = table_word(image, DIMENSION_TABLE + 4 * b + 2);
    result.stride = table_word(image, STRIDE_TABLE + 2 * b);
    // A zero stride (only in a damaged image) has no pages rather than a division by zero.
    result.page_dimensions = {result.stride / 64, result.stride ? 4096 / result.stride : 0};
    for (int layer = 0; layer < 2; ++layer) {
        result.metatiles[layer] = slice(wram, METATILES_AT[layer], METATILES_SIZE);
        result.world_maps[layer] = slice(wram, WORLD_MAPS_AT[layer], WORLD_MAP_SIZE);
    }
    return result;
}

StadiumTemplate read_template(CartridgeView image, const Json& base_layout) {
    const int b = layout_from_json(base_layout);
    if (b < 0) throw Error("Original layout must be an integer from 0 to 7");
    return read_template(image, b);
}

}  // namespace kavra::resources
