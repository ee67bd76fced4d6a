// SPDX-License-Identifier: GPL-3.0-or-later
// The history view: named steps, jumping back and forth by clicks, the saved
// mark, merged keystrokes and cancelled drags.
#include "qtest_suites.hpp"
#include "stadium_fixture.hpp"

#include "navigation/history_view.hpp"

#include "knowledge/constants.hpp"

#include <QAction>
#include <QListWidget>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

// Reads the display texts from top to bottom, so comparing the result checks order, step names and
// the saved suffix together. An empty list gives an empty QStringList.
QStringList rows(const HistoryView& view) {
    QStringList texts;
    for (int i = 0; i < view.list()->count(); ++i) texts << view.list()->item(i)->text();
    return texts;
}

// A pack as a modder writes it: members in their own order, a number with
// a fraction, a member the editor does not know.
constexpr const char* KINDS_PACK = R"({"name": "Cup", "zzz_extra": {"a": [1, 2.50]}, "teams": [
    {"name": "Ulm", "team_id": 3, "formation": "4-4-2", "tactics": "balanced", "shirt": "#FF0000",
     "kit_record": 5, "players": [{"name": "Keeper", "position": "GK"}, {"name": "Back", "position": "DF"}]},
    {"name": "Kiel", "new_team": true, "players": [{"name": "One"}, {"name": "Two"}]}],
    "stadium_count": 10})";

// Sends a real mouse click instead of calling a slot, so the path from the list's click to the
// history is tested too. Item views take mouse events on their viewport, and visualItemRect is in
// viewport coordinates. Nothing is scrolled here, so the row must already be in sight. A failed
// QVERIFY leaves just this helper; the calling test runs on to its next check.
void click_row(HistoryView& view, int row) {
    QListWidgetItem* item = view.list()->item(row);
    QVERIFY(item);
    QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {}, view.list()->visualItemRect(item).center());
}

// Call this after show_window: isVisible is false for a child of a window not yet shown, and the
// result would then be nullptr. A missing menu entry and a view that was not found give nullptr as
// well, so callers check the pointer first.
HistoryView* open_view(Window& w) {
    QAction* entry = w->action(QStringLiteral("History"));
    if (!entry) return nullptr;
    entry->trigger();
    auto* view = w->findChild<HistoryView*>();
    return view && view->isVisible() ? view : nullptr;
}

}  // namespace

// Each test builds its own Window and reads the outcome from three sides: the rows of the view,
// the document's step count and the pack itself. Where a step must be exact, the pack is compared
// with a copy taken earlier, not just with the names in the list.
class HistoryTest : public QObject {
    Q_OBJECT
    TempHome home;
    // Shared by the tests that go through a file on disk; they use different file names, so one
    // cannot read what another wrote.
    kavra::test::TempDir files;

private slots:
    void steps_are_named_and_clicks_go_back_and_forth() {
        Window w;
        Json start = pack::new_pack();
        start["teams"] = Json::array({pack::new_team(false)});
        start["teams"][0]["team_id"] = 3;
        start["stadiums"] = Json::array({pack::new_stadium(8)});
        start["stadium_count"] = 10;
        // The history must start from this pack with nothing to undo: the check below expects a
        // single row, marked as saved, before the first edit.
        w->replace_pack(start);
        w->settle();
        w->refresh_tree(true);
        show_window(w);
        HistoryView* view = open_view(w);
        QVERIFY(view);
        QVERIFY(!view->accessibleName().isEmpty() && !view->list()->accessibleName().isEmpty());
        QCOMPARE(rows(*view), QStringList{QStringLiteral("Pack as opened  \u2014 saved")});
        // states[n] is the pack after n steps and row n of the view is the same step, so one
        // number picks both. The copies must be taken in step order, one straight after each edit.
        std::vector<Json> states = {w->pack()};

        // Keystrokes in one field merge into one step.
        select(*w, QStringLiteral("team:0"));
        auto* name = w->editor()->findChild<QLineEdit*>(QStringLiteral("name"));
        QVERIFY(name);
        name->setFocus();
        // With the old name selected, the first key replaces it and the rest append. The seven
        // keys of "Dunmark" have to end up as row 1 alone, or the later row numbers no longer
        // match the indexes in states.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Dunmark"));
        states.push_back(w->pack());
        // Deleting the stadium with its key, adding one from the toolbar.
        select(*w, QStringLiteral("stadium:0"));
        w->tree()->setFocus();
        QTest::keyClick(w->tree(), Qt::Key_Delete);
        states.push_back(w->pack());
        w->tool_button(QStringLiteral("Add stadium"))->click();
        states.push_back(w->pack());
        // The window picks the id of the new stadium, so the test reads it back to build the
        // expected label. Index 0 is right because the pack's one stadium was deleted in the step
        // before.
        const int added_id = w->pack()["stadiums"][0]["stadium_id"].get<int>();
        // Each step is named where it is made, after the tree's labels.
        const auto label = [](const std::string& text) { return QString::fromStdString(text).simplified(); };
        // The labels come from start, so the edit step is expected to carry the team's name from
        // before the typing, and the delete step the label of a stadium that is gone by now.
        // simplified() takes out the runs of spaces in a label.
        const QStringList all = {QStringLiteral("Pack as opened  \u2014 saved"),
                                 QStringLiteral("Edit %1 \u203a Name").arg(label(pack::team_label(start["teams"][0]))),
                                 QStringLiteral("Delete stadium %1").arg(label(pack::stadium_label(start["stadiums"][0]))),
                                 QStringLiteral("Add stadium %1").arg(label(pack::stadium_label(pack::new_stadium(added_id))))};
        QCOMPARE(rows(*view), all);
        QCOMPARE(view->list()->currentRow(), 3);

        // Each click brings the pack to that step; the list keeps every step.
        for (const int row : {1, 3, 0, 2, 1}) {
            // Starting at row 3, the clicks go back two, forward two, back three, forward two and
            // back one. That covers jumps over several steps both ways and ends on row 1, which
            // the checks after the loop rely on.
            click_row(*view, row);
            QCOMPARE(w->pack(), states[static_cast<std::size_t>(row)]);
            // The row number equals the count of steps that can still be undone: row 0 has none,
            // row 3 has three. This holds as long as no old steps were dropped from the front.
            QCOMPARE(w->document().undo_steps(), static_cast<std::size_t>(row));
            QCOMPARE(rows(*view), all);
            QCOMPARE(view->list()->currentRow(), row);
            QVERIFY(view->list()->item(row)->font().bold());
        }
        // Steps after the current one are greyed; the tree follows.
        QCOMPARE(view->list()->item(2)->foreground().color(), view->palette().color(QPalette::Disabled, QPalette::Text));
        QVERIFY(tree_item(*w, "stadium:0"));
        // Undo and redo by key move the current row too.
        w->tree()->setFocus();
        // One redo goes from row 1 to row 2, then two undos go to row 0, the pack as opened.
        QTest::keyClick(w->tree(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(view->list()->currentRow(), 2);
        QTest::keyClick(w->tree(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(w->tree(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(view->list()->currentRow(), 0);
        QCOMPARE(w->pack(), states[0]);
        // A new step drops the undone ones.
        w->tool_button(QStringLiteral("Add team"))->click();
        // The new step is made at row 0, so the three undone steps go and two rows are left: the
        // opened pack and the added team.
        QCOMPARE(rows(*view).size(), 2);
        QCOMPARE(rows(*view).value(1), QStringLiteral("Add team %1").arg(label(pack::team_label(pack::new_team()))));
    }

    void undo_and_redo_are_enabled_only_with_a_step_and_name_it() {
        Window w;
        show_window(w);
        QAction* undo = w->action(QStringLiteral("Undo"));
        QAction* redo = w->action(QStringLiteral("Redo"));
        QVERIFY(undo && redo);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        w->tool_button(QStringLiteral("Add team"))->click();
        const QString added =
            QStringLiteral("Add team %1").arg(QString::fromStdString(pack::team_label(pack::new_team())).simplified());
        QVERIFY(undo->isEnabled());
        // The ampersand that marks the access letter is taken out before comparing, so the check
        // does not depend on which letter is underlined.
        QCOMPARE(undo->text().remove(QLatin1Char('&')), QStringLiteral("Undo ") + added);
        QVERIFY(!redo->isEnabled());
        w->tree()->setFocus();
        QTest::keyClick(w->tree(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(!undo->isEnabled(), qPrintable(QString::number(w->document().undo_steps()) + undo->text()));
        QCOMPARE(undo->text().remove(QLatin1Char('&')), QStringLiteral("Undo"));
        QVERIFY(redo->isEnabled());
        QCOMPARE(redo->text().remove(QLatin1Char('&')), QStringLiteral("Redo ") + added);
        // Redoing puts the team back. The edit further down writes to teams/0/name and needs that
        // entry to exist.
        QTest::keyClick(w->tree(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w->pack()["teams"].size(), std::size_t{1});
        QVERIFY(!redo->isEnabled());
        // An "&" in a name is shown, not taken for an access letter, and a
        // long name is cut to a line's worth.
        w->session().set({"teams", 0, "name"}, std::string("Rock & Roll ") + std::string(80, 'x'), QStringLiteral("Edit Rock & Roll %1").arg(QString(80, QLatin1Char('x'))));
        // The ampersand in the name is doubled because Qt would read a single one as an access
        // key; the one before "Undo" stays single. Uncut, the text would be 24 characters up to
        // the first x and 80 more, 104 in all, so a size below 80 together with the ellipsis shows
        // that it was shortened.
        QVERIFY(undo->text().startsWith(QStringLiteral("&Undo Edit Rock && Roll ")));
        QVERIFY(undo->text().size() < 80);
        QVERIFY(undo->text().contains(QChar(0x2026)));
    }

    // Rows put in and taken out in place by commands, undo and redo read as
    // the tree built from scratch reads, iids included; the pane on show is
    // the one of the item the history names.
    void tree_rows_follow_each_step_as_a_rebuilt_tree_shows_them() {
        Window w;
        Json start = pack::new_pack();
        for (const char* name : {"Ulm", "Kiel", "Bonn"}) {
            Json team = pack::new_team();
            team["name"] = name;
            team["players"] = Json::array({team["players"][0], team["players"][1], team["players"][2]});
            start["teams"].push_back(team);
        }
        start["stadiums"] = Json::array({pack::new_stadium(8), pack::new_stadium(9)});
        // The pack is adopted without a file path. It is also the state the walk must come back
        // to, as the comparison with start after the loop shows.
        w->adopt_pack(start, std::nullopt);
        show_window(w);
        // Gives one "iid|text" line for each item in tree order, so a row that is missing,
        // misplaced, wrongly numbered or left with an old label shows up as a difference. Inside
        // this test the name hides the free function rows(), which reads the history list.
        const auto rows = [&w] {
            QStringList all;
            for (QTreeWidgetItemIterator it(w->tree()); *it; ++it)
                all << (*it)->data(0, Qt::UserRole).toString() + QLatin1Char('|') + (*it)->text(0);
            return all;
        };
        // Takes the rows as the step left them, rebuilds the tree with the same selection and
        // compares. The rebuilt tree stays in place, so each step starts from a fresh tree and a
        // mistake is reported at the step that made it. A failed check leaves the lambda, not the
        // test.
        const auto same_as_rebuilt = [&](const char* after) {
            const QStringList shown = rows();
            const std::string on_show = w->selection();
            w->refresh_tree(false, on_show);
            QVERIFY2(rows() == shown, after);
            QCOMPARE(w->selection(), on_show);
        };
        // The order matters, as each step works on what the one before left. The deletions of the
        // team and the player are undone before the duplicate is made, and the last entry takes
        // back the duplicate, the stadium delete and the stadium add. Of the deletions, the team's
        // alone has a yes queued for the dialog.
        const struct {
            const char* what;
            std::function<void()> act;
        } steps[] = {
            {"a team deleted", [&] { select(*w, QStringLiteral("team:1")); w.dialogs->answers = {Answer::yes}; w->on_delete(); }},
            {"its delete undone", [&] { w->on_undo(); }},
            {"and redone", [&] { w->on_redo(); }},
            {"undone again", [&] { w->on_undo(); }},
            {"a player deleted", [&] { select(*w, QStringLiteral("player:2:0")); w->on_delete(); }},
            {"that undone", [&] { w->on_undo(); }},
            {"a team duplicated", [&] { select(*w, QStringLiteral("team:0")); w->on_duplicate(); }},
            {"a stadium deleted", [&] { select(*w, QStringLiteral("stadium:0")); w->on_delete(); }},
            {"a stadium added", [&] { w->on_add_stadium(); }},
            {"three undone", [&] { w->on_undo(); w->on_undo(); w->on_undo(); }},
        };
        for (const auto& step : steps) {
            step.act();
            same_as_rebuilt(step.what);
        }
        QCOMPARE(w->pack(), start);
        // The last step undone is the duplication of team:0, so the selection must have gone back
        // to that team.
        QCOMPARE(w->selection(), std::string("team:0"));
        QCOMPARE(tree_item(*w, QStringLiteral("team:1"))->text(0).trimmed(),
                 QString::fromStdString(pack::team_label(start["teams"][1])));
    }

    // Past the memory budget the oldest steps go; the view says so, and the
    // saved mark stays on the step it belongs to.
    void the_view_says_when_older_steps_were_dropped() {
        Window w;
        show_window(w);
        HistoryView* view = open_view(w);
        QVERIFY(view);
        // Four steps, the save, then three more: seven steps in all, with the saved mark on the
        // fourth.
        for (int i = 0; i < 4; ++i) w->tool_button(QStringLiteral("Add stadium"))->click();
        w->document().mark_saved();
        for (int i = 0; i < 3; ++i) w->tool_button(QStringLiteral("Add stadium"))->click();
        const std::size_t per_step = w->document().history_bytes() / 7;
        // The budget is four and a half average steps, so the seven recorded ones cannot all stay.
        // If a step took 100 bytes, the limit would be 450. Measuring first keeps the test
        // independent of how large a step really is.
        w->document().set_budget(per_step * 9 / 2);
        view->refresh();
        const QStringList shown = rows(*view);
        // With nothing dropped there would be eight rows, the opened pack and seven steps. More
        // than four rows are needed so that the saved row worked out below is not row 0, which
        // holds the note about dropped steps.
        QVERIFY2(shown.size() < 8 && shown.size() > 4, qPrintable(shown.join('\n')));
        QCOMPARE(shown.front(), QStringLiteral("Older steps dropped"));
        QVERIFY(view->list()->item(0)->toolTip().contains(QStringLiteral("memory budget")));
        // Counted from the end, because the front is what was cut. With five rows shown the saved
        // one is row 1, and rows 2 to 4 are the steps made after the save.
        const int saved = static_cast<int>(shown.size()) - 4;  // three steps after the save
        QVERIFY2(shown.value(saved).endsWith(QStringLiteral("saved")), qPrintable(shown.join('\n')));
        click_row(*view, saved);
        QVERIFY(!w->dirty());
        // The four stadiums added before the save are there although the steps that added the
        // first of them may be gone: dropping a step loses the way back past it, not its effect.
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{4});
    }

    // Every kind of edit made in the window, undone and redone: the pack's
    // text comes back byte for byte each way.
    void every_kind_of_edit_in_the_window_undone_and_redone_restores_the_text_exactly() {
        Json start = parse_json(KINDS_PACK);
        start["stadiums"] = Json::array({stadium_entry(8), stadium_entry(9, 0)});
        for (Json& team : start["teams"])
            for (Json& player : team["players"])
                for (const std::string_view rating : knowledge::ATTRIBUTES) player[std::string(rating)] = 50.0;
        // Looks the widget up by object name in the editor now on show, so the case's item must be
        // selected first. A name the editor lacks gives a null pointer, which the key and mouse
        // helpers are not meant to get.
        const auto field = [](Window& w, const char* name) { return w->editor()->findChild<QWidget*>(QString::fromLatin1(name)); };
        // Each case names the item to select and an action that must change the pack in exactly
        // one undo step. An action that leaves the text as it was fails the loop's first check, so
        // a new case needs an edit with a visible effect.
        const struct {
            const char* what;
            const char* iid;
            std::function<void(Window&)> act;
        } cases[] = {
            {"a text", "team:0", [&](Window& w) { QTest::keyClicks(field(w, "name"), QStringLiteral("er")); }},
            {"a spin box", "team:0", [&](Window& w) { QTest::keyClick(field(w, "kit_record"), Qt::Key_Up); }},
            {"a choice", "team:0", [&](Window& w) { QTest::keyClick(field(w, "tactics"), Qt::Key_Down); }},
            {"a colour", "team:0", [&](Window& w) { QTest::keyClick(field(w, "shirt"), Qt::Key_Backspace); }},
            {"a rating", "player:0:1", [&](Window& w) { QTest::keyClick(field(w, "speed"), Qt::Key_Up); }},
            {"a mode switch", "team:0", [&](Window& w) { QTest::mouseClick(field(w, "mode_add"), Qt::LeftButton); }},
            {"a team added", "teams", [](Window& w) { w->tool_button(QStringLiteral("Add team"))->click(); }},
            {"a team duplicated", "team:1", [](Window& w) { w->on_duplicate(); }},
            {"a team deleted", "team:0", [](Window& w) {
                 w.dialogs->answers = {Answer::yes};
                 w->on_delete();
             }},
            {"a player deleted", "player:1:0", [](Window& w) { w->on_delete(); }},
            {"a stadium added", "stadiums", [](Window& w) { w->tool_button(QStringLiteral("Add stadium"))->click(); }},
            {"a stadium duplicated", "stadium:0", [](Window& w) { w->on_duplicate(); }},
            {"a stadium deleted", "stadium:0", [](Window& w) { w->on_delete(); }},
            {"a pitch drag", "stadium:1", [](Window& w) {
                 StadiumWorkspace* ws = workspace(w);
                 mouse(ws->widgets().canvas, QEvent::MouseButtonPress, handle(*ws, "length_units"), Qt::LeftButton);
                 mouse(ws->widgets().canvas, QEvent::MouseMove, canvas_point(*ws, 1600, 288), Qt::LeftButton);
                 mouse(ws->widgets().canvas, QEvent::MouseButtonRelease, canvas_point(*ws, 1600, 288), Qt::NoButton);
             }},
        };
        const auto file = files / "kinds.json";
        // Written once and loaded into a new window for each case, so no case inherits the history
        // or the changes of another.
        pack::save(start, file);
        for (const auto& c : cases) {
            Window w;
            QVERIFY(w->load_pack(file));
            show_window(w);
            select(*w, QString::fromLatin1(c.iid));
            // Some selected items may have no field called "name", so a null result is accepted
            // here. Focus is set before the reference text is taken; a change caused by focusing
            // alone would then not be counted as part of the edit.
            QWidget* focus = w->editor()->findChild<QLineEdit*>(QStringLiteral("name"));
            if (focus) focus->setFocus();
            const std::string saved = pack::canonical_text(w->pack());
            const std::size_t before = w->document().undo_steps();
            c.act(w);
            const std::string changed = pack::canonical_text(w->pack());
            QVERIFY2(changed != saved, c.what);
            // Exactly one more step, also for the text case, where the two keys of "er" must
            // merge, and for the drag with its separate press, move and release.
            QVERIFY2(w->document().undo_steps() == before + 1, c.what);
            w->on_undo();
            QVERIFY2(pack::canonical_text(w->pack()) == saved, c.what);
            QVERIFY2(!w->dirty(), c.what);
            w->on_redo();
            QVERIFY2(pack::canonical_text(w->pack()) == changed, c.what);
            // The second undo runs on a step that has been redone, so it shows that redoing kept
            // what is needed to go back once more.
            w->on_undo();
            QVERIFY2(pack::canonical_text(w->pack()) == saved, c.what);
        }
    }

    void the_saved_state_is_marked() {
        Window w;
        const auto file = files / "cup.json";
        Json start = pack::new_pack();
        start["name"] = "Cup";
        // The pack comes from a file, so the window has a path to write to when Ctrl+S is pressed
        // further down.
        pack::save(start, file);
        QVERIFY(w->load_pack(file));
        show_window(w);
        HistoryView* view = open_view(w);
        QVERIFY(view);
        select(*w, QStringLiteral("pack"));
        // value(0) gives a null pointer when there are no line edits, so the QVERIFY below reports
        // it instead of an index going out of range.
        auto* name = w->editor()->findChildren<QLineEdit*>().value(0);  // the pack's name comes first
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("Cup"));
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Spring"));
        w->tool_button(QStringLiteral("Add team"))->click();
        const QString added = QStringLiteral("Add team %1").arg(QString::fromStdString(pack::team_label(pack::new_team())).simplified());
        QCOMPARE(rows(*view), (QStringList{QStringLiteral("Pack as opened  \u2014 saved"),
                                           QStringLiteral("Edit Pack \u203a Name"), added}));
        w->tree()->setFocus();
        QTest::keyClick(w->tree(), Qt::Key_Z, Qt::ControlModifier);
        // Saving after one undo moves the mark from row 0 to row 1. The undone team step stays in
        // the list, so saving does not cut off what can be redone.
        QTest::keyClick(w->tree(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(rows(*view), (QStringList{QStringLiteral("Pack as opened"), QStringLiteral("Edit Pack \u203a Name  \u2014 saved"),
                                           added}));
        QVERIFY(!w->dirty());
        // In a narrow dock a row is cut in its middle, never scrolled sideways,
        // and its tool tip holds the whole name with the mark.
        w->resizeDocks({view}, {80}, Qt::Horizontal);
        // Lets the new dock width reach the list's layout before its scroll bar is looked at.
        QApplication::processEvents();
        QVERIFY(!view->list()->horizontalScrollBar()->isVisible());
        QVERIFY(view->list()->item(1)->toolTip().startsWith(QStringLiteral("Edit Pack \u203a Name  \u2014 saved\n")));
        // The dirty flag follows the position in the history: row 0 differs from the saved file,
        // and going back to row 1 clears the flag without another save.
        click_row(*view, 0);
        QVERIFY(w->dirty());
        QVERIFY(rows(*view).value(1).endsWith(QStringLiteral("saved")));
        click_row(*view, 1);
        QVERIFY(!w->dirty());
        // A step taken from before the saved state leaves it out of the history.
        click_row(*view, 0);
        // Adding from row 0 drops rows 1 and 2, and the saved mark goes with row 1. No row that is
        // left matches the file, so none may carry the mark.
        w->tool_button(QStringLiteral("Add stadium"))->click();
        for (const QString& row : rows(*view)) QVERIFY2(!row.endsWith(QStringLiteral("saved")), qPrintable(row));
    }

    void drags_are_named_and_cancelled_drags_leave_no_step() {
        Window w;
        open_stadiums(w, {stadium_entry(9, 0)});
        show_window(w);
        HistoryView* view = open_view(w);
        QVERIFY(view);
        StadiumWorkspace* ws = workspace(w);
        QVERIFY(ws);
        mouse(ws->widgets().canvas, QEvent::MouseButtonPress, handle(*ws, "length_units"), Qt::LeftButton);
        mouse(ws->widgets().canvas, QEvent::MouseMove, canvas_point(*ws, 1700, 288), Qt::LeftButton);
        // The second move overrides the first, and the whole gesture must still give one row: the
        // 1700 passed on the way is not a step of its own.
        mouse(ws->widgets().canvas, QEvent::MouseMove, canvas_point(*ws, 1600, 288), Qt::LeftButton);
        mouse(ws->widgets().canvas, QEvent::MouseButtonRelease, canvas_point(*ws, 1600, 288), Qt::NoButton);
        const QStringList after_drag = {QStringLiteral("Pack as opened  \u2014 saved"),
                                        QStringLiteral("Drag length of stadium 9")};
        QCOMPARE(rows(*view), after_drag);
        const Json dragged = w->pack();
        // The workspace is looked up again, so the second drag does not depend on the first one
        // having left the same widget in place.
        ws = workspace(w);
        mouse(ws->widgets().canvas, QEvent::MouseButtonPress, handle(*ws, "length_units"), Qt::LeftButton);
        mouse(ws->widgets().canvas, QEvent::MouseMove, canvas_point(*ws, 1700, 288), Qt::LeftButton);
        // Escape comes while the button is still down. The pack must return to the result of the
        // first drag, not to the opened state, and neither the rows nor the current row may
        // change.
        QTest::keyClick(ws->widgets().canvas, Qt::Key_Escape);
        QCOMPARE(w->pack(), dragged);
        QCOMPARE(rows(*view), after_drag);
        QCOMPARE(view->list()->currentRow(), 1);
        // Undone through the view, the drag's length is gone.
        click_row(*view, 0);
        // 1792 is the length from before the first drag. Reading the stored value shows that the
        // click changed the pack and not merely the marked row.
        QCOMPARE(stored(w, 0, "length_units"), Json(1792));
    }
};

KAVRA_QTEST(HistoryTest)
#include "tst_history.moc"
