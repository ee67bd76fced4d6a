// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The team pane's squad table: one row per squad slot, one column per player
// member, edited in place as a spreadsheet is (type to replace, F2, Enter and
// Tab move on, Escape cancels, Delete clears to a new player's value), many
// cells at once, and copied and pasted as tab- or comma-separated text. Every
// cell goes by the rules of squad_cells.hpp; every change is a named step of
// the session. Sorting changes only the view. The table's place (sort,
// selection, scroll) is kept for a table built again for the same team, as
// undo and redo build it.
#include "base/json.hpp"

#include <QAbstractTableModel>
#include <QString>
#include <QTableView>

#include <cstddef>
#include <vector>

class QSortFilterProxyModel;

namespace kavra::app {

class DocumentSession;
class PaneHost;
class SquadTablePlace;

class SquadModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What a cell sorts by: a number for the number columns, else its text.
    static constexpr int SORT_ROLE = Qt::UserRole + 1;

    SquadModel(DocumentSession& session, std::size_t team, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // One cell, as a step of its own; false when the text is refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // A text for the cell of squad slot `slot`, column `column`.
    struct Write {
        int slot;
        int column;
        QString text;
    };
    struct Refusal {
        int slot;
        int column;
        QString text;
        QString reason;
    };
    struct Store {
        int slot;
        int column;
        Json value;
    };
    // What the writes would do: the values to store, and the refused cells.
    struct Plan {
        std::vector<Store> stores;
        std::vector<Refusal> refused;
    };
    Plan plan(const std::vector<Write>& writes) const;
    // Stores the plan's values as one step named `step` (one cell alone: the
    // cell's own edit step when `step` is empty). True when anything changed.
    bool apply(const std::vector<Store>& stores, const QString& step = {});

    // The team's player in slot `slot`, or nullptr when the squad lacks it.
    const Json* player(int slot) const;
    std::size_t team() const { return team_; }
    // The team's place in the words of the tree ("Ulmstad (added)").
    QString team_place() const;
    // "Refused" lines: "Slot 3, Speed: "abc" is not a number".
    static QString refusal_text(const Refusal& refusal);

private:
    // What the cell of `shown` (the player in slot `slot`) gives for `role`,
    // given its warnings.
    QVariant cell_data(const Json* shown, int slot, int column, int role, const QString& warning) const;
    // Drops what was worked out for the rows of slots first..last.
    void forget(int first, int last) const;

    DocumentSession& session_;
    std::size_t team_;
    // Per slot, every cell's data for the roles the view asks for.
    mutable std::vector<std::vector<QVariant>> cells_;
};

class SquadTable : public QTableView {
    Q_OBJECT
public:
    SquadTable(PaneHost& host, std::size_t team, QWidget* parent = nullptr);

    SquadModel* squad() const { return model_; }
    QSortFilterProxyModel* sorter() const { return sorter_; }

    // The selected cells as tab-separated text, a header row of the members'
    // names first when whole columns are selected.
    QString selection_text() const;
    // Copies the selection to the clipboard.
    void copy_selection();
    // Pastes tab- or comma-separated text at the top-left selected cell
    // (into every selected cell, for a single value); refused cells are listed
    // in one question. True when a step was recorded.
    bool paste_text(const QString& text);
    // Clears the selected cells to a new player's values, as one step.
    void clear_selection();
    // Sets `text` into every selected cell (or the current one), as one step.
    void set_selected(const QString& text, const QModelIndex& typed_at);
    // Shows the pane of the player in the row of `index`.
    void open_player(const QModelIndex& index);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The source cells selected (or the current one), in view order.
    QModelIndexList chosen_cells() const;
    // Moves the current cell by rows and columns of the view, selecting it alone.
    void move_current(int rows, int columns);
    // Applies the plan, asking first about the cells refused; `step` names it.
    bool run_plan(const SquadModel::Plan& plan, const QString& step);
    void remember();
    void restore();
    void scroll_pane_to(const QModelIndex& index);

    PaneHost& host_;
    SquadModel* model_;
    QSortFilterProxyModel* sorter_;
    SquadTablePlace* place_ = nullptr;
    bool restoring_ = false;
    bool scroll_restored_ = false;
};

// Adds the "Squad" section to the team pane `pane`: a separator on grid row
// `row`, the title, its note and the table on the row after it.
SquadTable* add_squad_table(PaneHost& host, QWidget* pane, int row, std::size_t team);

}  // namespace kavra::app
