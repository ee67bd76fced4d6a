// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery copies of unsaved packs: the pause before a copy is written, what
// removes it, and how the next window offers it back, down to a real crash.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"

#include "session/studio_recovery.hpp"

#include "base/text.hpp"
#include "pack/model.hpp"
#include "recovery/recovery.hpp"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;
namespace fs = std::filesystem;

namespace {

// A pack with members the editor has no field for, at every level.
const char* PACK = R"({"name": "Spring Cup", "zz_pack": {"b": 1, "a": 2},
  "teams": [{"new_team": true, "name": "Harbour", "team_extra": [1, 2],
             "players": [{"name": "Amos", "player_extra": "x"}]}],
  "stadiums": [{"stadium_id": 8, "name": "PARK", "stadium_extra": null}]})";

// Seconds since the Unix epoch, the unit when() expects. It is also a whole minute, so START and
// START + 2 print as the same time. Tests that deal with a child process or with the age of a file
// switch to the system clock instead.
constexpr double START = 1.8e9;  // 2027-01-15, on the tests' own clock

// Gives local time cut to the minute, so two times within the same minute yield the same text and
// a question cannot tell them apart.
QString when(double seconds) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds * 1000))
        .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// `more` is joined on without a separator, so what is passed must bring its own blank line, as
// CHANGED does.
QString question(double seconds, const QString& more = {}) {
    return QStringLiteral("Recover unsaved changes from %1?").arg(when(seconds)) + more;
}

const QString CHANGED = QStringLiteral("\n\nThe file on disk has changed since this copy was made.");

}  // namespace

// A crash is played by destroying a Window without closing it: type_name() makes the pack dirty,
// write_copy() puts the copy on disk, and the end of the scope leaves it there. The next open() or
// open_pack() then runs the start-up questions, which the scripted dialogs answer and record in
// `asked`. All windows of a test share one data folder and one clock, so what one leaves behind is
// what the next one finds.
class RecoveryTest : public QObject {
    Q_OBJECT
    TempHome home;
    // Held by pointer so that init() can put a new directory in its place before each test, which
    // keeps one test's copies from being offered in another.
    std::unique_ptr<kavra::test::TempDir> files;
    fs::path folder;  // the data folder of every window in a test
    fs::path pack_file;
    // Windows read this through a lambda that captures `this`, so moving it moves the clock of
    // each window still open, not only of the next one.
    double now = START;

    // A window on the test's data folder and clock; `arguments` as the
    // program's command line.
    std::unique_ptr<Window> open(const std::vector<std::string>& arguments, std::deque<Answer> answers = {},
                                 std::deque<int> choices = {}) {
        auto w = std::make_unique<Window>();
        (*w)->recovery().use(folder, [this] { return now; });
        w->dialogs->answers = std::move(answers);
        w->dialogs->choices = std::move(choices);
        // This comes last because the questions are asked while start() runs; the folder, the
        // clock and the scripted answers must be in place by then.
        start(**w, arguments);
        return w;
    }
    // The answers are used from the front, so the first one belongs to the first question asked.
    std::unique_ptr<Window> open_pack(std::deque<Answer> answers = {}, std::deque<int> choices = {}) {
        return open({pack_file.string()}, std::move(answers), std::move(choices));
    }

    // Types into the pack pane's name field as the user would.
    static void type_name(Window& w, const QString& name) {
        w->refresh_tree(true);
        // The first line edit of the editor is taken to be the name field, so the pack pane has to
        // be the one on show. The comparison at the end catches typing that went into another
        // field.
        QLineEdit* field = w->editor()->findChildren<QLineEdit*>().front();
        field->setFocus();
        // With the old text selected, the first key replaces it; otherwise the new name would be
        // added to the old one.
        field->selectAll();
        QTest::keyClicks(field, name);
        // A failed check in a helper returns from the helper only. The test is marked as failed
        // but its next lines still run.
        QCOMPARE(w->pack()["name"], Json(name.toStdString()));
    }
    // Lets the debounce run out and the copy be written.
    void write_copy(Window& w) {
        // Moves the clock on by the full delay and calls the timer's handler directly, so that no
        // test has to wait in real time. The window needs an unsaved change by then, or there is
        // no copy to write.
        now += StudioRecovery::DELAY_SECONDS;
        w->recovery().on_timer();
        QVERIFY(fs::exists(w->recovery().own_file()));
    }
    // The copies in the data folder (the editors' lock files beside them are no copies).
    std::vector<fs::path> copies() const {
        std::vector<fs::path> out;
        std::error_code error;
        // With the error code passed in, a folder that does not exist yet gives an empty list
        // instead of an exception. Tests call this before the first copy has been written.
        for (const auto& entry : fs::directory_iterator(folder, error))
            if (entry.path().extension() == recovery::SUFFIX) out.push_back(entry.path());
        // A directory is listed in no fixed order, so the paths are sorted to let whole lists be
        // compared.
        std::sort(out.begin(), out.end());
        return out;
    }

private slots:
    // Qt Test runs init() before each test function, so each one starts with an empty data folder,
    // the original pack and the clock at START.
    void init() {
        files = std::make_unique<kavra::test::TempDir>();
        folder = *files / "data" / "recovery";
        pack_file = write_pack(*files, "cup.json", PACK);
        now = START;
    }

    void a_burst_of_changes_writes_one_copy_two_seconds_after_the_last() {
        auto w = open_pack();
        QTimer* timer = (*w)->recovery().timer();
        // The changes come at 0.5, 1.0, 1.5, 2.0 and 2.5 seconds. At the last one 2 seconds have
        // passed since the first, so a delay counted from the first change would already have
        // written a copy.
        for (const char* name : {"S", "Su", "Sum", "Summ", "Summer Cup"}) {
            now += 0.5;
            (*w)->pack()["name"] = name;
            (*w)->mark_dirty();
            QVERIFY(timer->isActive());
            QCOMPARE(timer->interval(), 2000);
            (*w)->recovery().on_timer();  // were the timer to fire early, nothing is due yet
            QVERIFY(copies().empty());
        }
        const double last = now;
        // At 1.9 seconds a tenth is left, so the handler must start the timer again with at most
        // 100 ms and write nothing yet.
        now = last + 1.9;
        (*w)->recovery().on_timer();
        QVERIFY(copies().empty());
        QVERIFY2(timer->isActive() && timer->interval() <= 100, "waits out the rest");
        now = last + 2.0;
        (*w)->recovery().on_timer();
        QCOMPARE(copies().size(), std::size_t{1});
        // With the copy written and no newer change, nothing is due and the timer must rest.
        QVERIFY(!timer->isActive());

        const recovery::Copy copy = recovery::read_copy(copies().front(), now);
        // The last change was at START + 2.5 and the copy was written at START + 4.5; the cast
        // drops the half, which leaves START + 4.
        QCOMPARE(copy.record.time, std::int64_t(last + 2.0));  // whole seconds
        QCOMPARE(pack::canonical_text(copy.pack), pack::canonical_text((*w)->pack()));
        // These members have no field in the editor, so a copy put together from the panes alone
        // would lose them.
        QVERIFY(copy.pack["zz_pack"].is_object() && copy.pack["teams"][0].contains("team_extra") &&
                copy.pack["teams"][0]["players"][0].contains("player_extra") &&
                copy.pack["stadiums"][0].contains("stadium_extra"));
        QCOMPARE(copy.record.pack_path, std::optional(recovery::normal_path(pack_file)));
        // The stamp ties the copy to the state of the file it was made from. Later tests rely on
        // it to tell whether the file has changed since.
        QCOMPARE(copy.record.stamp, recovery::stamp_of(pack_file));

        // With the real timer and clock: a typed change is in the copy about 2 s later.
        (*w)->recovery().use(folder);
        type_name(*w, QStringLiteral("Autumn Cup"));
        // The macro keeps the event loop running while it waits, so the real timer can fire. Ten
        // seconds leave room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(recovery::read_copy(copies().front(), now).pack["name"], Json("Autumn Cup"), 10000);
        // The later write replaced this window's copy instead of adding a second one.
        QCOMPARE(copies().size(), std::size_t{1});
    }

    void every_way_out_of_the_changes_removes_the_copy() {
        const fs::path other = write_pack(*files, "other.json", R"({"name": "Other"})");
        // Each row names a way out, the action that takes it, and whether the copy must be gone
        // afterwards. The last two rows are cancelled halfway and must leave both the changes and
        // the copy.
        const struct {
            const char* way;
            std::function<void(Window&)> act;
            bool removed;
        } ways[] = {
            {"save", [](Window& w) { w->on_save(); }, true},
            {"new, not saving",
             [](Window& w) {
                 w.dialogs->answers = {Answer::no};
                 w->on_new();
             },
             true},
            {"open another, not saving",
             [&](Window& w) {
                 w.dialogs->answers = {Answer::no};
                 w.dialogs->files = {other};
                 w->on_open();
             },
             true},
            {"quit, not saving",
             [](Window& w) {
                 w.dialogs->answers = {Answer::no};
                 QVERIFY(w->close());
             },
             true},
            {"undo back to the saved state", [](Window& w) { w->on_undo(); }, true},
            {"typing the saved name back", [](Window& w) { type_name(w, QStringLiteral("Spring Cup")); }, true},
            {"quit, cancelled",
             [](Window& w) {
                 w.dialogs->answers = {Answer::cancel};
                 QVERIFY(!w->close());
             },
             false},
            {"open, file dialog cancelled",
             [](Window& w) {
                 // The question is answered No, but no file is lined up for the dialog, so nothing
                 // is opened. Declining to save is not enough to drop the copy; the changes must
                 // really be left behind.
                 w.dialogs->answers = {Answer::no};
                 w->on_open();
             },
             false},
        };
        for (const auto& way : ways) {
            // The save row writes "Winter Cup" into the file, so it is reset before each row.
            // Otherwise typing that name again would change nothing.
            pack::save(parse_json(PACK), pack_file);
            auto w = open_pack();
            type_name(*w, QStringLiteral("Winter Cup"));
            write_copy(*w);
            way.act(*w);
            QVERIFY2(copies().empty() == way.removed, way.way);
            // No write may be pending: after a removal it would bring the copy back, and in the
            // cancelled rows the copy is already up to date.
            QCOMPARE((*w)->recovery().timer()->isActive(), false);
            if (!way.removed) QVERIFY2((*w)->dirty(), way.way);
            // The cancelled rows leave their copy behind, and the next round would be offered it
            // when it opens the pack.
            for (const fs::path& left : copies()) fs::remove(left);
        }
    }

    void an_abandoned_window_is_offered_back_and_recovered_unsaved() {
        const std::string on_disk = kavra::test::read_file(pack_file);
        {
            auto crashed = open_pack();
            type_name(*crashed, QStringLiteral("Winter Cup"));
            (*crashed)->pack()["teams"][0]["players"][0]["name"] = "Bede";
            (*crashed)->mark_dirty();
            write_copy(*crashed);
        }  // gone without closing, as a crash leaves it
        const fs::path left = copies().at(0);
        // Taken before the clock moves on an hour, since the question must give the time of the
        // copy and not the present time.
        const double written = now;
        now += 3600;
        auto w = open_pack({Answer::yes});
        QCOMPARE(w->dialogs->asked, QStringList{question(written)});
        QCOMPARE((*w)->pack()["name"], Json("Winter Cup"));
        QCOMPARE((*w)->pack()["teams"][0]["players"][0]["name"], Json("Bede"));
        // Members without a field in the editor must survive the whole way through the copy and
        // back.
        QCOMPARE(pack::canonical_text((*w)->pack()["zz_pack"]), pack::canonical_text(parse_json(PACK)["zz_pack"]));
        QVERIFY((*w)->dirty());
        QVERIFY((*w)->windowTitle().endsWith(" *"));
        QCOMPARE(heading(**w), QStringLiteral("Pack"));
        QVERIFY((*w)->status().startsWith(QStringLiteral("Recovered unsaved changes from ")));
        // Recovering changes only the pack in memory; the file keeps its bytes until the user
        // saves.
        QCOMPARE(kavra::test::read_file(pack_file), on_disk);
        // The recovered changes went into this window's own copy at once.
        QCOMPARE(copies(), std::vector<fs::path>{(*w)->recovery().own_file()});
        // The crashed window's copy was replaced by one under this window's own name, so the same
        // changes are not offered twice.
        QVERIFY(left != (*w)->recovery().own_file());
        // Undo goes back to the file as it is on disk.
        (*w)->on_undo();
        QCOMPARE((*w)->pack()["name"], Json("Spring Cup"));
        QVERIFY(!(*w)->dirty());
        (*w)->on_redo();
        (*w)->on_save();
        // Redo brings the recovered changes back as one step, and only then does the save write
        // them to the file.
        QCOMPARE(pack::load(pack_file)["teams"][0]["players"][0]["name"], Json("Bede"));
        QVERIFY(copies().empty());
    }

    void a_changed_file_is_named_and_later_and_discard_keep_or_remove() {
        {
            auto crashed = open_pack();
            type_name(*crashed, QStringLiteral("Winter Cup"));
            write_copy(*crashed);
        }
        const double written = now;
        // Cancel stands for "decide later": the copy stays, and the pack opens as it is on disk
        // with nothing unsaved.
        auto later = open_pack({Answer::cancel});
        QCOMPARE(later->dialogs->asked, QStringList{question(written)});  // the file is as the copy found it
        QCOMPARE(copies().size(), std::size_t{1});
        QCOMPARE((*later)->pack()["name"], Json("Spring Cup"));
        QVERIFY(!(*later)->dirty());

        // The new text gives the file another stamp than the one kept in the copy, so the same
        // question now ends with CHANGED.
        kavra::test::write_file(pack_file, R"({"name": "Edited elsewhere"})");
        auto discard = open_pack({Answer::no});
        QCOMPARE(discard->dialogs->asked, QStringList{question(written, CHANGED)});
        // No discards the copy, so the text edited elsewhere is what opens and nothing of "Winter
        // Cup" comes back.
        QCOMPARE((*discard)->pack()["name"], Json("Edited elsewhere"));
        QVERIFY(copies().empty());
    }

    void untitled_copies_are_offered_at_start_newest_first() {
        for (const char* name : {"One", "Two", "Three"}) {
            auto crashed = open({});
            type_name(*crashed, name);
            write_copy(*crashed);
            now += 60;
        }
        {
            auto saved = open_pack();  // a saved pack's copy waits for its pack to be opened
            type_name(*saved, QStringLiteral("Saved"));
            write_copy(*saved);
        }
        // The newest copy is asked about first, so Cancel keeps "Three", No removes "Two" and Yes
        // recovers "One".
        auto w = open({}, {Answer::cancel, Answer::no, Answer::yes});
        const auto never = [](const char* name) {
            return QStringLiteral("\n\nThe pack \"%1\" was never saved.").arg(name);
        };
        // Each write moves the clock by 2 seconds and each round by 60, so the copies are made at
        // START + 2, + 64 and + 126. The times given here, + 2, + 62 and + 122, fall in the same
        // minutes, which is all the question shows.
        QCOMPARE(w->dialogs->asked,
                 (QStringList{question(START + 120 + 2, never("Three")), question(START + 60 + 2, never("Two")),
                              question(START + 2, never("One"))}));
        QCOMPARE((*w)->pack()["name"], Json("One"));
        // A recovered pack that was never saved still has no path, so it stays unsaved and
        // untitled.
        QVERIFY((*w)->dirty() && !(*w)->path());
        std::vector<std::string> names;
        for (const fs::path& file : copies()) names.push_back(plain(recovery::read_copy(file, now).pack["name"]));
        std::sort(names.begin(), names.end());
        QCOMPARE(names, (std::vector<std::string>{"One", "Saved", "Three"}));  // Two discarded, One now this window's
    }

    void two_windows_on_one_pack_keep_separate_copies() {
        auto a = open_pack();
        auto b = open_pack();
        type_name(*a, QStringLiteral("From A"));
        type_name(*b, QStringLiteral("From B"));
        write_copy(*a);
        now += 10;
        write_copy(*b);
        QVERIFY((*a)->recovery().own_file() != (*b)->recovery().own_file());
        QCOMPARE(recovery::read_copy((*a)->recovery().own_file(), now).pack["name"], Json("From A"));
        QCOMPARE(recovery::read_copy((*b)->recovery().own_file(), now).pack["name"], Json("From B"));

        // A and B still run: a third window neither offers nor removes their copies.
        auto c = open_pack({Answer::no, Answer::no});
        // Both scripted answers are No, which would discard a copy if its question were asked. An
        // empty list shows that neither was.
        QCOMPARE(c->dialogs->asked, QStringList{});
        QCOMPARE(copies().size(), std::size_t{2});

        (*a)->on_save();  // only A's own copy goes; B's file stamp no longer matches
        const fs::path left_by_b = (*b)->recovery().own_file();
        QCOMPARE(copies(), std::vector<fs::path>{left_by_b});
        // Ends B the way a crash does. Until now its copy belonged to a running window and was not
        // offered to others.
        b.reset();  // B ends without closing, as a crash leaves it
        auto d = open_pack({Answer::cancel});
        // The clock has not moved since B wrote its copy, so `now` is still that copy's time.
        // CHANGED is there because A saved the pack after B had opened it.
        QCOMPARE(d->dialogs->asked, QStringList{question(now, CHANGED)});
        QCOMPARE(copies(), std::vector<fs::path>{left_by_b});
    }

    // Damaged copies (cut off, or with an absurd time that must never reach
    // the offer's date text) are named in one message, whatever their number;
    // "No" keeps them and the pack opens as it is, "Yes" removes them all.
    void damaged_copies_are_listed_in_one_message_that_can_remove_them() {
        now = recovery::Store::system_seconds();  // a damaged copy's age is its file's
        const std::string body = pack::canonical_text(parse_json(PACK));
        // The key is the first part of a copy's file name and links it to the pack, so these
        // damaged files are found when pack_file is opened.
        const std::string key = recovery::key_of(pack_file);
        // The first kind stops in the middle of its header. The second has a complete header with
        // a matching path and the right body length, so the time of 1e300 is the only thing left
        // to refuse.
        const struct {
            const char* name;
            std::string text;
            const char* reason;
        } kinds[] = {
            {"cut off", "{\"kavra_recovery\": 1, \"pack_path\": null, \"time\": 1, \"pid\": 77,", "cut off"},
            {"time out of range",
             dump_json_line(Json{{"kavra_recovery", 1},
                                 {"pack_path", recovery::normal_path(pack_file).string()},
                                 {"time", 1e300},
                                 {"pid", 77},
                                 {"file_size", nullptr},
                                 {"file_modified_ns", nullptr},
                                 {"pack_bytes", body.size()}}) +
                 "\n" + body,
             "\"time\""},
        };
        for (const auto& kind : kinds) {
            fs::remove_all(folder);
            fs::create_directories(folder);
            std::vector<fs::path> damaged;
            // 25 copies are more than the message lists: it names 10 and sums up the rest as "and
            // 15 more".
            for (int i = 0; i < 25; ++i) {
                damaged.push_back(folder / (key + "-77-" + std::to_string(10000000 + i) + recovery::SUFFIX));
                kavra::test::write_file(damaged.back(), kind.text);
            }
            auto kept = open_pack({Answer::no});
            QCOMPARE(kept->dialogs->asked.size(), 1);
            const QString message = kept->dialogs->asked.front();
            QVERIFY2(message.startsWith(QStringLiteral("25 recovery copies cannot be read:")), qPrintable(message));
            QVERIFY2(message.contains(QLatin1String(kind.reason)) && message.contains(QStringLiteral("and 15 more")),
                     qPrintable(message));
            // Counts the files whose full path appears in the message, so the ten named are known
            // to be real files of this test.
            const auto named = std::count_if(damaged.begin(), damaged.end(), [&](const fs::path& file) {
                return message.contains(QString::fromStdString(file.string()));
            });
            QCOMPARE(named, 10);
            QVERIFY(kept->dialogs->errors.isEmpty());
            QCOMPARE((*kept)->pack()["name"], Json("Spring Cup"));
            QVERIFY(!(*kept)->dirty());
            QCOMPARE(copies().size(), std::size_t{25});
            // Keeping means untouched: the bytes must be as they were written, not merely the
            // number of files.
            QCOMPARE(kavra::test::read_file(damaged.front()), kind.text);

            auto removing = open_pack({Answer::yes});
            QCOMPARE(removing->dialogs->asked.size(), 1);
            QVERIFY2(copies().empty(), kind.name);
            QCOMPARE((*removing)->pack()["name"], Json("Spring Cup"));
        }
    }

    // Another running editor (a real process, the crash child) keeps its copy:
    // a window opening the same pack, or starting untitled, neither offers,
    // adopts nor removes it. Once the child is killed, its copy is offered.
    void a_running_editors_copy_is_left_to_it_until_it_dies() {
        // The child takes the pack, the data folder and the name to type, with "-" in place of the
        // pack for an untitled window. Its error output goes straight to that of the test.
        const auto launch = [&](QProcess& child, const QString& pack, const char* name) {
            child.setProgram(QString::fromStdString((kavra::test::bin_dir() / "recovery-crash-child").string()));
            child.setArguments({pack, QString::fromStdString(folder.string()), QString::fromUtf8(name)});
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start();
            QVERIFY(child.waitForStarted());
        };
        // Both live in the scope of the test, so if a check fails early their destructors still
        // end the children.
        QProcess on_pack, untitled;
        launch(on_pack, QString::fromStdString(pack_file.string()), "Live Cup");
        launch(untitled, QStringLiteral("-"), "Live Untitled");
        // Waits for both copies, but also stops as soon as a child has ended, so that a broken
        // child fails the test at once and not after a minute.
        QTRY_VERIFY_WITH_TIMEOUT(copies().size() == 2 || on_pack.state() == QProcess::NotRunning ||
                                     untitled.state() == QProcess::NotRunning,
                                 60000);
        QVERIFY(on_pack.state() == QProcess::Running && untitled.state() == QProcess::Running);
        const std::vector<fs::path> live = copies();

        // 60 days is twice the age at which copies are removed, so only the fact that their
        // editors are running can save them here.
        now = recovery::Store::system_seconds() + 60 * 24 * 3600;  // even when old enough to prune
        // Both answers are tried, because No could discard a copy and Yes could adopt it if either
        // question were asked by mistake.
        for (const Answer answer : {Answer::no, Answer::yes}) {
            // The child has the pack open: said, and opened here read-only.
            auto w = open_pack({answer}, {0});
            QCOMPARE(w->dialogs->asked.size(), 1);
            QVERIFY2(w->dialogs->asked.front().startsWith(
                         QStringLiteral("cup.json is open in another KAVRA Mod Studio window (process %1).")
                             .arg(on_pack.processId())),
                     qPrintable(w->dialogs->asked.front()));
            QCOMPARE((*w)->pack()["name"], Json("Spring Cup"));
            QVERIFY((*w)->session().read_only());
            auto fresh = open({}, {answer});
            QCOMPARE(fresh->dialogs->asked, QStringList{});
            QVERIFY(!(*fresh)->dirty());
        }
        // The paths are compared, not only their number, so a copy that was removed and written
        // anew under another name would show up.
        QCOMPARE(copies(), live);

        for (QProcess* child : {&on_pack, &untitled}) {
            child->kill();
            QVERIFY(child->waitForFinished());
        }
        // The children wrote their copies on the system clock, and a clock left 60 days ahead
        // would make those copies old enough to be removed.
        now = recovery::Store::system_seconds();
        auto w = open_pack({Answer::yes});
        // Only the pack's own copy is offered here. The untitled one waits for the window below
        // that starts without a pack.
        QCOMPARE(w->dialogs->asked.size(), 1);
        QCOMPARE((*w)->pack()["name"], Json("Live Cup"));
        auto fresh = open({}, {Answer::yes});
        QCOMPARE(fresh->dialogs->asked.size(), 1);
        QCOMPARE((*fresh)->pack()["name"], Json("Live Untitled"));
    }

    // The pack asked for at start no longer reads: after "Cannot read that
    // pack" its copies are offered all the same, one recovered in its place
    // (saved over it), and the copies of packs never saved after them.
    void copies_of_a_pack_that_no_longer_reads_are_offered_at_start() {
        {
            auto crashed = open_pack();
            type_name(*crashed, QStringLiteral("Good Cup"));
            write_copy(*crashed);
            auto crashed_untitled = open({});
            type_name(*crashed_untitled, QStringLiteral("Sketch"));
            write_copy(*crashed_untitled);
        }
        // The JSON breaks off inside the teams list, so loading fails while the file itself still
        // exists.
        kavra::test::write_file(pack_file, "{\"name\": \"Spring Cup\", \"teams\": [");  // broken on disk

        // Cancel keeps the copy of "Good Cup" for the second half of the test, and Yes then
        // recovers "Sketch", which comes after it.
        auto later = open_pack({Answer::cancel, Answer::yes});
        QCOMPARE(later->dialogs->errors.size(), 1);
        QVERIFY(later->dialogs->errors.front().startsWith(QStringLiteral("Cannot read that pack")));
        QCOMPARE(later->dialogs->asked.size(), 2);
        QVERIFY2(later->dialogs->asked[0].contains(QStringLiteral("cannot be read")), qPrintable(later->dialogs->asked[0]));
        QVERIFY2(later->dialogs->asked[1].contains(QStringLiteral("\"Sketch\" was never saved")),
                 qPrintable(later->dialogs->asked[1]));
        QCOMPARE((*later)->pack()["name"], Json("Sketch"));
        QVERIFY((*later)->dirty() && !(*later)->path());
        // This window ends without closing too, so its unsaved "Sketch" is left behind again.
        later.reset();

        auto w = open_pack({Answer::yes});
        // Once "Good Cup" has taken the place of the broken pack, the copies of untitled packs are
        // not asked about.
        QCOMPARE(w->dialogs->asked.size(), 1);
        QCOMPARE((*w)->pack()["name"], Json("Good Cup"));
        // The recovered pack keeps the path of the broken file, so a plain save repairs that file
        // without asking for a name.
        QCOMPARE((*w)->path(), std::optional<fs::path>(pack_file));
        QVERIFY((*w)->dirty());
        (*w)->on_save();
        QCOMPARE(pack::load(pack_file)["name"], Json("Good Cup"));
        QCOMPARE(pack::load(pack_file)["teams"][0]["team_extra"], parse_json(PACK)["teams"][0]["team_extra"]);
    }

    void copies_older_than_thirty_days_are_removed_at_start() {
        // The clock is set back before each window starts, so the copies are dated 31 and 29 days
        // before START, one on each side of the limit.
        for (double age : {31.0, 29.0}) {
            now = START - age * 24 * 3600;
            auto crashed = open_pack();
            type_name(*crashed, QStringLiteral("Aged %1").arg(age));
            write_copy(*crashed);
        }
        now = START;
        // The window starts without a pack, yet the old copy of pack_file goes: the clearing
        // covers the whole folder, not just the copies this window could offer.
        auto w = open({}, {});
        QCOMPARE(copies().size(), std::size_t{1});
        QCOMPARE(recovery::read_copy(copies().front(), now).pack["name"], Json("Aged 29"));
    }

    void a_data_folder_that_cannot_be_written_is_reported_once_and_editing_goes_on() {
        // A plain file stands where the parent folder should be, so the recovery folder cannot be
        // created whatever rights the user running the test has.
        kavra::test::write_file(*files / "data", "a file where the data folder should be");
        auto w = open_pack();
        type_name(*w, QStringLiteral("First"));
        // The clock is moved by hand because write_copy() insists that a copy exists afterwards,
        // and here the write has to fail.
        now += 2;
        (*w)->recovery().on_timer();
        QVERIFY2((*w)->status().startsWith(QStringLiteral("Cannot keep a recovery copy: ")),
                 qPrintable((*w)->status()));
        QVERIFY(w->dialogs->errors.isEmpty());
        // The status line moves on; the sign in the status bar stays until a copy is written.
        QLabel* sign = (*w)->recovery().failure_sign();
        QVERIFY((*w)->statusBar()->findChildren<QLabel*>().contains(sign));
        // isVisibleTo() asks whether the label would show if the window did, so the check does not
        // depend on the window being on screen.
        QVERIFY(sign->isVisibleTo(&**w));
        QVERIFY2(sign->toolTip().contains(QStringLiteral("no recovery copy")), qPrintable(sign->toolTip()));
        QVERIFY(!sign->accessibleName().isEmpty());
        (*w)->set_status(QStringLiteral("Ready."));
        type_name(*w, QStringLiteral("Second"));
        QVERIFY((*w)->recovery().timer()->isActive());  // tried again at the next change
        now += 2;
        (*w)->recovery().on_timer();
        // "Ready." must survive the second failure: the status line reports the trouble once, and
        // from then on only the sign shows it.
        QCOMPARE((*w)->status(), QStringLiteral("Ready."));  // once
        QVERIFY(sign->isVisibleTo(&**w));
        QVERIFY((*w)->dirty());
        QCOMPARE((*w)->pack()["name"], Json("Second"));

        // With the blocking file gone, the next write can create the folder, and its success takes
        // the sign away.
        fs::remove(*files / "data");
        type_name(*w, QStringLiteral("Third"));
        write_copy(*w);
        QCOMPARE(recovery::read_copy((*w)->recovery().own_file(), now).pack["name"], Json("Third"));
        QVERIFY(!sign->isVisibleTo(&**w));
    }

    // The failure's word in the status line goes once a copy is written again.
    void the_failure_status_is_cleared_when_a_copy_is_written_again() {
        kavra::test::write_file(*files / "data", "a file where the data folder should be");
        auto w = open_pack();
        type_name(*w, QStringLiteral("First"));
        now += 2;
        (*w)->recovery().on_timer();
        QVERIFY2((*w)->status().startsWith(QStringLiteral("Cannot keep a recovery copy: ")), qPrintable((*w)->status()));
        fs::remove(*files / "data");
        type_name(*w, QStringLiteral("Second"));
        write_copy(*w);
        // The first write that succeeds after a failure replaces the old message, which would
        // otherwise go on claiming that no copy can be kept.
        QCOMPARE((*w)->status(), QStringLiteral("A recovery copy of the unsaved changes is kept again."));
        QVERIFY(!(*w)->recovery().failure_sign()->isVisibleTo(&**w));
        // Once is enough: the next copy says nothing.
        (*w)->set_status(QStringLiteral("Ready."));
        type_name(*w, QStringLiteral("Third"));
        write_copy(*w);
        QCOMPARE((*w)->status(), QStringLiteral("Ready."));
    }

    // The real question box, answered with keys: Escape decides later, Return
    // recovers (the second time with the file changed on disk meanwhile).
    void the_real_question_answers_to_keys() {
        {
            auto crashed = open_pack();
            type_name(*crashed, QStringLiteral("Keyed"));
            write_copy(*crashed);
        }
        // Screenshots are taken only when this variable names a folder; without it the test runs
        // the same steps at a faster pace.
        const QByteArray shots = qgetenv("KAVRA_SCREENSHOT_DIR");
        // Escape has to come first because it leaves the copy in place for the round that recovers
        // it.
        for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
            if (key == Qt::Key_Return) kavra::test::write_file(pack_file, R"({"name": "Edited elsewhere"})");
            Studio studio(std::make_shared<QtDialogs>());
            studio.recovery().use(folder, [this] { return now; });
            if (!shots.isEmpty() && key == Qt::Key_Return) studio.resize(studio.minimumSize());  // both sizes on record
            studio.show();
            QStringList buttons;
            QString text;
            QTimer answer;  // looks for the box until it is up (given time to paint for a screenshot)
            answer.setInterval(shots.isEmpty() ? 50 : 1000);
            // The question blocks inside start() until it is answered, so the answer must come
            // from a timer that fires within the box's own event loop.
            connect(&answer, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                // Stopped before the key is sent, so that no later tick handles the box a second
                // time.
                answer.stop();
                text = box->text();
                for (QAbstractButton* b : box->buttons()) buttons << b->text();
                if (!shots.isEmpty()) {
                    box->grab().save(QString::fromUtf8(shots) + QStringLiteral("/question.png"));
                    if (QScreen* screen = QGuiApplication::primaryScreen())
                        screen->grabWindow(0).save(QString::fromUtf8(shots) +
                                                   QStringLiteral("/question-screen-%1.png").arg(studio.width()));
                }
                QTest::keyClick(box, Qt::Key(key));
            });
            answer.start();
            // Returns only once the box has been answered, so the text and the button names are
            // filled in by the checks below.
            start(studio, {pack_file.string()});
            QVERIFY2(text.startsWith(QStringLiteral("Recover unsaved changes from ")), qPrintable(text));
            QCOMPARE(text.endsWith(CHANGED), key == Qt::Key_Return);
            // The order of the buttons depends on the platform, so only their names are compared.
            buttons.sort();
            QCOMPARE(buttons, (QStringList{"Decide later", "Discard the copy", "Recover"}));
            QCOMPARE(studio.pack()["name"], Json(key == Qt::Key_Escape ? "Spring Cup" : "Keyed"));
            QCOMPARE(studio.dirty(), key == Qt::Key_Return);
            // One copy in both rounds: after Escape it is the crashed window's, and after Return
            // the one this window took over.
            QCOMPARE(copies().size(), std::size_t{1});
            // Clears up after the Return round. In the Escape round the crashed window's copy has
            // to outlast this call, since the next round recovers it.
            studio.recovery().discard();
        }
    }

    // The real message for 25 damaged copies: one box, answered with a click;
    // No keeps them all, Yes (the next time) removes them all.
    void twenty_five_damaged_copies_make_one_real_box() {
        now = recovery::Store::system_seconds();
        fs::create_directories(folder);
        for (int i = 0; i < 25; ++i)
            kavra::test::write_file(folder / (recovery::key_of(pack_file) + "-77-" + std::to_string(20000000 + i) +
                                              recovery::SUFFIX),
                                    "{\"kavra_recovery\": 1,");
        // No comes first because Yes deletes the files that both rounds need.
        for (const QMessageBox::StandardButton choice : {QMessageBox::No, QMessageBox::Yes}) {
            Studio studio(std::make_shared<QtDialogs>());
            studio.recovery().use(folder, [this] { return now; });
            studio.show();
            int boxes = 0;
            // Ticks that find the same box again are not counted. The pointer becomes null when
            // the box is destroyed, so a second box would count even if it were given the same
            // address.
            QPointer<QMessageBox> last;
            QTimer answer;
            answer.setInterval(50);
            connect(&answer, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || box == last) return;
                last = box;
                ++boxes;
                QTest::mouseClick(box->button(choice), Qt::LeftButton);
            });
            answer.start();
            start(studio, {pack_file.string()});
            // Stopped before counting, so that `boxes` holds only what came up during start().
            answer.stop();
            QCOMPARE(boxes, 1);
            QCOMPARE(copies().size(), choice == QMessageBox::No ? std::size_t{25} : std::size_t{0});
            QCOMPARE(studio.pack()["name"], Json("Spring Cup"));
        }
    }

    // A child editor killed with SIGKILL after its copy appeared; the next
    // window recovers the edit and saves it into the file.
    void a_real_crash_loses_nothing() {
        const fs::path example = kavra::test::source_dir() / "assets/examples/example_pack.json";
        // init() has already written a pack under this name, so the copy must be allowed to
        // replace it.
        fs::copy_file(example, pack_file, fs::copy_options::overwrite_existing);
        const std::string on_disk = kavra::test::read_file(pack_file);
        QProcess child;
        child.setProgram(QString::fromStdString((kavra::test::bin_dir() / "recovery-crash-child").string()));
        child.setArguments({QString::fromStdString(pack_file.string()), QString::fromStdString(folder.string()),
                            QStringLiteral("Crash Cup")});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY(child.waitForStarted());
        // The child shares no memory with the test, so the file appearing in the folder is the
        // only sign that its edit has been kept.
        const auto written = [&] {
            for (const fs::path& file : copies())
                if (file.extension() == recovery::SUFFIX) return true;
            return false;
        };
        // Also gives up once the child has ended; the next line then fails the test, because a
        // child that stopped by itself was not killed.
        QTRY_VERIFY_WITH_TIMEOUT(written() || child.state() == QProcess::NotRunning, 60000);
        QVERIFY(child.state() == QProcess::Running);
        child.kill();  // SIGKILL
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QByteArray said = child.readAllStandardOutput();
        QVERIFY2(said.contains("Crash Cup"), said.constData());
        // The crash must not have touched the pack file: the edit is in the recovery copy alone.
        QCOMPARE(kavra::test::read_file(pack_file), on_disk);

        now = recovery::Store::system_seconds();  // the child wrote its copy on the system clock
        auto w = open_pack({Answer::yes});
        QCOMPARE(w->dialogs->asked.size(), 1);
        QCOMPARE((*w)->pack()["name"], Json("Crash Cup"));
        QVERIFY((*w)->dirty());
        (*w)->on_save();
        QCOMPARE(pack::load(pack_file)["name"], Json("Crash Cup"));
        // The expected pack is the example with only its name changed, so this also shows that the
        // way through the child, the copy and the save altered nothing else.
        Json expected = pack::load(example);
        expected["name"] = "Crash Cup";
        QCOMPARE(pack::canonical_text(pack::load(pack_file)), pack::canonical_text(expected));
        QVERIFY(copies().empty());
    }
};

KAVRA_QTEST(RecoveryTest)
#include "tst_recovery.moc"
