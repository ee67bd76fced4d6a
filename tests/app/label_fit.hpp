// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the pane-layout suites check of a label on show.
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace kavra::app::testing {

// Why a label's text does not fit the room the label gives it (wrapped or
// not); empty when it fits. Pictures and empty labels always fit.
inline QString overflow(const QLabel* label) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return {};
    const int m = label->margin();
    const QRect room = label->contentsRect().marginsRemoved(QMargins(m, m, m, m));
    const int flags = Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, label->wordWrap() ? room.width() : 100000, 100000), flags,
                                           label->text());
    if (needed.width() <= room.width() && needed.height() <= room.height()) return {};
    return QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
        .arg(label->text())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

}  // namespace kavra::app::testing
