// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/style.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

namespace kavra::app {

QFont heading_font() {
    QFont font(QStringLiteral("Segoe UI"), 13, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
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
    QPalette palette = app.palette();
    palette.setColor(QPalette::Window, BG);
    app.setPalette(palette);
}

void paint_panel(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, PANEL);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QGridLayout* panel_grid(QWidget* panel, int margin) {
    paint_panel(panel);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    return grid;
}

void paint_window(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, BG);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void make_muted(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, MUTED);
    widget->setPalette(palette);
}

int chars_wide(const QWidget* widget, int chars) {
    return QFontMetrics(widget->font()).horizontalAdvance(QLatin1Char('0')) * chars + 12;
}

}  // namespace kavra::app
