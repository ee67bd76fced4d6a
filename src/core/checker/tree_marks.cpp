// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/tree_marks.hpp"

namespace kavra::checker {

// Turns a report's flat findings into marks for a tree: each finding counts once in the totals, is
// listed by its position on the item that holds it, and then climbs through that item's parents.
// Items enter the map only when a finding touches them. A mark can only rise, so a later warning
// leaves an error standing.
TreeMarks mark_tree(const Report& report) {
    TreeMarks marks;
    marks.findings = findings(report);
    for (std::size_t i = 0; i < marks.findings.size(); ++i) {
        const Finding& finding = marks.findings[i];
        const bool error = finding.severity == Severity::error;
        (error ? marks.errors : marks.warnings) += 1;
        const Mark mark = error ? Mark::error : Mark::warning;
        const pack::ItemId item = pack::ItemId::holding(finding.item);
        ItemMarks& own = marks.items[item.text()];
        own.own.push_back(i);
        if (own.worst < mark) own.worst = mark;
        // Starts at the parent, so an item's below-counts stay free of its own findings.
        for (auto up = item.parent(); up; up = up->parent()) {
            ItemMarks& above = marks.items[up->text()];
            (error ? above.errors_below : above.warnings_below) += 1;
            if (above.worst < mark) above.worst = mark;
        }
    }
    return marks;
}

std::string count_text(int errors, int warnings) {
    return std::to_string(errors) + (errors == 1 ? " error, " : " errors, ") + std::to_string(warnings) +
           (warnings == 1 ? " warning" : " warnings");
}

}  // namespace kavra::checker
