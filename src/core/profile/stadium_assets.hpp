// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Compiles a stadium's own background artwork (a `stadium.json` manifest and
// the native files it names) against the measured VRAM and palette allocation
// of its base layout.
#include "base/json.hpp"
#include "base/raster.hpp"
#include "base/report.hpp"
#include "profile/compiled_geometry.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace kavra::profile {

using kavra::Diagnostic;

// A VRAM region whose characters the stock scenery occupies and that uploads
// may overwrite.
struct Slot {
    int word_address;  // VRAM word address of the slot's first character
    int capacity;      // characters

    constexpr int first_character() const { return word_address / 16 - 512; }
};

namespace detail {
inline constexpr Slot SLOTS_0[] = {{16384, 95}, {17904, 11}, {18080, 22}};
inline constexpr Slot SLOTS_1[] = {{16384, 31}, {16896, 32}, {17408, 27}, {17920, 32}};
inline constexpr Slot SLOTS_2[] = {{16384, 48}, {17152, 27}};
inline constexpr Slot SLOTS_3[] = {{16848, 19}, {16384, 45}, {17152, 32}, {17664, 22}};
inline constexpr Slot SLOTS_4[] = {{16384, 31}, {16896, 27}, {17408, 32}, {17920, 22}, {18256, 23}};
inline constexpr Slot SLOTS_5[] = {{16384, 68}, {18256, 23}, {17664, 48}, {18624, 3}};
inline constexpr Slot SLOTS_6[] = {{16640, 64}, {16384, 46}, {17664, 25}, {18624, 3}, {18256, 23}};
inline constexpr Slot SLOTS_7[] = {{16384, 16}, {17920, 22}};
}  // namespace detail

// Per base layout 0-7, the upload slots in slot-number order (not by address;
// some slots of a layout share characters).
inline constexpr std::array<std::span<const Slot>, 8> SLOTS = {
    std::span<const Slot>(detail::SLOTS_0), std::span<const Slot>(detail::SLOTS_1),
    std::span<const Slot>(detail::SLOTS_2), std::span<const Slot>(detail::SLOTS_3),
    std::span<const Slot>(detail::SLOTS_4), std::span<const Slot>(detail::SLOTS_5),
    std::span<const Slot>(detail::SLOTS_6), std::span<const Slot>(detail::SLOTS_7)};

// Pages of 256 pixels across the background of each base layout.
inline constexpr std::array<int, 8> PAGES_X = {11, 11, 12, 12, 12, 11, 11, 13};

inline constexpr char ALLOCATION_PROFILE[] = "original-scenery-v1";
inline constexpr int METATILES_BYTES = 8192;
inline constexpr int WORLD_MAP_BYTES = 4096;
inline constexpr int CHARACTER_BYTES = 32;
inline constexpr int HD_LIMIT = 512;

// Palette banks the stadium owns on a base layout: 2 on layouts 2 and 6, 3
// otherwise. Stadium bank s is CGRAM bank / tile-word bank field s + 2.
constexpr int stadium_banks(int base_layout) { return base_layout == 2 || base_layout == 6 ? 2 : 3; }

// One accepted tile upload.
struct TileWrite {
    int slot;
    int offset_tiles;
    Bytes data;  // 32 bytes per character, planar 4 bits per pixel

    friend bool operator==(const TileWrite&, const TileWrite&) = default;
};

struct CompiledAssets {
    // Layers whose files were read, page dimensions of the layer records or
    // (0, 0), no derived fields or camera, the same diagnostics as below.
    CompiledGeometry geometry;
    std::vector<TileWrite> tile_writes;        // manifest order
    std::optional<Bytes> palette;              // the stadium palette file's bytes
    std::map<std::uint64_t, std::filesystem::path> hd;  // native tile key -> BMP
    std::vector<std::filesystem::path> dependencies;    // every file read, sorted, unique
    Raster preview;                            // uploaded characters, 16 to a row
    std::vector<Diagnostic> diagnostics;       // errors, in the order found
    // The files read under the names the manifest gives them, relative to its
    // folder (a link named there is not followed); sorted, unique. Copies of
    // the artwork use these names.
    std::vector<std::filesystem::path> named_files;
};

// What the artwork writers return.
struct ImportResult {
    Json manifest;                           // as built or loaded (possibly empty)
    std::optional<CompiledAssets> compiled;  // none when compilation did not run
    std::vector<Diagnostic> diagnostics;     // empty on success
};

// Checks and compiles a parsed manifest whose files lie in `folder`. Never
// throws for bad content or missing files: every problem is a diagnostic.
CompiledAssets compile_manifest(const Json& manifest, const std::filesystem::path& folder);

// Reads a manifest file as the game does: UTF-8 text without a byte-order
// mark, parsed as JSON. Throws kavra::Error (JsonSyntaxError for bad JSON),
// also for text nested more than 1000 levels deep.
Json read_manifest(const std::filesystem::path& path);

// The 64 pixel values (0-15) of one planar 4-bit character, row by row.
// `character` must hold at least 32 bytes.
std::array<std::uint8_t, 64> _tile_pixels(std::span<const std::uint8_t> character);

}  // namespace kavra::profile
