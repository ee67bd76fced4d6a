// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workspace's geometry canvas: the pitch in the game's sheared projection
// with its camera box, centre circle, goals and the two drag handles. It
// paints what the workspace's last redraw computed and hands pointer and
// Escape events back to the workspace.
#include <QWidget>

namespace kavra::app {

class StadiumWorkspace;

class StadiumCanvas : public QWidget {
    Q_OBJECT
public:
    StadiumCanvas(StadiumWorkspace& workspace, QWidget* parent);

    QSize sizeHint() const override { return {620, HEIGHT}; }
    static constexpr int HEIGHT = 230;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    StadiumWorkspace& workspace_;
};

}  // namespace kavra::app
