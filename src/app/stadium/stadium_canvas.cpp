// SPDX-License-Identifier: GPL-3.0-or-later
#include "stadium/stadium_canvas.hpp"

#include "stadium/stadium_workspace.hpp"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace kavra::app {
namespace {

const QColor LINE{0xe9, 0xf5, 0xea};
const QColor GRASS{0x23, 0x73, 0x43};
const QColor CAMERA{0x64, 0xc8, 0xff};
const QColor HANDLE{0xff, 0xd1, 0x66};
const QColor BACKGROUND{0x15, 0x33, 0x26};
const QColor RANGE_BOX{0x0b, 0x1d, 0x15, 0xe0};
constexpr int GRID = 32;  // one arrow key press, in engine units

}  // namespace

StadiumCanvas::StadiumCanvas(StadiumWorkspace& workspace, QWidget* parent) : QWidget(parent), workspace_(workspace) {
    setObjectName(QStringLiteral("geometry_canvas"));
    setFixedHeight(HEIGHT);
    setMinimumWidth(200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Escape must reach it during a drag; the arrow keys nudge the pitch.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Pitch outline"));
    setAccessibleDescription(tr("The playable pitch with its camera window. Drag the yellow handles, or press "
                                "Left and Right to change the length and Up and Down to change the width by 32 units."));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, BACKGROUND);
    setPalette(colours);
}

void StadiumCanvas::paintEvent(QPaintEvent*) {
    const double s = workspace_.scale();
    const draft::Point origin = workspace_.origin();
    const auto [L, W] = workspace_.scene();
    const auto at = [&](double u, double v) {
        const draft::Point p = draft::world_to_canvas(u, v, s, origin);
        return QPointF(p.first, p.second);
    };
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), BACKGROUND);

    painter.setPen(QPen(LINE, 2));
    painter.setBrush(GRASS);
    const QPointF pitch[] = {at(0, 0), at(L, 0), at(L, W), at(0, W)};
    painter.drawPolygon(pitch, 4);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(LINE, 1));
    painter.drawLine(at(L / 2, 0), at(L / 2, W));

    // The initial camera window, in native screen pixels (x = u + v, y = v).
    const double camera_x = std::floor((L + W) / 2) + 32;
    const double camera_y = 384;
    QPen dashed(CAMERA, 2);
    dashed.setDashPattern({2.0, 1.5});  // 4 on, 3 off at a 2-pixel pen
    painter.setPen(dashed);
    painter.drawRect(QRectF(origin.first + (camera_x - 160) * s, origin.second + (camera_y - 224) * s, 256 * s,
                            224 * s));

    painter.setPen(QPen(LINE, 1));
    QPolygonF circle;
    for (int i = 0; i <= 48; ++i) {
        const double angle = i * std::numbers::pi / 24;
        circle << at(L / 2 + 96 * std::cos(angle), W / 2 + 96 * std::sin(angle));
    }
    painter.drawPolyline(circle);

    painter.setPen(QPen(LINE, 2));
    for (const auto& [u, depth] : {std::pair{0.0, -72.0}, std::pair{L, 72.0}}) {
        const QPointF goal[] = {at(u, W / 2 - 48), at(u + depth, W / 2 - 48), at(u + depth, W / 2 + 48),
                                at(u, W / 2 + 48)};
        painter.drawPolyline(goal, 4);
    }

    if (const std::optional<profile::UnitRange> range = workspace_.drag_range()) paint_range(painter, *range);

    painter.setPen(Qt::NoPen);
    painter.setBrush(HANDLE);
    for (const auto& [field, point] : workspace_.handles())
        painter.drawEllipse(QPointF(point.first, point.second), 5.0, 5.0);
    if (hasFocus()) {
        painter.setPen(QPen(HANDLE, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void StadiumCanvas::paint_range(QPainter& painter, const profile::UnitRange& range) {
    const double s = workspace_.scale();
    const draft::Point origin = workspace_.origin();
    const auto [L, W] = workspace_.scene();
    const auto at = [&](double u, double v) {
        const draft::Point p = draft::world_to_canvas(u, v, s, origin);
        return QPointF(p.first, p.second);
    };
    const bool length = workspace_.drag_field() == std::optional<std::string>("length_units");
    // The two ends the dragged edge can reach, across the pitch.
    QPen limit(HANDLE, 1, Qt::DashLine);
    painter.setPen(limit);
    painter.setBrush(Qt::NoBrush);
    for (const int end : {range.least, range.most}) {
        if (length)
            painter.drawLine(at(end, -24), at(end, W + 24));
        else
            painter.drawLine(at(-24, end), at(L + 24, end));
    }
    // What the edge is at and where it may go, in a box at the top left.
    const double now = length ? L : W;
    QString text;
    if (range.least == range.most)
        text = (length ? tr("Length %1 \u00b7 the only length this layout takes")
                       : tr("Width %1 \u00b7 the only width this layout takes"))
                   .arg(now, 0, 'f', 0);
    else
        text = (length ? tr("Length %1 \u00b7 %2 to %3 in steps of 32") : tr("Width %1 \u00b7 %2 to %3 in steps of 32"))
                   .arg(now, 0, 'f', 0)
                   .arg(range.least)
                   .arg(range.most);
    const QFontMetrics metrics(font());
    const QRect box = metrics.boundingRect(text).adjusted(-6, -3, 6, 3).translated(8 + 6, 8 + 3 + metrics.ascent());
    painter.setPen(Qt::NoPen);
    painter.setBrush(RANGE_BOX);
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(LINE);
    painter.drawText(box, Qt::AlignCenter, text);
}

void StadiumCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    workspace_.redraw();
}

void StadiumCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) workspace_.press(event->position());
}

void StadiumCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) workspace_.drag(event->position());
}

void StadiumCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) workspace_.release();
}

void StadiumCanvas::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        workspace_.cancel_drag();
        return;
    }
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Right: workspace_.nudge("length_units", GRID); return;
        case Qt::Key_Left: workspace_.nudge("length_units", -GRID); return;
        case Qt::Key_Up: workspace_.nudge("width_units", GRID); return;
        case Qt::Key_Down: workspace_.nudge("width_units", -GRID); return;
        default: QWidget::keyPressEvent(event);
    }
}

}  // namespace kavra::app
