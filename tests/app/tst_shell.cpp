// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start state, tree, title, and every file and edit command.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"
#include "shell/window_place.hpp"

#include "pack/model.hpp"

#include <QApplication>
#include <QLineEdit>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

// Harbour has a single player, which delete_rules needs to meet the lower limit of a squad, and
// Valley has two, so one can go. In tree identifiers the teams are team:0 and team:1, by place in
// the array and not by "team_id".
const char* TWO_TEAMS = R"({"name": "Spring Cup", "teams": [
  {"new_team": true, "name": "Harbour", "players": [{"name": "Amos", "position": "GK"}]},
  {"team_id": 1, "name": "Valley", "players": [{"name": "Bo"}, {"name": "Cy"}]}],
  "stadiums": [{"stadium_id": 8, "name": "PARK", "display_name": "PARK ROAD"}]})";

}  // namespace

// Each test opens its own Window, whose dialogs are scripted: the test queues answers and files
// before a command and afterwards reads what was asked and which errors were shown. With no file
// queued, a file dialog counts as cancelled. Commands are called directly, except in the two
// keyboard tests at the end, and are judged by the pack, selection, status, title and dirty mark
// they leave.
class ShellTest : public QObject {
    Q_OBJECT
    TempHome home;
    // Shared by all tests of the class, so each file a test writes has its own name; a repeated
    // one would overwrite another test's pack.
    kavra::test::TempDir files;

private slots:
    void start_state() {
        Window w;
        QCOMPARE(w->windowTitle(), QStringLiteral("KAVRA Mod Studio"));
        QTreeWidgetItem* root = w->tree()->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("  Untitled Pack"));
        QCOMPARE(root->childCount(), 2);
        QCOMPARE(root->child(0)->text(0), QStringLiteral("  Teams (0)"));
        QCOMPARE(root->child(1)->text(0), QStringLiteral("  Stadiums (0)"));
        QCOMPARE(w->selection(), std::string("pack"));
        QCOMPARE(heading(*w), QStringLiteral("Pack"));
        QCOMPARE(w->status(), QStringLiteral("Ready."));
        QVERIFY(!w->dirty());
        // The window fits the screen it opens on (tst_screens_and_areas has the rule).
        const QSize available = available_size(w->screen());
        QCOMPARE(w->size(), first_window_size(available));
        QCOMPARE(w->minimumSize(), least_window_size(available));
    }

    void tree_items_carry_identifiers_and_labels() {
        Window w;
        w->replace_pack(parse_json(TWO_TEAMS));
        w->settle();
        w->refresh_tree(true);
        QCOMPARE(w->tree()->topLevelItem(0)->text(0), QStringLiteral("  Spring Cup"));
        struct Row {
            const char* iid;
            const char* text;
        };
        // Identifiers are built from positions: player:1:1 is team 1, squad slot 1. The player
        // labels are padded columns, a name eight wide and then a position two wide, so Cy, who
        // has no position, shows blanks where Amos shows his first GK.
        const Row rows[] = {{"teams", "  Teams (2)"},
                            {"team:0", "  Harbour  (added)"},
                            {"player:0:0", "   0  Amos      GK  GK"},
                            {"player:1:1", "   1  Cy            XI"},
                            {"stadiums", "  Stadiums (1)"},
                            {"stadium:0", "  PARK ROAD  (8)"}};
        for (const Row& row : rows) {
            QTreeWidgetItem* item = tree_item(*w, row.iid);
            // Checked before the item is used, with the identifier as the message, since the loop
            // would otherwise not say which row is missing.
            QVERIFY2(item, row.iid);
            QCOMPARE(item->text(0), QString::fromUtf8(row.text));
        }
        // Only the beginning is compared; what follows the team number in this label is not pinned
        // here.
        QVERIFY(tree_item(*w, "team:1")->text(0).startsWith(QStringLiteral("  Valley  (1, ")));
        QVERIFY(!tree_item(*w, "team:0")->isExpanded());
        QVERIFY(tree_item(*w, "teams")->isExpanded());
        // A rebuild asked to select an item that is gone selects the root.
        w->refresh_tree(false, std::string("player:1:7"));
        QCOMPARE(w->selection(), std::string("pack"));
        QCOMPARE(heading(*w), QStringLiteral("Pack"));
        w->refresh_tree(false, std::string("stadium:0"));
        QCOMPARE(w->selection(), std::string("stadium:0"));
    }

    void new_and_open_ask_only_when_dirty() {
        Window w;
        const auto file = write_pack(files, "cup.json", TWO_TEAMS);
        w.dialogs->files.push_back(file);
        w->on_open();
        // A single entry: an untouched window goes straight to the file dialog without the
        // question about saving.
        QCOMPARE(w.dialogs->asked, QStringList{QStringLiteral("Open a mod pack")});
        QCOMPARE(w->windowTitle(), QStringLiteral("KAVRA Mod Studio - ") + QString::fromStdString(file.string()));
        QCOMPARE(w->status(), QStringLiteral("Opened cup.json"));
        QCOMPARE(w->pack()["name"], Json("Spring Cup"));
        w->on_undo();  // nothing to undo right after Open
        QCOMPARE(w->pack()["name"], Json("Spring Cup"));
        QVERIFY(!w->windowTitle().endsWith(" *"));

        // Emptied so that the next check sees what New asks and not the earlier file dialog.
        w.dialogs->asked.clear();
        w->on_new();
        QVERIFY(w.dialogs->asked.isEmpty());
        QCOMPARE(w->status(), QStringLiteral("New pack."));
        QCOMPARE(w->windowTitle(), QStringLiteral("KAVRA Mod Studio - untitled"));

        w->on_add_team();
        QVERIFY(w->windowTitle().endsWith(" - untitled *"));
        // Cancel stops New and keeps the added team; "no", further down, discards it and goes on.
        w.dialogs->answers.push_back(Answer::cancel);
        w->on_new();
        QCOMPARE(w.dialogs->asked, QStringList{QStringLiteral("Save the changes to this pack first?")});
        QCOMPARE(w->pack()["teams"].size(), std::size_t{1});
        w.dialogs->answers.push_back(Answer::no);
        w->on_new();
        QCOMPARE(w->pack()["teams"].size(), std::size_t{0});
        QVERIFY(!w->dirty());
    }

    void open_failure_keeps_the_pack_and_its_changes() {
        Window w;
        w->on_add_team();
        // This is valid JSON but an array, so it is turned away by the rule that a pack is an
        // object and not by the parser.
        const auto broken = write_pack(files, "broken.json", "[1, 2]");
        w.dialogs->answers.push_back(Answer::no);
        w.dialogs->files.push_back(broken);
        w->on_open();
        QCOMPARE(w.dialogs->errors.size(), 1);
        QVERIFY(w.dialogs->errors.front().startsWith(QStringLiteral("Cannot read that pack:\n\n")));
        QVERIFY(w.dialogs->errors.front().contains(QStringLiteral("a pack must be a JSON object")));
        // "No" gave up the changes, yet the team is still there: the old pack is replaced only
        // once the new one has been read.
        QCOMPARE(w->pack()["teams"].size(), std::size_t{1});
        QVERIFY(w->dirty());
        // The question has to be answered again because the pack is still dirty. The file queued
        // above is used up, so the dialog returns nothing.
        w.dialogs->answers.push_back(Answer::no);
        w->on_open();  // cancelled file dialog: nothing happens
        QCOMPARE(w->pack()["teams"].size(), std::size_t{1});
    }

    void save_as_save_and_failures() {
        Window w;
        w->on_add_team();
        w->on_save();  // no path yet: Save as, cancelled
        QCOMPARE(w.dialogs->asked, QStringList{QStringLiteral("Save the pack")});
        QVERIFY(w->dirty());
        QVERIFY(!w->path());

        const auto target = files / "saved.json";
        w.dialogs->files.push_back(target);
        w->on_save_as();
        QVERIFY(!w->dirty());
        QCOMPARE(w->status(), QStringLiteral("Saved saved.json"));
        // Read back from the disk, so this checks the file and not the pack in memory.
        QCOMPARE(pack::load(target)["teams"].size(), std::size_t{1});

        w->on_add_stadium();
        // Set directly to make the write fail: with a path present, Save goes to it without a
        // dialog, and the folder does not exist.
        w->session().set_path(files / "no-such-folder" / "x.json");
        w->on_save();
        QCOMPARE(w.dialogs->errors.size(), 1);
        QVERIFY(w.dialogs->errors.front().startsWith(QStringLiteral("Cannot write it:\n\n")));
        QVERIFY(w->dirty());
        QVERIFY(w->windowTitle().endsWith(" *"));
        // The first file still holds what was saved to it, one team and no stadium, although the
        // pack in memory now has one.
        QCOMPARE(pack::load(target)["stadiums"].size(), std::size_t{0});
    }

    void quit_guards_unsaved_changes() {
        Window w;
        // The window has to be shown first, or the checks on isVisible() would say nothing about
        // whether it closed.
        w->show();
        w->on_add_team();
        // A "yes" leads to saving, the pack has no path, so Save as opens and is cancelled. A save
        // that did not happen must stop the quit, or the team would be lost.
        w.dialogs->answers.push_back(Answer::yes);  // save first: the Save-as dialog is cancelled
        w->on_quit();
        QVERIFY(w->isVisible());
        QVERIFY(w->dirty());
        QCOMPARE(w.dialogs->asked.back(), QStringLiteral("Save the pack"));
        w.dialogs->answers.push_back(Answer::cancel);
        w->close();  // closing the window asks too
        QVERIFY(w->isVisible());
        w.dialogs->answers.push_back(Answer::no);
        w->on_quit();
        QVERIFY(!w->isVisible());
    }

    void undo_and_redo_follow_the_history() {
        Window w;
        w->on_add_team();
        w->on_add_stadium();
        w->on_add_team(false);
        // Three steps give two teams and one stadium. Two undos leave one team and no stadium, and
        // the redo brings the stadium back, which is the state checked next.
        const Json after_three = w->pack();
        w->on_undo();
        w->on_undo();
        w->on_redo();
        QCOMPARE(w->pack()["teams"].size(), std::size_t{1});
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{1});
        QCOMPARE(w->selection(), std::string("stadium:0"));  // the item on show when the step was made
        w->on_redo();
        QVERIFY(w->pack() == after_three);
        // The title carries the path and the unsaved mark, so comparing it shows that an empty
        // redo touched neither.
        const QString title = w->windowTitle();
        w->on_redo();  // nothing left: nothing changes
        QCOMPARE(w->windowTitle(), title);

        w.dialogs->files.push_back(files / "history.json");
        w->on_save();
        QVERIFY(!w->windowTitle().endsWith(" *"));
        w->on_undo();  // undo reaches back past the save
        QCOMPARE(w->pack()["teams"].size(), std::size_t{1});
        QVERIFY(w->windowTitle().endsWith(" *"));
        // The redo returns to the state that was saved, and the unsaved mark goes away. The mark
        // follows the distance from the saved state, not the mere fact that commands ran.
        w->on_redo();
        QVERIFY(!w->windowTitle().endsWith(" *"));
        QVERIFY(!w->dirty());
    }

    // Numbers the reader cannot hold exactly are saved as they were written,
    // after a field was typed into, undone and redone, in members the editor
    // does not show.
    void save_keeps_numbers_as_written() {
        // Each number would change if it passed through an ordinary number type: 1e-400 is below
        // the range of a double and becomes 0, the thirty-digit value fits no 64-bit integer, and
        // -0 loses its sign as an integer.
        const auto file = write_pack(files, "numbers.json",
                                     R"({"name": "N", "teams": [{"team_id": 1, "mystery": 1e-400,
                                     "players": [{"name": "A", "zz": 123456789012345678901234567890}]}], "extra": [-0]})");
        Window w;
        QVERIFY(w->load_pack(file));
        select(*w, QStringLiteral("pack"));
        QLineEdit* field = w->editor()->findChildren<QLineEdit*>().front();
        field->setFocus();
        // With the old name selected, the first key replaces it; otherwise the typed text would be
        // added to "N".
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Renamed"));
        QCOMPARE(w->pack()["name"], Json("Renamed"));
        w->on_undo();
        w->on_redo();
        QCOMPARE(w->pack()["name"], Json("Renamed"));
        w->on_save();
        QVERIFY(!w->dirty());
        const std::string saved = kavra::test::read_file(file);
        // The last text includes the saved layout, two spaces for each level, so -0 stands on a
        // line of its own after four spaces.
        for (const char* written : {"\"mystery\": 1e-400", "\"zz\": 123456789012345678901234567890",
                                    "\"extra\": [\n    -0\n  ]"})
            QVERIFY2(saved.find(written) != std::string::npos, saved.c_str());
    }

    void add_stadium_takes_the_lowest_free_slot_and_raises_the_count() {
        struct Case {
            const char* pack;
            int id;
            int count;
        };
        // The new stadium takes the first free id from 8 up, and the count becomes at least that
        // id plus one. No stadiums give id 8 and count 9; a count of 20 is already higher and
        // stays; with 8 and 10 taken, the gap at 9 is filled and 0 rises to 10.
        const Case cases[] = {
            {R"({"name": "a"})", 8, 9},
            {R"({"stadium_count": 20, "stadiums": []})", 8, 20},
            {R"({"stadium_count": 0, "stadiums": [{"stadium_id": 8}, {"stadium_id": 10}]})", 9, 10},
        };
        for (const Case& c : cases) {
            Window w;
            w->replace_pack(parse_json(c.pack));
            w->settle();
            w->on_add_stadium();
            const Json& stadiums = w->pack()["stadiums"];
            QCOMPARE(stadiums.back()["stadium_id"], Json(c.id));
            QCOMPARE(w->pack()["stadium_count"], Json(c.count));
            // The selection names the place in the array, not the slot: in the third case the
            // stadium with id 9 is stadium:2.
            QCOMPARE(w->selection(), "stadium:" + std::to_string(stadiums.size() - 1));
        }
        Window full;
        Json pack = pack::new_pack();
        // Ids 8 to 31 are 24 added stadiums, which together with slots 0 to 7 fill all 32.
        for (int id = 8; id < 32; ++id) pack["stadiums"].push_back(pack::new_stadium(id));
        full->replace_pack(pack);
        full->settle();
        full->on_add_stadium();
        QCOMPARE(full->status(), QStringLiteral("All 32 stadium slots are occupied; delete an added stadium first"));
        // A refused command must leave no trace: the pack is equal and the window is not marked as
        // changed.
        QVERIFY(full->pack() == pack);
        QVERIFY(!full->dirty());
    }

    void duplicate_copies_teams_and_stadiums_only() {
        Window w;
        w->replace_pack(parse_json(R"({"teams": [{"team_id": 3, "name": "Ridge"}],
            "stadiums": [{"stadium_id": 8, "name": "A"}, {"stadium_id": 9, "name": "B"}]})"));
        w->settle();
        w->refresh_tree(false, std::string("stadium:0"));
        w->on_duplicate();
        // Slots 8 and 9 are taken, so the copy of "A" gets 10. It goes to the end of the array,
        // not next to its source, hence index 2.
        QCOMPARE(w->pack()["stadiums"][2]["stadium_id"], Json(10));
        QCOMPARE(w->pack()["stadiums"][2]["name"], Json("A"));
        QVERIFY(w->pack()["stadium_count"].get<int>() >= 11);
        QCOMPARE(w->selection(), std::string("stadium:2"));

        select(*w, "team:0");
        w->on_duplicate();
        QCOMPARE(w->pack()["teams"].size(), std::size_t{2});
        // A copied team is equal in every member, "team_id" 3 included, whereas a copied stadium
        // gets a slot of its own.
        QVERIFY(w->pack()["teams"][1] == w->pack()["teams"][0]);
        QCOMPARE(w->selection(), std::string("team:1"));

        const Json before = w->pack();
        // Counted as well as the pack, because a step that changed nothing would leave the pack
        // equal but still cost the user an undo.
        const std::size_t steps = w->document().undo_steps();
        // The root and the two group rows are neither team nor stadium, so both commands have to
        // pass over them.
        for (const char* iid : {"pack", "teams", "stadiums"}) {
            select(*w, iid);
            w->on_duplicate();
            w->on_delete();
        }
        QVERIFY(w->pack() == before);
        QCOMPARE(w->document().undo_steps(), steps);
    }

    void delete_rules() {
        Window w;
        w->replace_pack(parse_json(TWO_TEAMS));
        w->settle();
        w->refresh_tree(true);

        select(*w, "player:0:0");
        w->on_delete();
        QCOMPARE(w->status(), QStringLiteral("A squad needs at least one player."));
        QCOMPARE(w->pack()["teams"][0]["players"].size(), std::size_t{1});

        select(*w, "player:1:0");
        w->on_delete();
        QCOMPARE(w->pack()["teams"][1]["players"].size(), std::size_t{1});
        // The array closes up after the removal, so Cy moves from slot 1 to slot 0.
        QCOMPARE(w->pack()["teams"][1]["players"][0]["name"], Json("Cy"));
        QCOMPARE(w->selection(), std::string("pack"));

        select(*w, "team:0");
        w.dialogs->answers.push_back(Answer::no);
        w->on_delete();
        // The question uses the tree's label without its leading spaces, which is why two spaces
        // remain before "(added)".
        QCOMPARE(w.dialogs->asked.back(), QStringLiteral("Remove Harbour  (added) from the pack?"));
        QCOMPARE(w->pack()["teams"].size(), std::size_t{2});
        w.dialogs->answers.push_back(Answer::yes);
        w->on_delete();
        QCOMPARE(w->pack()["teams"].size(), std::size_t{1});

        const int asked = w.dialogs->asked.size();
        // The count was taken just before, so the comparison below covers this deletion and not
        // the questions about the team.
        select(*w, "stadium:0");
        w->on_delete();
        QCOMPARE(w.dialogs->asked.size(), asked);  // no question for a stadium
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{0});
        w->on_undo();
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{1});
        QCOMPARE(w->selection(), std::string("stadium:0"));
    }

    void every_shortcut_shown_in_a_menu_does_what_its_entry_does() {
        Window w;
        w->show();
        w->activateWindow();
        // Activation is granted by the window system some time after the request, so the test
        // waits for it; shortcuts do not act in an inactive window.
        QTRY_VERIFY(QApplication::activeWindow() == w.studio.get());
        w->on_add_stadium();
        w->tree()->setFocus();
        // The menu shows the keys; pressing them on the tree runs the entry.
        QCOMPARE(w->action(QStringLiteral("Undo"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(w->action(QStringLiteral("Delete selection"))->shortcut(), QKeySequence(Qt::Key_Delete));
        QTest::keyClick(w->tree(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{0});
        QTest::keyClick(w->tree(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{1});
        // This undo takes the stadium away so that the Shift variant after it has something to
        // redo.
        QTest::keyClick(w->tree(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(w->tree(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // redo's second key
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{1});
        // Save (the pack was never saved: Save as asks for a file), Open, New.
        QTest::keyClick(w->tree(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.dialogs->asked.size(), 1);
        // The file dialog that follows is cancelled, so the stadium and the dirty mark survive
        // this "no". That is why New needs an answer of its own below.
        w.dialogs->answers.push_back(Answer::no);  // discard the unsaved stadium
        QTest::keyClick(w->tree(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(w.dialogs->asked.size(), 3);  // the question, then the file dialog
        w.dialogs->answers.push_back(Answer::no);
        QTest::keyClick(w->tree(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(w->pack()["stadiums"].empty());
        // A key that is no command's goes to the widget.
        QTest::keyClick(w->tree(), Qt::Key_J, Qt::ControlModifier);
        // The fourth entry is New's question; Ctrl+J added none.
        QCOMPARE(w.dialogs->asked.size(), 4);
    }

    void delete_key_leaves_the_pack_alone_while_text_is_typed() {
        Window w;
        w->show();
        w->activateWindow();  // the editing keys act in the active main window
        QTRY_VERIFY(QApplication::activeWindow() == w.studio.get());
        w->on_add_stadium();
        QCOMPARE(w->selection(), std::string("stadium:0"));
        // A text field in the pane, bound as every pane binds one.
        EntryRow row = w->forms().bind_entry(w->editor(), 5, QStringLiteral("Name"), {"stadiums", 0}, "name");
        row.field->setFocus();
        // Places the cursor at the end, so Backspace makes "NE" of "NEW"; Home and Delete then
        // leave "E".
        QTest::keyClick(row.field, Qt::Key_End);
        QTest::keyClick(row.field, Qt::Key_Backspace);
        QTest::keyClick(row.field, Qt::Key_Home);
        QTest::keyClick(row.field, Qt::Key_Delete);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{1});
        QCOMPARE(w->pack()["stadiums"][0]["name"], Json("E"));  // "NEW" lost its last letter, then its first

        // The same key as before, now with the tree in focus, removes the stadium: the focus
        // decides whether Delete edits text or runs the command.
        w->tree()->setFocus();
        QTest::keyClick(w->tree(), Qt::Key_Delete);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{0});
        // One undo brings the stadium back, so the deletion is a step apart from the typing before
        // it.
        QTest::keyClick(w->tree(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{1});
    }
};

KAVRA_QTEST(ShellTest)
#include "tst_shell.moc"
