// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture_cartridge.hpp"

#include "geometry/native_background.hpp"
#include "profile/stadium_profile.hpp"

#include <algorithm>

namespace kavra::test {

namespace {

// A cartridge image of 1 MiB is built in memory here, with one stadium's tiles, maps, sizes and
// palette where a reader following the cartridge's pointers finds them. column_template() and
// stock_palette() make the data, and cartridge_with() packs it into an Image and writes the tables
// that lead to it. Bus addresses and image offsets are converted on the way: each bank gives 32
// KiB, seen at its upper half.
std::size_t offset_of(std::uint32_t bus) { return ((bus >> 16) & 0x7F) * 0x8000 + (bus & 0x7FFF); }
// The inverse of offset_of(): offset 0x50000 is bank 10, so it becomes 0x8A8000.
std::uint32_t bus_of(std::size_t offset) {
    return 0x800000 | static_cast<std::uint32_t>(offset / 0x8000) << 16 | 0x8000 | (offset & 0x7FFF);
}

struct Image {
    Bytes bytes = Bytes(0x100000, 0);
    // Resources are laid one after another from here, above the fixed places that cartridge_with()
    // writes, the highest being the palette at offset 0x49000.
    std::size_t next_resource = 0x50000;

    void word(std::uint32_t bus, std::uint16_t value) {
        bytes[offset_of(bus)] = value & 0xFF;
        bytes[offset_of(bus) + 1] = value >> 8;
    }
    void put(std::uint32_t bus, const Bytes& data) {
        std::copy(data.begin(), data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset_of(bus)));
    }
    // A resource of literal runs; returns its bus address.
    std::uint32_t resource(const Bytes& data) {
        // Two bytes are held free for the length, known only once all runs are packed.
        Bytes packed{0, 0};
        // The run length shares its byte with the 0x80 mark, so a run has at most 31 bytes. 8192
        // bytes take 265 runs.
        for (std::size_t i = 0; i < data.size(); i += 31) {
            const std::size_t n = std::min<std::size_t>(31, data.size() - i);
            packed.push_back(static_cast<std::uint8_t>(0x80 | n));
            packed.insert(packed.end(), data.begin() + static_cast<std::ptrdiff_t>(i),
                          data.begin() + static_cast<std::ptrdiff_t>(i + n));
        }
        // The length is stored low byte first and counts itself: 8192 + 265 + 2 = 8459, or 0x210B,
        // stored as 0B 21. It must fit 16 bits.
        packed[0] = packed.size() & 0xFF;
        packed[1] = static_cast<std::uint8_t>(packed.size() >> 8);
        const std::uint32_t bus = bus_of(next_resource);
        std::copy(packed.begin(), packed.end(), bytes.begin() + static_cast<std::ptrdiff_t>(next_resource));
        next_resource += packed.size();
        return bus;
    }
};

void put24(Bytes& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
    out.push_back((v >> 16) & 0xFF);
}

}  // namespace

resources::StadiumTemplate column_template(int base) {
    const auto& row = profile::TEMPLATES[static_cast<std::size_t>(base)];
    // The strides are 832, 768 and 704. Dividing 4096 by them below drops the incomplete last row:
    // 704 gives 5.
    const int stride = 64 * (base == 7 ? 13 : base >= 2 && base <= 4 ? 12 : 11);
    resources::StadiumTemplate tmpl;
    tmpl.base_layout = base;
    tmpl.length_units = row.length_units;
    tmpl.width_units = row.width_units;
    tmpl.stride = stride;
    tmpl.page_dimensions = {stride / 64, 4096 / stride};
    for (int layer = 0; layer < 2; ++layer) {
        Bytes& tiles = tmpl.metatiles[layer];
        tiles.assign(8192, 0);
        for (int block = 0; block < stride / 64 * 8; ++block)
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c) {
                    // The word ignores the row r, so a block looks the same all the way down.
                    // Block 1, column 2 of layer 1 gives 6 + 512 = 518, stored as 06 02.
                    const int word = (block * 4 + c) % 7 + 512 * layer;
                    tiles[block * 32 + r * 8 + c * 2] = word & 0xFF;
                    tiles[block * 32 + r * 8 + c * 2 + 1] = static_cast<std::uint8_t>(word >> 8);
                }
        Bytes& map = tmpl.world_maps[layer];
        map.assign(4096, 0);
        for (int cell = 0; cell < 4096; ++cell)
            map[cell] = static_cast<std::uint8_t>(geometry::cell_origin(cell, stride).first / 32);
    }
    return tmpl;
}

Bytes stock_palette(int base) {
    const int colours = base == 2 || base == 6 ? 32 : 48;
    Bytes palette;
    for (int i = 0; i < colours; ++i) {
        // 0x0421 adds one to each of three 5-bit colour parts, and i / 16 sets the groups of
        // sixteen apart. Colour 17 is 0x0422.
        const int word = 0x0421 * (i % 16) + i / 16;
        palette.push_back(word & 0xFF);
        palette.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    return palette;
}

Bytes cartridge_with(const resources::StadiumTemplate& tmpl, const Bytes& palette) {
    Image image;
    const int b = tmpl.base_layout;
    Bytes list{1, 0};
    const std::uint32_t destinations[] = {0x7F8000, 0x7FA000, 0x7FD000, 0x7FE000};
    const Bytes* sources[] = {&tmpl.metatiles[0], &tmpl.metatiles[1], &tmpl.world_maps[0], &tmpl.world_maps[1]};
    for (int i = 0; i < 4; ++i) {
        put24(list, destinations[i]);
        put24(list, image.resource(*sources[i]));
    }
    list.push_back(0xFF);
    list.push_back(0xFF);
    image.put(0x828000, list);
    // Only the entries of layout b are filled; those of other layouts stay zero. 0x8000 is the low
    // word of the list's address 0x828000.
    image.word(0x81EF61 + 2 * b, 0x8000);
    image.word(0x81EC47 + 4 * b, static_cast<std::uint16_t>(tmpl.length_units));
    image.word(0x81EC47 + 4 * b + 2, static_cast<std::uint16_t>(tmpl.width_units));
    image.word(0x81EE71 + 2 * b, static_cast<std::uint16_t>(tmpl.stride));
    // The palette is reached in two steps: 0xF100 leads to 0x81F100, whose 0x9000 leads to
    // 0x899000.
    image.word(0x81EF91 + 2 * b, 0xF100);
    image.word(0x81F100, 0x9000);
    // The size is stored less one, 95 for 96 bytes, so the palette must not be empty.
    image.word(0x899000, static_cast<std::uint16_t>(palette.size() - 1));
    image.put(0x899002, palette);
    return image.bytes;
}

Bytes stock_cartridge(int base) { return cartridge_with(column_template(base), stock_palette(base)); }

Json profile_of(int base, int length) {
    Json profile = profile::template_profile(base);
    // A length of 0 keeps the template's own length.
    if (length) profile["geometry"]["length_units"] = length;
    return profile;
}

}  // namespace kavra::test
