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

// A horizontal rule across the four columns, 12 pixels above and below.
QFrame* separator(QWidget* parent, int row);
// A section title in the heading style.
QLabel* section_title(QWidget* parent, int row, const QString& text, int span);
// The grid layout of a pane or box.
QGridLayout* grid(QWidget* w);
// A box spanning the pane's four columns, with a grid of its own that spans
// the box, its last column taking the room left over.
QWidget* box(QWidget* pane, int row);
// Shows `picture` in `label`, which grows to hold it.
void show_picture(QLabel* label, const Raster& picture);
// Muted text wrapped at the width of its cells.
QLabel* muted_text(QWidget* parent, int row, const QString& text, int column, int span);

}  // namespace kavra::app
