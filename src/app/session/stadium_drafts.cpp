// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/stadium_drafts.hpp"

#include <algorithm>

namespace kavra::app {

// Keeps drafts in a vector whose positions mirror the pack's "stadiums" list, with null where no
// draft was made yet. Each draft also stores its own index, so whatever shifts positions must
// rewrite it. The drafts sit behind unique_ptr, so a reference from at() survives the vector
// growing, but not erase, clear or trim dropping that draft.
draft::StadiumDraft& StadiumDrafts::at(pack::Document& document, std::size_t index,
                                       const std::optional<std::filesystem::path>& pack_dir) {
    // The gap is filled with nulls: asking for index 3 when one slot exists makes four slots, of
    // which only the last gets a draft here.
    if (by_entry_.size() <= index) by_entry_.resize(index + 1);
    auto& held = by_entry_[index];
    if (!held) held = std::make_unique<draft::StadiumDraft>(document, static_cast<int>(index));
    held->index = static_cast<int>(index);
    held->pack_dir = pack_dir;
    return *held;
}

draft::StadiumDraft* StadiumDrafts::find(std::size_t index) const {
    return index < by_entry_.size() ? by_entry_[index].get() : nullptr;
}

void StadiumDrafts::erase(std::size_t index) {
    if (index >= by_entry_.size()) return;
    by_entry_.erase(by_entry_.begin() + static_cast<std::ptrdiff_t>(index));
    // Those behind the gap now sit one place lower: after erasing 1 from A, B, C, the draft C
    // moves from 2 to 1 and is told so.
    for (std::size_t i = index; i < by_entry_.size(); ++i)
        if (by_entry_[i]) by_entry_[i]->index = static_cast<int>(i);
}

void StadiumDrafts::clear() { by_entry_.clear(); }

void StadiumDrafts::trim(std::size_t count) {
    if (by_entry_.size() > count) by_entry_.resize(count);
}

std::size_t StadiumDrafts::size() const {
    // Null slots are not counted, so this can be less than the vector's length.
    return static_cast<std::size_t>(std::count_if(by_entry_.begin(), by_entry_.end(), [](const auto& held) { return held != nullptr; }));
}

void StadiumDrafts::for_each(const std::function<void(std::size_t, draft::StadiumDraft&)>& visit) const {
    for (std::size_t i = 0; i < by_entry_.size(); ++i)
        if (by_entry_[i]) visit(i, *by_entry_[i]);
}

bool StadiumDrafts::end_drags() {
    bool ended = false;
    for (const auto& held : by_entry_) {
        // Goes through all the drafts rather than stopping at the first open drag.
        if (!held || !held->dragging()) continue;
        held->end_drag();
        ended = true;
    }
    return ended;
}

}  // namespace kavra::app
