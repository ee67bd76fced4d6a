// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look shared by every window of the editor.
#include <QColor>
#include <QFont>
#include <QString>

class QApplication;
class QWidget;

class QGridLayout;

namespace kavra::app {

inline const QString APP_NAME = QStringLiteral("KAVRA Mod Studio");
inline const QColor BG{0xf4, 0xf5, 0xf7};
inline const QColor PANEL{0xff, 0xff, 0xff};
inline const QColor MUTED{0x6b, 0x72, 0x80};
inline constexpr int TREE_ROW_HEIGHT = 22;

// Bold 13-point "Segoe UI", or the platform's sans-serif font where it is missing.
QFont heading_font();
// A fixed-pitch font for lists of rows ("Consolas" where present).
QFont monospace_font(int points);
// The native look where the toolkit has one, Fusion otherwise, on BG.
void apply_application_style(QApplication& app);
// Backgrounds of the panel style and of the window.
void paint_panel(QWidget* widget);
void paint_window(QWidget* widget);
// Paints `panel` and gives it a grid without spacing, packed at the top left
// and never smaller than its contents, inside `margin` pixels.
QGridLayout* panel_grid(QWidget* panel, int margin);
// A muted note label's colour.
void make_muted(QWidget* widget);
// The width of `chars` digits in the widget's font, with room for its frame.
int chars_wide(const QWidget* widget, int chars);

}  // namespace kavra::app
