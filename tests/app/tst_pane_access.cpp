// SPDX-License-Identifier: GPL-3.0-or-later
// Each pane as a keyboard user and a screen reader meet it: Tab from the tree
// enters the pane at its first field and visits every field in reading order
// before it leaves; every widget that takes the focus has a name of its own
// in its pane; every picture says what it shows, and says it again when its
// value changes; the tile grid reads as a table of its tiles.
#include "qtest_suites.hpp"
#include "stadium_fixture.hpp"

#include "knowledge/constants.hpp"
#include "panes/whole_spin_box.hpp"
#include "tile_browser/tile_canvas.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <map>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

// A replaced team with its squad, an added team and a stadium with a profile.
void open_every_kind(Window& w) {
    Json pack = pack::new_pack();
    Json replaced = pack::new_team();
    replaced.erase("new_team");
    replaced["team_id"] = 3;
    pack["teams"] = Json::array({replaced, pack::new_team()});
    pack["stadiums"] = Json::array({stadium_entry(8, 0)});
    pack["stadium_count"] = 32;
    w->replace_pack(pack);
    w->settle();
    w->refresh_tree(true);
}

const QStringList PANE_KINDS = {QStringLiteral("pack"),   QStringLiteral("teams"),      QStringLiteral("stadiums"),
                                QStringLiteral("team:0"), QStringLiteral("team:1"),     QStringLiteral("player:0:0"),
                                QStringLiteral("stadium:0")};

QString describe(const QWidget* w) {
    if (!w) return QStringLiteral("(nothing)");
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) text += QStringLiteral(" \"%1\"").arg(w->objectName());
    if (!w->accessibleName().isEmpty()) text += QStringLiteral(" [%1]").arg(w->accessibleName());
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text += QStringLiteral(" '%1'").arg(b->text());
    return text;
}

// The field a focus widget stands for: a spin box or combo box rather than
// the line edit inside it that holds the focus for it.
// An exclusive group of buttons stands for one Tab stop: its first button.
QWidget* field_of(QWidget* focus) {
    if (auto* b = qobject_cast<QAbstractButton*>(focus); b && b->group() && b->group()->exclusive())
        return b->group()->buttons().front();
    for (QWidget* up = focus ? focus->parentWidget() : nullptr; up; up = up->parentWidget())
        if (up->focusProxy() == focus) return up;
    return focus;
}

// The widgets of `pane` that Tab can land on as it is shown now.
QWidgetList tab_fields(QWidget* pane) {
    QWidgetList fields;
    for (QWidget* w : pane->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(pane->window()) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (w->focusProxy() || field_of(w) != w) continue;  // counted as its outer field
        fields << w;
    }
    return fields;
}

QRect place_in(const QWidget* w, const QWidget* pane) { return QRect(w->mapTo(pane, QPoint(0, 0)), w->size()); }

// True when `b` comes after `a` in reading order: on the same line (their
// heights overlap by half the smaller one) to its right, or further down.
bool reads_after(const QRect& a, const QRect& b) {
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    if (overlap * 2 > std::min(a.height(), b.height())) return b.left() > a.left();
    return b.center().y() > a.center().y();
}

// Presses Tab from the tree until the focus leaves the pane; each fault of
// the walk goes to `faults`.
void walk_pane(Window& w, const QString& where, QStringList& faults) {
    QWidget* pane = w->editor();
    const QWidgetList expected = tab_fields(pane);
    if (expected.isEmpty()) {
        faults << where + QStringLiteral(": no field to walk");
        return;
    }
    w->tree()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(w->tree()->hasFocus());
    QWidgetList visited;
    for (int presses = 0; presses <= expected.size() + 2; ++presses) {
        // A table takes Tab for its cells, as a spreadsheet does; Ctrl+Tab
        // moves on from it, as from any widget that takes Tab.
        auto* table = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        table && table->tabKeyNavigation() ? Qt::ControlModifier : Qt::NoModifier);
        QWidget* now = field_of(QApplication::focusWidget());
        if (!now || !pane->isAncestorOf(now)) break;
        if (visited.contains(now)) {
            faults << where + QStringLiteral(": Tab came back to %1").arg(describe(now));
            break;
        }
        visited << now;
    }
    if (visited.isEmpty()) {
        faults << where + QStringLiteral(": Tab from the tree went to %1, not into the pane")
                              .arg(describe(QApplication::focusWidget()));
        return;
    }
    // The first field in reading order is the first Tab stop.
    QWidget* first = expected.front();
    for (QWidget* f : expected)
        if (reads_after(place_in(f, pane), place_in(first, pane))) first = f;
    if (visited.front() != first)
        faults << where + QStringLiteral(": Tab from the tree landed on %1, not on %2")
                              .arg(describe(visited.front()), describe(first));
    for (QWidget* f : expected)
        if (!visited.contains(f)) faults << where + QStringLiteral(": Tab left the pane before %1").arg(describe(f));
    for (qsizetype i = 1; i < visited.size(); ++i)
        if (!reads_after(place_in(visited[i - 1], pane), place_in(visited[i], pane)))
            faults << where + QStringLiteral(": %1 came after %2 (%3 after %4)")
                                  .arg(describe(visited[i]), describe(visited[i - 1]),
                                       QString::number(place_in(visited[i], pane).y()),
                                       QString::number(place_in(visited[i - 1], pane).y()));
}

// What a screen reader calls a node. Qt gives a field the text of its buddy
// label as its name, but a combo box its value unless it has a name of its own.
QString spoken_name(QAccessibleInterface* node) {
    if (node->role() == QAccessible::ComboBox && node->object())
        return node->object()->property("accessibleName").toString().trimmed();
    return node->text(QAccessible::Name).trimmed();
}

bool is_picture(QObject* object) {
    if (auto* label = qobject_cast<QLabel*>(object)) return !label->pixmap().isNull();
    return object && QByteArray(object->metaObject()->className()).endsWith("Canvas");
}

// Reads the accessible tree under `root` as a screen reader would: a focusable
// node without a name, two focusable nodes of one name, or a picture without a
// name and a description is a fault.
void read_tree(QAccessibleInterface* root, const QString& where, QStringList& faults, int& read) {
    std::map<QString, int> names;
    std::vector<QAccessibleInterface*> todo{root};
    while (!todo.empty()) {
        QAccessibleInterface* node = todo.back();
        todo.pop_back();
        if (!node || node->state().invisible) continue;
        for (int i = 0; i < node->childCount(); ++i) todo.push_back(node->child(i));
        QObject* object = node->object();
        const QString what = object ? describe(qobject_cast<QWidget*>(object)) : QStringLiteral("(a child)");
        if (node->state().focusable && object && object->isWidgetType()) {
            ++read;
            const QString name = spoken_name(node);
            if (name.size() < 3)  // a letter or two ("y") does not say what a field is for
                faults << where + QStringLiteral(": %1 takes the focus and is called \"%2\"").arg(what, name);
            else if (++names[name] == 2)
                faults << where + QStringLiteral(": two widgets are called \"%1\" (one is %2)").arg(name, what);
        }
        if (is_picture(object)) {
            ++read;
            if (node->text(QAccessible::Name).isEmpty() || node->text(QAccessible::Description).isEmpty())
                faults << where + QStringLiteral(": the picture %1 has no name or no description").arg(what);
        }
    }
}

// Every pane kind, and each page of the stadium's notebook, with `check`.
template <typename Check>
void for_each_pane(Window& w, Check check) {
    for (const QString& iid : PANE_KINDS) {
        select(*w, iid);
        settle(*w);
        if (!iid.startsWith(QStringLiteral("stadium:"))) {
            check(iid);
            continue;
        }
        QTabWidget* notebook = workspace(w)->widgets().notebook;
        for (int page = 0; page < notebook->count(); ++page) {
            notebook->setCurrentIndex(page);
            settle(*w);
            check(iid + QStringLiteral(" › ") + notebook->tabText(page));
        }
    }
}

}  // namespace

class PaneAccessTest : public QObject {
    Q_OBJECT
    TempHome home;

private slots:
    void tab_walks_each_pane_in_reading_order() {
        Window w;
        open_every_kind(w);
        show_window(w);
        QStringList faults;
        for_each_pane(w, [&](const QString& where) { walk_pane(w, where, faults); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void a_new_teams_name_is_a_few_tabs_from_the_tree() {
        Window w;
        show_window(w);
        w->tree()->setFocus();
        QToolButton* add = w->tool_button(QCoreApplication::translate("kavra::app::Commands", "Add team"));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QCoreApplication::processEvents();
        w->tree()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(w->tree()->hasFocus());
        auto* name = find<QLineEdit>(*w, QStringLiteral("name"));
        QVERIFY(name);
        int presses = 0;
        while (QApplication::focusWidget() != name && presses < 15) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ++presses;
        }
        QVERIFY2(presses <= 3, qPrintable(QString::number(presses)));
        // Typing there names the team.
        QTest::keyClicks(name, QStringLiteral("Ulm"));
        QCOMPARE(QString::fromStdString(w->pack()["teams"][0]["name"].get<std::string>()).right(3),
                 QStringLiteral("Ulm"));
    }

    void the_pane_area_is_no_tab_stop() {
        Window w;
        show_window(w);
        QVERIFY(!(w->pane_area()->focusPolicy() & Qt::TabFocus));
        QVERIFY(!w->pane_area()->accessibleName().isEmpty());
    }

    void every_focusable_widget_is_named_once_and_every_picture_described() {
        Window w;
        open_every_kind(w);
        show_window(w);
        QStringList faults;
        int read = 0;
        for_each_pane(w, [&](const QString& where) {
            read_tree(QAccessible::queryAccessibleInterface(w->editor()), where, faults, read);
            QAccessibleInterface* area = QAccessible::queryAccessibleInterface(w->pane_area());
            if (area->state().focusable && spoken_name(area).isEmpty())
                faults << where + QStringLiteral(": the pane's scroll area takes the focus and has no name");
        });
        QVERIFY2(read > 100, qPrintable(QString::number(read)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void the_strip_rows_name_their_colours_and_pickers() {
        Window w;
        open_every_kind(w);
        show_window(w);
        select(*w, QStringLiteral("team:0"));
        settle(*w);
        QStringList names;
        for (QPushButton* b : w->editor()->findChildren<QPushButton*>())
            if (b->text() == QCoreApplication::translate("kavra::app::PaneTexts", "Pick...")) names << b->accessibleName();
        names.sort();
        QCOMPARE(names, QStringList({QStringLiteral("Pick the shirt colour"), QStringLiteral("Pick the shorts colour"),
                                     QStringLiteral("Pick the socks colour")}));
        // A swatch names its colour, and follows the field.
        auto* field = find<QLineEdit>(*w, QStringLiteral("shirt"));
        auto* swatch = find<QLabel>(*w, QStringLiteral("shirt_swatch"));
        QVERIFY(field && swatch);
        QCOMPARE(field->accessibleName(), QStringLiteral("Shirt colour"));
        QCOMPARE(swatch->accessibleName(), QStringLiteral("Shirt colour sample"));
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("#FF0000"));
        QVERIFY2(swatch->accessibleDescription().contains(QStringLiteral("#FF0000")),
                 qPrintable(swatch->accessibleDescription()));
    }

    void rating_bars_say_their_value_and_what_is_stored() {
        Window w;
        open_every_kind(w);
        show_window(w);
        select(*w, QStringLiteral("player:0:0"));
        settle(*w);
        auto* spin = find<WholeSpinBox>(*w, QStringLiteral("speed"));
        auto* bar = find<QLabel>(*w, QStringLiteral("speed_bar"));
        QVERIFY(spin && bar);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(bar);
        spin->setFocus();
        auto* text = spin->findChild<QLineEdit*>();
        QVERIFY(text);
        text->selectAll();
        QTest::keyClicks(text, QStringLiteral("81"));
        QCOMPARE(node->text(QAccessible::Description), QStringLiteral("Speed 81, stored as 8 (78–91)"));
        // The slider moves it too, and the name tells the bars apart.
        auto* scale = find<QSlider>(*w, QStringLiteral("speed_scale"));
        QVERIFY(scale);
        scale->setFocus();
        QTest::keyClick(scale, Qt::Key_End);
        QCOMPARE(node->text(QAccessible::Description), QStringLiteral("Speed 99, stored as 9 (92–99)"));
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Speed bar"));
    }

    void the_tile_grid_reads_as_a_table_of_its_tiles() {
        std::vector<tiles::DumpTile> dump;
        for (int i = 0; i < 20; ++i)
            dump.push_back({"tile_" + std::to_string(i), Raster(16, 16), (64 - i) / 64.0});
        TileCanvas canvas;
        canvas.resize(TileCanvas::WIDTH, 400);
        canvas.show_tiles(&dump, {"tile_17"}, std::string("tile_3"));
        canvas.show();
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&canvas);
        QVERIFY(grid);
        QCOMPARE(grid->role(), QAccessible::Table);
        QVERIFY(!grid->text(QAccessible::Name).isEmpty());
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), TileCanvas::COLUMNS);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(grid->childCount(), 20);
        QAccessibleInterface* cell = table->cellAt(1, 1);  // the eighteenth tile
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("tile_17"));
        QVERIFY2(cell->text(QAccessible::Description).contains(QStringLiteral("73%")),
                 qPrintable(cell->text(QAccessible::Description)));
        QVERIFY2(cell->text(QAccessible::Description).contains(QStringLiteral("replaced")),
                 qPrintable(cell->text(QAccessible::Description)));
        QVERIFY(!table->cellAt(1, 5));  // past the last tile
        QVERIFY(table->cellAt(0, 3)->state().selected);
        QVERIFY(!table->cellAt(0, 2)->state().selected);
        QCOMPARE(table->selectedCellCount(), 1);
        QCOMPARE(grid->indexOfChild(cell), 17);
        QCOMPARE(cell->parent(), grid);
        // The cells sit where the thumbnails are drawn.
        QCOMPARE(cell->rect().topLeft(), canvas.mapToGlobal(TileCanvas::corner(17)));
        // Another set of tiles changes the table.
        dump.resize(5);
        canvas.show_tiles(&dump, {}, std::nullopt);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(grid->childCount(), 5);
        QCOMPARE(table->selectedCellCount(), 0);
    }
};

KAVRA_QTEST(PaneAccessTest)
#include "tst_pane_access.moc"
