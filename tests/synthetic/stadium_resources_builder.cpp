// SPDX-License-Identifier: GPL-3.0-or-later
// Places the synthetic grounds into a cartridge image the way the game's
// stadium loader expects to find them: tables in bank 0x81, descriptor lists
// in bank 0x82, palette records in bank 0x89 and compressed resources in the
// upper megabyte.
#include "stadium_resources_builder.hpp"

#include "compressor.hpp"
#include "stadium_art.hpp"
#include "stadium_scene.hpp"

#include <algorithm>
#include <stdexcept>

namespace kavra::synthetic {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fixed places the game reads.
constexpr std::uint32_t DESCRIPTOR_TABLE = 0x81EF61;
constexpr std::uint32_t DIMENSION_TABLE = 0x81EC47;
constexpr std::uint32_t STRIDE_TABLE = 0x81EE71;
constexpr std::uint32_t SHARED_GRAPHICS_LIST = 0x828578;
constexpr std::uint32_t GRAPHICS_TABLES[3] = {0x81EF41, 0x81EF51, 0x81AC2F};
constexpr std::uint32_t STADIUM_PALETTE_TABLE = 0x81EF91;
constexpr std::uint32_t SECOND_PALETTE_TABLE = 0x81F021;
constexpr std::uint32_t PALETTE_DESTINATIONS = 0x819176;
constexpr std::uint32_t PITCH_PALETTE_RECORD = 0x899BBA;
constexpr std::uint32_t ROOF_PALETTE_RECORD = 0x899596;

// Places of our own choosing.
constexpr std::uint16_t STADIUM_PALETTE_POINTERS = 0xF100;  // in bank 0x81
constexpr std::size_t LISTS_FIRST = 0x010600;                // bank 0x82, after the shared list
constexpr std::size_t LISTS_END = 0x018000;
constexpr std::size_t PALETTES_FIRST = 0x04A000;             // bank 0x89, after the fixed records
constexpr std::size_t PALETTES_END = 0x050000;
constexpr std::size_t RESOURCES_FIRST = 0x100000;
constexpr std::size_t RESOURCES_END = 0x200000;

constexpr std::uint32_t BYTE_MAP = 0x400000;
constexpr int RUN_CHARACTERS = 128;       // characters per upload record
constexpr int SCENERY_LIST_LIMIT = 656;   // characters from here on go to the third list
constexpr std::uint16_t CGRAM_WRAM_BASE = 0x2C00;

std::size_t position_of(std::uint32_t bus) { return ((bus >> 16) & 0x7F) * 32768u + (bus & 0x7FFF); }
std::uint32_t bus_of(std::size_t position) {
    return static_cast<std::uint32_t>((((position >> 15) | 0x80) << 16) | 0x8000 | (position & 0x7FFF));
}

// The stored form of tile data the loader de-interleaves: per 16-byte group,
// the even bytes (plane of rows 0-7) then the odd bytes.
Bytes interleave(const Bytes& data) {
    Bytes out(data.size());
    for (std::size_t group = 0; group + 16 <= data.size(); group += 16)
        for (std::size_t i = 0; i < 8; ++i) {
            out[group + i] = data[group + 2 * i];
            out[group + 8 + i] = data[group + 2 * i + 1];
        }
    return out;
}

class Placer {
public:
    explicit Placer(Bytes& image) : image_(image) {
        if (image.size() < RESOURCES_END) throw std::invalid_argument("the image must hold 2 MiB");
    }

    void word(std::uint32_t bus, std::uint16_t value) { word_at(position_of(bus), value); }

    // A compressed resource in the upper megabyte; returns its bus address.
    std::uint32_t resource(Bytes source, bool interleaved) {
        const Bytes packed = compress(source, interleaved);
        const std::size_t at = take(resources_, RESOURCES_END, packed.size());
        std::copy(packed.begin(), packed.end(), image_.begin() + static_cast<std::ptrdiff_t>(at));
        placed_.push_back({bus_of(at), std::move(source), interleaved});
        return bus_of(at);
    }

    // A descriptor list in bank 0x82 (at `fixed`, or wherever there is room).
    std::uint32_t list(const Bytes& bytes, std::uint32_t fixed = 0) {
        const std::size_t at = fixed ? position_of(fixed) : take(lists_, LISTS_END, bytes.size());
        std::copy(bytes.begin(), bytes.end(), image_.begin() + static_cast<std::ptrdiff_t>(at));
        return fixed ? fixed : bus_of(at);
    }

    // A palette record in bank 0x89: (byte count - 1), then the colours.
    std::uint32_t palette(const Bytes& colours, std::uint32_t fixed = 0) {
        const std::size_t at = fixed ? position_of(fixed) : take(palettes_, PALETTES_END, colours.size() + 2);
        word_at(at, static_cast<std::uint16_t>(colours.size() - 1));
        std::copy(colours.begin(), colours.end(), image_.begin() + static_cast<std::ptrdiff_t>(at + 2));
        return fixed ? fixed : bus_of(at);
    }

    std::vector<PlacedResource> take_placed() { return std::move(placed_); }

private:
    static std::size_t take(std::size_t& cursor, std::size_t end, std::size_t size) {
        if (cursor + size > end) throw std::length_error("the stadium resources do not fit their banks");
        const std::size_t at = cursor;
        cursor += size;
        return at;
    }

    void word_at(std::size_t at, std::uint16_t value) {
        image_[at] = static_cast<std::uint8_t>(value & 0xFF);
        image_[at + 1] = static_cast<std::uint8_t>(value >> 8);
    }

    Bytes& image_;
    std::size_t resources_ = RESOURCES_FIRST;
    std::size_t lists_ = LISTS_FIRST;
    std::size_t palettes_ = PALETTES_FIRST;
    std::vector<PlacedResource> placed_;
};

void append_word(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void append_long(Bytes& out, std::uint32_t value) {
    append_word(out, value);
    out.push_back(static_cast<std::uint8_t>((value >> 16) & 0xFF));
}

// Graphics upload records for consecutive runs of characters; every second
// run is stored interleaved.
class GraphicsList {
public:
    void add(Placer& placer, int first, const std::vector<Character>& characters) {
        for (std::size_t start = 0; start < characters.size(); start += RUN_CHARACTERS) {
            Bytes data;
            for (std::size_t i = start; i < characters.size() && i < start + RUN_CHARACTERS; ++i)
                data.insert(data.end(), characters[i].begin(), characters[i].end());
            const bool interleaved = (records_ % 2) == 1;
            const std::uint32_t source = placer.resource(interleaved ? interleave(data) : data, interleaved);
            append_word(bytes_, static_cast<std::uint32_t>(0x2000 + 16 * (first + static_cast<int>(start))));
            append_long(bytes_, source);
            ++records_;
        }
    }

    Bytes finish() const {
        Bytes out = bytes_;
        out.push_back(0xFF);  // end marker
        return out;
    }

private:
    Bytes bytes_ = Bytes(2, 0x00);  // type word 0: a graphics list
    int records_ = 0;
};

// Adds the layout's scenery characters to `lower` (below SCENERY_LIST_LIMIT)
// or `upper`, one record per run of consecutive numbers.
void add_scenery(Placer& placer, const StadiumArt& art, GraphicsList& lower, GraphicsList& upper) {
    std::size_t i = 0;
    while (i < art.scenery.size()) {
        std::size_t j = i + 1;
        while (j < art.scenery.size() && art.scenery[j].first == art.scenery[j - 1].first + 1 &&
               art.scenery[j].first != SCENERY_LIST_LIMIT)
            ++j;
        std::vector<Character> run;
        for (std::size_t k = i; k < j; ++k) run.push_back(art.scenery[k].second);
        (art.scenery[i].first < SCENERY_LIST_LIMIT ? lower : upper).add(placer, art.scenery[i].first, run);
        i = j;
    }
}

// The loader's WRAM records: the metatiles of layer 0 as high bytes plus a
// byte map of low bytes, layer 1's metatiles interleaved, a placeholder over
// both world maps that the maps then overwrite (layer 1's as two byte maps),
// and a small work area in bank 0x7E.
Bytes wram_list(Placer& placer, const StadiumArt& art) {
    Bytes list{0x01, 0x00};
    const auto record = [&](std::uint32_t destination, std::uint32_t source) {
        append_long(list, destination);
        append_long(list, source);
    };
    const Bytes& metatiles0 = art.metatiles[0];
    Bytes high_bytes(metatiles0.size(), 0), low_bytes;
    for (std::size_t i = 0; i < metatiles0.size(); i += 2) {
        high_bytes[i + 1] = metatiles0[i + 1];
        low_bytes.push_back(metatiles0[i]);
    }
    Bytes even, odd;
    for (std::size_t i = 0; i < art.world_maps[1].size(); ++i) (i % 2 ? odd : even).push_back(art.world_maps[1][i]);
    Bytes work_area;
    for (int i = 0; i < 64; ++i) work_area.push_back(static_cast<std::uint8_t>(i * 7 + art.base_layout));

    record(0x7FD000, placer.resource(Bytes(8192, 0xEE), false));
    record(0x7F8000, placer.resource(high_bytes, false));
    record(0x7F8000, placer.resource(low_bytes, false) | BYTE_MAP);
    record(0x7FA000, placer.resource(interleave(art.metatiles[1]), true));
    record(0x7FD000, placer.resource(art.world_maps[0], false));
    record(0x7FE000, placer.resource(even, false) | BYTE_MAP);
    record(0x7FE001, placer.resource(odd, false) | BYTE_MAP);
    record(0x7ED000, placer.resource(work_area, false));
    list.push_back(0xFF);
    list.push_back(0xFF);
    return list;
}

}  // namespace

std::vector<PlacedResource> place_stadium_resources_listed(std::vector<std::uint8_t>& image) {
    const StadiumArtSet& art = stadium_art();
    Placer placer(image);

    // Where each palette record lands in CGRAM, by selector.
    placer.word(PALETTE_DESTINATIONS + 0, CGRAM_WRAM_BASE + 32 * PITCH_BANK);
    placer.word(PALETTE_DESTINATIONS + 30, CGRAM_WRAM_BASE + 32 * ROOF_BANK);
    placer.word(PALETTE_DESTINATIONS + 10, CGRAM_WRAM_BASE + 32 * BOARD_BANK);
    placer.word(PALETTE_DESTINATIONS + 4, CGRAM_WRAM_BASE + 32 * CROWD_BANK);
    placer.palette(art.pitch_palette, PITCH_PALETTE_RECORD);
    placer.palette(art.roof_palette, ROOF_PALETTE_RECORD);

    GraphicsList shared;
    shared.add(placer, 1, art.pitch_characters);
    placer.list(shared.finish(), SHARED_GRAPHICS_LIST);

    for (const StadiumArt& layout : art.layouts) {
        const auto b = static_cast<std::uint32_t>(layout.base_layout);
        const std::uint32_t wram = placer.list(wram_list(placer, layout));
        placer.word(DESCRIPTOR_TABLE + 2 * b, static_cast<std::uint16_t>(wram));
        placer.word(DIMENSION_TABLE + 4 * b, static_cast<std::uint16_t>(STOCK_LENGTHS[b]));
        placer.word(DIMENSION_TABLE + 4 * b + 2, static_cast<std::uint16_t>(STOCK_WIDTHS[b]));
        placer.word(STRIDE_TABLE + 2 * b, static_cast<std::uint16_t>(64 * layout.pages_x));

        GraphicsList lower, upper;
        add_scenery(placer, layout, lower, upper);
        placer.word(GRAPHICS_TABLES[0] + 2 * b, static_cast<std::uint16_t>(placer.list(lower.finish())));
        // The second list of every layout is its WRAM list, which the graphics loader skips.
        placer.word(GRAPHICS_TABLES[1] + 2 * b, static_cast<std::uint16_t>(wram));
        placer.word(GRAPHICS_TABLES[2] + 2 * b, static_cast<std::uint16_t>(placer.list(upper.finish())));

        const std::uint16_t pointer = static_cast<std::uint16_t>(STADIUM_PALETTE_POINTERS + 2 * b);
        placer.word(STADIUM_PALETTE_TABLE + 2 * b, pointer);
        placer.word(0x810000u + pointer, static_cast<std::uint16_t>(placer.palette(layout.stadium_palette)));
        placer.word(SECOND_PALETTE_TABLE + 2 * b, static_cast<std::uint16_t>(placer.palette(layout.board_palette)));
    }
    return placer.take_placed();
}

void place_stadium_resources(std::vector<std::uint8_t>& image) { place_stadium_resources_listed(image); }

}  // namespace kavra::synthetic
