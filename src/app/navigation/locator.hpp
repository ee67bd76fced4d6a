// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The locator: a field and a list that float over the top of the main window.
// Over the pack (Ctrl+K) it finds teams, players, stadiums and plates by any
// part of a name, by id ("t12", "s9") or by team and shirt number
// ("Dunmark 9"); a query that begins with "!" lists the live check's findings.
// Over the command table (Ctrl+Shift+P) it finds menu commands by their text.
// Up and Down move, Enter goes to the item (or runs the command), Escape closes.
#include "locate/index.hpp"

#include <QFrame>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace kavra::app {

class Studio;

class Locator : public QFrame {
    Q_OBJECT
public:
    enum class Mode { items, commands };
    // What a row of the list leads to (the row's data under KIND_ROLE).
    enum class RowKind { item, command, finding };
    static constexpr int KIND_ROLE = Qt::UserRole;
    static constexpr int TARGET_ROLE = Qt::UserRole + 1;  // iid, command id or finding position
    static constexpr int AVAILABLE_ROLE = Qt::UserRole + 2;  // false: greyed, Enter does nothing
    static constexpr int LIMIT = 100;  // rows shown at most

    explicit Locator(Studio& studio);

    // Shows the locator in `mode`, empty, with the focus in its field.
    void open(Mode mode);
    Mode mode() const { return mode_; }

    // The query field and the list of matches.
    QLineEdit* field() const { return field_; }
    QTreeWidget* list() const { return list_; }
    QLabel* no_matches() const { return none_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void update_list();
    void list_items(const QString& query);
    void list_findings(const QString& query);
    void list_commands(const QString& query);
    void accept_current();
    void close_locator();

    Studio& studio_;
    QLineEdit* field_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* none_ = nullptr;  // "No matches", in place of an empty list
    Mode mode_ = Mode::items;
    std::optional<locate::Index> index_;  // of the pack as it was when opened
};

// The window's locator, made on first use, opened in `mode`.
Locator& open_locator(Studio& studio, Locator::Mode mode);

// Selects the tree item `iid` (shown first if the tree filter hides it),
// which opens its pane, and puts the focus in the tree. False when the tree
// has no such item.
bool go_to_item(Studio& studio, const std::string& iid);

}  // namespace kavra::app
