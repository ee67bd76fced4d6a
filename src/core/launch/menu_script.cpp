// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/menu_script.hpp"

#include "base/error.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace kavra::launch {

namespace {

constexpr int RELEASE_AFTER = 10;  // frames a button stays pressed

struct Event {
    std::int64_t frame;
    const char* button;
};

void press(std::vector<Event>& events, std::int64_t frame, const char* button) {
    events.push_back({frame, button});
    events.push_back({frame + RELEASE_AFTER, "NONE"});
}

}  // namespace

std::string menu_script(const Json& stadium_id, const Json& stadium_count) {
    const auto count = whole_value(stadium_count);
    const auto chosen = whole_value(stadium_id);
    if (!count || !chosen || *count < 8 || *count > 32 || *chosen < 0 || *chosen >= *count)
        throw Error("Choose a stadium within this pack's 8\u201332 slots");
    const std::int64_t id = *chosen;

    std::vector<Event> events;
    // Title screen and the menus up to the stadium choice.
    for (std::int64_t frame = 60; frame <= 360; frame += 60) press(events, frame, "START");
    for (std::int64_t frame : {560, 800, 950, 1100, 1250}) press(events, frame, "A");
    // The stadium cursor starts on stadium 1.
    if (id == 0) press(events, 1460, "LEFT");
    for (std::int64_t j = 0; j + 2 <= id; ++j) press(events, 1460 + 60 * j, "RIGHT");
    // Confirm the stadium and every screen up to kick-off.
    const std::int64_t confirm = 1600 + 60 * std::max<std::int64_t>(1, id - 1);
    for (std::int64_t j = 0; j < 13; ++j) press(events, confirm + 150 * j, "A");

    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    std::string script;
    for (const Event& e : events) script += std::to_string(e.frame) + " " + e.button + "\n";
    return script;
}

}  // namespace kavra::launch
