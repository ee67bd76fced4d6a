// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus follows the work: a pane built again takes the focus
// back into the same field (or its first one), never leaving it on a deleted
// widget or the toolbar, whose buttons take no focus at all; a field given
// the focus back is scrolled into view. Driven with real keys and clicks.
#include "qtest_suites.hpp"
#include "stadium_fixture.hpp"

#include "dialogs/report_window.hpp"
#include "navigation/history_view.hpp"
#include "panes/pane_place.hpp"
#include "panes/whole_spin_box.hpp"

#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

// Where the focus is, for failure messages.
QByteArray where(QWidget* widget) {
    if (!widget) return "nowhere";
    return QByteArray(widget->metaObject()->className()) + " '" + widget->objectName().toUtf8() + "' '" +
           widget->accessibleName().toUtf8() + "'";
}

// The focus is on a live widget inside the pane on show.
bool in_pane(Window& w) { return focused() && w->editor()->isAncestorOf(focused()); }

// Keys go where the focus is, as the keyboard sends them.
void press_key(int key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = focused();
    QVERIFY2(target, "no widget has the focus");
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void click_toolbar(Window& w, const QString& text) {
    QToolButton* button = w->tool_button(text);
    QVERIFY2(button, qPrintable(text));
    QTest::mouseClick(button, Qt::LeftButton);
}

void click_into(QWidget* field) {
    QVERIFY(field);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
    QCOMPARE(focused(), field);
}

Json rovers_pack() {
    Json pack = pack::new_pack();
    Json team = pack::new_team(true);
    team["name"] = "Rovers";
    pack["teams"] = Json::array({team});
    pack["stadiums"] = Json::array({stadium_entry(8, 0)});
    pack["stadium_count"] = 9;
    return pack;
}

void open_on(Window& w, const Json& pack, const std::string& iid) {
    w->replace_pack(pack);
    w->settle();
    w->refresh_tree(false, iid);
    show_window(w);
}

// Double-clicks the first line of the report holding `text`.
bool open_report_line(ReportWindow& report, const QString& text) {
    for (QTextBlock block = report.text()->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(text)) continue;
        const QPoint at = report.text()->cursorRect(QTextCursor(block)).center() + QPoint(4, 0);
        QTest::mouseDClick(report.text()->viewport(), Qt::LeftButton, {}, at);
        return true;
    }
    return false;
}

}  // namespace

class FocusTest : public QObject {
    Q_OBJECT
    TempHome home;

private slots:
    void toolbar_buttons_take_no_focus() {
        Window w;
        show_window(w);
        auto* toolbar = w->findChild<QToolBar*>();
        const QList<QToolButton*> buttons = toolbar->findChildren<QToolButton*>();
        QVERIFY(buttons.size() >= 9);
        for (QToolButton* button : buttons) QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // Tabbing round the whole window never lands on one.
        select(*w, "pack");
        click_into(w->editor()->findChildren<QLineEdit*>().front());
        for (int i = 0; i < 60; ++i) {
            press_key(Qt::Key_Tab);
            QVERIFY2(focused() && !toolbar->isAncestorOf(focused()), where(focused()));
        }
    }

    // Typed in Author, Tab, "Add team" on the toolbar, Ctrl+Z, Space: the
    // Space lands in a field of the pane, never on the toolbar's "New",
    // which would ask to discard the pack.
    void two_keys_after_add_team_and_undo_discard_nothing() {
        Window w;
        open_on(w, pack::new_pack(), "pack");
        QWidget* author = nullptr;
        for (QLabel* label : w->editor()->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Author")) author = label->buddy();
        click_into(author);
        QTest::keyClicks(focused(), QStringLiteral("Ann"));
        QCOMPARE(w->pack()["author"], Json("Ann"));
        press_key(Qt::Key_Tab);
        QWidget* after_tab = focused();
        QVERIFY(in_pane(w));

        click_toolbar(w, QStringLiteral("Add team"));
        QCOMPARE(w->selection(), std::string("team:0"));
        QVERIFY2(in_pane(w), where(focused()));
        QCOMPARE(focused(), first_field(*w->editor()));

        press_key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->selection(), std::string("pack"));
        QVERIFY2(in_pane(w), where(focused()));
        QVERIFY(focused() != after_tab);  // that one went with its pane
        press_key(Qt::Key_Space);
        QVERIFY2(w.dialogs->asked.isEmpty(), qPrintable(w.dialogs->asked.join(QLatin1Char('|'))));
        QCOMPARE(w->pack()["author"], Json("Ann"));
        QVERIFY(!w->pack().contains("teams") || w->pack()["teams"].empty());
    }

    // Undo and redo rebuild the same item: the same field takes the focus
    // back, with its insertion point.
    void undo_and_redo_give_the_same_field_back() {
        Window w;
        open_on(w, rovers_pack(), "team:0");
        auto* name = find<QLineEdit>(*w, "name");
        click_into(name);
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClicks(name, QStringLiteral(" FC"));
        QTest::keyClick(name, Qt::Key_Left);
        QCOMPARE(name->cursorPosition(), 8);
        press_key(Qt::Key_Z, Qt::ControlModifier);
        auto* undone = find<QLineEdit>(*w, "name");
        QVERIFY(undone && undone != name);
        QCOMPARE(undone->text(), QStringLiteral("Rovers"));
        QCOMPARE(focused(), undone);
        QCOMPARE(undone->cursorPosition(), 6);  // kept within the shorter text
        press_key(Qt::Key_Left);
        press_key(Qt::Key_Y, Qt::ControlModifier);
        auto* redone = find<QLineEdit>(*w, "name");
        QVERIFY(redone && redone != undone);
        QCOMPARE(focused(), redone);
        QCOMPARE(redone->cursorPosition(), 5);
        QCOMPARE(w->pack()["teams"][0]["name"], Json("Rovers FC"));
    }

    // The team mode switch, pressed with Space, rebuilds the pane: the
    // button pressed keeps the focus.
    void the_team_mode_switch_keeps_its_button() {
        Window w;
        open_on(w, rovers_pack(), "team:0");
        auto* replace = find<QRadioButton>(*w, "mode_replace");
        QVERIFY(replace);
        replace->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), replace);
        press_key(Qt::Key_Space);
        QVERIFY(!w->pack()["teams"][0].contains("new_team"));
        auto* again = find<QRadioButton>(*w, "mode_replace");
        QVERIFY(again && again != replace);
        QCOMPARE(focused(), again);
        press_key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->pack()["teams"][0]["new_team"], Json(true));
        QCOMPARE(focused(), find<QRadioButton>(*w, "mode_replace"));
    }

    // Another item's pane takes the focus into its first field.
    void add_stadium_and_add_team_focus_the_new_pane() {
        Window w;
        open_on(w, rovers_pack(), "stadium:0");
        click_into(find<QLineEdit>(*w, "name"));
        click_toolbar(w, QStringLiteral("Add stadium"));
        QCOMPARE(w->selection(), std::string("stadium:1"));
        QVERIFY2(in_pane(w), where(focused()));
        QCOMPARE(focused(), first_field(*w->editor()));
        click_toolbar(w, QStringLiteral("Add team"));
        QCOMPARE(w->selection(), std::string("team:1"));
        QCOMPARE(focused(), first_field(*w->editor()));
        // Delete from a field: the pack's pane takes it.
        w.dialogs->answers.push_back(Answer::yes);  // "Remove ... from the pack?"
        click_toolbar(w, QStringLiteral("Delete"));
        QCOMPARE(w->selection(), std::string("pack"));
        QCOMPARE(focused(), first_field(*w->editor()));
    }

    // Escape cancels a pitch drag and rebuilds the stadium pane: the new
    // pane's canvas has the focus, so the arrow keys go on working.
    void a_cancelled_drag_keeps_the_focus_on_the_canvas() {
        Window w;
        open_on(w, rovers_pack(), "stadium:0");
        StadiumWorkspace* ws = workspace(w);
        QWidget* canvas = ws->widgets().canvas;
        mouse(canvas, QEvent::MouseButtonPress, handle(*ws, "length_units"), Qt::LeftButton);
        QCOMPARE(focused(), canvas);
        mouse(canvas, QEvent::MouseMove, canvas_point(*ws, 1600, 288), Qt::LeftButton);
        press_key(Qt::Key_Escape);
        QVERIFY(workspace(w) != ws);
        QCOMPARE(focused(), workspace(w)->widgets().canvas);
        press_key(Qt::Key_Left);
        QCOMPARE(stored(w, 0, "length_units"), Json(1760));
    }

    // The focus in the tree stays there: selecting with the arrow keys
    // builds panes without taking it away.
    void the_tree_keeps_the_focus_it_has() {
        Window w;
        open_on(w, rovers_pack(), "pack");
        w->tree()->setFocus(Qt::TabFocusReason);
        press_key(Qt::Key_Down);
        QCOMPARE(w->selection(), std::string("teams"));
        QCOMPARE(focused(), w->tree());
        click_toolbar(w, QStringLiteral("Add team"));
        QCOMPARE(focused(), w->tree());
    }

    // A click in the history view keeps the focus in the view; the pane it
    // rebuilds does not take it.
    void a_history_click_keeps_the_focus_in_the_history() {
        Window w;
        open_on(w, rovers_pack(), "team:0");
        auto* name = find<QLineEdit>(*w, "name");
        click_into(name);
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClicks(name, QStringLiteral("X"));
        w->action(QStringLiteral("History"))->trigger();
        auto* view = w->findChild<HistoryView*>();
        QVERIFY(view && view->isVisible());
        QListWidgetItem* start = view->list()->item(0);
        QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, {}, view->list()->visualItemRect(start).center());
        QCOMPARE(w->pack()["teams"][0]["name"], Json("Rovers"));
        QCOMPARE(focused(), view->list());
        // Enter on the last step redoes it; the focus stays in the list.
        press_key(Qt::Key_End);
        QCOMPARE(view->list()->currentRow(), 1);
        press_key(Qt::Key_Return);
        QCOMPARE(w->pack()["teams"][0]["name"], Json("RoversX"));
        QCOMPARE(focused(), view->list());
    }

    // A finding double-clicked in the check report shows its item: the
    // window's focus, which was in the pane, comes back into the new pane.
    void a_report_double_click_puts_the_focus_in_the_pane() {
        Window w;
        Json pack = rovers_pack();
        pack["teams"][0]["formation"] = "9-9-9";
        open_on(w, pack, "stadium:0");
        click_into(find<QLineEdit>(*w, "name"));
        w->on_validate();
        auto* report = w->findChild<ReportWindow*>();
        QVERIFY(report);
        report->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(report));
        QVERIFY2(open_report_line(*report, QStringLiteral("formation")), qPrintable(report->text()->toPlainText()));
        QCOMPARE(w->selection(), std::string("team:0"));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w.studio.get()));
        QVERIFY2(in_pane(w), where(focused()));
        QVERIFY(!qobject_cast<QToolButton*>(focused()));
    }

    // A field given the focus back is scrolled into view, even where the pane
    // keeps a scroll offset that would hide it.
    void a_field_given_the_focus_back_is_in_view() {
        Window w;
        Json pack = rovers_pack();
        pack["teams"][0]["players"] = Json::array({Json{{"name", "Ann"}, {"position", "GK"}, {"shirt_number", 1}}});
        w->replace_pack(pack);
        w->settle();
        w->refresh_tree(false, std::string("player:0:0"));
        w->show();
        w->resize(940, 620);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.studio.get()));
        QScrollBar* bar = w->pane_area()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        auto* keeper = find<WholeSpinBox>(*w, "goalkeeping");
        QVERIFY(keeper);
        const auto in_view = [&w](QWidget* field) {
            const QRect shown(field->mapTo(w->pane_area()->viewport(), QPoint(0, 0)), field->size());
            return w->pane_area()->viewport()->rect().contains(shown);
        };
        bar->setValue(bar->maximum());
        click_into(keeper);
        QTest::keyClick(keeper, Qt::Key_Up);
        QCOMPARE(w->pack()["teams"][0]["players"][0]["goalkeeping"], Json(51));
        bar->setValue(0);  // the wheel moves the pane, the focus stays
        QCOMPARE(focused(), keeper);
        QVERIFY(!in_view(keeper));
        press_key(Qt::Key_Z, Qt::ControlModifier);
        auto* again = find<WholeSpinBox>(*w, "goalkeeping");
        QCOMPARE(focused(), again);
        QCOMPARE(w->pack()["teams"][0]["players"][0]["goalkeeping"], Json(50));
        QVERIFY(in_view(again));
    }
};

KAVRA_QTEST(FocusTest)
#include "tst_focus.moc"
