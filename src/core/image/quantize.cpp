// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/quantize.hpp"

#include "base/error.hpp"

#include <algorithm>
#include <unordered_map>

namespace kavra::image {

namespace {

// Reduces a list of colours to a small palette by median cut. median_cut first merges equal
// colours into entries with a count, then keeps a list of boxes, each a range of the one shared
// entry vector. split_point reorders entries inside the box being split and leaves the other
// ranges alone, so the boxes stay disjoint and together cover all entries. measure must run again
// on both halves before the next choice, since that choice reads the stored ranges.
struct Entry {
    Rgb colour;
    std::uint64_t count;
};

// Packs a colour into 24 bits, so distinct colours have distinct keys: (1, 2, 3) gives 0x010203.
std::uint32_t key_of(const Rgb& c) { return (std::uint32_t{c[0]} << 16) | (std::uint32_t{c[1]} << 8) | c[2]; }

struct Box {
    std::size_t begin, end;  // range of `entries`
    int channel = 0;         // widest channel
    int range = 0;           // its range
};

void measure(Box& box, const std::vector<Entry>& entries) {
    // Starting below zero lets a box of one colour, whose ranges are all 0, still set a channel;
    // on a tie the earlier channel stays.
    box.range = -1;
    for (int c = 0; c < 3; ++c) {
        int lo = 255, hi = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            lo = std::min<int>(lo, entries[i].colour[c]);
            hi = std::max<int>(hi, entries[i].colour[c]);
        }
        if (hi - lo > box.range) {
            box.range = hi - lo;
            box.channel = c;
        }
    }
}

// Splits [begin, end) after sorting on the box's channel, at the first entry
// where the running count reaches half the box's pixels; both halves non-empty.
std::size_t split_point(Box& box, std::vector<Entry>& entries) {
    const int c = box.channel;
    // Entries are distinct colours, so breaking ties by key leaves one possible order and the
    // result repeatable.
    std::sort(entries.begin() + box.begin, entries.begin() + box.end, [c](const Entry& a, const Entry& b) {
        return a.colour[c] != b.colour[c] ? a.colour[c] < b.colour[c] : key_of(a.colour) < key_of(b.colour);
    });
    std::uint64_t total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) total += entries[i].count;
    std::uint64_t running = 0;
    // Stops before the last entry so the upper half keeps at least one. Counts 5, 1, 1 split after
    // the first entry (10 >= 7); counts 1, 1, 6 never reach half here and split before the last.
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        running += entries[i].count;
        if (running * 2 >= total) return i + 1;
    }
    return box.end - 1;
}

}  // namespace

Quantized median_cut(const std::vector<Rgb>& colours, int max_colours) {
    if (max_colours < 1) throw Error("A palette needs at least one colour");
    Quantized result;
    // Without this return the only box would be empty and the mean below would divide by zero.
    if (colours.empty()) return result;

    std::unordered_map<std::uint32_t, std::size_t> position;
    std::vector<Entry> entries;
    for (const Rgb& c : colours) {
        auto [it, added] = position.emplace(key_of(c), entries.size());
        if (added) entries.push_back({c, 0});
        ++entries[it->second].count;
    }

    std::vector<Box> boxes{{0, entries.size()}};
    measure(boxes[0], entries);
    while (static_cast<int>(boxes.size()) < max_colours) {
        // The value boxes.size() stands for "none found yet". Only boxes with a range above 0
        // qualify, so split_point gets at least two entries.
        std::size_t widest = boxes.size();
        for (std::size_t b = 0; b < boxes.size(); ++b)
            if (boxes[b].range > 0 && (widest == boxes.size() || boxes[b].range > boxes[widest].range)) widest = b;
        if (widest == boxes.size()) break;  // every box holds a single colour
        Box& box = boxes[widest];
        const std::size_t middle = split_point(box, entries);
        Box upper{middle, box.end};
        box.end = middle;
        measure(box, entries);
        measure(upper, entries);
        // This comes last because inserting can move the vector's storage and leave the reference
        // `box` dangling.
        boxes.insert(boxes.begin() + static_cast<std::ptrdiff_t>(widest) + 1, upper);
    }

    std::unordered_map<std::uint32_t, std::uint16_t> entry_of;
    for (const Box& box : boxes) {
        std::uint64_t sum[3] = {0, 0, 0}, n = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            for (int c = 0; c < 3; ++c) sum[c] += entries[i].colour[c] * entries[i].count;
            n += entries[i].count;
        }
        Rgb mean;
        // Adding n / 2 rounds to nearest: one pixel of 10 and one of 13 give (23 + 1) / 2 = 12.
        for (int c = 0; c < 3; ++c) mean[c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        for (std::size_t i = box.begin; i < box.end; ++i)
            entry_of[key_of(entries[i].colour)] = static_cast<std::uint16_t>(result.palette.size());
        result.palette.push_back(mean);
    }
    result.indices.reserve(colours.size());
    for (const Rgb& c : colours) result.indices.push_back(entry_of[key_of(c)]);
    return result;
}

}  // namespace kavra::image
