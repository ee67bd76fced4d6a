// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry_compiler.hpp"

#include "base/error.hpp"
#include "geometry/native_background.hpp"
#include "profile/stadium_profile.hpp"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

namespace kavra::geometry {
namespace {

using profile::TEMPLATES;

// A page takes 64 map cells, so these strides stand for rows of 2 to 13 pages.
constexpr int MIN_STRIDE = 128;
constexpr int MAX_STRIDE = 832;
// Background rows where v = 0 lies (the tile's centre row is tested, hence + 4).
constexpr std::array<int, 2> LAYER_ORIGIN_Y = {240, 224};
// Pitch tiles this far (in engine units) from a goal line keep their own template column.
constexpr int END_REACH = 384;
constexpr int CENTRE_REACH = 192;
constexpr int NET_HALF_WIDTH = 80;
constexpr int NET_DEPTH = 80;
constexpr int PITCH_MARGIN = 8;
// Grass refilling the stretched-out parts is copied from 512 <= u < 640.
constexpr int GRASS_STRIP_START = 512;
constexpr int GRASS_STRIP_WIDTH = 128;

// Both helpers need a positive b. They round towards minus infinity, so floor_div(-1, 128) is -1
// and floor_mod(-1, 128) is 127; the remainder stays within 0 to b - 1.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int floor_mod(int a, int b) { return a - floor_div(a, b) * b; }

// word_at reads the buffers without bounds checks, so compile_geometry relies on these size tests
// before it samples anything.
bool template_is_valid(const resources::StadiumTemplate& tmpl) {
    if (tmpl.stride < MIN_STRIDE || tmpl.stride > MAX_STRIDE || tmpl.stride % 64 != 0) return false;
    for (int layer = 0; layer < 2; ++layer)
        if (tmpl.metatiles[layer].size() != METATILE_BYTES || tmpl.world_maps[layer].size() != WORLD_MAP_BYTES)
            return false;
    return true;
}

CameraValues camera_values(const Json& profile, int base, int length, int width) {
    using profile::CAMERA_FIELDS;
    const std::array<int, 5> bounds = TEMPLATES[base].camera();
    CameraValues camera;
    const Json* geometry = member(profile, "geometry");
    const Json* overlay = geometry ? member(*geometry, "camera") : nullptr;
    // bounds and CAMERA_FIELDS are matched by position, so the two must keep the same order.
    for (std::size_t i = 0; i < CAMERA_FIELDS.size(); ++i) {
        int value = bounds[i];
        // Validation has already required restated values to equal the template's.
        if (const auto given = overlay ? whole_member(*overlay, CAMERA_FIELDS[i]) : std::nullopt;
            given && *given >= 0 && *given <= 65535)
            value = static_cast<int>(*given);
        camera.emplace_back(std::string(CAMERA_FIELDS[i]), value);
    }
    // preview_region computes its initial_camera rectangle from the same formula and the same row
    // 384; change them together.
    camera.emplace_back("initial_x", floor_div(length + width, 2) + 32);
    camera.emplace_back("initial_y", 384);
    return camera;
}

using Block = std::array<std::uint8_t, BLOCK_BYTES>;

// The hash only speeds up the lookup. Blocks are still compared byte for byte, so a collision
// can't merge two different blocks, and numbering follows first appearance, not hash order.
struct BlockHash {
    std::size_t operator()(const Block& block) const {
        std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over 8-byte lanes
        for (int i = 0; i < BLOCK_BYTES; i += 8) {
            std::uint64_t lane;
            std::memcpy(&lane, block.data() + i, 8);
            hash = (hash ^ lane) * 1099511628211ull;
            hash ^= hash >> 29;
        }
        return static_cast<std::size_t>(hash);
    }
};

// Where on the template a tile of the shortened pitch takes its word from.
struct Remap {
    int template_length;
    int length;
    int width;
    int delta;

    // The template column to sample for the tile at (x, y) with world (u, v),
    // or -1 when the tile is scenery and keeps its own word.
    int source_column(int x, int y, int u, int v) const {
        const bool across = v >= -PITCH_MARGIN && v <= width + PITCH_MARGIN;
        const bool net_band = std::abs(v - width / 2) <= NET_HALF_WIDTH;
        // The template's own length decides what counts as pitch or net here, since those are the
        // tiles that have to be replaced when the pitch gets shorter.
        const bool old_pitch = across && u >= -PITCH_MARGIN && u <= template_length + PITCH_MARGIN;
        const bool old_net = net_band && ((u >= -NET_DEPTH && u <= 0) ||
                                          (u >= template_length && u <= template_length + NET_DEPTH));
        if (!old_pitch && !old_net) return -1;
        const bool new_pitch = across && u >= -PITCH_MARGIN && u <= length + PITCH_MARGIN;
        const bool new_net = net_band && ((u >= -NET_DEPTH && u <= 0) || (u >= length && u <= length + NET_DEPTH));
        // The left end is tested first, so it wins where the reaches of both ends overlap on a
        // short pitch.
        if ((new_pitch || new_net) && u <= END_REACH) return x;
        // Keeps the distance to the right goal line. With a template length of 1200 and a new
        // length of 1000, delta is 200: a tile at u = 900 samples u = 1100, again 100 short of the
        // line.
        if ((new_pitch || new_net) && u >= length - END_REACH) return x + delta;
        // Half the shift lines up the halfway lines: in the same example u = 500 samples u = 600.
        if (new_pitch && std::abs(u - floor_div(length, 2)) <= CENTRE_REACH) return x + floor_div(delta, 2);
        // What is left of the old pitch becomes grass, repeated every 128 units: u = 1100 gives
        // 512 + (588 mod 128) = 588. The next line undoes u = x - y + 64 to get back to a column.
        const int grass_u = GRASS_STRIP_START + floor_mod(u - GRASS_STRIP_START, GRASS_STRIP_WIDTH);
        return grass_u + y - 64;
    }
};

// Builds one layer of the shortened ground; false when it needs more than 256 blocks.
bool build_layer(const resources::StadiumTemplate& tmpl, int layer, const Remap& remap, Bytes& metatiles, Bytes& world_map) {
    const Bytes& source_tiles = tmpl.metatiles[layer];
    const Bytes& source_map = tmpl.world_maps[layer];
    const int origin_y = LAYER_ORIGIN_Y[layer];
    // Maps each distinct block to its number, so cells with equal content share one metatile.
    std::unordered_map<Block, int, BlockHash> numbers;
    numbers.reserve(MAX_BLOCKS * 2);
    metatiles.assign(METATILE_BYTES, 0);
    world_map.assign(WORLD_MAP_BYTES, 0);
    Block block;
    for (int cell = 0; cell < WORLD_MAP_BYTES; ++cell) {
        const auto [x0, y0] = cell_origin(cell, tmpl.stride);
        for (int dy = 0; dy < 32; dy += 8) {
            for (int dx = 0; dx < 32; dx += 8) {
                const int x = x0 + dx;
                const int y = y0 + dy;
                // The layers' origins differ by the same 16 pixels in x and y, which cancels in x
                // - y, so one formula for u serves both; only v needs the layer's origin.
                const int u = x - y + 64;
                const int v = y + 4 - origin_y;
                const int column = remap.source_column(x, y, u, v);
                // A scenery tile is read at its own position inside the map, so word_at is enough.
                // A remapped column may fall outside, so it goes through _sample, which checks the
                // range.
                const std::uint16_t word = column < 0 ? word_at(source_tiles, source_map, tmpl.stride, x, y)
                                                      : _sample(tmpl, layer, column, y);
                const int at = (dy >> 3) * 8 + (dx >> 3) * 2;
                block[at] = static_cast<std::uint8_t>(word & 0xFF);
                block[at + 1] = static_cast<std::uint8_t>(word >> 8);
            }
        }
        // The size is taken before the insertion, so new blocks are numbered 0, 1, 2 and so on.
        auto [found, inserted] = numbers.try_emplace(block, static_cast<int>(numbers.size()));
        if (inserted) {
            // World map entries are single bytes, so number 256, the 257th distinct block, can't
            // be stored.
            if (found->second >= MAX_BLOCKS) return false;
            std::memcpy(metatiles.data() + found->second * BLOCK_BYTES, block.data(), BLOCK_BYTES);
        }
        world_map[cell] = static_cast<std::uint8_t>(found->second);
    }
    return true;
}

}  // namespace

std::uint16_t _sample(const resources::StadiumTemplate& tmpl, int layer, int x, int y) {
    // A row is 4 * stride pixels wide. Without the test on x, a column past the right edge would
    // index cells of the next row of pages instead of failing.
    if (x < 0 || y < 0 || x >= 4 * tmpl.stride || cell_index(x, y, tmpl.stride) >= WORLD_MAP_BYTES)
        throw Error("Geometry sample exceeds the original map");
    return word_at(tmpl.metatiles[layer], tmpl.world_maps[layer], tmpl.stride, x, y);
}

CompiledGeometry compile_geometry(const Json& profile, const resources::StadiumTemplate& tmpl) {
    CompiledGeometry result;
    result.page_dimensions = tmpl.page_dimensions;

    // Artwork is not examined here, so no pack directory is involved.
    Json checked = profile;
    if (checked.is_object()) checked.erase("artwork");
    result.diagnostics = profile::validate_profile(Json{{"stadium_profile", checked}}, {});
    if (!template_is_valid(tmpl)) result.diagnostics.push_back(Diagnostic::error({"template"}, "Invalid native template resources"));
    // The unchecked reads of profile members below depend on this return: they run only once
    // validation has found nothing.
    if (!result.diagnostics.empty()) return result;

    const int base = profile["base_layout"].get<int>();
    const Json& geometry = profile["geometry"];
    const int length = geometry["length_units"].get<int>();
    const int width = geometry["width_units"].get<int>();
    // Only the length can be remapped, so the width must equal the template's exactly.
    if (tmpl.base_layout != base || tmpl.length_units != TEMPLATES[base].length_units || tmpl.width_units != width) {
        CompiledGeometry mismatch;
        mismatch.diagnostics.push_back(Diagnostic::error({"template"}, "Template does not match the selected base layout"));
        return mismatch;
    }

    result.camera = camera_values(profile, base, length, width);
    result.derived_fields = derived_fields(length, width);
    const int delta = tmpl.length_units - length;
    // An unshortened pitch takes the template's maps as they are, block numbering included.
    if (delta == 0) {
        result.metatiles = tmpl.metatiles;
        result.world_maps = tmpl.world_maps;
        return result;
    }

    const Remap remap{tmpl.length_units, length, width, delta};
    for (int layer = 0; layer < 2; ++layer) {
        if (!build_layer(tmpl, layer, remap, result.metatiles[layer], result.world_maps[layer])) {
            // Clears both layers, so a failure in the second doesn't leave the first behind as a
            // half-built ground.
            result.metatiles = {};
            result.world_maps = {};
            result.diagnostics.push_back(Diagnostic::error({"geometry"}, "Geometry exceeds 256 native metatiles"));
            return result;
        }
    }
    return result;
}

}  // namespace kavra::geometry
