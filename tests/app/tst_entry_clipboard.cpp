// SPDX-License-Identifier: GPL-3.0-or-later
// Teams, players and stadiums carried between two windows through the
// clipboard, and from another pack's file, with their files, as one step
// that undo takes back with the files it copied.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"

#include "pack_fixture.hpp"

#include "pack/model.hpp"
#include "knowledge/repo.hpp"
#include "profile/stadium_profile.hpp"
#include "session/entry_clipboard.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;
namespace fs = std::filesystem;

namespace {

// A pack saved in `dir` as pack.json: Ulmstad with a photo, and a stadium with an artwork folder.
fs::path write_source_pack(const kavra::test::TempDir& dir) {
    // The photo and artwork are real files in the pack's own folder, because the pack names them
    // by paths relative to it and a paste has to copy them.
    kavra::test::write_bmp_file(dir / "photos" / "ulm.bmp", 8);
    kavra::test::write_artwork(dir / "art");
    Json pack = pack::new_pack();
    Json team = pack::new_team();
    team["name"] = "Ulmstad";
    team["photo"] = "photos/ulm.bmp";
    // Slot 3 gets a name of its own so that the player tests can tell this player from the ones a
    // new team starts with.
    team["players"][3]["name"] = "Roberts";
    pack["teams"].push_back(team);
    Json profile = profile::template_profile(0);
    profile["artwork"] = "art/stadium.json";
    pack["stadiums"].push_back(Json{{"stadium_id", 9}, {"name", "Arena"}, {"stadium_profile", profile}});
    pack["stadium_count"] = 10;
    const fs::path file = dir / "pack.json";
    pack::save(pack, file);
    return file;
}

// An empty pack saved in `dir`, with `added` added teams.
fs::path write_target_pack(const kavra::test::TempDir& dir, int added = 1) {
    // With the default of one added team, a pasted team lands at index 1 and brings the count to
    // two.
    Json pack = pack::new_pack();
    for (int i = 0; i < added; ++i) pack["teams"].push_back(pack::new_team());
    const fs::path file = dir / "pack.json";
    pack::save(pack, file);
    return file;
}

void open_in(Window& w, const fs::path& file) {
    // QVERIFY expands to a plain return on failure, so helpers that use it have to return void.
    QVERIFY(w->load_pack(file));
    show_window(w);
}

// Presses `key` with Ctrl on the tree of `w`, with `iid` selected.
void press_on_tree(Window& w, const std::string& iid, Qt::Key key) {
    // The window is shown again for each press because the tests switch between two windows, and
    // Qt gives a widget keyboard focus only while its window is active.
    show_window(w);
    w->show_item(iid);
    w->tree()->setFocus();
    QTest::keyClick(w->tree(), key, Qt::ControlModifier);
}

// Reads lines of `child` until one is `line`; false when it ends first or takes too long.
bool wait_for_line(QProcess& child, const QByteArray& line) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        // Lines already buffered are read before the state is looked at, so the last output of a
        // child that has just exited still counts.
        while (child.canReadLine())
            if (child.readLine().trimmed() == line) return true;
        if (child.state() == QProcess::NotRunning) return false;
        // Short waits let the loop notice an exit or the 30 second limit even when the child
        // prints nothing. The wait also moves the process's data along without an event loop.
        child.waitForReadyRead(200);
    }
    return false;
}

// An X server of the test's own, on a display nobody uses.
class XServer {
public:
    XServer() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty()) return;
        // The process id spreads the starting number over 140 to 199, so test processes running
        // side by side tend to try different displays first. A pid of 12345 gives 12345 % 60 = 45
        // and starts at 185. The search then goes up to 259.
        for (int n = 140 + static_cast<int>(::getpid() % 60); n < 260; ++n) {
            // Either the socket or the lock file is enough to count a number as taken.
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            display_ = QStringLiteral(":%1").arg(n);
            socket_ = "/tmp/.X11-unix/X" + std::to_string(n);
            break;
        }
        if (display_.isEmpty()) return;
        // TCP is turned off, so clients reach the server through the local socket, whose path is
        // the one awaited below.
        server_.start(program, {display_, QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                                QStringLiteral("0"), QStringLiteral("1280x1024x24")});
        // The server is ready for clients once its socket appears, which gets up to 100 waits of
        // 100 ms, about ten seconds.
        for (int i = 0; i < 100 && !fs::exists(socket_); ++i) QTest::qWait(100);
        // Clearing the name makes a server that did not come up look the same to the caller as a
        // missing Xvfb: an empty display.
        if (!fs::exists(socket_)) display_.clear();
    }
    ~XServer() {
        // Both calls do nothing harmful when the process was never started, so the early returns
        // of the constructor need no flag here.
        server_.terminate();
        server_.waitForFinished(5000);
    }
    // Empty when no X server could be started.
    const QString& display() const { return display_; }

private:
    QProcess server_;
    QString display_;
    fs::path socket_;
};

}  // namespace

// Qt Test runs each private slot as a test, in the order declared. Every test makes its own
// folders and windows, but the clipboard belongs to the whole process, so a test that pastes first
// copies what it needs.
class EntryClipboardTest : public QObject {
    Q_OBJECT
    TempHome home;

private slots:
    void a_team_with_its_photo_goes_between_two_windows_and_undo_takes_the_photo_back() {
        // The folders are declared before the windows, so they outlive them: locals are destroyed
        // in reverse order.
        kavra::test::TempDir a_dir, b_dir;
        Window a, b;
        open_in(a, write_source_pack(a_dir));
        open_in(b, write_target_pack(b_dir));
        press_on_tree(a, "team:0", Qt::Key_C);
        // The clipboard owns this object and may replace it at the next change, so it is looked at
        // right away and not kept for later checks.
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(QString::fromLatin1(ENTRY_MIME_TYPE)));
        QVERIFY(parse_json(data->text().toStdString())["name"] == Json("Ulmstad"));  // its JSON as plain text

        // Counted just before the paste, so that the comparison with steps + 1 shows that the
        // entry and its photo make up a single undo step.
        const std::size_t steps = b->document().undo_steps();
        press_on_tree(b, "pack", Qt::Key_V);
        QCOMPARE(b->pack()["teams"].size(), std::size_t{2});
        // This refers into the pack of the window, so it is used only until the undo below removes
        // the team.
        const Json& pasted = b->pack()["teams"][1];
        QCOMPARE(pasted["name"], Json("Ulmstad"));
        QCOMPARE(pasted["players"][3]["name"], Json("Roberts"));
        // The path text is unchanged, yet it now means another file, since each pack resolves it
        // against its own folder. The byte comparison below checks that copy.
        QCOMPARE(pasted["photo"], Json("photos/ulm.bmp"));
        const fs::path photo = b_dir / "photos" / "ulm.bmp";
        QCOMPARE(kavra::test::read_file(photo), kavra::test::read_file(a_dir / "photos" / "ulm.bmp"));
        QCOMPARE(b->document().undo_steps(), steps + 1);
        QCOMPARE(b->selection(), std::string("team:1"));
        QVERIFY(b->document().undo_name()->starts_with("Paste team Ulmstad"));

        QTest::keyClick(b->tree(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(b->pack()["teams"].size(), std::size_t{1});
        QVERIFY(!fs::exists(photo));
        // The paste had to create the folder too, so undo removes it along with the file.
        QVERIFY(!fs::exists(b_dir / "photos"));
        // Redo has to bring back the photo as well as the entry.
        QTest::keyClick(b->tree(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(b->pack()["teams"].size(), std::size_t{2});
        QCOMPARE(kavra::test::read_file(photo), kavra::test::read_file(a_dir / "photos" / "ulm.bmp"));
        // A new step after an undo leaves the undone paste's files gone for good.
        QTest::keyClick(b->tree(), Qt::Key_Z, Qt::ControlModifier);
        // Adding a stadium after the undo drops the paste from the redo history. The undo that
        // follows takes back only the stadium, and the photo must stay gone.
        b->on_add_stadium();
        QTest::keyClick(b->tree(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!fs::exists(photo));
        // The source window and its folder are as they were.
        QVERIFY(!a->dirty());
        QVERIFY(fs::exists(a_dir / "photos" / "ulm.bmp"));
    }

    void a_stadium_brings_its_artwork_folder_and_a_player_takes_the_selected_slot() {
        kavra::test::TempDir a_dir, b_dir;
        Window a, b;
        open_in(a, write_source_pack(a_dir));
        open_in(b, write_target_pack(b_dir));
        // Through the Edit menu's entries.
        show_window(a);
        a->show_item("stadium:0");
        // The menu entries are looked up by their full text, including the & that marks the
        // shortcut letter.
        a->action(QStringLiteral("&Copy"))->trigger();
        show_window(b);
        b->show_item("pack");
        b->action(QStringLiteral("P&aste"))->trigger();
        QCOMPARE(b->pack()["stadiums"].size(), std::size_t{1});
        const Json& stadium = b->pack()["stadiums"][0];
        // The source's id 9 is not carried over; the id is chosen from the slots of the target
        // pack.
        QCOMPARE(stadium["stadium_id"], Json(8));  // the lowest free slot
        const std::string manifest = stadium["stadium_profile"]["artwork"].get<std::string>();
        // The folder is worked out from the path stored in the pasted entry, so the test does not
        // depend on what the paste called it.
        const fs::path art = b_dir / fs::path(manifest).parent_path();
        QVERIFY2(fs::is_regular_file(b_dir / manifest), manifest.c_str());
        QVERIFY(profile::validate_profile(stadium, b_dir.path()).empty());
        QTest::keyClick(b->tree(), Qt::Key_Z, Qt::ControlModifier);
        // Undo may leave an empty list or no list at all. The key is tested first so that a
        // missing one is never indexed.
        QVERIFY(!b->pack().contains("stadiums") || b->pack()["stadiums"].empty());
        QVERIFY(!fs::exists(art));

        press_on_tree(a, "player:0:3", Qt::Key_C);
        // Slot 3 of one team goes to slot 5 of another. The size staying at 20 shows that the
        // player is overwritten in place and not inserted.
        press_on_tree(b, "player:0:5", Qt::Key_V);
        QCOMPARE(b->pack()["teams"][0]["players"][5]["name"], Json("Roberts"));
        QCOMPARE(b->pack()["teams"][0]["players"].size(), std::size_t{20});
        // A player pasted on the team rather than a slot is refused.
        const std::size_t steps = b->document().undo_steps();
        // The clipboard still holds the player copied above; only the selected target differs.
        press_on_tree(b, "team:0", Qt::Key_V);
        QCOMPARE(b->document().undo_steps(), steps);
        QVERIFY(b->status().contains(QStringLiteral("squad slot")));
    }

    void a_team_into_a_full_pack_replaces_the_team_the_user_picks() {
        kavra::test::TempDir a_dir, b_dir;
        Window a, b;
        open_in(a, write_source_pack(a_dir));
        // Every added team slot is taken, which forces the paste to ask which team to replace.
        open_in(b, write_target_pack(b_dir, knowledge::ADDED_SLOTS));
        press_on_tree(a, "team:0", Qt::Key_C);
        // Answers are queued before the key press because the question comes up while the press is
        // being handled.
        b.dialogs->picks.push_back(std::nullopt);  // cancelled: nothing
        press_on_tree(b, "pack", Qt::Key_V);
        QCOMPARE(b->pack()["teams"].size(), std::size_t(knowledge::ADDED_SLOTS));
        QVERIFY(!fs::exists(b_dir / "photos"));
        // The answer is a row of the offered list, which has one row for each known team name, so
        // row 4 becomes team_id 4 below.
        b.dialogs->picks.push_back(4);
        press_on_tree(b, "pack", Qt::Key_V);
        QVERIFY(b.dialogs->asked.back().contains(QStringLiteral("no free added team slot")));
        QCOMPARE(b.dialogs->offered.size(), qsizetype(knowledge::team_names().size()));
        QCOMPARE(b->pack()["teams"].back()["team_id"], Json(4));
        // A team that replaces an existing one is marked by its team_id and must not keep the mark
        // of an added team.
        QVERIFY(!b->pack()["teams"].back().contains("new_team"));
    }

    void a_text_field_keeps_copy_and_paste_for_its_text() {
        kavra::test::TempDir a_dir;
        Window a;
        open_in(a, write_source_pack(a_dir));
        a->show_item("team:0");
        auto* name = find<QLineEdit>(*a, "name");
        QVERIFY(name);
        name->setFocus();
        name->selectAll();
        QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Ulmstad"));
        QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(ENTRY_MIME_TYPE)));
        const std::size_t teams = a->pack()["teams"].size();
        // Moving the cursor also drops the selection. With the text still selected, the paste
        // would replace it and leave "Ulmstad" instead of doubling it.
        name->setCursorPosition(name->text().size());
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("UlmstadUlmstad"));
        QCOMPARE(a->pack()["teams"].size(), teams);
    }

    // Two running editors: a headless (offscreen) window keeps its clipboard
    // within its own process, so the two run on an X server the test starts
    // (Xvfb), and the test is skipped where there is none.
    void a_team_goes_from_one_running_studio_to_another_with_its_photo() {
        // Declared before the two processes, so the server is still there when they are destroyed.
        XServer x;
        if (x.display().isEmpty()) QSKIP("Xvfb is not installed: two editors share a clipboard only on an X server");
        kavra::test::TempDir a_dir, b_dir, child_home;
        const fs::path source = write_source_pack(a_dir);
        const fs::path target = write_target_pack(b_dir);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), x.display());
        environment.insert(QStringLiteral("HOME"), text_of(child_home.path()));
        // An inherited theme setting would make the children load the desktop's platform theme.
        environment.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
        const QString program = QString::fromStdString((kavra::test::bin_dir() / "entry-clipboard-child").string());
        const auto start = [&](QProcess& child, const char* mode, const fs::path& file, const char* item) {
            child.setProcessEnvironment(environment);
            // Errors go to the test's own error stream, which leaves standard output for the lines
            // that wait_for_line looks for.
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(program, {QString::fromLatin1(mode), text_of(file), QString::fromLatin1(item)});
        };
        QProcess copier, paster;
        // On X11 the copied data stays with the program that copied it and is handed over on
        // request, so the copier has to keep running until the paste is done.
        start(copier, "copy", source, "team:0");
        QVERIFY2(wait_for_line(copier, "copied"), "the copying editor did not copy");
        start(paster, "paste", target, "pack");
        QVERIFY2(wait_for_line(paster, "pasted"), "the pasting editor did not paste");
        // The result is read from disk, so the child must have saved the pack before it printed
        // its line.
        const Json pasted = pack::load(target);
        QCOMPARE(pasted["teams"].size(), std::size_t{2});
        QCOMPARE(pasted["teams"][1]["name"], Json("Ulmstad"));
        QCOMPARE(pasted["teams"][1]["photo"], Json("photos/ulm.bmp"));
        QCOMPARE(kavra::test::read_file(b_dir / "photos" / "ulm.bmp"), kavra::test::read_file(a_dir / "photos" / "ulm.bmp"));
        paster.write("undo\n");
        QVERIFY(wait_for_line(paster, "undone"));
        QVERIFY(paster.waitForFinished(10000));
        QVERIFY(!fs::exists(b_dir / "photos" / "ulm.bmp"));
        // Closing its input is what tells the copier to quit, and it must then end by itself with
        // code 0.
        copier.closeWriteChannel();
        QVERIFY(copier.waitForFinished(10000));
        QCOMPARE(copier.exitCode(), 0);
    }

    void the_import_choice_is_a_list_of_check_boxes() {
        QtDialogs dialogs;
        bool answered = false;
        // Scheduled before the call below, because choose_some blocks in the dialog's own event
        // loop and the timer fires inside it.
        QTimer::singleShot(0, [&answered] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* list = dialog ? dialog->findChild<QListWidget*>() : nullptr;
            if (!list) return;
            QCOMPARE(list->accessibleName(), QStringLiteral("Which of these?"));
            list->setFocus();
            list->setCurrentRow(1);
            QTest::keyClick(list, Qt::Key_Space);  // ticks the row
            // Two steps down from row 1 reach row 3 and pass row 2 unticked, so the expected
            // answer is {1, 3}, counted from zero.
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Space);
            // Set before Return closes the dialog, so a lambda that gave up early is told apart
            // from one that went through all the keys.
            answered = true;
            QTest::keyClick(list, Qt::Key_Return);  // the dialog's OK
        });
        const auto chosen = dialogs.choose_some(nullptr, QStringLiteral("Which of these?"),
                                                {QStringLiteral("Team: A"), QStringLiteral("Stadium: B"),
                                                 QStringLiteral("Team: C"), QStringLiteral("Team: D")});
        QVERIFY(answered);
        QVERIFY(chosen);
        QCOMPARE(*chosen, (std::vector<int>{1, 3}));
    }

    void import_from_another_pack_brings_the_chosen_entries_as_one_step() {
        kavra::test::TempDir a_dir, b_dir;
        const fs::path source = write_source_pack(a_dir);
        Window b;
        open_in(b, write_target_pack(b_dir));
        const std::size_t steps = b->document().undo_steps();
        b.dialogs->files.push_back(source);
        // The two indices choose both entries offered: the team in row 0 and the stadium in row 1.
        b.dialogs->choosings.push_back(std::vector<int>{0, 1});
        b->action(QStringLiteral("Import from another &pack..."))->trigger();
        // Teams are listed before stadiums. The stadium's expected label is built from the saved
        // pack, with its white space collapsed to fit one row.
        QCOMPARE(b.dialogs->offered, (QStringList{QStringLiteral("Team: Ulmstad (added)"), QStringLiteral("Stadium: ") +
                                                  QString::fromStdString(pack::stadium_label(
                                                      pack::load(source)["stadiums"][0])).simplified()}));
        QCOMPARE(b->document().undo_steps(), steps + 1);
        QCOMPARE(b->pack()["teams"].size(), std::size_t{2});
        QCOMPARE(b->pack()["stadiums"].size(), std::size_t{1});
        QVERIFY(fs::exists(b_dir / "photos" / "ulm.bmp"));
        // A single undo has to take back both entries and the folders that came with them.
        b->on_undo();
        QCOMPARE(b->pack()["teams"].size(), std::size_t{1});
        QVERIFY(!fs::exists(b_dir / "photos"));
        QVERIFY(!fs::exists(b_dir / "art"));
    }
};

KAVRA_QTEST(EntryClipboardTest)
#include "tst_entry_clipboard.moc"
