// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workspace's geometry canvas: the pitch in the game's sheared projection
// with its camera box, centre circle, goals and the two drag handles. It
// paints what the workspace's last redraw computed and hands pointer and
// Escape events back to the workspace. To assistive technology it shows its
// two handles as sliders of their own (name, value, the range the layout
// accepts, and the 32-unit steps the arrow keys make).
#include "profile/stadium_profile.hpp"

#include <QWidget>

class QPainter;

namespace kavra::app {

class StadiumWorkspace;

class StadiumCanvas : public QWidget {
    Q_OBJECT
public:
    StadiumCanvas(StadiumWorkspace& workspace, QWidget* parent);

    QSize sizeHint() const override { return {620, HEIGHT}; }
    StadiumWorkspace& workspace() const { return workspace_; }
    static constexpr int HEIGHT = 230;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The ends an open drag can reach and the value it is at.
    void paint_range(QPainter& painter, const profile::UnitRange& range);

    StadiumWorkspace& workspace_;
};

}  // namespace kavra::app
