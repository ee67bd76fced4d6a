// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_browser/tile_grid_accessible.hpp"

#include "tile_browser/tile_canvas.hpp"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include <cmath>
#include <map>

namespace kavra::app {
namespace {

// Presents the tile canvas to QAccessible as a table with one cell per tile. Once the factory is
// installed, Qt offers it objects and it answers for a TileCanvas with a grid interface. The grid
// makes cell interfaces on demand, registers them with QAccessible and keeps their ids by tile
// index. Neither grid nor cells copy tile data: they ask the canvas for its current list and
// selection at each call, so a new list shows without rebuilding them.
class TileGridAccessible;

// One tile of the grid. It reads the canvas afresh each time, so a cell of a
// tile that is gone (another dump, another filter) is no longer valid.
class TileCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TileCellAccessible(TileCanvas* canvas, int index) : canvas_(canvas), index_(index) {}

    bool isValid() const override { return tile() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(canvas_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // QAccessible expects screen coordinates, so the tile's corner is mapped from the canvas. The
    // place follows from the index alone, without a look at the tile list.
    QRect rect() const override {
        if (!canvas_) return {};
        return {canvas_->mapToGlobal(TileCanvas::corner(static_cast<std::size_t>(index_))),
                QSize(TileCanvas::THUMB, TileCanvas::THUMB)};
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        const tiles::DumpTile* shown = tile();
        // A non-null tile also proves that the canvas is alive, so the test must come first. With
        // nothing selected the comparison is false.
        state.selected = shown && canvas_->selected() == shown->name;
        state.invisible = !canvas_ || !canvas_->isVisible();
        return state;
    }
    QString text(QAccessible::Text which) const override {
        const tiles::DumpTile* shown = tile();
        if (!shown) return {};
        if (which == QAccessible::Name) return QString::fromStdString(shown->name);
        if (which != QAccessible::Description) return {};
        // The share is rounded to a whole percent, halves away from zero: 0.375 becomes 37.5 and
        // reads "grass 38%".
        const QString share = TileCanvas::tr("grass %1%").arg(std::lround(shown->grass * 100));
        return canvas_->is_replaced(shown->name) ? TileCanvas::tr("%1, replaced by the pack").arg(share) : share;
    }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast must come before the conversion to void*, because the second base class lies at
        // another address than the object's start.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Tiles fill the table row by row: with sixteen columns, index 35 is column 3 of row 2, both
    // counted from zero.
    int columnIndex() const override { return index_ % TileCanvas::COLUMNS; }
    int rowIndex() const override { return index_ / TileCanvas::COLUMNS; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Gives null when the canvas is gone, has no list or has a list too short for this index. The
    // pointer leads into the canvas's own vector, so use it within the call and don't store it.
    const tiles::DumpTile* tile() const {
        const std::vector<tiles::DumpTile>* shown = canvas_ ? canvas_->tiles() : nullptr;
        return shown && index_ < static_cast<int>(shown->size()) ? &(*shown)[static_cast<std::size_t>(index_)]
                                                                 : nullptr;
    }

    // Turns null when the canvas is destroyed, which makes the cell invalid instead of leaving a
    // dangling pointer.
    QPointer<TileCanvas> canvas_;
    int index_;
};

class TileGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TileGridAccessible(TileCanvas* canvas) : QAccessibleWidget(canvas, QAccessible::Table) {}
    ~TileGridAccessible() override {
        // The cells belong to QAccessible's registry, so they are deleted through their ids;
        // otherwise they would outlive the grid.
        for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return count(); }
    QAccessibleInterface* child(int index) const override { return cell(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Searches just the cells made so far. A kept cell past the end of a shortened list counts
        // as no child: after a drop from 40 tiles to 20, cell 30 gives -1.
        for (const auto& [index, id] : cells_)
            if (QAccessible::accessibleInterface(id) == child) return index < count() ? index : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const auto index = TileCanvas::index_at(canvas()->mapFromGlobal(QPoint(x, y)), static_cast<std::size_t>(count()));
        return index ? cell(static_cast<int>(*index)) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Without the column test, column 16 of row 0 would become index 16, the first cell of row
        // 1. Rows past the end are caught by cell().
        if (row < 0 || column < 0 || column >= TileCanvas::COLUMNS) return nullptr;
        return cell(row * TileCanvas::COLUMNS + column);
    }
    int columnCount() const override { return TileCanvas::COLUMNS; }
    // Rounds up so that a part-filled last row counts: 33 tiles give (33 + 15) / 16 = 3 rows, and
    // no tiles give 0.
    int rowCount() const override { return (count() + TileCanvas::COLUMNS - 1) / TileCanvas::COLUMNS; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return selected_index() < 0 ? 0 : 1; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        const int index = selected_index();
        if (index < 0) return {};
        return {cell(index)};
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The selection is the tile browser's: it moves by clicks and arrow keys.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The cast holds because the constructor accepts nothing but a TileCanvas.
    TileCanvas* canvas() const { return static_cast<TileCanvas*>(widget()); }
    int count() const {
        const auto* shown = canvas()->tiles();
        return shown ? static_cast<int>(shown->size()) : 0;
    }
    // The canvas knows its selection by name, so the position is searched for. The result is -1
    // when there is no list, no selection, or the selected tile is not in the current list.
    int selected_index() const {
        const auto* shown = canvas()->tiles();
        const std::optional<std::string>& chosen = canvas()->selected();
        if (!shown || !chosen) return -1;
        for (std::size_t i = 0; i < shown->size(); ++i)
            if ((*shown)[i].name == *chosen) return static_cast<int>(i);
        return -1;
    }
    // The interface of tile `index`, made once and kept while the grid lives.
    QAccessibleInterface* cell(int index) const {
        // Checked before the lookup, so a kept cell beyond the current list is not handed out; its
        // entry stays for when the list grows again.
        if (index < 0 || index >= count()) return nullptr;
        auto found = cells_.find(index);
        if (found == cells_.end())
            found = cells_.emplace(index, QAccessible::registerAccessibleInterface(new TileCellAccessible(canvas(), index)))
                        .first;
        return QAccessible::accessibleInterface(found->second);
    }

    // Mutable because const queries such as child() create cells on first use. An entry stands for
    // a position, so after a change of list the same cell describes the tile now there.
    mutable std::map<int, QAccessible::Id> cells_;
};

QAccessibleInterface* tile_grid_factory(const QString&, QObject* object) {
    // The object's type decides, not the class name; null leaves other objects to Qt's remaining
    // factories.
    if (auto* canvas = qobject_cast<TileCanvas*>(object)) return new TileGridAccessible(canvas);
    return nullptr;
}

}  // namespace

void install_tile_grid_accessible() {
    // The initializer of a local static runs once, so repeated calls don't install the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(tile_grid_factory);
        return true;
    }();
    (void)installed;
}

}  // namespace kavra::app
