// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editor's tree shows of a check: the findings each tree item is
// about, and on every item the worst of its own and its descendants'.
#include "checker/validate_mod.hpp"
#include "pack/item_id.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace kavra::checker {

enum class Mark { none, warning, error };

struct ItemMarks {
    Mark worst = Mark::none;  // of its own findings and those of the items below it
    std::vector<std::size_t> own;  // positions in TreeMarks::findings
    int errors_below = 0;  // findings of the items below it
    int warnings_below = 0;
};

struct TreeMarks {
    std::vector<Finding> findings;
    // By the text of a tree item (pack::ItemId, the item each finding falls
    // under and those above it); only items with findings of their own or below them.
    std::unordered_map<std::string, ItemMarks> items;
    int errors = 0;
    int warnings = 0;

    const ItemMarks* find(const std::string& iid) const {
        const auto it = items.find(iid);
        return it == items.end() ? nullptr : &it->second;
    }
};

TreeMarks mark_tree(const Report& report);

// "2 errors, 3 warnings"; "1 error, 0 warnings".
std::string count_text(int errors, int warnings);

}  // namespace kavra::checker
