// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stadium resources of the synthetic cartridge: for each base layout 0-7,
// WRAM descriptor lists, dimension and stride tables, graphics descriptor lists
// and palette records, with every resource compressed in the game's format.
// All pictures are invented test data.
#include <cstdint>
#include <vector>

namespace kavra::synthetic {

// One compressed resource as placed: its bus address, the bytes it must unpack
// to and its interleaved flag.
struct PlacedResource {
    std::uint32_t address = 0;
    std::vector<std::uint8_t> source;
    bool interleaved = false;
};

// Writes the stadium tables and resources into a 2 MiB headerless LoROM image.
// Uses only image bank 1 (0x008000-0x00FFFF), bank 2 (0x010000-0x017FFF),
// bank 9 (0x048000-0x04FFFF) and the upper megabyte (0x100000-0x1FFFFF).
void place_stadium_resources(std::vector<std::uint8_t>& image);

// The same, returning every compressed resource it placed.
std::vector<PlacedResource> place_stadium_resources_listed(std::vector<std::uint8_t>& image);

}  // namespace kavra::synthetic
