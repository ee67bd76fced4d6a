// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/native_layer.hpp"

#include "base/error.hpp"
#include "geometry/native_background.hpp"

#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kavra::artwork {


namespace {

using Block = std::array<std::uint8_t, geometry::BLOCK_BYTES>;

// Edits the 16-bit tile words of a background layer, which is stored as a table of blocks and a
// world map with one block number per cell. Recolouring changes the table in place. Placing an
// image leaves its inputs alone: it writes the image's words into private copies of the blocks it
// covers, then rebuilds table and map from what the cells now show. Hashing a block's bytes lets
// that rebuild find equal blocks.
struct BlockHash {
    std::size_t operator()(const Block& b) const {
        return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    }
};

Block block_of(const Bytes& definitions, int number) {
    Block b;
    std::memcpy(b.data(), definitions.data() + static_cast<std::size_t>(number) * geometry::BLOCK_BYTES, b.size());
    return b;
}

}  // namespace

void recolour_characters(Bytes& metatiles, int first, int count, int bank_field) {
    for (std::size_t at = 0; at + 1 < metatiles.size(); at += 2) {
        const auto word = static_cast<std::uint16_t>(metatiles[at] | (metatiles[at + 1] << 8));
        const int character = geometry::character_of(word);
        if (character < first || character >= first + count) continue;
        // Clears bits 10-12 before setting them, so no part of the old bank survives: word 0x0405
        // with bank field 3 becomes 0x0C05.
        const auto recoloured = static_cast<std::uint16_t>((word & ~0x1C00) | ((bank_field & 7) << 10));
        metatiles[at] = recoloured & 0xFF;
        metatiles[at + 1] = recoloured >> 8;
    }
}

NativeLayer _place_native_image(const Bytes& definitions, const Bytes& world, std::pair<int, int> pages,
                                const Json& placement, int width, int height, int first, int bank) {
    const auto layer = whole_member(placement, "layer");
    const auto x = whole_member(placement, "x");
    const auto y = whole_member(placement, "y");
    if (!placement.is_object() || !layer || !x || !y || (*layer != 0 && *layer != 1))
        throw Error("Image placement requires a background layer and integer native-pixel coordinates");
    const auto [pages_x, pages_y] = pages;
    // A page takes 64 map cells, so this is the number of cells in one row of pages. With 8 x 8
    // pages it is 512, and 512 * 8 fills the 4096-byte map exactly.
    const std::int64_t stride = 64 * static_cast<std::int64_t>(pages_x);
    const bool on_grid = *x >= 0 && *y >= 0 && *x % 8 == 0 && *y % 8 == 0 && width >= 0 && height >= 0 &&
                         // Compared by subtraction: a coordinate near the int64 limit must not overflow.
                         *x <= std::int64_t{pages_x} * geometry::PAGE_PIXELS - width &&
                         *y <= std::int64_t{pages_y} * geometry::PAGE_PIXELS - height && stride > 0 &&
                         stride * pages_y <= geometry::WORLD_MAP_BYTES;
    if (!on_grid) throw Error("Place the image on the 8px grid inside the native background");
    // block_of copies without a bounds check, so both sizes must be settled before the first block
    // is read.
    if (definitions.size() != geometry::METATILE_BYTES || world.size() != geometry::WORLD_MAP_BYTES)
        throw Error("Invalid compiled native layer");

    std::array<int, geometry::WORLD_MAP_BYTES> edited;  // cell -> index into `copies`, or -1
    edited.fill(-1);
    std::vector<Block> copies;
    const int columns = width / 8;
    for (int ty = 0; ty < height / 8; ++ty)
        for (int tx = 0; tx < columns; ++tx) {
            const int px = static_cast<int>(*x) + 8 * tx, py = static_cast<int>(*y) + 8 * ty;
            const int cell = geometry::cell_index(px, py, static_cast<int>(stride));
            // The first tile to touch a cell copies its block and later tiles add to that copy.
            // Other cells that share the original block keep their look.
            if (edited[cell] < 0) {
                edited[cell] = static_cast<int>(copies.size());
                copies.push_back(block_of(definitions, world[cell]));
            }
            // The new word replaces the old one whole, so its bits 13-15 are not carried over.
            // With first = 0x100, 4 columns, tx = 2, ty = 1 and bank 1 it is 0x106 | 3 << 10 =
            // 0xD06.
            const int word = (first + ty * columns + tx) | ((bank + 2) << 10);
            // Take this reference only after the push_back above, which may move the blocks in
            // memory.
            Block& block = copies[edited[cell]];
            const int at = geometry::word_offset_in_block(px, py);
            block[at] = word & 0xFF;
            block[at + 1] = (word >> 8) & 0xFF;
        }

    NativeLayer out{Bytes(geometry::METATILE_BYTES, 0), Bytes(geometry::WORLD_MAP_BYTES, 0)};
    std::unordered_map<Block, int, BlockHash> numbers;
    for (int cell = 0; cell < geometry::WORLD_MAP_BYTES; ++cell) {
        const Block block = edited[cell] >= 0 ? copies[edited[cell]] : block_of(definitions, world[cell]);
        // Blocks are numbered by first appearance in the map, so cells showing A, B, A get 0, 1,
        // 0. For a known block emplace adds nothing and returns the number it already has.
        auto [it, added] = numbers.emplace(block, static_cast<int>(numbers.size()));
        if (added) {
            // Checked before the copy, since a number past the budget would have no room in the
            // table.
            if (it->second >= geometry::MAX_BLOCKS) throw Error("Image placement exceeds the 256 native metatile budget");
            std::memcpy(out.metatiles.data() + static_cast<std::size_t>(it->second) * geometry::BLOCK_BYTES, block.data(),
                        block.size());
        }
        out.world_map[cell] = static_cast<std::uint8_t>(it->second);
    }
    return out;
}

}  // namespace kavra::artwork
