// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Row builders shared by the panes, beside the shell's form helpers.
#include "base/raster.hpp"

#include <QString>

class QFrame;
class QGridLayout;
class QLabel;
class QWidget;

namespace kavra::app {

// The widest a note spanning a pane may wrap at: the pane's room, less its
// margins, at the smallest window (no pane scrolls sideways there).
inline constexpr int NOTE_WRAP = 540;

// Word-wraps a label's text at `wrap` pixels and makes room for all its
// lines; call it again after a new text, and after the label's margins are set.
void fit_wrapped(QLabel* label, int wrap);
// A horizontal rule across the four columns, 12 pixels above and below.
QFrame* separator(QWidget* parent, int row);
// A section title in the heading style.
QLabel* section_title(QWidget* parent, int row, const QString& text, int span);
// The grid layout of a pane or box.
QGridLayout* grid(QWidget* w);
// A box spanning the pane's four columns, with a grid of its own.
QWidget* box(QWidget* pane, int row);
// Shows `picture` in `label`, which grows to hold it.
void show_picture(QLabel* label, const Raster& picture);
// Muted text wrapped at `wrap` pixels.
QLabel* muted_text(QWidget* parent, int row, const QString& text, int wrap, int column, int span);

}  // namespace kavra::app
