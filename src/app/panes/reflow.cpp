// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/reflow.hpp"

#include <QFontMetrics>

#include <utility>

namespace kavra::app {

// Works out sizes and places from fonts and contents, so that labels and rows can wrap. A
// FlowLabel answers its layout through up_to, which turns a number of characters into pixels, and
// sizeHint starts from minimumSizeHint so that the width asked for is never below the least. A
// FlowRow holds a list of layout items and sends both the question of height and the real placing
// through arrange, so the height it reports agrees with the lines it lays out at that width.
FlowLabel::FlowLabel(const QString& text, QWidget* parent, int measure, int least)
    : QLabel(text, parent), measure_(measure), least_(least) {
    setWordWrap(true);  // which also makes its height follow its width
}

int FlowLabel::up_to(int chars) const {
    const QFontMetrics metrics(font());
    // With no word-wrap flag, only line breaks in the text itself start a new line, so this is the
    // width of the longest of those lines.
    const int line =
        metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::AlignLeft | Qt::AlignTop, text()).width();
    const QMargins margins = contentsMargins();
    // With an average character of 7 pixels, 40 characters cap the line at 280; a text 120 wide
    // stays at 120. The label's margin counts twice, once for either side.
    return std::min(line, metrics.averageCharWidth() * chars) + margins.left() + margins.right() + 2 * margin();
}

QSize FlowLabel::minimumSizeHint() const {
    // The widest word, with the label's margins.
    const QSize word = QLabel::minimumSizeHint();
    // Without text, or with a pixmap, there is nothing to measure in characters, so QLabel's own
    // hint stands.
    if (least_ <= 0 || text().isEmpty() || !pixmap().isNull()) return word;
    return {std::max(word.width(), up_to(least_)), word.height()};
}

QSize FlowLabel::sizeHint() const {
    if (!pixmap().isNull()) return QLabel::sizeHint();
    int width = minimumSizeHint().width();
    if (measure_ > 0 && !text().isEmpty()) width = std::max(width, up_to(measure_));
    // The width is settled first because the height of wrapped text depends on it.
    return {width, heightForWidth(width)};
}

FlowRow::FlowRow(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(8);
}

// The row owns its items. Each takeAt(0) shortens the list, and the nullptr it returns for an
// empty list ends the loop.
FlowRow::~FlowRow() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowRow::add_group(QLayout* group) {
    // Makes this row the group's parent; addItem alone would only list it.
    addChildLayout(group);
    addItem(group);
}

void FlowRow::addItem(QLayoutItem* item) {
    items_.append(item);
    invalidate();
}

int FlowRow::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* FlowRow::itemAt(int index) const { return index >= 0 && index < count() ? items_.at(index) : nullptr; }

QLayoutItem* FlowRow::takeAt(int index) {
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowRow::expandingDirections() const { return {}; }

bool FlowRow::hasHeightForWidth() const { return true; }

// A dry run that moves nothing. The height of 0 does no harm, as arrange reads only the
// rectangle's origin and width.
int FlowRow::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize FlowRow::minimumSize() const {
    // The widest item alone on its line.
    QSize least;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) least = least.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowRow::sizeHint() const {
    // Everything on one line.
    int width = 0, height = 0, shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
        ++shown;
    }
    const QMargins margins = contentsMargins();
    // Three items of 60 at a spacing of 8 ask for 180 + 16 = 196; the max keeps an empty row from
    // counting -1 gaps.
    return {width + std::max(0, shown - 1) * spacing() + margins.left() + margins.right(),
            height + margins.top() + margins.bottom()};
}

void FlowRow::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowRow::arrange(const QRect& rect, bool place) const {
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    const int gap = std::max(0, spacing());
    int top = area.top();
    QList<std::pair<QLayoutItem*, QSize>> line;
    int line_width = 0, line_height = 0;
    // Puts the line's items side by side, centred on the line's height.
    const auto finish_line = [&] {
        int x = area.left();
        if (place)
            for (const auto& [item, size] : line) {
                item->setGeometry(QRect(QPoint(x, top + (line_height - size.height()) / 2), size));
                x += size.width() + gap;
            }
        top += line_height + gap;
        line.clear();
        line_width = line_height = 0;
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        // As wide as it asks, or as the row when that is narrower (never below its least).
        const QSize size(std::max(item->minimumSize().width(), std::min(item->sizeHint().width(), area.width())),
                         item->sizeHint().height());
        // In a row 200 wide with a gap of 8, an 80 after a 120 makes 208 and starts a new line. An
        // item that is first on its line stays there however wide it is.
        if (!line.isEmpty() && line_width + gap + size.width() > area.width()) finish_line();
        line_width += (line.isEmpty() ? 0 : gap) + size.width();
        line_height = std::max(line_height, size.height());
        line.append({item, size});
    }
    if (!line.isEmpty()) finish_line();
    // finish_line adds a gap after the last line too, so it is taken off: two lines of 24 with a
    // gap of 8 move top by 64 and use 56.
    const int used = top > area.top() ? top - gap - area.top() : 0;
    return used + margins.top() + margins.bottom();
}

void spread(QGridLayout* grid, int stretching) {
    grid->setAlignment(Qt::AlignTop);
    grid->setColumnStretch(stretching, 1);
}

}  // namespace kavra::app
