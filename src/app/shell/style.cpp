// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/style.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QStyleFactory>
#include <QWidget>

#include <cmath>
#include <functional>

namespace kavra::app {
namespace {

// Derives the editor's fonts, palettes and pixmaps from what the system gives. The palette helpers
// read a widget's palette, change some roles and set it again, so they work from the colours
// present at the call: paint_panel has to come before make_muted or set_text_colour on the same
// widget, or the text is fitted to the wrong background. Colours that must be readable go through
// legible, which mixes them toward black or white until contrast_ratio reaches LEGIBLE.
constexpr double LEGIBLE = 4.5;
constexpr QPalette::ColorGroup GROUPS[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

QColor mix(const QColor& a, const QColor& b, double toward_b) {
    // Rounds to the nearest step: 100 toward 200 by 0.25 gives 125. Alpha is not carried over, so
    // the result is opaque.
    const auto channel = [toward_b](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * toward_b)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// Sets the text colour of every group but Disabled (a disabled label keeps its greyed look).
void set_window_text(QWidget* widget, const std::function<QColor(const QPalette&, QPalette::ColorGroup)>& colour) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, colour(palette, group));
    widget->setPalette(palette);
}

}  // namespace

QFont heading_font() {
    // A third larger than the body text, whatever size the system gives it.
    QFont font(QStringLiteral("Segoe UI"));
    font.setStyleHint(QFont::SansSerif);
    const QFont body = QApplication::font();
    // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead: 20
    // pixels become 26.
    if (body.pointSizeF() > 0)
        font.setPointSizeF(body.pointSizeF() * HEADING_RATIO);
    else
        font.setPixelSize(static_cast<int>(std::lround(body.pixelSize() * HEADING_RATIO)));
    font.setBold(true);
    return font;
}

QFont monospace_font(int points) {
    QFont font(QStringLiteral("Consolas"), points);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

void apply_application_style(QApplication& app) {
    if (!QStyleFactory::keys().contains(QStringLiteral("windowsvista"), Qt::CaseInsensitive))
        app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void paint_panel(QWidget* widget) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : GROUPS) {
        // The panel colours are stored under the window roles, so child widgets that inherit this
        // palette find them there, and so do the text helpers below.
        palette.setColor(group, QPalette::Window, palette.color(group, QPalette::Base));
        palette.setColor(group, QPalette::WindowText, palette.color(group, QPalette::Text));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QGridLayout* panel_grid(QWidget* panel, int margin) {
    paint_panel(panel);
    // Passing the panel installs the grid as its layout, so the panel must not have a layout yet.
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    return grid;
}

void paint_window(QWidget* widget) {
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

void make_muted(QWidget* widget) {
    set_window_text(widget, [](const QPalette& palette, QPalette::ColorGroup group) {
        const QColor background = palette.color(group, QPalette::Window);
        // Black on white is mixed to grey 102, whose contrast of about 5.7 is kept; a weaker pair
        // is pushed back toward black or white.
        return legible(mix(palette.color(group, QPalette::WindowText), background, 0.4), background);
    });
}

void set_text_colour(QWidget* widget, const QColor& colour) {
    set_window_text(widget, [colour](const QPalette& palette, QPalette::ColorGroup group) {
        return legible(colour, palette.color(group, QPalette::Window));
    });
}

void make_selection_legible(QWidget* view) {
    QPalette palette = view->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Highlight,
                         legible(palette.color(group, QPalette::Highlight), palette.color(group, QPalette::HighlightedText)));
    view->setPalette(palette);
}

double relative_luminance(const QColor& colour) {
    // Undoes the sRGB transfer curve, since the weights below apply to linear light. They add up
    // to 1, so white gives 1.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrast_ratio(const QColor& a, const QColor& b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    // Lighter over darker, so the order of the arguments does not matter. White against black
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// At luminance 0.18 black and white contrast about equally: 0.23 / 0.05 = 4.6 and 1.05 / 0.23 =
// 4.57. Both exceed 4.5, so the twentieth step, which is the pure end colour, reaches the limit on
// any opaque background.
QColor legible(const QColor& colour, const QColor& background) {
    // Toward white on a dark background, toward black on a light one.
    const QColor end = relative_luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    // Each step mixes from the original colour, not from the step before, so the steps stay even
    // and the first sufficient one wins. A colour that is already legible comes back unmixed.
    QColor shown = colour.toRgb();
    for (int step = 1; step <= 20 && contrast_ratio(shown, background) < LEGIBLE; ++step)
        shown = mix(colour.toRgb(), end, step / 20.0);
    return shown;
}

QColor legible(const QColor& colour, const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    // The background further from the colour decides the direction; the other is checked after.
    const QColor first = legible(colour, window);
    return contrast_ratio(first, base) >= LEGIBLE ? first : legible(first, base);
}

QPixmap sharp_pixmap(const QImage& image, const QWidget* shown_on) {
    const qreal ratio = shown_on ? shown_on->devicePixelRatioF() : qApp->devicePixelRatio();
    if (ratio <= 1.0 || image.isNull()) return QPixmap::fromImage(image);
    QPixmap pixmap = QPixmap::fromImage(image.scaled(qRound(image.width() * ratio), qRound(image.height() * ratio),
                                                     Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // Tells Qt that the extra pixels are density, not size: a 100 by 40 image at ratio 1.5 holds
    // 150 by 60 pixels and still takes 100 by 40 in the layout.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

int chars_wide(const QWidget* widget, int chars) {
    return QFontMetrics(widget->font()).horizontalAdvance(QLatin1Char('0')) * chars + 12;
}

}  // namespace kavra::app
