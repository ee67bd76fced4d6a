// SPDX-License-Identifier: GPL-3.0-or-later
// The team pane's squad table, driven by keys and the mouse: editing in
// place, many cells at once, copy and paste with spreadsheets, sorting and
// its place across undo and redo.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"

#include "pack/model.hpp"
#include "panes/squad_cells.hpp"
#include "panes/squad_table.hpp"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSortFilterProxyModel>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

constexpr int SPEED = FIRST_RATING_COLUMN + 1;
constexpr int POSITION = 3;

}  // namespace

class SquadTableTest : public QObject {
    Q_OBJECT
    TempHome home;

    // A window on show with Ulmstad's pane: twenty players, slot 9 "Roberts".
    static SquadTable* open_squad(Window& w) {
        Json pack = pack::new_pack();
        Json team = pack::new_team();
        team["name"] = "Ulmstad";
        team["players"][9]["name"] = "Roberts";
        team["players"][9]["shirt_number"] = 9;
        for (int slot = 0; slot < 20; ++slot) team["players"][slot]["speed"] = 40 + slot;
        pack["teams"].push_back(team);
        w->replace_pack(pack);
        w->settle();
        show_window(w);
        w->refresh_tree(false, std::string("team:0"));
        auto* table = find<SquadTable>(*w, "squad_table");
        if (table) table->setFocus();
        return table;
    }

    static Json& player(Window& w, int slot) { return w->pack()["teams"][0]["players"][slot]; }

    // The view's cell showing squad slot `slot`, column `column`.
    static QModelIndex cell(SquadTable* table, int slot, int column) {
        return table->sorter()->mapFromSource(table->squad()->index(slot, column));
    }
    static void click(SquadTable* table, int slot, int column, Qt::KeyboardModifiers mods = {}) {
        const QModelIndex at = cell(table, slot, column);
        table->scrollTo(at);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, mods, table->visualRect(at).center());
    }
    // Types into whatever has the keyboard focus, as a person would.
    static void type(const QString& text) {
        for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void key(int key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), mods);
    }
    // Whether a cell's editor has the keyboard focus.
    static bool editing(SquadTable* table) {
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return field && table->isAncestorOf(field);
    }
    static int current_slot(SquadTable* table) { return table->sorter()->mapToSource(table->currentIndex()).row(); }

private slots:
    void a_typed_cell_is_one_named_step_and_enter_moves_on() {
        Window w;
        SquadTable* table = open_squad(w);
        QVERIFY(table);
        QCOMPARE(table->squad()->rowCount(), 20);
        QCOMPARE(table->squad()->columnCount(), 16);
        const std::size_t steps = w->document().undo_steps();

        click(table, 9, SPEED);
        type(QStringLiteral("77"));
        QVERIFY(editing(table));
        key(Qt::Key_Return);
        QCOMPARE(player(w, 9)["speed"], Json(77));
        QCOMPARE(w->document().undo_steps(), steps + 1);
        QVERIFY2(w->document().undo_name()->find("Roberts") != std::string::npos, w->document().undo_name()->c_str());
        QVERIFY(w->document().undo_name()->ends_with("› Speed"));
        QCOMPARE(current_slot(table), 10);  // Enter moved down
        // The stored nibble shows beside the rating, the bar's colour behind it.
        QCOMPARE(cell(table, 9, SPEED).data().toString(), QStringLiteral("77 (7)"));
        QVERIFY(cell(table, 9, SPEED).data(Qt::BackgroundRole).value<QColor>().isValid());

        // Tab moves right; F2 then Escape changes nothing.
        type(QStringLiteral("5"));
        key(Qt::Key_Tab);
        QCOMPARE(player(w, 10)["speed"], Json(5));
        QCOMPARE(table->currentIndex().column(), SPEED + 1);
        key(Qt::Key_F2);
        QVERIFY(editing(table));
        type(QStringLiteral("1"));
        key(Qt::Key_Escape);
        QVERIFY(!editing(table));
        QCOMPARE(player(w, 10)["shooting"], Json(50));

        // Clamped as the spin box clamps; a text that is no number is refused.
        click(table, 2, SPEED);
        type(QStringLiteral("120"));
        key(Qt::Key_Return);
        QCOMPARE(player(w, 2)["speed"], Json(99));
        click(table, 2, SPEED);
        const std::size_t before = w->document().undo_steps();
        type(QStringLiteral("x"));
        key(Qt::Key_Return);
        QCOMPARE(player(w, 2)["speed"], Json(99));
        QCOMPARE(w->document().undo_steps(), before);
        QVERIFY2(w->status().contains(QStringLiteral("is not a number")), qPrintable(w->status()));

        // Delete clears to a new player's value, and leaves the team in the pack.
        click(table, 4, SPEED);
        key(Qt::Key_Delete);
        QCOMPARE(player(w, 4)["speed"], Json(50));
        QCOMPARE(w->pack()["teams"].size(), std::size_t{1});

        // A name the cartridge cannot draw is stored and marked, cut to eight characters.
        click(table, 3, NAME_COLUMN);
        type(QStringLiteral("Mller-Smith"));
        key(Qt::Key_Return);
        QCOMPARE(player(w, 3)["name"], Json("Mller-Sm"));
        QVERIFY(cell(table, 3, NAME_COLUMN).data(Qt::ToolTipRole).toString().contains(QStringLiteral("cannot be shown: -")));
        QVERIFY(!cell(table, 3, NAME_COLUMN).data(Qt::DecorationRole).isNull());
        QVERIFY(cell(table, 4, NAME_COLUMN).data(Qt::DecorationRole).isNull());
        // A position is one of the list, in any case; an outfield player in goal keeps the checker's warning.
        click(table, 5, POSITION);
        type(QStringLiteral("gk"));
        key(Qt::Key_Return);
        QCOMPARE(player(w, 5)["position"], Json("GK"));
        click(table, 0, POSITION);
        type(QStringLiteral("FW"));
        key(Qt::Key_Return);
        QCOMPARE(player(w, 0)["position"], Json("FW"));
        QVERIFY(cell(table, 0, POSITION).data(Qt::ToolTipRole).toString().contains(QStringLiteral("slot 0 is the goalkeeper")));
        QVERIFY(cell(table, 5, POSITION).data(Qt::ToolTipRole).isNull());
        QCOMPARE(table->squad()->headerData(11, Qt::Vertical, Qt::ToolTipRole).toString(),
                 QStringLiteral("Slot 11 is the reserve keeper."));
    }

    void several_cells_take_one_value_as_one_step() {
        Window w;
        SquadTable* table = open_squad(w);
        QVERIFY(table);
        const std::size_t steps = w->document().undo_steps();
        click(table, 0, SPEED);
        for (int i = 0; i < 5; ++i) key(Qt::Key_Down, Qt::ShiftModifier);
        type(QStringLiteral("61"));
        key(Qt::Key_Return);
        for (int slot = 0; slot < 6; ++slot) QCOMPARE(player(w, slot)["speed"], Json(61));
        QCOMPARE(player(w, 6)["speed"], Json(46));
        QCOMPARE(w->document().undo_steps(), steps + 1);
        QCOMPARE(QString::fromStdString(*w->document().undo_name()),
                 QStringLiteral("Set speed of 6 players of Ulmstad (added)"));
        // Undo takes all six back.
        key(Qt::Key_Z, Qt::ControlModifier);
        for (int slot = 0; slot < 6; ++slot) QCOMPARE(player(w, slot)["speed"], Json(40 + slot));
    }

    void copy_gives_tab_separated_text_with_a_header_for_whole_columns() {
        Window w;
        SquadTable* table = open_squad(w);
        QVERIFY(table);
        click(table, 9, NAME_COLUMN);
        click(table, 10, SPEED, Qt::ShiftModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        const QString block = QApplication::clipboard()->text();
        QVERIFY2(block.startsWith(QStringLiteral("Roberts\t9\tMF\t0\t0\t50\t49\r\nPlayer\t11\t")), qPrintable(block));
        QCOMPARE(block.count(QStringLiteral("\r\n")), 2);
        // A whole column: its member's name first, then all twenty rows.
        click(table, 0, SPEED);
        click(table, 19, SPEED, Qt::ShiftModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines.front(), QStringLiteral("speed"));
        QCOMPARE(lines.back(), QString::number(40 + 19));
    }

    void paste_lists_refused_cells_and_applies_the_rest_as_one_step() {
        Window w;
        SquadTable* table = open_squad(w);
        QVERIFY(table);
        // A block as a spreadsheet copies it, with a header row naming its columns by their titles.
        QApplication::clipboard()->setText(QStringLiteral("Speed\tPosition\tName\n70\tDF\tAdams\nfast\tFW\tBo\n72\tXX\tCy\n"));
        click(table, 1, SPEED);
        const std::size_t steps = w->document().undo_steps();
        w.dialogs->answers.push_back(Answer::no);
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.dialogs->asked.size(), 1);
        const QString asked = w.dialogs->asked.back();
        QVERIFY2(asked.contains(QStringLiteral("Slot 2, Speed: \"fast\" is not a number")), qPrintable(asked));
        QVERIFY2(asked.contains(QStringLiteral("Slot 3, Position: \"XX\" is not a position")), qPrintable(asked));
        QCOMPARE(w->document().undo_steps(), steps);  // "no" pastes nothing
        QCOMPARE(player(w, 1)["name"], Json("Player"));

        w.dialogs->answers.push_back(Answer::yes);
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->document().undo_steps(), steps + 1);
        QCOMPARE(player(w, 1)["speed"], Json(70));
        QCOMPARE(player(w, 1)["position"], Json("DF"));
        QCOMPARE(player(w, 2)["speed"], Json(42));  // refused, kept
        QCOMPARE(player(w, 2)["position"], Json("FW"));
        QCOMPARE(player(w, 3)["speed"], Json(72));
        QCOMPARE(player(w, 3)["name"], Json("Cy"));
        QVERIFY(w->document().undo_name()->starts_with("Paste 7 cells into the squad of Ulmstad"));

        // Comma-separated text without a header goes from the selected cell to the right and down.
        QApplication::clipboard()->setText(QStringLiteral("11,12\r\n13,14\r\n"));
        click(table, 5, SPEED);
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(player(w, 5)["speed"], Json(11));
        QCOMPARE(player(w, 5)["shooting"], Json(12));
        QCOMPARE(player(w, 6)["speed"], Json(13));
        QCOMPARE(player(w, 6)["shooting"], Json(14));
        // A header naming the slot places each row by its slot, wherever the selection is.
        QApplication::clipboard()->setText(QStringLiteral("slot,speed\r\n17,33\r\n"));
        click(table, 0, NAME_COLUMN);
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(player(w, 17)["speed"], Json(33));
        QCOMPARE(player(w, 0)["name"], Json("Player"));
        // A quote left open is no table: nothing changes and the message says where.
        const std::size_t now = w->document().undo_steps();
        QApplication::clipboard()->setText(QStringLiteral("1\t\"2\n"));
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->document().undo_steps(), now);
        QCOMPARE(w.dialogs->errors.size(), 1);
        QVERIFY(w.dialogs->errors.back().contains(QStringLiteral("line 1")));
    }

    void sorting_changes_the_view_only_and_survives_undo() {
        Window w;
        SquadTable* table = open_squad(w);
        QVERIFY(table);
        const QHeaderView* header = table->horizontalHeader();
        const Json before = w->pack();
        // Sort by speed, highest first: two clicks on its header.
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(SPEED) + header->sectionSize(SPEED) / 2, 5));
        QCOMPARE(header->sortIndicatorSection(), SPEED);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(table->sorter()->mapToSource(table->sorter()->index(0, 0)).row(), 19);
        QCOMPARE(w->pack(), before);  // the squad's order is the pack's, untouched
        QVERIFY(table->squad()->headerData(SPEED, Qt::Horizontal, Qt::ToolTipRole).toString().contains(
            QStringLiteral("the slot decides who plays")));

        click(table, 7, SPEED);
        type(QStringLiteral("3"));
        key(Qt::Key_Return);
        QCOMPARE(player(w, 7)["speed"], Json(3));
        click(table, 12, NAME_COLUMN);
        click(table, 14, NAME_COLUMN, Qt::ControlModifier);
        QScrollBar* sideways = table->horizontalScrollBar();
        QVERIFY(sideways->maximum() > 0);
        sideways->setValue(sideways->maximum() / 2);
        const int scrolled = sideways->value();

        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(player(w, 7)["speed"], Json(47));
        // The table was built again, in the same sort, with the same cells selected.
        auto* again = find<SquadTable>(*w, "squad_table");
        QVERIFY(again);
        QVERIFY(again != table);
        QCOMPARE(again->horizontalHeader()->sortIndicatorSection(), SPEED);
        QCOMPARE(again->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(current_slot(again), 14);
        QVERIFY(again->selectionModel()->isSelected(cell(again, 12, NAME_COLUMN)));
        QVERIFY(again->selectionModel()->isSelected(cell(again, 14, NAME_COLUMN)));
        QTRY_COMPARE(QApplication::focusWidget(), again);
        QTRY_COMPARE(again->horizontalScrollBar()->value(), scrolled);
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(player(w, 7)["speed"], Json(3));
        QCOMPARE(find<SquadTable>(*w, "squad_table")->horizontalHeader()->sortIndicatorSection(), SPEED);
    }

    void a_row_opens_its_player() {
        Window w;
        SquadTable* table = open_squad(w);
        QVERIFY(table);
        click(table, 9, SLOT_COLUMN);
        key(Qt::Key_Return);
        QCOMPARE(w->selection(), std::string("player:0:9"));
        w->show_item("team:0");
        table = find<SquadTable>(*w, "squad_table");
        settle(*w);
        const QModelIndex at = cell(table, 4, SPEED);
        table->scrollTo(at);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(at).center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(at).center());
        QCOMPARE(w->selection(), std::string("player:0:4"));
    }
};

KAVRA_QTEST(SquadTableTest)
#include "tst_squad_table.moc"
