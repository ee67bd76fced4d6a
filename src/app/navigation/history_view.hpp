// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history view: a dock beside the tree listing the edit history's steps
// by name, oldest first, under a first row for the pack as opened. The step
// the pack is at is the current row; steps undone since are greyed; the state
// last saved is marked. Clicking a row (or Enter on it) undoes or redoes to it.
#include <QDockWidget>

class QListWidget;

namespace kavra::app {

class Studio;

class HistoryView : public QDockWidget {
    Q_OBJECT
public:
    explicit HistoryView(Studio& studio);
    QListWidget* list() const { return list_; }

    // Lists the history as it is now.
    void refresh();

private:
    Studio& studio_;
    QListWidget* list_ = nullptr;
};

// The history view's room: its width beside the tree, its height below.
inline constexpr int HISTORY_DOCK_WIDTH = 200;
inline constexpr int HISTORY_DOCK_HEIGHT = 140;
// Where the history view goes: beside the tree when the screen is
// `available_width` wide enough for a window of `window_width` and the view
// side by side, else below the tree and the pane, so the pane keeps its room
// on a small screen.
Qt::DockWidgetArea history_dock_area(int available_width, int window_width);

// Shows the window's history view, made on first use, or hides it when shown.
HistoryView& toggle_history_view(Studio& studio);

}  // namespace kavra::app
