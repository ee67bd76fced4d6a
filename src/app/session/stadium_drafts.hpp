// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stadium drafts of the open pack: the authoring state of every stadium
// entry shown so far, so that typed but not yet valid values survive pane
// rebuilds.
//
// A draft belongs to its entry's place in the pack's "stadiums" list, which
// the commands that change the list keep current: deleting an entry drops its
// draft and moves the later ones up, an added entry starts without one, and
// anything that replaces the entries (undo, redo, a new or opened pack) drops
// them all. No address of a pack object is remembered, so an entry added
// after a delete never meets the draft of the entry it replaced.
#include "draft/stadium_draft.hpp"
#include "pack/history.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kavra::app {

class StadiumDrafts {
public:
    // The draft of the entry at `index`, made when there is none; its position
    // and folder brought up to date.
    draft::StadiumDraft& at(pack::Document& document, std::size_t index,
                            const std::optional<std::filesystem::path>& pack_dir);
    // The draft of the entry at `index`, or nullptr when none was made.
    draft::StadiumDraft* find(std::size_t index) const;
    // The entry at `index` left the list: its draft goes, later ones move up.
    void erase(std::size_t index);
    // The entries were replaced: every draft goes.
    void clear();
    // Keeps only the drafts of the first `count` entries (the list is shorter
    // than the drafts know, after a change no command announced).
    void trim(std::size_t count);
    // How many drafts there are.
    std::size_t size() const;
    // Calls `visit` with each draft and its entry's position.
    void for_each(const std::function<void(std::size_t, draft::StadiumDraft&)>& visit) const;
    // Ends every open pitch drag as its release would; true when one was open.
    bool end_drags();

private:
    std::vector<std::unique_ptr<draft::StadiumDraft>> by_entry_;
};

}  // namespace kavra::app
