// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/tree_marks.hpp"

namespace kavra::checker {

namespace {

const std::string* name_at(const JsonPath& path, std::size_t i) {
    return i < path.size() ? std::get_if<std::string>(&path[i]) : nullptr;
}

const int* index_at(const JsonPath& path, std::size_t i) {
    return i < path.size() ? std::get_if<int>(&path[i]) : nullptr;
}

}  // namespace

std::string tree_item(const JsonPath& item) {
    const std::string* list = name_at(item, 0);
    if (!list || (*list != "teams" && *list != "stadiums")) return "pack";
    const int* at = index_at(item, 1);
    if (!at || *at < 0) return *list;
    if (*list == "stadiums") return "stadium:" + std::to_string(*at);
    const std::string* players = name_at(item, 2);
    const int* slot = index_at(item, 3);
    if (players && *players == "players" && slot && *slot >= 0)
        return "player:" + std::to_string(*at) + ":" + std::to_string(*slot);
    return "team:" + std::to_string(*at);
}

std::string parent_tree_item(const std::string& iid) {
    if (iid.rfind("player:", 0) == 0) return "team:" + iid.substr(7, iid.find(':', 7) - 7);
    if (iid.rfind("team:", 0) == 0) return "teams";
    if (iid.rfind("stadium:", 0) == 0) return "stadiums";
    if (iid == "teams" || iid == "stadiums") return "pack";
    return "";
}

TreeMarks mark_tree(const Report& report) {
    TreeMarks marks;
    marks.findings = findings(report);
    for (std::size_t i = 0; i < marks.findings.size(); ++i) {
        const Finding& finding = marks.findings[i];
        const bool error = finding.severity == Severity::error;
        (error ? marks.errors : marks.warnings) += 1;
        const Mark mark = error ? Mark::error : Mark::warning;
        std::string iid = tree_item(finding.item);
        ItemMarks& own = marks.items[iid];
        own.own.push_back(i);
        if (own.worst < mark) own.worst = mark;
        for (iid = parent_tree_item(iid); !iid.empty(); iid = parent_tree_item(iid)) {
            ItemMarks& above = marks.items[iid];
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
