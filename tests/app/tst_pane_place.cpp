// SPDX-License-Identifier: GPL-3.0-or-later
// The pane keeps your place: a pane built again for the same item (undo,
// redo, a cancelled drag) keeps its scroll offsets and tab pages, a finding
// opened from the check window is scrolled into view on its tab, and the
// stadium workspace spans the pane whatever the notes above it say.
#include "qtest_suites.hpp"
#include "panes/pane_guard.hpp"
#include "stadium_fixture.hpp"

#include "dialogs/report_window.hpp"
#include "panes/whole_spin_box.hpp"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

void show_window(Window& w, QSize size) {
    w->show();
    w->resize(size);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.studio.get()));
    QTRY_COMPARE(w->size(), size);
}

QScrollBar* bar(Window& w) { return w->pane_area()->verticalScrollBar(); }

// Where `widget` is in the pane area's viewport.
QRect in_viewport(Window& w, const QWidget* widget) {
    return {widget->mapTo(w->pane_area()->viewport(), QPoint(0, 0)), widget->size()};
}

bool in_view(Window& w, const QWidget* widget) {
    return w->pane_area()->viewport()->rect().contains(in_viewport(w, widget));
}

// Chooses a tab by clicking it.
void click_tab(QTabWidget* tabs, int index) {
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

// Double-clicks the first line of the report that holds `text`.
bool double_click_finding(ReportWindow& report, const QString& text) {
    for (QTextBlock block = report.text()->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(text)) continue;
        const QPoint at = report.text()->cursorRect(QTextCursor(block)).center() + QPoint(4, 0);
        QTest::mouseDClick(report.text()->viewport(), Qt::LeftButton, {}, at);
        return true;
    }
    return false;
}

Json two_teams_and_stadiums() {
    Json pack = pack::new_pack();
    pack["stadium_count"] = 32;
    pack["stadiums"] = Json::array({stadium_entry(8, 0), stadium_entry(9, 0)});
    Json team = {{"team_id", 5}, {"name", "Rovers"}, {"formation", "4-4-2"}};
    team["players"] = Json::array({Json{{"name", "Ann"}, {"position", "GK"}, {"shirt_number", 1}},
                                   Json{{"name", "Bo"}, {"position", "DF"}, {"shirt_number", 2}}});
    pack["teams"] = Json::array({team, Json{{"team_id", 6}, {"name", "Wanderers"}}});
    return pack;
}

void open(Window& w, const Json& pack, const std::string& show) {
    w->replace_pack(pack);
    w->settle();
    w->refresh_tree(false, show);
}

}  // namespace

class PanePlaceTest : public QObject {
    Q_OBJECT
    TempHome home;

private slots:
    void undo_redo_and_a_cancelled_drag_keep_the_scroll_and_the_tab() {
        Window w;
        open(w, two_teams_and_stadiums(), "stadium:0");
        show_window(w, {1340, 820});
        QTRY_VERIFY(bar(w)->maximum() > 200);

        // The artwork tab, chosen by a click, and the pane scrolled down.
        click_tab(workspace(w)->widgets().notebook, 1);
        bar(w)->setValue(bar(w)->maximum() - 40);
        const int kept = bar(w)->value();
        find<QLineEdit>(*w, "name")->setText(QStringLiteral("Edited"));
        for (const auto key : {Qt::Key_Z, Qt::Key_Y}) {  // undo, then redo
            StadiumWorkspace* before = workspace(w);
            QTest::keyClick(w->tree(), key, Qt::ControlModifier);
            QVERIFY(workspace(w) && workspace(w) != before);  // built again
            QCOMPARE(w->selection(), std::string("stadium:0"));
            QCOMPARE(bar(w)->value(), kept);
            QCOMPARE(workspace(w)->widgets().notebook->currentWidget(), workspace(w)->widgets().artwork_tab);
            QTest::qWait(50);  // nothing left for later moves it
            QCOMPARE(bar(w)->value(), kept);
        }
        QCOMPARE(w->pack()["stadiums"][0]["name"], Json("Edited"));

        // A drag cancelled with Escape: the canvas stays under the pointer.
        click_tab(workspace(w)->widgets().notebook, 0);
        bar(w)->setValue(120);
        StadiumWorkspace* ws = workspace(w);
        const QRect canvas_before = in_viewport(w, ws->widgets().canvas);
        mouse(ws->widgets().canvas, QEvent::MouseButtonPress, handle(*ws, "length_units"), Qt::LeftButton);
        mouse(ws->widgets().canvas, QEvent::MouseMove, canvas_point(*ws, 1950, 288), Qt::LeftButton);
        QTest::keyClick(ws->widgets().canvas, Qt::Key_Escape);
        QVERIFY(workspace(w) && workspace(w) != ws);
        QCOMPARE(bar(w)->value(), 120);
        QCOMPARE(in_viewport(w, workspace(w)->widgets().canvas), canvas_before);
        QCOMPARE(workspace(w)->widgets().notebook->currentWidget(), workspace(w)->widgets().geometry_tab);

        // Another item starts at the top, on its first tab.
        click_tab(workspace(w)->widgets().notebook, 1);
        select(*w, "stadium:1");
        QCOMPARE(bar(w)->value(), 0);
        QCOMPARE(workspace(w)->widgets().notebook->currentWidget(), workspace(w)->widgets().geometry_tab);
    }

    void every_pane_keeps_its_scroll_across_undo() {
        Window w;
        open(w, two_teams_and_stadiums(), "pack");
        show_window(w, {940, 620});
        for (const char* iid : {"team:0", "player:0:1", "stadium:1"}) {
            select(*w, iid);
            QTRY_VERIFY2(bar(w)->maximum() > 0, iid);
            bar(w)->setValue(bar(w)->maximum());
            const int kept = bar(w)->value();
            const QWidget* pane = w->editor();
            // An undo of a change to the item on show builds its pane again.
            JsonPath at = item_path(*pack::ItemId::parse(iid));
            at.emplace_back("name");
            QVERIFY(w->session().set(at, std::string("Renamed"), QStringLiteral("Rename")));
            QTest::keyClick(w->tree(), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(w->editor() != pane, iid);
            QCOMPARE(w->selection(), std::string(iid));
            QVERIFY2(bar(w)->value() == kept, qPrintable(QStringLiteral("%1: %2 != %3").arg(iid).arg(bar(w)->value()).arg(kept)));
            // One of a change elsewhere leaves the pane as it is.
            const QWidget* rebuilt = w->editor();
            QVERIFY(w->session().set({"name"}, std::string("Renamed ") + iid, QStringLiteral("Rename pack")));
            QTest::keyClick(w->tree(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(w->editor(), rebuilt);
            QCOMPARE(w->pack()["name"], two_teams_and_stadiums()["name"]);
            QCOMPARE(bar(w)->value(), kept);
        }
    }

    // The check window's finding puts the focus into its field on the
    // geometry tab, scrolled into view, whether the stadium was on show (on
    // its artwork tab, at the top) or another item was.
    void a_double_clicked_finding_scrolls_its_field_into_view() {
        for (const char* from : {"stadium:1", "teams"}) {
            Window w;
            open(w, two_teams_and_stadiums(), "stadium:1");
            show_window(w, {1340, 820});
            QLineEdit* typed = workspace(w)->widgets().controls.at("min_y");
            QTest::mouseClick(typed, Qt::LeftButton);
            QTest::keyClick(typed, Qt::Key_End);
            QTest::keyClicks(typed, QStringLiteral("q"));
            click_tab(workspace(w)->widgets().notebook, 1);
            select(*w, from);
            QCOMPARE(bar(w)->value(), 0);
            w->on_validate();
            auto* report = w->findChild<ReportWindow*>();
            QVERIFY(report);
            QVERIFY(QTest::qWaitForWindowExposed(report));

            QVERIFY(double_click_finding(*report, QStringLiteral("Enter a whole engine-unit value")));
            QCOMPARE(w->selection(), std::string("stadium:1"));
            StadiumWorkspace* ws = workspace(w);
            QLineEdit* min_y = ws->widgets().controls.at("min_y");
            QCOMPARE(ws->widgets().notebook->currentWidget(), ws->widgets().geometry_tab);
            QTRY_VERIFY(min_y->hasFocus());
            QVERIFY2(bar(w)->value() > 0, from);  // below the fold at this size
            QVERIFY2(in_view(w, min_y), qPrintable(QStringLiteral("%1: field at %2, viewport %3 high")
                                                        .arg(QString::fromLatin1(from))
                                                        .arg(in_viewport(w, min_y).y())
                                                        .arg(w->pane_area()->viewport()->height())));
            QCOMPARE(min_y->selectedText(), min_y->text());
        }
    }

    void the_workspace_spans_the_pane_whatever_the_slot_note() {
        Window w;
        Json pack = two_teams_and_stadiums();
        pack["stadiums"][0]["stadium_id"] = 1;  // a short note; slot 9 has a long one
        open(w, pack, "stadium:0");
        show_window(w, {1340, 820});
        const auto right_edge = [&w] {
            StadiumWorkspace* ws = workspace(w);
            return ws->mapTo(w->pane_area()->viewport(), QPoint(ws->width(), 0)).x();
        };
        const int margin = w->editor()->layout()->contentsMargins().right();
        const int across = w->pane_area()->viewport()->width() - margin;
        QCOMPARE(right_edge(), across);
        select(*w, "stadium:1");
        QCOMPARE(right_edge(), across);

        // Typing a slot changes the note, not the workspace.
        auto* slot = find<WholeSpinBox>(*w, "stadium_id");
        const QSize canvas = workspace(w)->widgets().canvas->size();
        QTest::mouseClick(slot, Qt::LeftButton);
        QTest::keyClick(slot, Qt::Key_A, Qt::ControlModifier);
        for (const QChar digit : QStringLiteral("12")) {
            QTest::keyClicks(slot, QString(digit));
            QTest::qWait(20);
            QCOMPARE(right_edge(), across);
            QCOMPARE(workspace(w)->widgets().canvas->size(), canvas);
        }
        QCOMPARE(w->pack()["stadiums"][1]["stadium_id"], Json(12));
    }
};

KAVRA_QTEST(PanePlaceTest)
#include "tst_pane_place.moc"
