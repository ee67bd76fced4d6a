// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's areas, which F6 and Shift+F6 move the keyboard between:
// the tree, the editing pane and, while it is shown, the history view.
#include <vector>

class QWidget;

namespace kavra::app {

class Studio;

// The widget that takes the focus for each area shown now, in order: the tree,
// the pane's first field (or the pane itself when it has none), the history list.
std::vector<QWidget*> focus_areas(Studio& studio);
// Moves the focus to the next area (`step` 1) or the one before (-1), from
// the area that holds the focus now (from the tree when none does).
void move_between_areas(Studio& studio, int step);

}  // namespace kavra::app
