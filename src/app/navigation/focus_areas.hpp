// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's areas, which F6 and Shift+F6 move the keyboard between:
// the tree, the editing pane and, while it is shown, the history view.
#include <QList>

#include <vector>

class QWidget;

namespace kavra::app {

class Studio;

// The widget that takes the focus for each area shown now, in order: the tree,
// the pane's first field (or the pane itself when it has none), the history list.
std::vector<QWidget*> focus_areas(Studio& studio);
// Puts the pane's Tab stops, in their order, right after the tree in the
// window's Tab chain: Tab from the tree enters the pane at its first field,
// and Tab from its last field goes on where Tab from the tree went before.
void chain_pane_after_tree(Studio& studio, const QList<QWidget*>& stops);
// Moves the focus to the next area (`step` 1) or the one before (-1), from
// the area that holds the focus now (from the tree when none does).
void move_between_areas(Studio& studio, int step);

}  // namespace kavra::app
