// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/focus_areas.hpp"

#include "navigation/history_view.hpp"
#include "shell/studio.hpp"

#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QTreeWidget>

namespace kavra::app {
namespace {

// The first widget inside `pane` that takes the focus by Tab, in tab order.
QWidget* first_field(QWidget* pane) {
    // The focus chain is a ring through the whole window, so the walk also meets widgets outside
    // the pane, which are stepped over, and ends when it comes back to the pane.
    for (QWidget* next = pane->nextInFocusChain(); next && next != pane; next = next->nextInFocusChain())
        if (pane->isAncestorOf(next) && next->isVisibleTo(pane) && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus))
            return next;
    return nullptr;
}

}  // namespace

std::vector<QWidget*> focus_areas(Studio& studio) {
    std::vector<QWidget*> areas{studio.tree()};
    if (QWidget* pane = studio.editor()) {
        QWidget* field = first_field(pane);
        // A pane with no field to tab to still counts as an area, through the pane area that
        // surrounds it.
        areas.push_back(field ? field : studio.pane_area());
    }
    auto* history = studio.findChild<HistoryView*>(QString(), Qt::FindDirectChildrenOnly);
    if (history && history->isVisible()) areas.push_back(history->list());
    return areas;
}

void move_between_areas(Studio& studio, int step) {
    const std::vector<QWidget*> areas = focus_areas(studio);
    const QWidget* focus = QApplication::focusWidget();
    // Which area holds the focus: the pane's area holds every field of the pane.
    const auto holds = [&](QWidget* area) {
        if (!focus) return false;
        // Only the tree itself counts here. Focus in another widget, such as a field beside the
        // tree, belongs to no area, and the next move then goes to the tree.
        if (area == studio.tree()) return focus == area;
        if (auto* list = qobject_cast<QListWidget*>(area)) return focus == list;
        return studio.pane_area()->isAncestorOf(focus) || focus == studio.pane_area();
    };
    int at = -1;
    for (int i = 0; i < static_cast<int>(areas.size()); ++i)
        if (holds(areas[static_cast<std::size_t>(i)])) at = i;
    const int count = static_cast<int>(areas.size());
    // In C++ the remainder of a negative number is negative, so the count is added before the
    // second remainder. With three areas, stepping back from the tree gives (-1 % 3 + 3) % 3 = 2,
    // the last area; stepping on from 2 gives 0.
    const int next = at < 0 ? 0 : ((at + step) % count + count) % count;
    QWidget* target = areas[static_cast<std::size_t>(next)];
    target->setFocus(Qt::OtherFocusReason);
    if (auto* scroll = studio.pane_area(); scroll->isAncestorOf(target)) scroll->ensureWidgetVisible(target);
}

}  // namespace kavra::app
