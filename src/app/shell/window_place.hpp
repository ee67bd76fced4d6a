// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window goes and how large it may be: its first size fits the
// screen it opens on, its least size is what the panes need and never more
// than that screen, and its place and docks are remembered between runs.
#include <QSize>

class QMainWindow;
class QScreen;

namespace kavra::app {

// The size the window asks for when nothing is remembered, and the least
// size at which every pane still fits without scrolling sideways.
inline constexpr QSize WANTED_WINDOW_SIZE{1340, 820};
inline constexpr QSize LEAST_WINDOW_SIZE{940, 620};

// WANTED_WINDOW_SIZE, made smaller to fit in nine tenths of `available`, but
// never below the least size.
QSize first_window_size(QSize available);
// LEAST_WINDOW_SIZE, made smaller to fit in nine tenths of `available`.
QSize least_window_size(QSize available);
// The available size of `screen`, or of the primary screen when it is null.
QSize available_size(const QScreen* screen);

// Puts `window` where the last run left it (size, place, docks), when the
// remembered place still fits on a screen.
void restore_window_place(QMainWindow& window);
// Remembers `window`'s size, place and docks for the next run.
void keep_window_place(const QMainWindow& window);

}  // namespace kavra::app
