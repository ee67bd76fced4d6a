// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_browser/tile_canvas.hpp"

#include "image/qimage.hpp"
#include "image/resample.hpp"
#include "tile_browser/tile_grid_accessible.hpp"

#include <QAccessible>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace kavra::app {
namespace {

// Whole-number division rounded toward minus infinity: a click left of or
// above the first cell must not land in it.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// A frame 2 pixels wide around a thumbnail, `gap` pixels away from it on every
// side. Drawn as four bars, so it is the same on all sides and has square corners.
void outline(QPainter& painter, const QColor& colour, QPoint thumb, int gap) {
    // With gap 1 the outer square starts 3 pixels before the thumbnail and is 46 wide; with gap 3
    // it starts 5 before and is 50 wide. The two frames therefore touch without overlapping.
    const int width = 2;
    const QRect outer(thumb - QPoint(gap + width, gap + width),
                      QSize(TileCanvas::THUMB + 2 * (gap + width), TileCanvas::THUMB + 2 * (gap + width)));
    painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), width)), colour);
    // QRect's bottom() and right() name the last pixel inside the rectangle, hence the + 1 here
    // and in the right-hand bar.
    painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), outer.top() + width, width, outer.height() - 2 * width), colour);
    painter.fillRect(QRect(outer.right() - width + 1, outer.top() + width, width, outer.height() - 2 * width), colour);
}

}  // namespace

TileCanvas::TileCanvas(QWidget* parent) : QWidget(parent) {
    install_tile_grid_accessible();  // screen readers read the tiles as a table
    // Qt no longer clears the background before painting, so paintEvent must fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);  // the arrow keys move the selection
    setAccessibleName(tr("Tiles"));
    setAccessibleDescription(tr("The pitch tiles of the dump, sixteen to a row. Click a tile or move with the arrow "
                                "keys to select it; replaced tiles are outlined in green."));
    setMinimumSize(WIDTH, scroll_height(0));
}

// Keeps only the pointer to the tiles but its own copies of the names. The minimum height set here
// gives the scroll area around the canvas its range.
void TileCanvas::show_tiles(const std::vector<tiles::DumpTile>* tiles, std::set<std::string> replaced,
                            std::optional<std::string> selected) {
    tiles_ = tiles;
    replaced_ = std::move(replaced);
    selected_ = std::move(selected);
    setMinimumHeight(scroll_height(tiles_ ? tiles_->size() : 0));
    update();
    // A new list can change every cell, so assistive tools are told to read the table afresh
    // before they hear of the selection. Nothing is sent when none is listening.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
        if (selected_ && tiles_) {
            QAccessibleEvent selection(this, QAccessible::Selection);
            QAccessible::updateAccessibility(&selection);
        }
    }
}

// Index 18 is column 2 of row 1, so its corner is (12 + 2 * 52, 12 + 52) = (116, 64).
QPoint TileCanvas::corner(std::size_t index) {
    const int column = static_cast<int>(index % COLUMNS);
    const int row = static_cast<int>(index / COLUMNS);
    return {MARGIN + column * STEP, MARGIN + row * STEP};
}

int TileCanvas::scroll_height(std::size_t count) {
    // Rounds up so that a part-filled last row counts: 17 tiles make 2 rows and a height of 24 +
    // 104 = 128. No tiles leave just the two margins, 24.
    const auto rows = static_cast<int>((count + COLUMNS - 1) / COLUMNS);
    return 2 * MARGIN + rows * STEP;
}

// The inverse of corner(): the point (60, 70) gives column 48 / 52 = 0 and row 58 / 52 = 1, so
// index 16 if there are that many tiles.
std::optional<std::size_t> TileCanvas::index_at(QPoint point, std::size_t count) {
    const int column = floor_div(point.x() - MARGIN, STEP);
    const int row = floor_div(point.y() - MARGIN, STEP);
    // Without the column check, a point right of the sixteenth cell would pick the first tile of
    // the next row.
    if (column < 0 || column >= COLUMNS || row < 0) return std::nullopt;
    const std::size_t index = static_cast<std::size_t>(row) * COLUMNS + static_cast<std::size_t>(column);
    if (index >= count) return std::nullopt;
    return index;
}

// The cache is keyed by name alone, so a tile of the same name from another dump would get the old
// picture until forget_thumbnails() is called. The reference stays valid while other thumbnails
// are added, until the cache is cleared.
const QImage& TileCanvas::thumbnail(const tiles::DumpTile& tile) {
    auto found = thumbs_.find(tile.name);
    if (found != thumbs_.end()) return found->second;
    Raster opaque = tile.picture;
    // Every fourth byte is a pixel's alpha; at 255 the colours under transparent parts show as
    // well.
    for (std::size_t i = 3; i < opaque.bytes().size(); i += 4) opaque.data()[i] = 255;
    const Raster small = image::resize(opaque, THUMB, THUMB, image::Filter::nearest);
    return thumbs_.emplace(tile.name, image::to_qimage(small).convertToFormat(QImage::Format_RGB32)).first->second;
}

void TileCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, BACKGROUND);
    if (!tiles_ || tiles_->empty()) return;
    // Outlines reach 5 pixels beyond a thumbnail: take one row more on either side.
    const int first_row = std::max(0, floor_div(area.top() - MARGIN, STEP) - 1);
    const int last_row = floor_div(area.bottom() - MARGIN, STEP) + 1;
    // The upper bound stops at the last tile, and the max() keeps a negative row from becoming a
    // huge unsigned number. For an exposed area from y 200 to 299, rows 2 to 6 are drawn: indices
    // 32 up to, but not including, 112.
    const std::size_t end =
        std::min(tiles_->size(), static_cast<std::size_t>(std::max(last_row + 1, 0)) * COLUMNS);
    for (std::size_t i = static_cast<std::size_t>(first_row) * COLUMNS; i < end; ++i) {
        const tiles::DumpTile& tile = (*tiles_)[i];
        const QPoint at = corner(i);
        painter.drawImage(at, thumbnail(tile));
        // Green one pixel off the thumbnail, yellow right outside the green.
        if (replaced_.count(tile.name)) outline(painter, REPLACED, at, 1);
        if (selected_ && *selected_ == tile.name) outline(painter, SELECTED, at, 3);
    }
}

void TileCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked(event->position().toPoint());
}

void TileCanvas::keyPressEvent(QKeyEvent* event) {
    // Arrow keys can carry the keypad modifier, which is ignored. Any other modifier turns the key
    // into 0, which matches no case, so combinations such as Ctrl+Left go on to the base class.
    switch (event->modifiers() & ~Qt::KeypadModifier ? 0 : event->key()) {
        case Qt::Key_Left: emit step(-1); return;
        case Qt::Key_Right: emit step(1); return;
        case Qt::Key_Up: emit step(-COLUMNS); return;
        case Qt::Key_Down: emit step(COLUMNS); return;
        default: QWidget::keyPressEvent(event);
    }
}

void TileCanvas::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() != 0) emit wheel_turned(event->angleDelta().y());
    event->accept();
}

}  // namespace kavra::app
