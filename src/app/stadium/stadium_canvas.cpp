// SPDX-License-Identifier: GPL-3.0-or-later
#include "stadium/stadium_canvas.hpp"

#include "stadium/stadium_workspace.hpp"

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

}  // namespace

StadiumCanvas::StadiumCanvas(StadiumWorkspace& workspace, QWidget* parent) : QWidget(parent), workspace_(workspace) {
    setObjectName(QStringLiteral("geometry_canvas"));
    setFixedHeight(HEIGHT);
    setMinimumWidth(200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::ClickFocus);  // Escape must reach it during a drag; it draws no focus frame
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

    painter.setPen(Qt::NoPen);
    painter.setBrush(HANDLE);
    for (const auto& [field, point] : workspace_.handles())
        painter.drawEllipse(QPointF(point.first, point.second), 5.0, 5.0);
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
    QWidget::keyPressEvent(event);
}

}  // namespace kavra::app
