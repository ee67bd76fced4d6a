// SPDX-License-Identifier: GPL-3.0-or-later
#include "full_artwork.hpp"

#include "base/fs.hpp"
#include "base/text.hpp"
#include "profile/stadium_assets.hpp"

#include <fstream>
#include <string>

namespace kavra::bench {
namespace {

namespace fs = std::filesystem;

constexpr int HD_SIDE = 16;

// Creates the parent folders first, so callers can name files in subfolders such as
// "tiles/slot0.bin" directly.
void put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Lowest byte first: le(54, 4) gives 36 00 00 00 in hexadecimal.
std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

std::string hd_bmp() {
    const std::uint32_t data = HD_SIDE * HD_SIDE * 4;
    // The pixels start at 54, after a 14-byte file header and a 40-byte info header. With 16 x 16
    // pixels of 4 bytes the data is 1024 bytes and the file 1078. The negative height marks rows
    // stored top to bottom, and 32-bit pixels need no row padding.
    return "BM" + le(54 + data, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(HD_SIDE, 4) +
           le(static_cast<std::uint32_t>(-HD_SIDE), 4) + le(1, 2) + le(32, 2) + le(0, 4) + le(data, 4) +
           le(0, 16) + std::string(data, '\x40');
}

// Metatile words naming the layout's scenery characters with stadium banks.
std::string metatiles() {
    std::string out;
    // The shift binds tighter than the OR: the character number, 512 to 639, stays within the low
    // ten bits and the bank, 2 to 4, starts at bit 10. For i = 5 this is 517 | 4 << 10, or 0x1205.
    for (int i = 0; i < 4096; ++i) out += le(static_cast<std::uint32_t>((512 + i % 128) | (2 + i % 3) << 10), 2);
    return out;
}

}  // namespace

Json write_artwork_folder(const fs::path& folder, int hd_records) {
    Json manifest = {{"version", 1}, {"base_layout", BASE_LAYOUT}, {"allocation_profile", profile::ALLOCATION_PROFILE},
                     {"geometry", {{"length_units", 1792}, {"width_units", 576}}}, {"layers", Json::array()},
                     {"tiles", Json::array()}, {"palette", "stadium.pal"}, {"hd", Json::array()}};
    for (int layer = 0; layer < 2; ++layer) {
        const std::string stem = "layers/bg" + std::to_string(layer + 1);
        put(folder / (stem + ".meta"), metatiles());
        put(folder / (stem + ".map"), std::string(4096, '\x01'));
        manifest["layers"].push_back({{"layer", layer}, {"pages_x", profile::PAGES_X[BASE_LAYOUT]}, {"pages_y", 5},
                                      {"metatiles", stem + ".meta"}, {"world_map", stem + ".map"}});
    }
    std::string palette;
    // Three banks of 16 two-byte colours; the first entry of each bank is 0.
    for (int i = 0; i < 48; ++i) palette += le(i % 16 == 0 ? 0 : static_cast<std::uint32_t>(i * 613 & 0x7FFF), 2);
    put(folder / "stadium.pal", palette);
    int slot = 0;
    for (const profile::Slot& s : profile::SLOTS[BASE_LAYOUT]) {
        const std::string name = "tiles/slot" + std::to_string(slot) + ".bin";
        // Capacity counts tiles of 32 bytes, so the file fills the slot exactly from offset 0.
        put(folder / name, std::string(static_cast<std::size_t>(s.capacity) * 32, '\x5A'));
        manifest["tiles"].push_back({{"slot", slot++}, {"offset_tiles", 0}, {"tile_count", s.capacity},
                                     {"file", name}, {"palette_bank", 1}});
    }
    const std::string bmp = hd_bmp();
    for (int i = 0; i < hd_records; ++i) {
        const std::string name = "hd/" + std::to_string(i) + ".bmp";
        put(folder / name, bmp);
        // The multiplier gives each record a distinct key although the pictures are identical:
        // record 1 gets 0000000000001EEF.
        manifest["hd"].push_back({{"key", kavra::format("%016X", i * 7919)}, {"file", name}});
    }
    fs::create_directories(folder);
    write_file_atomic(folder / "stadium.json", dump_json(manifest, 2, true));
    return manifest;
}

// Members initialise in declaration order, so folder_ must stay declared before manifest_: writing
// the artwork needs the folder to exist.
ArtworkOnDisk::ArtworkOnDisk()
    : folder_(kavra::make_unique_dir(fs::temp_directory_path(), "kavra-bench-art-")),
      manifest_(write_artwork_folder(folder_, HD_RECORDS)) {}

// The folder goes with the object, so paths taken from it are usable only during its lifetime.
ArtworkOnDisk::~ArtworkOnDisk() { kavra::remove_tree_quietly(folder_); }

}  // namespace kavra::bench
