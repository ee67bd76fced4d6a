// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/scene.hpp"

#include "base/bgr555.hpp"
#include "base/error.hpp"
#include "geometry/native_background.hpp"
#include "resources/stadium_resources.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kavra::geometry {
namespace {

// Layer 0 sits 16 pixels right of and below layer 1 on the background.
constexpr int COMBINED_LAYER0_SHIFT = 16;
constexpr int TILE = 8;

// Rounds down for negative input too: -3 gives -8, where plain division would give 0 and lose the
// partly visible tile.
std::int64_t floor_to_tile(std::int64_t n) { return (n >= 0 ? n / TILE : -((-n + TILE - 1) / TILE)) * TILE; }

// One pixel as the four RGBA bytes of a raster, in memory order.
using PackedPixel = std::uint32_t;

// Copying bytes instead of shifting keeps the R, G, B, A memory order on any host byte order.
PackedPixel pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const std::uint8_t bytes[4] = {r, g, b, a};
    PackedPixel p;
    std::memcpy(&p, bytes, 4);
    return p;
}

struct DecodedTile {
    std::array<PackedPixel, 64> pixels;
    std::uint64_t opaque = 0;  // bit y * 8 + x set where the pixel is drawn
};

// Decodes tile words on first use; lives for one render.
class TileCache {
public:
    // The colours are converted once, all with alpha 255; transparency comes from the opaque mask
    // instead. With 65536 slots, any 16-bit tile word is a valid index.
    TileCache(const Bytes& vram, const Bytes& cgram) : vram_(vram), slot_of_(65536, -1) {
        for (int i = 0; i < 256; ++i) {
            const Rgba c = bgr555_to_rgba(static_cast<std::uint16_t>(cgram[2 * i] | (cgram[2 * i + 1] << 8)));
            colours_[i] = pack(c.r, c.g, c.b, 255);
        }
    }

    // The reference holds only until the next call, because adding a tile may move the vector's
    // storage.
    const DecodedTile& get(std::uint16_t word) {
        int& slot = slot_of_[word];
        if (slot < 0) {
            slot = static_cast<int>(tiles_.size());
            tiles_.push_back(decode(word));
        }
        return tiles_[static_cast<std::size_t>(slot)];
    }

private:
    DecodedTile decode(std::uint16_t word) const {
        // The highest character, 1023, ends at 16384 + 32 * 1024 = 49152, inside the 65536 bytes
        // that render_native_scene insists on.
        const std::uint8_t* character = vram_.data() + CHARACTER_BASE + 32 * character_of(word);
        const int bank = bank_of(word);
        const bool hflip = word & HFLIP_BIT;
        const bool vflip = word & VFLIP_BIT;
        DecodedTile tile{};
        for (int y = 0; y < TILE; ++y) {
            for (int x = 0; x < TILE; ++x) {
                const int value = planar_pixel(character, x, y);
                // Flips move the destination, not the source: with a horizontal flip, x = 0 lands
                // in column 7.
                const int to = (vflip ? 7 - y : y) * TILE + (hflip ? 7 - x : x);
                // Value 0 is transparent in every bank, so its pixel stays zero and its mask bit
                // clear.
                if (value == 0) continue;
                // Each bank has 16 colours: bank 2, value 3 is colour 35.
                tile.pixels[to] = colours_[16 * bank + value];
                tile.opaque |= std::uint64_t{1} << to;
            }
        }
        return tile;
    }

    // Held by reference, so the VRAM image must outlive the cache.
    const Bytes& vram_;
    std::array<PackedPixel, 256> colours_;
    std::vector<int> slot_of_;  // tile word -> index into tiles_, or -1
    std::vector<DecodedTile> tiles_;
};

void draw_layer(Raster& out, const CompiledGeometry& geometry, int layer, int shift, const Region& region,
                TileCache& cache) {
    const auto [pages_x, pages_y] = geometry.page_dimensions;
    const int stride = 64 * pages_x;
    const std::int64_t background_w = std::int64_t{pages_x} * 256;
    const std::int64_t background_h = std::int64_t{pages_y} * 256;
    // 64-bit sums keep a region near the limits of int from overflowing when shift, width or
    // height is added.
    const std::int64_t left = std::int64_t{region.left} + shift;
    const std::int64_t top = std::int64_t{region.top} + shift;
    const std::int64_t y_end = std::min(top + region.height, background_h);
    const std::int64_t x_end = std::min(left + region.width, background_w);
    // Starts at the tile containing the region's edge but never before the background. A top of 13
    // starts at y = 8 and skips 5 rows; a top of -20 starts at y = 0, leaving 20 output rows
    // transparent.
    const std::int64_t y_begin = std::max<std::int64_t>(floor_to_tile(top), 0);
    const std::int64_t x_begin = std::max<std::int64_t>(floor_to_tile(left), 0);
    const Bytes& metatiles = geometry.metatiles[layer];
    const Bytes& world_map = geometry.world_maps[layer];
    std::uint8_t* pixels = out.data();
    const std::size_t row_bytes = static_cast<std::size_t>(out.width()) * 4;

    for (std::int64_t y = y_begin; y < y_end; y += TILE) {
        const int oy = static_cast<int>(y - top);  // may be negative at the top edge
        const int row_from = std::max(0, -oy);
        const int row_to = std::min(TILE, out.height() - oy);
        for (std::int64_t x = x_begin; x < x_end; x += TILE) {
            // A map of 4096 cells holds 64 pages. A 13 by 5 background has 65, so its last page
            // has no cells and stays transparent.
            if (cell_index(static_cast<int>(x), static_cast<int>(y), stride) >= WORLD_MAP_BYTES) continue;
            const DecodedTile& tile = cache.get(word_at(metatiles, world_map, stride, static_cast<int>(x), static_cast<int>(y)));
            if (tile.opaque == 0) continue;
            const int ox = static_cast<int>(x - left);
            const int col_from = std::max(0, -ox);
            const int col_to = std::min(TILE, out.width() - ox);
            for (int ty = row_from; ty < row_to; ++ty) {
                const auto row_mask = static_cast<std::uint8_t>(tile.opaque >> (ty * TILE));
                if (row_mask == 0) continue;
                std::uint8_t* dest = pixels + static_cast<std::size_t>(oy + ty) * row_bytes + static_cast<std::size_t>(ox) * 4;
                const PackedPixel* src = tile.pixels.data() + ty * TILE;
                // A fully opaque row is copied in one go; otherwise the pixels are tested one by
                // one, so transparent ones leave the layer beneath visible.
                if (row_mask == 0xFF) {
                    std::memcpy(dest + col_from * 4, src + col_from, static_cast<std::size_t>(col_to - col_from) * 4);
                    continue;
                }
                for (int tx = col_from; tx < col_to; ++tx)
                    if (row_mask & (1u << tx)) std::memcpy(dest + tx * 4, src + tx, 4);
            }
        }
    }
}

}  // namespace

Raster render_native_scene(const CompiledGeometry& geometry, const Bytes& vram, const Bytes& cgram, LayerChoice layer,
                           std::optional<Region> region) {
    // Geometry with diagnostics may have empty maps, so it is refused before anything reads them.
    if (!geometry.diagnostics.empty() || vram.size() != resources::VRAM_SIZE || cgram.size() != resources::CGRAM_SIZE)
        throw Error("Supply valid compiled maps, 64KiB VRAM and 256 native colors");
    if (layer && *layer != 0 && *layer != 1) throw Error("Choose background layer 0 or 1");
    const auto [pages_x, pages_y] = geometry.page_dimensions;
    const Region area = region.value_or(Region{0, 0, pages_x * 256, pages_y * 256});
    if (area.width < 1 || area.height < 1) throw Error("Preview region must have positive integer dimensions");

    // Layer 0 comes last because later pixels overwrite earlier ones.
    const std::vector<int> layers = layer ? std::vector<int>{*layer} : std::vector<int>{1, 0};
    // Checks just the layers to be drawn, before word_at reads them without bounds checks.
    for (int drawn : layers)
        if (geometry.metatiles[drawn].size() != METATILE_BYTES || geometry.world_maps[drawn].size() != WORLD_MAP_BYTES)
            throw Error("Invalid compiled native layer");

    Raster out(area.width, area.height);
    // One cache serves both layers, so a tile word they share is decoded once.
    TileCache cache(vram, cgram);
    for (int drawn : layers) {
        // Layer 0 is shifted only when combined; drawn alone, it keeps its own background
        // coordinates.
        const int shift = !layer && drawn == 0 ? COMBINED_LAYER0_SHIFT : 0;
        draw_layer(out, geometry, drawn, shift, area, cache);
    }
    return out;
}

std::optional<Region> preview_region(RegionChoice choice, int length, int width) {
    constexpr int GOAL_TOP = 224, GOAL_WIDTH = 512, GOAL_HEIGHT = 640;
    // The area reaches 256 pixels to either side of centre_x, but its left edge stops at 0, which
    // moves the area right instead of narrowing it. A centre of 320 gives a left edge of 64.
    auto goal_area = [&](int centre_x) { return Region{std::max(0, centre_x - 256), GOAL_TOP, GOAL_WIDTH, GOAL_HEIGHT}; };
    const int half_length = length >= 0 ? length / 2 : -((1 - length) / 2);
    switch (choice) {
        case RegionChoice::whole: return std::nullopt;
        case RegionChoice::initial_camera: {
            const int sum = length + width;
            return Region{(sum >= 0 ? sum / 2 : -((1 - sum) / 2)) + 32, 384, 256, 224};
        }
        case RegionChoice::left_goal: return goal_area(320);
        // A length of 1000 gives a centre of 500 + 352 = 852 and a left edge of 596.
        case RegionChoice::center: return goal_area(half_length + 352);
        case RegionChoice::right_goal: return goal_area(length + 352);
    }
    return std::nullopt;
}

// Names must match exactly, including case. An empty result means an unknown name, unlike in
// preview_region, where it stands for the whole background.
std::optional<RegionChoice> region_choice_from_name(std::string_view name) {
    if (name == "whole") return RegionChoice::whole;
    if (name == "camera") return RegionChoice::initial_camera;
    if (name == "left-goal") return RegionChoice::left_goal;
    if (name == "center") return RegionChoice::center;
    if (name == "right-goal") return RegionChoice::right_goal;
    return std::nullopt;
}

}  // namespace kavra::geometry
