// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_fixture.hpp"

#include "profile/stadium_profile.hpp"
#include "test_support.hpp"

#include <cstdint>

namespace kavra::test {

namespace {

// Builds test inputs in memory and on disk: BMP pictures, an artwork folder with its manifest, and
// a small pack. The two put helpers write little-endian fields into a string that already has its
// final size, so the BMP header is filled in place by offset. write_artwork saves its picture
// through write_bmp_file and returns the same manifest object it saves.
void put16(std::string& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::size_t at, std::uint32_t value) {
    put16(out, at, value & 0xFFFF);
    put16(out, at + 2, value >> 16);
}

}  // namespace

std::string bmp_bytes(int side, int bits_per_pixel) {
    // BMP rows are padded to a multiple of 4 bytes. Five pixels at 24 bits take 15 bytes, and (15
    // + 3) / 4 * 4 gives 16; 32-bit rows need no padding.
    const std::size_t row = (static_cast<std::size_t>(side) * bits_per_pixel / 8 + 3) / 4 * 4;
    std::string out(54 + row * side, '\0');
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<std::uint32_t>(out.size()));
    // Pixels start at 54, after the 14-byte file header and the 40-byte info header. Fields not
    // set here stay 0, which in the compression field at offset 30 means uncompressed.
    put32(out, 10, 54);
    put32(out, 14, 40);
    put32(out, 18, static_cast<std::uint32_t>(side));
    put32(out, 22, static_cast<std::uint32_t>(-side));  // rows top to bottom
    put16(out, 26, 1);
    put16(out, 28, static_cast<std::uint32_t>(bits_per_pixel));
    put32(out, 34, static_cast<std::uint32_t>(row * side));
    // As 7 is odd, the pattern runs through all 256 byte values before it repeats; byte 54 is 378
    // mod 256 = 122.
    for (std::size_t i = 54; i < out.size(); ++i) out[i] = static_cast<char>(i * 7);
    return out;
}

void write_bmp_file(const std::filesystem::path& path, int side, int bits_per_pixel) {
    write_file(path, bmp_bytes(side, bits_per_pixel));
}

Json write_artwork(const std::filesystem::path& folder, const std::string& prefix) {
    // The prefix goes only into the manifest's paths, not into these writes, so it must still lead
    // to the same files, as "./" does.
    write_file(folder / "layer0.metatiles", std::string(8192, '\0'));
    write_file(folder / "layer0.map", std::string(4096, '\0'));
    write_file(folder / "layer1.metatiles", std::string(8192, '\0'));
    write_file(folder / "layer1.map", std::string(4096, '\0'));
    write_file(folder / "tiles" / "slot0.chr", std::string(32, '\x11'));
    write_file(folder / "stadium.pal", std::string(96, '\0'));
    write_bmp_file(folder / "hd" / "tile.bmp", 16);
    Json manifest = {
        {"version", 1},
        {"base_layout", 0},
        {"allocation_profile", "original-scenery-v1"},
        {"geometry", {{"length_units", 1792}, {"width_units", 576}}},
        {"layers",
         {{{"layer", 0}, {"pages_x", 11}, {"pages_y", 5}, {"metatiles", prefix + "layer0.metatiles"},
           {"world_map", prefix + "layer0.map"}},
          {{"layer", 1}, {"pages_x", 11}, {"pages_y", 5}, {"metatiles", prefix + "layer1.metatiles"},
           {"world_map", prefix + "layer1.map"}}}},
        {"tiles", {{{"slot", 0}, {"offset_tiles", 0}, {"tile_count", 1}, {"file", prefix + "tiles/slot0.chr"}}}},
        {"palette", prefix + "stadium.pal"},
        {"hd", {{{"key", "0123456789abcdef"}, {"file", prefix + "hd/tile.bmp"}}}},
        {"author_note", "carried through"},
    };
    write_file(folder / "stadium.json", dump_json(manifest, 2, false));
    return manifest;
}

Json minimal_pack() {
    Json pack = Json::object();
    pack["name"] = "Export Pack";
    // This is not the length of the list below, which holds one entry; id 8 is the last of nine
    // ids counted from 0.
    pack["stadium_count"] = 9;
    pack["stadiums"] = Json::array();
    pack["stadiums"].push_back({{"stadium_id", 8},
                                {"name", "Arena"},
                                {"stadium_profile", profile::template_profile(0)}});
    pack["teams"] = Json::array();
    pack["teams"].push_back({{"new_team", true}, {"name", "Rovers"}, {"plate_name", "ROVERS"}});
    return pack;
}

}  // namespace kavra::test
