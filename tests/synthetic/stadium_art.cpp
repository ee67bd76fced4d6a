// SPDX-License-Identifier: GPL-3.0-or-later
// Cuts the painted grounds into characters, tile words and metatile blocks.
#include "stadium_art.hpp"

#include "stadium_scene.hpp"

#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace kavra::synthetic {

namespace {

// The lowest upload slot, word 0x4000, gives character 0x4000 / 16 - 512 = 512, so pitch
// characters up to 511 never collide with scenery.
constexpr int PITCH_CHARACTERS_MAX = 511;  // characters 1-511; 0 stays blank
// Above the highest slot character (654, from 0x48C0 with capacity 3), so overflow numbers cannot
// repeat a slot number.
constexpr int SCENERY_OVERFLOW_FIRST = 656;
constexpr int CHARACTERS = 1024;
constexpr int PRIORITY = 0x2000;
// While a layout is built, a scenery word holds an index into its characters and this flag.
constexpr std::uint32_t SCENERY_INDEX = 0x10000;
// Cannot equal a finished word, which uses no bit above SCENERY_INDEX.
constexpr std::uint32_t NOT_PAINTED = 0xFFFFFFFF;
// Background pixel of the pitch corner on each layer.
constexpr int CORNER_X[2] = {172, 156};
// Both corners differ by 16 pixels between the layers, so layer 1 reaches two tile columns and
// rows further into the scene than layer 0.
constexpr int CORNER_Y[2] = {236, 220};

// VRAM word address and capacity of each upload slot of base layouts 0-7.
const std::vector<std::pair<int, int>> SLOT_TABLE[8] = {
    {{0x4000, 95}, {0x45F0, 11}, {0x46A0, 22}},
    {{0x4000, 31}, {0x4200, 32}, {0x4400, 27}, {0x4600, 32}},
    {{0x4000, 48}, {0x4300, 27}},
    {{0x41D0, 19}, {0x4000, 45}, {0x4300, 32}, {0x4500, 22}},
    {{0x4000, 31}, {0x4200, 27}, {0x4400, 32}, {0x4600, 22}, {0x4750, 23}},
    {{0x4000, 68}, {0x4750, 23}, {0x4500, 48}, {0x48C0, 3}},
    {{0x4100, 64}, {0x4000, 46}, {0x4500, 25}, {0x48C0, 3}, {0x4750, 23}},
    {{0x4000, 16}, {0x4600, 22}},
};

// Components must be 0-31; nothing is masked, so a larger one would spill into its neighbour.
std::uint16_t bgr(int r, int g, int b) { return static_cast<std::uint16_t>(r | (g << 5) | (b << 10)); }

// Appends exactly 32 bytes, low byte first: missing colours become 0 and any past the sixteenth
// are dropped.
void put_colours(std::vector<std::uint8_t>& out, const std::vector<std::uint16_t>& colours) {
    for (std::size_t i = 0; i < 16; ++i) {
        const std::uint16_t c = i < colours.size() ? colours[i] : 0;
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
    }
}

std::vector<std::uint8_t> pitch_palette() {
    std::vector<std::uint8_t> out;
    put_colours(out, {0, bgr(7, 22, 6), bgr(5, 18, 4), bgr(30, 30, 29), 0, bgr(27, 27, 27),
                      bgr(9, 13, 9), bgr(31, 31, 31)});
    return out;
}

// Positions match roof_pixel: 1 and 2 the sheets, 3 the front edge, 4 the girders.
std::vector<std::uint8_t> roof_palette() {
    std::vector<std::uint8_t> out;
    put_colours(out, {0, bgr(18, 19, 21), bgr(13, 14, 16), bgr(6, 6, 8), bgr(22, 22, 23)});
    return out;
}

// The stadium's own colours: crowd (bank 2), stand structure (bank 3) and,
// for three-bank layouts, the end-stand crowd (bank 4).
std::vector<std::uint8_t> stadium_palette(int b) {
    struct Hue { int r, g, b; };
    static constexpr Hue SEATS[8] = {{4, 8, 24}, {24, 4, 4}, {3, 18, 16}, {28, 14, 2},
                                     {16, 5, 22}, {28, 26, 4}, {22, 22, 22}, {16, 3, 7}};
    static constexpr Hue SHIRTS[8] = {{31, 31, 31}, {31, 28, 0}, {31, 8, 8}, {2, 6, 20},
                                      {31, 31, 31}, {4, 10, 28}, {2, 20, 6}, {30, 30, 18}};
    const Hue s = SEATS[b], t = SHIRTS[b];
    // Positions match crowd_pixel: 1-2 seats, 3-5 heads, 6-9 shirts, 10-11 steps, 12-13 the
    // banner. Halving a component before subtracting it from 31 keeps the result within 16-31.
    const std::vector<std::uint16_t> crowd = {
        0, bgr(s.r, s.g, s.b), bgr(s.r / 2, s.g / 2, s.b / 2), bgr(29, 22, 16), bgr(20, 13, 8),
        bgr(5, 3, 2), bgr(t.r, t.g, t.b), bgr(31 - t.r / 2, 31 - t.g / 2, 31 - t.b / 2), bgr(30, 30, 30),
        bgr(t.r / 2, t.g / 2, t.b / 2), bgr(17, 17, 16), bgr(9, 9, 9), bgr(t.r, t.g, t.b), bgr(s.r, s.g, s.b)};
    std::vector<std::uint8_t> out;
    put_colours(out, crowd);
    put_colours(out, {0, bgr(20, 20, 19), bgr(14, 14, 13), bgr(26, 26, 6), bgr(16, 15, 14), bgr(21, 21, 20),
                      bgr(10, 10, 10)});
    // The bank count fixes the size: 64 bytes for two banks, 96 for three. It must agree with
    // ScenePainter::paint, which uses the same function to pick the end stand's bank.
    if (stadium_banks(b) == 3) {
        std::vector<std::uint16_t> ends = crowd;
        ends[1] = bgr(s.b, s.r, s.g);  // the end stands have seats of another colour
        ends[2] = bgr(s.b / 2, s.r / 2, s.g / 2);
        put_colours(out, ends);
    }
    return out;
}

std::vector<std::uint8_t> board_palette(int b) {
    static constexpr std::uint16_t PANELS[8][4] = {
        {0x7C00, 0x001F, 0x03E0, 0x03FF}, {0x001F, 0x7FE0, 0x0210, 0x7C1F}, {0x03E0, 0x7C00, 0x4210, 0x001F},
        {0x03FF, 0x4000, 0x001F, 0x0200}, {0x7C1F, 0x03E0, 0x7C00, 0x0010}, {0x0010, 0x03FF, 0x4010, 0x7C00},
        {0x4210, 0x001F, 0x0200, 0x7FE0}, {0x0200, 0x4010, 0x03FF, 0x001F}};
    std::vector<std::uint8_t> out;
    // Positions match board_pixel: 1 the lettering, 2-5 the panels, 7 the separator.
    put_colours(out, {0, bgr(31, 31, 31), PANELS[b][0], PANELS[b][1], PANELS[b][2], PANELS[b][3], 0, bgr(3, 3, 3)});
    return out;
}

// Hashes the words in order; the map still compares whole blocks, so a collision costs time but
// never merges different blocks.
struct BlockHash {
    std::size_t operator()(const std::array<std::uint32_t, 16>& words) const {
        std::size_t h = 1469598103934665603ull;
        for (const std::uint32_t w : words) h = (h ^ w) * 1099511628211ull;
        return h;
    }
};

// Collects the whole art set. Pitch characters are shared by all layouts, so their numbers carry
// over from one build_layout call to the next, while scenery is numbered afresh for each layout.
struct Builder {
    StadiumArtSet set;
    std::map<std::array<std::uint8_t, 64>, int> pitch_numbers;

    int pitch_character(const std::array<std::uint8_t, 64>& pixels) {
        // The map's size before insertion plus one is the next number; for known pixels it is
        // ignored and the first number returned. Appending only when added keeps character n at
        // element n - 1.
        const auto [it, added] = pitch_numbers.emplace(pixels, static_cast<int>(pitch_numbers.size()) + 1);
        if (added) {
            if (it->second > PITCH_CHARACTERS_MAX) throw std::length_error("too many pitch characters");
            set.pitch_characters.push_back(planar_character(pixels));
        }
        return it->second;
    }

    void build_layout(int b) {
        StadiumArt& art = set.layouts[static_cast<std::size_t>(b)];
        art.base_layout = b;
        art.pages_x = STOCK_PAGES_X[static_cast<std::size_t>(b)];
        // Pages hold 8 x 8 blocks, so 64 pages in whatever arrangement fill the 4096 entries of a
        // world map.
        art.pages_y = 64 / art.pages_x;
        art.stadium_palette = stadium_palette(b);
        art.board_palette = board_palette(b);

        // Scenery characters get numbers once all are known; words hold an index until then.
        std::map<std::array<std::uint8_t, 64>, int> scenery_index;
        ScenePainter painter(b);
        // Both layers show the same scene tiles (layer 0 is layer 1 moved 16 pixels
        // right and down), so each scene tile is painted once.
        const int columns = art.pages_x * 32 + 4, rows = art.pages_y * 32 + 4;
        std::vector<std::uint32_t> tile_cache(static_cast<std::size_t>(columns * rows), NOT_PAINTED);
        std::unordered_map<long long, std::uint32_t> repeated_words;
        // Returns the provisional word of the scene tile at (sx, sy), trying the position cache,
        // then the repeat key, then painting. The reference into tile_cache stays valid because
        // the vector is never resized.
        const auto tile_word = [&](int sx, int sy) {
            std::uint32_t& word = tile_cache[static_cast<std::size_t>((sy + CORNER_Y[0] + 4) / 8 * columns + (sx + CORNER_X[0] + 4) / 8)];
            if (word != NOT_PAINTED) return word;
            const long long key = painter.repeat_key(sx, sy);
            if (key >= 0) {
                if (const auto found = repeated_words.find(key); found != repeated_words.end()) return word = found->second;
            }
            const PaintedTile tile = painter.paint(sx, sy);
            word = static_cast<std::uint32_t>(tile.bank << 10);
            if (tile.scenery) {
                // Equal pixels share one index, even across palette banks, since the bank lives in
                // the word. For example, bank 6 with index 5 gives 0x13805.
                const auto [it, added] = scenery_index.emplace(tile.pixels, static_cast<int>(scenery_index.size()));
                word |= PRIORITY | static_cast<std::uint32_t>(it->second) | SCENERY_INDEX;
            } else {
                word |= static_cast<std::uint32_t>(pitch_character(tile.pixels));
            }
            if (key >= 0) repeated_words.emplace(key, word);
            return word;
        };

        std::array<std::vector<std::array<std::uint32_t, 16>>, 2> cells;
        const int stride = 64 * art.pages_x;
        for (int layer = 0; layer < 2; ++layer) {
            // Blocks run page by page, as in the world map. With two pages across, stride is 128
            // and block 137 lies in page row 1, page column 0, at block column 1 and row 1: x =
            // 32, y = 288.
            for (int i = 0; i < stride * art.pages_y; ++i) {
                const int x = ((i % stride) / 64) * 256 + (i & 7) * 32;
                const int y = (i / stride) * 256 + ((i & 63) >> 3) * 32;
                std::array<std::uint32_t, 16> block{};
                for (int t = 0; t < 16; ++t)
                    block[static_cast<std::size_t>(t)] =
                        tile_word(x + 8 * (t % 4) - CORNER_X[layer], y + 8 * (t / 4) - CORNER_Y[layer]);
                cells[static_cast<std::size_t>(layer)].push_back(block);
            }
        }
        // Must follow the cutting of both layers, because only then does scenery_index hold every
        // character.
        const std::vector<int> numbers = number_scenery(b, scenery_index, art);
        for (int layer = 0; layer < 2; ++layer) finish_layer(art, layer, cells[static_cast<std::size_t>(layer)], numbers);
    }

    static std::vector<int> number_scenery(int b, const std::map<std::array<std::uint8_t, 64>, int>& index,
                                           StadiumArt& art) {
        std::vector<int> free = slot_characters(b);
        for (int n = SCENERY_OVERFLOW_FIRST; n < CHARACTERS; ++n) free.push_back(n);
        // Also guards the ten index bits of the provisional words: there are far fewer than 1024
        // free numbers, so an index that overflowed them throws here before being resolved.
        if (index.size() > free.size()) throw std::length_error("too many scenery characters");
        std::vector<int> numbers(index.size());
        // Slots are not in ascending order (layout 3 begins at 541), so this map sorts the
        // characters by number; add_scenery relies on that to find consecutive runs.
        std::map<int, Character> by_number;
        for (const auto& [pixels, i] : index) {
            numbers[static_cast<std::size_t>(i)] = free[static_cast<std::size_t>(i)];
            by_number.emplace(free[static_cast<std::size_t>(i)], planar_character(pixels));
        }
        art.scenery.assign(by_number.begin(), by_number.end());
        return numbers;
    }

    static void finish_layer(StadiumArt& art, int layer, const std::vector<std::array<std::uint32_t, 16>>& cells,
                             const std::vector<int>& scenery_numbers) {
        // Starts empty for each layer, so each has its own block numbers, counted from 0 in order
        // of first appearance.
        std::unordered_map<std::array<std::uint32_t, 16>, int, BlockHash> block_numbers;
        auto& metatiles = art.metatiles[static_cast<std::size_t>(layer)];
        auto& map = art.world_maps[static_cast<std::size_t>(layer)];
        metatiles.assign(8192, 0);
        map.assign(4096, 0);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto [it, added] = block_numbers.emplace(cells[i], static_cast<int>(block_numbers.size()));
            // A map entry is one byte, and 256 blocks of 32 bytes fill the 8192 bytes of
            // metatiles.
            if (it->second > 255) throw std::length_error("too many metatile blocks");
            map[i] = static_cast<std::uint8_t>(it->second);
            if (!added) continue;
            for (int t = 0; t < 16; ++t) {
                std::uint32_t word = cells[i][static_cast<std::size_t>(t)];
                // Keeps palette and priority, drops the flag and swaps the index for its number:
                // in layout 0, 0x13805 has index 5, character 517, and becomes 0x3A05.
                if (word & SCENERY_INDEX) word = (word & 0xFC00u) | static_cast<std::uint32_t>(scenery_numbers[word & 0x3FFu]);
                metatiles[static_cast<std::size_t>(32 * it->second + 2 * t)] = static_cast<std::uint8_t>(word & 0xFF);
                metatiles[static_cast<std::size_t>(32 * it->second + 2 * t + 1)] = static_cast<std::uint8_t>(word >> 8);
            }
        }
    }
};

}  // namespace

// Character 0 sits at word 0x2000 and each takes 16 words, hence word / 16 - 512. In layout 6 the
// first slot covers 528-591, so the second, 512-557, adds only 512-527. The argument must be 0-7.
std::vector<int> slot_characters(int base_layout) {
    std::vector<int> out;
    std::set<int> seen;
    for (const auto& [word, capacity] : SLOT_TABLE[base_layout])
        for (int n = word / 16 - 512; n < word / 16 - 512 + capacity; ++n)
            if (seen.insert(n).second) out.push_back(n);
    return out;
}

// Planes 0 and 1 alternate by row in the first 16 bytes, planes 2 and 3 in the last 16, with the
// leftmost pixel in the top bit. Value 5 at x = 3, y = 2 sets 0x10 in bytes 4 and 20.
Character planar_character(const std::array<std::uint8_t, 64>& pixels) {
    Character out{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            for (int p = 0; p < 4; ++p)
                if (pixels[static_cast<std::size_t>(8 * y + x)] & (1 << p))
                    out[static_cast<std::size_t>(2 * y + (p & 1) + (p >= 2 ? 16 : 0))] |= static_cast<std::uint8_t>(0x80 >> x);
    return out;
}

// Builds on the first call and returns the same object afterwards; if a limit throws, the next
// call tries again.
const StadiumArtSet& stadium_art() {
    static const StadiumArtSet built = [] {
        Builder builder;
        builder.set.pitch_palette = pitch_palette();
        builder.set.roof_palette = roof_palette();
        for (int b = 0; b < 8; ++b) builder.build_layout(b);
        // The explicit move avoids a copy, since a member of a local object is not moved
        // implicitly on return.
        return std::move(builder.set);
    }();
    return built;
}

}  // namespace kavra::synthetic
