// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/preview.hpp"

#include "base/text.hpp"
#include "knowledge/repo.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kavra::preview {
namespace {

// Draws a formation as numbered discs on a pitch picture, with a keeper at a fixed place near the
// bottom. For each slot, _row_of turns the role into a line, the slot's depth and width move the
// disc from there, and role_colour tints it. tactics_shift moves all the slots together; picture y
// grows downwards, so its negative value pushes them up. A name with no record gets the pitch and
// a caption only.
int tactics_shift(std::string_view tactics) {
    const std::string word = to_lower_ascii(tactics);
    if (word == "attacking") return -6;
    if (word == "defensive") return 6;
    return 0;
}

Rgba role_colour(int role) {
    switch (role) {
        case 1: return rgb(86, 152, 240);
        case 5: return rgb(120, 180, 250);
        case 2: return rgb(250, 214, 92);
        case 6: return rgb(252, 232, 150);
        case 3: return rgb(240, 96, 96);
        default: return rgb(220, 220, 220);
    }
}

// A slot's whole number (the knowledge tables hold only whole ones), 0 when it
// has none; held far inside int's range: any larger offset is off the picture anyway.
int slot_number(const Json& slot, std::string_view key) {
    return static_cast<int>(std::clamp<std::int64_t>(whole_member(slot, key).value_or(0), -1000000, 1000000));
}

}  // namespace

// Reads with at(), which throws on a missing list or an index past its end, so the index must be
// below the slot count. Unlisted roles count as midfield.
int _row_of(const Json& formation_record, std::size_t slot) {
    const Json& slot_list = formation_record.at("slots");
    switch (slot_number(slot_list.at(slot), "role")) {
        case 1:
        case 5: return 0;
        case 2:
        case 6: return 1;
        case 3: return 2;
        default: return 1;
    }
}

Raster formation(std::string_view name, std::string_view tactics, Size size, int stadium) {
    const double w = size.width, h = size.height;
    Raster image = _pitch(size, 8, 10, &stadium);
    const Json* record = knowledge::formation(name);
    if (!record) {
        text(image, {10, h / 2}, "unknown shape", LINE);
        return image;
    }
    const int shift = tactics_shift(tactics);
    const Rgba keeper = rgb(120, 230, 140);
    ellipse(image, {w / 2 - 7, h - 30}, {w / 2 + 7, h - 16}, &keeper, &INK);
    text(image, {w / 2 - 3, h - 27}, "1", INK);
    const Json* slot_list = member(*record, "slots");
    const std::size_t count = slot_list && slot_list->is_array() ? slot_list->size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Json& slot = (*slot_list)[i];
        const int r = _row_of(*record, i);
        const int d = slot_number(slot, "depth") + shift;
        double y = 0.72 * h - 0.52 * h * (r / 3.0) + 0.9 * d;
        double x = w / 2 + slot_number(slot, "width") * (0.0125 * w);
        // Keeps the discs, 7 pixels in radius, clear of the border. std::clamp needs its low bound
        // not above its high one, so the picture must be at least 28 wide and 64 high.
        x = std::clamp(x, 14.0, w - 14);
        y = std::clamp(y, 24.0, h - 40);
        const Rgba colour = role_colour(slot_number(slot, "role"));
        ellipse(image, {x - 7, y - 7}, {x + 7, y + 7}, &colour, &INK);
        // The keeper holds number 1, so slot 0 is shown as 2.
        text(image, {x - 4, y - 4}, std::to_string(i + 2), INK);
    }
    outline_rect(image, {0, 0}, {w - 1, h - 1}, rgb(70, 78, 86));
    return image;
}

}  // namespace kavra::preview
