// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thumbnail canvas of the tile browser: tiles in rows of sixteen, each
// drawn 40 pixels square with nearest-neighbour sampling, replaced tiles
// outlined in green and the selected one in yellow. Only the rows in view are
// painted, and a tile's thumbnail is made once, the first time it shows.
#include "tiles/tiles.hpp"

#include <QImage>
#include <QWidget>

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace kavra::app {

class TileCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int THUMB = 40;    // thumbnail edge in pixels
    static constexpr int COLUMNS = 16;  // thumbnails per row
    static constexpr int STEP = THUMB + 12;
    static constexpr int MARGIN = 12;
    // Wide enough for the selection outline of the sixteenth column.
    static constexpr int WIDTH = MARGIN + (COLUMNS - 1) * STEP + THUMB + 4;
    static inline const QColor BACKGROUND{0x1d, 0x20, 0x26};
    static inline const QColor REPLACED{0x6f, 0xd0, 0x8c};
    static inline const QColor SELECTED{0xf0, 0xc4, 0x19};

    explicit TileCanvas(QWidget* parent = nullptr);

    // What to draw. `tiles` must outlive the next call of show_tiles.
    void show_tiles(const std::vector<tiles::DumpTile>* tiles, std::set<std::string> replaced,
                    std::optional<std::string> selected);
    // What is drawn: the tiles (or nothing), whether the pack replaces one,
    // and the selected tile's name.
    const std::vector<tiles::DumpTile>* tiles() const { return tiles_; }
    bool is_replaced(const std::string& name) const { return replaced_.count(name) > 0; }
    const std::optional<std::string>& selected() const { return selected_; }
    // Thumbnails belong to one dump: forget them when another is opened.
    void forget_thumbnails() { thumbs_.clear(); }

    // Top-left corner of the i-th thumbnail, and the height the canvas scrolls over.
    static QPoint corner(std::size_t index);
    static int scroll_height(std::size_t count);
    // The index of the thumbnail whose cell holds a point, or nothing: a cell
    // is STEP pixels square, so the gap right of and below a thumbnail is its own.
    static std::optional<std::size_t> index_at(QPoint point, std::size_t count);

    // The thumbnail of a tile, made on first use: the tile without its alpha,
    // scaled to THUMB x THUMB with nearest-neighbour sampling.
    const QImage& thumbnail(const tiles::DumpTile& tile);
    std::size_t thumbnails_made() const { return thumbs_.size(); }

signals:
    void clicked(QPoint point);  // button 1, in canvas coordinates
    // An arrow key: move the selection by `offset` tiles (one row is COLUMNS).
    void step(int offset);
    void wheel_turned(int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const std::vector<tiles::DumpTile>* tiles_ = nullptr;
    std::set<std::string> replaced_;
    std::optional<std::string> selected_;
    std::unordered_map<std::string, QImage> thumbs_;
};

}  // namespace kavra::app
