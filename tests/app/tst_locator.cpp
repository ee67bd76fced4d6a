// SPDX-License-Identifier: GPL-3.0-or-later
// The locator (Ctrl+K), the tree filter and command search (Ctrl+Shift+P),
// driven by keys on the real window.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"

#include "navigation/command_search.hpp"
#include "navigation/locator.hpp"
#include "checking/studio_live_check.hpp"
#include "navigation/tree_filter.hpp"

#include "pack/model.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

// Teams, players and stadiums whose names share letters; Østergaard and
// Køge for the accents; stadium 9's plate is too long for the check.
const char* CUP_PACK = R"({"name": "Cup", "stadium_count": 10, "teams": [
  {"team_id": 12, "name": "Dunmark", "plate_name": "DUNMARK FC", "players": [
    {"name": "Roberts", "shirt_number": 9}, {"name": "Karo", "shirt_number": 4},
    {"name": "Brorson", "shirt_number": 7}, {"name": "Rygaard Olsen", "shirt_number": 11}]},
  {"team_id": 3, "name": "Rovers", "players": [
    {"name": "Andersen", "shirt_number": 9}, {"name": "\u00d8stergaard", "shirt_number": 2}]},
  {"new_team": true, "name": "K\u00f8ge Boys", "players": [{"name": "Lund", "shirt_number": 1}]}],
  "stadiums": [{"stadium_id": 9, "name": "Roker Park", "display_name": "ROKER PARK LANE"},
               {"stadium_id": 8, "name": "Old Road"}]})";

// Reads the list from top to bottom, so callers check the order as well as the content. The
// default column of -1 gives the target ids stored on the rows, such as "team:1", which count
// positions in the pack: Rovers is team:1 although its team_id is 3. Column 0 or 1 gives the text
// drawn there instead.
QStringList rows(Locator& locator, int column = -1) {
    QStringList found;
    for (int i = 0; i < locator.list()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = locator.list()->topLevelItem(i);
        found << (column < 0 ? row->data(0, Locator::TARGET_ROLE).toString() : row->text(column));
    }
    return found;
}

}  // namespace

// Each test makes its own Window and calls open on it, so edits, undo steps and the selection do
// not carry over from one test to the next.
class LocatorTest : public QObject {
    Q_OBJECT
    TempHome home;

    // The pack open and saved, the window shown and active, the focus in the tree.
    void open(Window& w) {
        // The tree is rebuilt after the pack is replaced, since the tests look items up by id. The
        // focus comes last because a widget gets the keyboard focus only once its window is shown
        // and active.
        w->replace_pack(parse_json(CUP_PACK));
        w->settle();
        w->refresh_tree(true);
        show_window(w);
        w->tree()->setFocus();
    }

    // Gives null unless the locator exists, is visible and has the focus in its field. The result
    // is returned rather than checked here because QVERIFY needs a function without a return
    // value, so callers verify the pointer before they use it.
    Locator* press_ctrl_k(Window& w) {
        QTest::keyClick(w->tree(), Qt::Key_K, Qt::ControlModifier);
        auto* locator = w->findChild<Locator*>();
        if (!locator || !locator->isVisible() || !locator->field()->hasFocus()) return nullptr;
        return locator;
    }

    // Replaces the locator's text by typing `query` key by key.
    static void type(Locator& locator, const QString& query) {
        // Selecting everything first lets one Backspace empty the field whatever it held. The
        // characters then arrive one at a time, so the list is also worked out for the partial
        // queries on the way.
        locator.field()->selectAll();
        QTest::keyClick(locator.field(), Qt::Key_Backspace);
        QTest::keyClicks(locator.field(), query);
    }

private slots:
    void ranking_table_through_the_list() {
        Window w;
        open(w);
        Locator* locator = press_ctrl_k(w);
        QVERIFY(locator);
        QCOMPARE(locator->mode(), Locator::Mode::items);
        // The lists are compared whole, so an extra, missing or misplaced row fails. For "ro":
        // Rovers (6 letters), Roberts (7) and Roker Park (10) begin with it, Old Road has it at a
        // word start, Brorson and Karo have it inside, and Rygaard Olsen has just an r with an o
        // somewhere after it. For "Dunmark 9" the team name matters, as Andersen of Rovers wears 9
        // too.
        const struct {
            const char* query;
            QStringList expected;
        } cases[] = {
            // prefix (shorter names first), a word start, anywhere inside, then letters in order
            {"ro", {"team:1", "player:0:0", "stadium:0", "stadium:1", "player:0:2", "player:0:1", "player:0:3"}},
            {"park", {"stadium:0"}},
            {"dmk", {"team:0"}},
            // case and accents ignored on both sides
            {"ROBERTS", {"player:0:0"}},
            {"oster", {"player:1:1"}},
            {"\u00d6STER", {"player:1:1"}},
            {"koge", {"team:2"}},
            // ids and shirt numbers
            {"t12", {"team:0"}},
            {"s9", {"stadium:0"}},
            {"Dunmark 9", {"player:0:0"}},
            {"rovers 9", {"player:1:0"}},
            // a plate name
            {"dunmark fc", {"team:0"}},
            {"zzz", {}},
        };
        // One locator takes all the cases in turn, so results left over from the previous query
        // would show up as a failure.
        for (const auto& c : cases) {
            type(*locator, QString::fromUtf8(c.query));
            QCOMPARE(rows(*locator), c.expected);
        }
        // The last case, "zzz", left the list empty, so a query with a single result is typed
        // again to give Enter a row to act on.
        type(*locator, QStringLiteral("Dunmark 9"));
        QCOMPARE(rows(*locator, 0), QStringList{QStringLiteral("9 Roberts")});
        // The second column holds the path down the tree, which tells apart items that look alike
        // in the first.
        QCOMPARE(rows(*locator, 1), QStringList{QStringLiteral("Teams \u203a Dunmark \u203a 9 Roberts")});
        // Enter selects the item in the tree and opens its pane.
        QTest::keyClick(locator->field(), Qt::Key_Return);
        // Enter has to do four things at once: close the locator, select the item, give the focus
        // back to the tree and build the item's pane.
        QVERIFY(!locator->isVisible());
        QCOMPARE(w->selection(), std::string("player:0:0"));
        QVERIFY(w->tree()->hasFocus());
        // Checked on its own because the next line dereferences the field.
        QVERIFY(w->editor()->findChild<QLineEdit*>(QStringLiteral("name")));
        QCOMPARE(w->editor()->findChild<QLineEdit*>(QStringLiteral("name"))->text(), QStringLiteral("Roberts"));
    }

    // Uses the "ro" ranking: row 0 is team:1, 1 is player:0:0, 2 is stadium:0 and 3 is stadium:1.
    // Down, Down, Up, Down, Down goes 1, 2, 1, 2, 3, so Enter must land on stadium:1. A step that
    // was lost or counted twice would end on another row.
    void arrows_move_and_escape_closes() {
        Window w;
        open(w);
        Locator* locator = press_ctrl_k(w);
        QVERIFY(locator);
        QTest::keyClicks(locator->field(), QStringLiteral("ro"));
        QCOMPARE(locator->list()->currentItem()->data(0, Locator::TARGET_ROLE).toString(), QStringLiteral("team:1"));
        QTest::keyClick(locator->field(), Qt::Key_Down);
        QTest::keyClick(locator->field(), Qt::Key_Down);
        QTest::keyClick(locator->field(), Qt::Key_Up);
        QTest::keyClick(locator->field(), Qt::Key_Down);
        QTest::keyClick(locator->field(), Qt::Key_Down);
        // The arrows move the current row while the focus stays in the field, so the user can go
        // on typing between them.
        QVERIFY(locator->field()->hasFocus());
        QTest::keyClick(locator->field(), Qt::Key_Return);
        QCOMPARE(w->selection(), std::string("stadium:1"));
        // Escape closes without going anywhere; the locator opens empty again.
        locator = press_ctrl_k(w);
        QVERIFY(locator);
        QVERIFY(locator->field()->text().isEmpty());
        // A query with a match, so that an Escape which wrongly followed the current row would
        // move the selection to team:2.
        QTest::keyClicks(locator->field(), QStringLiteral("koge"));
        QTest::keyClick(locator->field(), Qt::Key_Escape);
        QVERIFY(!locator->isVisible());
        QCOMPARE(w->selection(), std::string("stadium:1"));
    }

    void going_to_an_item_the_filter_hides_shows_it() {
        Window w;
        open(w);
        auto* filter = w->findChild<QLineEdit*>(QStringLiteral("treeFilter"));
        QVERIFY(filter);
        QTest::keyClicks(filter, QStringLiteral("roker"));
        // Makes sure the target's parent really is hidden before the jump; otherwise the checks at
        // the end would hold without the locator doing anything.
        QVERIFY(tree_item(*w, "team:2")->isHidden());
        Locator* locator = press_ctrl_k(w);
        QVERIFY(locator);
        QTest::keyClicks(locator->field(), QStringLiteral("lund"));
        // This is the keypad's Enter, a different key code from the Key_Return used in the other
        // tests; both must work.
        QTest::keyClick(locator->field(), Qt::Key_Enter);
        QCOMPARE(w->selection(), std::string("player:2:0"));
        QVERIFY(!tree_item(*w, "player:2:0")->isHidden());
        // The parent counts as well as the player: a row under a hidden parent is not drawn,
        // whatever its own state.
        QVERIFY(!tree_item(*w, "team:2")->isHidden());
    }

    // A filter that finds nothing says so; Escape in the field shows the whole tree again.
    void tree_filter_says_no_matches_and_escape_clears_it() {
        Window w;
        open(w);
        auto* filter = w->findChild<QLineEdit*>(QStringLiteral("treeFilter"));
        auto* none = w->findChild<QLabel*>(QStringLiteral("treeFilterNone"));
        QVERIFY(filter && none);
        filter->setFocus();
        QTest::keyClicks(filter, QStringLiteral("rob"));
        // Roberts matches "rob", so the label has to stay hidden at first; this shows that it does
        // not appear for just any filter text.
        QVERIFY(none->isHidden());
        // These keys are added to the text already there, making "robqqq". Team 0, shown a moment
        // ago for the sake of Roberts, must now go.
        QTest::keyClicks(filter, QStringLiteral("qqq"));
        QVERIFY(!none->isHidden());
        QVERIFY(tree_item(*w, "team:0")->isHidden());
        QTest::keyClick(filter, Qt::Key_Escape);
        QCOMPARE(filter->text(), QString());
        QVERIFY(none->isHidden());
        QVERIFY(!tree_item(*w, "team:0")->isHidden());
        // Escape clears the text but leaves the user in the filter field, ready to type another
        // filter.
        QCOMPARE(QApplication::focusWidget(), filter);
    }

    void tree_filter_keeps_matches_and_their_parents() {
        Window w;
        open(w);
        auto* filter = w->findChild<QLineEdit*>(QStringLiteral("treeFilter"));
        QVERIFY(filter);
        QVERIFY(!filter->accessibleName().isEmpty());
        // Above the tree, as wide as it.
        QVERIFY(filter->mapTo(w.studio.get(), QPoint(0, 0)).y() < w->tree()->mapTo(w.studio.get(), QPoint(0, 0)).y());
        // Lists the ids in tree order, parents before their children. isHidden tells the state of
        // the item itself, not of its parents, so the filter must hide the children of a hidden
        // team too or they would turn up here.
        const auto shown = [&w] {
            QStringList ids;
            for (QTreeWidgetItemIterator it(w->tree()); *it; ++it)
                if (!(*it)->isHidden()) ids << (*it)->data(0, Qt::UserRole).toString();
            return ids;
        };
        // Taken before any filtering, as the list that clearing the filter must bring back at the
        // end.
        const QStringList everything = shown();
        filter->setFocus();
        QTest::keyClicks(filter, QStringLiteral("rob"));
        QCOMPARE(shown(), (QStringList{"pack", "teams", "team:0", "player:0:0"}));
        // A match inside a collapsed team would be kept but not seen, so the filter has to open
        // the parents as well.
        QVERIFY(tree_item(*w, "team:0")->isExpanded());
        // Two Backspaces shorten "rob" to "r", so items hidden by the longer text must come back.
        // Køge Boys and Lund stay out, as neither name has an r.
        QTest::keyClick(filter, Qt::Key_Backspace);
        QTest::keyClick(filter, Qt::Key_Backspace);
        QCOMPARE(shown(), (QStringList{"pack", "teams", "team:0", "player:0:0", "player:0:1", "player:0:2",
                                       "player:0:3", "team:1", "player:1:0", "player:1:1", "stadiums", "stadium:0",
                                       "stadium:1"}));
        // A rebuilt tree is filtered again, with the pack as it is now.
        filter->selectAll();
        QTest::keyClicks(filter, QStringLiteral("s8"));
        QCOMPARE(shown(), (QStringList{"pack", "stadiums", "stadium:1"}));
        // The ids are swapped around under the filter "s8": position 0 becomes stadium 8 and
        // position 1 becomes 10, so the match must move from stadium:1 to stadium:0. The pack is
        // changed directly here, which is why mark_dirty and refresh_tree are called by hand.
        w->pack()["stadiums"][0]["stadium_id"] = 8;
        w->pack()["stadiums"][1]["stadium_id"] = 10;
        w->mark_dirty();
        w->refresh_tree();
        QCOMPARE(shown(), (QStringList{"pack", "stadiums", "stadium:0"}));
        // Clearing from code sends textChanged but not textEdited, so the filter has to follow any
        // change of text. The result equals the first list although stadium ids were edited,
        // because tree ids are positions.
        filter->clear();
        QCOMPARE(shown(), everything);
    }

    void command_search_runs_commands_and_not_disabled_ones() {
        Window w;
        open(w);
        QTest::keyClick(w->tree(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        // This pointer is used again after later key presses, so the same Locator object has to
        // serve each opening in this test.
        auto* locator = w->findChild<Locator*>();
        QVERIFY(locator && locator->isVisible());
        QCOMPARE(locator->mode(), Locator::Mode::commands);
        // Every command of the table is listed with its first key, the
        // toolbar's "Check pack" among them.
        QStringList menu;
        // The expected names come from the command table itself, so a new command needs no change
        // here. With nothing typed the list must keep the table's order.
        for (const Command& c : commands()) menu << command_text(c);
        QCOMPARE(rows(*locator, 0), menu);
        QVERIFY(menu.contains(QStringLiteral("Check pack")));
        // The comparison above proved that the list and menu have the same order, so a position in
        // one is the row in the other.
        const int save_row = static_cast<int>(menu.indexOf(QStringLiteral("Save")));
        QCOMPARE(locator->list()->topLevelItem(save_row)->text(1), QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText));

        QTest::keyClicks(locator->field(), QStringLiteral("add stad"));
        QCOMPARE(rows(*locator, 0).value(0), QStringLiteral("Add stadium"));
        QTest::keyClick(locator->field(), Qt::Key_Return);
        QVERIFY(!locator->isVisible());
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{3});
        // Running a command from here records a step just as running it elsewhere would, and
        // exactly one.
        QCOMPARE(w->document().undo_steps(), std::size_t{1});

        // Nothing to redo: Redo is greyed and Enter does not run it.
        QTest::keyClick(w->tree(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClicks(locator->field(), QStringLiteral("redo"));
        QCOMPARE(rows(*locator, 0).value(0), QStringLiteral("Redo"));
        QTreeWidgetItem* redo = locator->list()->topLevelItem(0);
        QCOMPARE(locator->list()->currentItem(), redo);
        // Add stadium was a fresh edit, so there is nothing to redo. The row is still listed and
        // current, but marked as not available.
        QVERIFY(!redo->data(0, Locator::AVAILABLE_ROLE).toBool());
        const QColor greyed = locator->palette().color(QPalette::Disabled, QPalette::Text);
        QCOMPARE(redo->foreground(0).color(), greyed);
        // If the palette drew disabled and normal text alike, the colour check above would prove
        // nothing.
        QVERIFY(greyed != locator->palette().color(QPalette::Active, QPalette::Text));
        QTest::keyClick(locator->field(), Qt::Key_Return);
        // A refused command leaves the locator open, and neither the pack nor the undo and redo
        // counts may move. It is closed with Escape further down, before the next search.
        QVERIFY(locator->isVisible());
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{3});
        QCOMPARE(w->document().undo_steps(), std::size_t{1});
        QCOMPARE(w->document().redo_steps(), std::size_t{0});
        QTest::keyClick(locator->field(), Qt::Key_Escape);

        // Undo is there to run; then Redo is.
        QTest::keyClick(w->tree(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClicks(locator->field(), QStringLiteral("undo"));
        // The one step from Add stadium makes Undo available. Running it takes the stadiums from 3
        // to 2 and in turn makes Redo available, which brings back 3.
        QVERIFY(locator->list()->topLevelItem(0)->data(0, Locator::AVAILABLE_ROLE).toBool());
        QTest::keyClick(locator->field(), Qt::Key_Return);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{2});
        QTest::keyClick(w->tree(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClicks(locator->field(), QStringLiteral("redo"));
        QVERIFY(locator->list()->topLevelItem(0)->data(0, Locator::AVAILABLE_ROLE).toBool());
        QTest::keyClick(locator->field(), Qt::Key_Return);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{3});
    }

    // A query matches a command's name at its start, at a word's start or as
    // a whole piece, never by scattered letters: "test" lists the test
    // commands and no other, so Enter never deletes anything.
    void command_search_matches_words_not_scattered_letters() {
        Window w;
        open(w);
        // With a stadium selected, Delete selection has something to remove. That name holds t, e,
        // s, t in this order ("deleTe Selection" has t, e, s and a later t), so matching by
        // scattered letters would list it for "test".
        select(*w, QStringLiteral("stadium:0"));
        w->tree()->setFocus();
        QTest::keyClick(w->tree(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        auto* locator = w->findChild<Locator*>();
        QVERIFY(locator && locator->isVisible());
        QTest::keyClicks(locator->field(), QStringLiteral("test"));
        const QStringList found = rows(*locator, 0);
        QVERIFY2(!found.contains(QStringLiteral("Delete selection")), qPrintable(found.join(", ")));
        QCOMPARE(found.value(0), QStringLiteral("Test in game"));
        QVERIFY(found.contains(QStringLiteral("Stop test")));
        for (const QString& name : found) QVERIFY2(name.contains(QStringLiteral("test"), Qt::CaseInsensitive), qPrintable(name));
        // Stop test cannot run with no test running, and says why.
        const int stop = static_cast<int>(found.indexOf(QStringLiteral("Stop test")));
        QTreeWidgetItem* stop_row = locator->list()->topLevelItem(stop);
        QVERIFY(!stop_row->data(0, Locator::AVAILABLE_ROLE).toBool());
        QCOMPARE(stop_row->toolTip(0), QStringLiteral("No test is running"));
        // The typed piece runs across a space, so the name is matched as a whole and not just word
        // by word.
        type(*locator, QStringLiteral("check pa"));
        QCOMPARE(rows(*locator, 0).value(0), QStringLiteral("Check pack"));
        // Letters scattered through names find nothing.
        type(*locator, QStringLiteral("dsn"));
        // "dsn" would fit Delete selection if scattered letters counted: d, then s, then the final
        // n.
        QCOMPARE(locator->list()->topLevelItemCount(), 0);
        QVERIFY(!locator->no_matches()->isHidden());
        // Enter with an empty list must do nothing. The stadium is still selected, so a deletion
        // would show as one stadium instead of two.
        QTest::keyClick(locator->field(), Qt::Key_Return);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{2});
    }

    // Deleting from command search says what went in the status bar, and
    // the removal is one undo step named like it.
    void command_search_delete_says_what_it_removed() {
        Window w;
        open(w);
        select(*w, QStringLiteral("stadium:0"));
        // The stadium's tree label, its spaces run together.
        const QString label = QStringLiteral("ROKER PARK LANE (9)");
        // Counted after the selection is made, so the check below measures what the deletion alone
        // records.
        const std::size_t steps = w->document().undo_steps();
        w->tree()->setFocus();
        QTest::keyClick(w->tree(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        auto* locator = w->findChild<Locator*>();
        QVERIFY(locator && locator->isVisible());
        QTest::keyClicks(locator->field(), QStringLiteral("delete"));
        QCOMPARE(rows(*locator, 0).value(0), QStringLiteral("Delete selection"));
        QTest::keyClick(locator->field(), Qt::Key_Return);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{1});
        QCOMPARE(w->status(), QStringLiteral("Deleted stadium %1").arg(label));
        QCOMPARE(w->document().undo_steps(), steps + 1);
        // A missing undo name becomes empty text and fails the comparison, rather than throwing
        // when the optional is read.
        QCOMPARE(QString::fromStdString(w->document().undo_name().value_or("")), QStringLiteral("Delete stadium %1").arg(label));
        // The focus goes back to the tree because Ctrl+Z in a text field would undo typing in that
        // field.
        w->tree()->setFocus();
        QTest::keyClick(w->tree(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{2});
        // The name shows that the right stadium returned to its old place; a count of two would
        // not tell it from a copy of Old Road.
        QCOMPARE(QString::fromStdString(plain(w->pack()["stadiums"][0]["name"])), QStringLiteral("Roker Park"));
    }

    void findings_list_and_lead_to_their_item() {
        Window w;
        open(w);
        // Runs the check at once, so its findings exist before the search and the test does not
        // depend on when it would run by itself.
        w->live_check().run();
        Locator* locator = press_ctrl_k(w);
        QVERIFY(locator);
        // The leading ! makes the locator search the findings instead of the pack's items. The
        // plate is matched without regard to case.
        QTest::keyClicks(locator->field(), QStringLiteral("!roker park lane"));
        // At least one, because the check may have more than one thing to say about this stadium.
        QVERIFY(locator->list()->topLevelItemCount() >= 1);
        QTreeWidgetItem* row = locator->list()->topLevelItem(0);
        QVERIFY2(row->text(0).contains(QStringLiteral("ROKER PARK LANE")), qPrintable(row->text(0)));
        QCOMPARE(row->text(1), QStringLiteral("error"));
        QTest::keyClicks(locator->field(), QStringLiteral("zzz"));
        QCOMPARE(locator->list()->topLevelItemCount(), 0);
        QVERIFY(!locator->no_matches()->isHidden());
        // With no matches the list gives way to the label, so the two are not shown together.
        QVERIFY(locator->list()->isHidden());
        type(*locator, QStringLiteral("!Roker Park Lane"));
        QTest::keyClick(locator->field(), Qt::Key_Return);
        QCOMPARE(w->selection(), std::string("stadium:0"));
    }
};

KAVRA_QTEST(LocatorTest)
#include "tst_locator.moc"
