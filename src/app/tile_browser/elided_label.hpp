// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line label that shows as much of its text as its width allows, with
// an ellipsis in the middle, and the whole text in its tool tip when cut. It
// never asks its window for more width than a few characters, so a long name
// cannot widen the window it sits in.
#include <QLabel>

namespace kavra::app {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The whole text (text() returns it); what shows depends on the width.
    void set_full_text(const QString& text);
    // The text as drawn at the label's present width.
    QString shown_text() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The whole text in the tool tip while the label cuts it, none otherwise.
    void update_tool_tip();
};

}  // namespace kavra::app
