// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look shared by every window of the editor. The studio follows the
// system palette: it sets no colours of its own for text or backgrounds, and
// the few it needs (a muted note, a warning) are derived from the palette's
// roles and kept legible against them.
#include <QColor>
#include <QFont>
#include <QString>

class QApplication;
class QImage;
class QPalette;
class QPixmap;
class QWidget;

class QGridLayout;

namespace kavra::app {

inline const QString APP_NAME = QStringLiteral("KAVRA Mod Studio");
inline constexpr int TREE_ROW_HEIGHT = 22;

// Bold "Segoe UI", or the platform's sans-serif font where it is missing,
// HEADING_RATIO times the application font's size (13 points over the usual
// 10), so headings grow with a larger system font.
inline constexpr double HEADING_RATIO = 1.3;
QFont heading_font();
// A fixed-pitch font for lists of rows ("Consolas" where present).
QFont monospace_font(int points);
// The native look where the toolkit has one, Fusion otherwise, in the
// system's palette.
void apply_application_style(QApplication& app);
// Backgrounds of the panel style (the palette's Base, with its Text for the
// widgets on it) and of the window (the palette's Window).
void paint_panel(QWidget* widget);
void paint_window(QWidget* widget);
// Paints `panel` and gives it a grid without spacing, packed at the top left
// and never smaller than its contents, inside `margin` pixels.
QGridLayout* panel_grid(QWidget* panel, int margin);
// A muted note label's colour: its text blended toward its background, still legible.
void make_muted(QWidget* widget);
// Gives the widget's text `colour` (a warning's red, say), made lighter or
// darker where needed so it stays legible on the widget's background.
void set_text_colour(QWidget* widget, const QColor& colour);

// Darkens or lightens the selection colour of an item view where the theme's
// selected text would not read on it.
void make_selection_legible(QWidget* view);

// WCAG relative luminance (0 black .. 1 white) and contrast ratio (1 .. 21).
double relative_luminance(const QColor& colour);
double contrast_ratio(const QColor& a, const QColor& b);
// `colour`, moved toward black or white until its contrast ratio against
// `background` is at least 4.5.
QColor legible(const QColor& colour, const QColor& background);
// `colour` legible against both the Window and the Base colour of `palette`.
QColor legible(const QColor& colour, const QPalette& palette);

// A pixmap of `image` for a label on `shown_on`, enlarged to the screen's
// device pixels with nearest-neighbour sampling, so pixel art and its digits
// stay sharp on a high-density screen.
QPixmap sharp_pixmap(const QImage& image, const QWidget* shown_on);
// The width of `chars` digits in the widget's font, with room for its frame.
int chars_wide(const QWidget* widget, int chars);

}  // namespace kavra::app
