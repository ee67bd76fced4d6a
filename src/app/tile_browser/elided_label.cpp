// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_browser/elided_label.hpp"

#include <QPainter>
#include <QStyle>

namespace kavra::app {
namespace {

// The room a cut label keeps at least: a few characters around the ellipsis.
constexpr int LEAST_CHARS = 8;

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setWordWrap(false);
}

void ElidedLabel::set_full_text(const QString& text) {
    setText(text);
    update_tool_tip();
    updateGeometry();
}

QString ElidedLabel::shown_text() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

QSize ElidedLabel::sizeHint() const {
    // As wide as the whole text when there is room, yet no wider than a
    // label's usual line, so the layout never makes the window grow for it.
    const QSize whole = QLabel::sizeHint();
    return {std::min(whole.width(), minimumSizeHint().width() * 6), whole.height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    const int least = fontMetrics().horizontalAdvance(QLatin1Char('0')) * LEAST_CHARS;
    const int whole = fontMetrics().horizontalAdvance(text());
    return {std::min(least, whole) + m.left() + m.right(), QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                          shown_text(), foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    update_tool_tip();
}

void ElidedLabel::update_tool_tip() { setToolTip(shown_text() == text() ? QString() : text()); }

}  // namespace kavra::app
