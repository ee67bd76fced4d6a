// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the stock stadium layouts out of the user's cartridge image: the
// compressed resources the game unpacks into work RAM (metatile definitions
// and world maps of both background layers) and into video and palette RAM
// (background characters and colours of a ground by day in fine weather).
//
// Every function is pure and reads the image afresh. Every failure throws
// kavra::Error carrying the user-readable message; nothing is returned
// partially, and no read ever goes past the end of the image.
#include "base/json.hpp"
#include "resources/template.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace kavra::resources {

// The cartridge image: the dump's bytes, copier header removed (headerless LoROM).
using CartridgeView = std::span<const std::uint8_t>;

inline constexpr int BASE_LAYOUTS = 8;                  // base layouts 0-7
inline constexpr std::size_t RESOURCE_MAXIMUM = 65536;  // default output limit of one resource
inline constexpr std::size_t WRAM_SIZE = 131072;        // bank 0x7E then bank 0x7F
inline constexpr std::size_t VRAM_SIZE = 65536;
inline constexpr std::size_t CGRAM_SIZE = 512;          // 256 BGR555 colours
inline constexpr std::size_t PREVIEW_IMAGE_MINIMUM = 2097152;  // previews need a 2 MiB image

// Position in the image of a 24-bit bus address (LoROM: bank bit 7 ignored,
// 32 KiB per bank): ((address >> 16) & 0x7F) * 32768 + (address & 0x7FFF).
std::size_t _offset(std::uint32_t address);

// One unpacked resource and bit 15 of its header (the interleaved flag).
struct Decompressed {
    Bytes data;
    bool interleaved = false;
    bool operator==(const Decompressed&) const = default;
};

// Unpacks the compressed resource at `address`. Throws Error with
// "Compressed resource lies outside the cartridge", "Invalid compressed
// resource extent", "Truncated compressed command" or "Decompressed resource
// exceeds its allocation" (when a byte would be emitted beyond `maximum`).
Decompressed _decompress(CartridgeView image, std::uint32_t address,
                         std::size_t maximum = RESOURCE_MAXIMUM);

// Each 16-byte group b0..b15 becomes b0, b8, b1, b9, ..., b7, b15 (one bit plane
// of rows 0-7 followed by the next plane, turned into row-interleaved planes).
// The length must be a multiple of 16 (the caller checks and reports).
Bytes deinterleave(std::span<const std::uint8_t> data);

// What the game's stadium loader leaves in WRAM for base layout 0-7, plus the
// layout's dimension and stride table entries. Refuses other layouts with
// "Original layout must be an integer from 0 to 7".
StadiumTemplate read_template(CartridgeView image, int base_layout);
// The same, for a layout given as a JSON value: anything but a JSON integer
// (booleans and fractions included) is refused with the layout message.
StadiumTemplate read_template(CartridgeView image, const Json& base_layout);
StadiumTemplate read_template(CartridgeView image, bool) = delete;

// Background characters (VRAM) and colours (CGRAM) the game loads for base
// layout 0-7. Refuses other layouts, and images shorter than 2 MiB, with
// "Supply the original cartridge and a layout from 0 to 7".
struct PreviewResources {
    Bytes vram;   // exactly VRAM_SIZE bytes
    Bytes cgram;  // exactly CGRAM_SIZE bytes
};
PreviewResources read_preview_resources(CartridgeView image, int base_layout);
PreviewResources read_preview_resources(CartridgeView image, const Json& base_layout);
PreviewResources read_preview_resources(CartridgeView image, bool) = delete;

}  // namespace kavra::resources
