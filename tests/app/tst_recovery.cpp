// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery copies of unsaved packs: the pause before a copy is written, what
// removes it, and how the next window offers it back, down to a real crash.
#include "app_fixture.hpp"

#include "session/studio_recovery.hpp"

#include "base/text.hpp"
#include "pack/model.hpp"
#include "recovery/recovery.hpp"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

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

constexpr double START = 1.8e9;  // 2027-01-15, on the tests' own clock

QString when(double seconds) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds * 1000))
        .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString question(double seconds, const QString& more = {}) {
    return QStringLiteral("Recover unsaved changes from %1?").arg(when(seconds)) + more;
}

const QString CHANGED = QStringLiteral("\n\nThe file on disk has changed since this copy was made.");

}  // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
    TempHome home;
    std::unique_ptr<kavra::test::TempDir> files;
    fs::path folder;  // the data folder of every window in a test
    fs::path pack_file;
    double now = START;

    // A window on the test's data folder and clock; `arguments` as the
    // program's command line.
    std::unique_ptr<Window> open(const std::vector<std::string>& arguments, std::deque<Answer> answers = {}) {
        auto w = std::make_unique<Window>();
        (*w)->recovery().use(folder, [this] { return now; });
        w->dialogs->answers = std::move(answers);
        start(**w, arguments);
        return w;
    }
    std::unique_ptr<Window> open_pack(std::deque<Answer> answers = {}) {
        return open({pack_file.string()}, std::move(answers));
    }

    // Types into the pack pane's name field as the user would.
    static void type_name(Window& w, const QString& name) {
        w->refresh_tree(true);
        QLineEdit* field = w->editor()->findChildren<QLineEdit*>().front();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, name);
        QCOMPARE(w->pack()["name"], Json(name.toStdString()));
    }
    // Lets the debounce run out and the copy be written.
    void write_copy(Window& w) {
        now += StudioRecovery::DELAY_SECONDS;
        w->recovery().on_timer();
        QVERIFY(fs::exists(w->recovery().own_file()));
    }
    std::vector<fs::path> copies() const {
        std::vector<fs::path> out;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) out.push_back(entry.path());
        std::sort(out.begin(), out.end());
        return out;
    }

private slots:
    void init() {
        files = std::make_unique<kavra::test::TempDir>();
        folder = *files / "data" / "recovery";
        pack_file = write_pack(*files, "cup.json", PACK);
        now = START;
    }

    void a_burst_of_changes_writes_one_copy_two_seconds_after_the_last() {
        auto w = open_pack();
        QTimer* timer = (*w)->recovery().timer();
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
        now = last + 1.9;
        (*w)->recovery().on_timer();
        QVERIFY(copies().empty());
        QVERIFY2(timer->isActive() && timer->interval() <= 100, "waits out the rest");
        now = last + 2.0;
        (*w)->recovery().on_timer();
        QCOMPARE(copies().size(), std::size_t{1});
        QVERIFY(!timer->isActive());

        const recovery::Copy copy = recovery::read_copy(copies().front());
        QCOMPARE(copy.record.time, last + 2.0);
        QCOMPARE(pack::canonical_text(copy.pack), pack::canonical_text((*w)->pack()));
        QVERIFY(copy.pack["zz_pack"].is_object() && copy.pack["teams"][0].contains("team_extra") &&
                copy.pack["teams"][0]["players"][0].contains("player_extra") &&
                copy.pack["stadiums"][0].contains("stadium_extra"));
        QCOMPARE(copy.record.pack_path, std::optional(recovery::normal_path(pack_file)));
        QCOMPARE(copy.record.stamp, recovery::stamp_of(pack_file));

        // With the real timer and clock: a typed change is in the copy about 2 s later.
        (*w)->recovery().use(folder);
        type_name(*w, QStringLiteral("Autumn Cup"));
        QTRY_COMPARE_WITH_TIMEOUT(recovery::read_copy(copies().front()).pack["name"], Json("Autumn Cup"), 10000);
        QCOMPARE(copies().size(), std::size_t{1});
    }

    void every_way_out_of_the_changes_removes_the_copy() {
        const fs::path other = write_pack(*files, "other.json", R"({"name": "Other"})");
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
                 w.dialogs->answers = {Answer::no};
                 w->on_open();
             },
             false},
        };
        for (const auto& way : ways) {
            pack::save(parse_json(PACK), pack_file);
            auto w = open_pack();
            type_name(*w, QStringLiteral("Winter Cup"));
            write_copy(*w);
            way.act(*w);
            QVERIFY2(copies().empty() == way.removed, way.way);
            QCOMPARE((*w)->recovery().timer()->isActive(), false);
            if (!way.removed) QVERIFY2((*w)->dirty(), way.way);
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
        const double written = now;
        now += 3600;
        auto w = open_pack({Answer::yes});
        QCOMPARE(w->dialogs->asked, QStringList{question(written)});
        QCOMPARE((*w)->pack()["name"], Json("Winter Cup"));
        QCOMPARE((*w)->pack()["teams"][0]["players"][0]["name"], Json("Bede"));
        QCOMPARE(pack::canonical_text((*w)->pack()["zz_pack"]), pack::canonical_text(parse_json(PACK)["zz_pack"]));
        QVERIFY((*w)->dirty());
        QVERIFY((*w)->windowTitle().endsWith(" *"));
        QCOMPARE(heading(**w), QStringLiteral("Pack"));
        QVERIFY((*w)->status().startsWith(QStringLiteral("Recovered unsaved changes from ")));
        QCOMPARE(kavra::test::read_file(pack_file), on_disk);
        // The recovered changes went into this window's own copy at once.
        QCOMPARE(copies(), std::vector<fs::path>{(*w)->recovery().own_file()});
        QVERIFY(left != (*w)->recovery().own_file());
        // Undo goes back to the file as it is on disk.
        (*w)->on_undo();
        QCOMPARE((*w)->pack()["name"], Json("Spring Cup"));
        QVERIFY(!(*w)->dirty());
        (*w)->on_redo();
        (*w)->on_save();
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
        auto later = open_pack({Answer::cancel});
        QCOMPARE(later->dialogs->asked, QStringList{question(written)});  // the file is as the copy found it
        QCOMPARE(copies().size(), std::size_t{1});
        QCOMPARE((*later)->pack()["name"], Json("Spring Cup"));
        QVERIFY(!(*later)->dirty());

        kavra::test::write_file(pack_file, R"({"name": "Edited elsewhere"})");
        auto discard = open_pack({Answer::no});
        QCOMPARE(discard->dialogs->asked, QStringList{question(written, CHANGED)});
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
        auto w = open({}, {Answer::cancel, Answer::no, Answer::yes});
        const auto never = [](const char* name) {
            return QStringLiteral("\n\nThe pack \"%1\" was never saved.").arg(name);
        };
        QCOMPARE(w->dialogs->asked,
                 (QStringList{question(START + 120 + 2, never("Three")), question(START + 60 + 2, never("Two")),
                              question(START + 2, never("One"))}));
        QCOMPARE((*w)->pack()["name"], Json("One"));
        QVERIFY((*w)->dirty() && !(*w)->path());
        std::vector<std::string> names;
        for (const fs::path& file : copies()) names.push_back(plain(recovery::read_copy(file).pack["name"]));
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
        QCOMPARE(recovery::read_copy((*a)->recovery().own_file()).pack["name"], Json("From A"));
        QCOMPARE(recovery::read_copy((*b)->recovery().own_file()).pack["name"], Json("From B"));

        auto c = open_pack({Answer::cancel, Answer::cancel});
        QCOMPARE(c->dialogs->asked, (QStringList{question(now), question(now - 10)}));

        (*a)->on_save();  // only A's own copy goes; B's file stamp no longer matches
        QCOMPARE(copies(), std::vector<fs::path>{(*b)->recovery().own_file()});
    }

    void a_damaged_copy_is_reported_and_left_and_the_pack_opens_as_it_is() {
        now = recovery::Store::system_seconds();  // a damaged copy's age is its file's
        fs::create_directories(folder);
        const fs::path damaged = folder / (recovery::key_of(pack_file) + "-77-0badc0de" + recovery::SUFFIX);
        const std::string text = "{\"kavra_recovery\": 1, \"pack_path\": null, \"time\": 1, \"pid\": 77,";
        kavra::test::write_file(damaged, text);
        auto w = open_pack({Answer::yes});
        QCOMPARE(w->dialogs->errors.size(), 1);
        QVERIFY2(w->dialogs->errors.front().contains(QString::fromStdString(damaged.string())),
                 qPrintable(w->dialogs->errors.front()));
        QVERIFY(w->dialogs->asked.isEmpty());
        QCOMPARE((*w)->pack()["name"], Json("Spring Cup"));
        QVERIFY(!(*w)->dirty());
        QCOMPARE(kavra::test::read_file(damaged), text);
    }

    void copies_older_than_thirty_days_are_removed_at_start() {
        for (double age : {31.0, 29.0}) {
            now = START - age * 24 * 3600;
            auto crashed = open_pack();
            type_name(*crashed, QStringLiteral("Aged %1").arg(age));
            write_copy(*crashed);
        }
        now = START;
        auto w = open({}, {});
        QCOMPARE(copies().size(), std::size_t{1});
        QCOMPARE(recovery::read_copy(copies().front()).pack["name"], Json("Aged 29"));
    }

    void a_data_folder_that_cannot_be_written_is_reported_once_and_editing_goes_on() {
        kavra::test::write_file(*files / "data", "a file where the data folder should be");
        auto w = open_pack();
        type_name(*w, QStringLiteral("First"));
        now += 2;
        (*w)->recovery().on_timer();
        QVERIFY2((*w)->status().startsWith(QStringLiteral("Cannot keep a recovery copy: ")),
                 qPrintable((*w)->status()));
        QVERIFY(w->dialogs->errors.isEmpty());
        (*w)->set_status(QStringLiteral("Ready."));
        type_name(*w, QStringLiteral("Second"));
        QVERIFY((*w)->recovery().timer()->isActive());  // tried again at the next change
        now += 2;
        (*w)->recovery().on_timer();
        QCOMPARE((*w)->status(), QStringLiteral("Ready."));  // once
        QVERIFY((*w)->dirty());
        QCOMPARE((*w)->pack()["name"], Json("Second"));

        fs::remove(*files / "data");
        type_name(*w, QStringLiteral("Third"));
        write_copy(*w);
        QCOMPARE(recovery::read_copy((*w)->recovery().own_file()).pack["name"], Json("Third"));
    }

    // The real question box, answered with keys: Escape decides later, Return
    // recovers (the second time with the file changed on disk meanwhile).
    void the_real_question_answers_to_keys() {
        {
            auto crashed = open_pack();
            type_name(*crashed, QStringLiteral("Keyed"));
            write_copy(*crashed);
        }
        const QByteArray shots = qgetenv("KAVRA_SCREENSHOT_DIR");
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
            connect(&answer, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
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
            start(studio, {pack_file.string()});
            QVERIFY2(text.startsWith(QStringLiteral("Recover unsaved changes from ")), qPrintable(text));
            QCOMPARE(text.endsWith(CHANGED), key == Qt::Key_Return);
            buttons.sort();
            QCOMPARE(buttons, (QStringList{"Decide later", "Discard the copy", "Recover"}));
            QCOMPARE(studio.pack()["name"], Json(key == Qt::Key_Escape ? "Spring Cup" : "Keyed"));
            QCOMPARE(studio.dirty(), key == Qt::Key_Return);
            QCOMPARE(copies().size(), std::size_t{1});
            studio.recovery().discard();
        }
    }

    // A child editor killed with SIGKILL after its copy appeared; the next
    // window recovers the edit and saves it into the file.
    void a_real_crash_loses_nothing() {
        const fs::path example = kavra::test::source_dir() / "assets/examples/example_pack.json";
        fs::copy_file(example, pack_file, fs::copy_options::overwrite_existing);
        const std::string on_disk = kavra::test::read_file(pack_file);
        QProcess child;
        child.setProgram(QString::fromStdString((kavra::test::bin_dir() / "recovery-crash-child").string()));
        child.setArguments({QString::fromStdString(pack_file.string()), QString::fromStdString(folder.string()),
                            QStringLiteral("Crash Cup")});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY(child.waitForStarted());
        const auto written = [&] {
            for (const fs::path& file : copies())
                if (file.extension() == recovery::SUFFIX) return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(written() || child.state() == QProcess::NotRunning, 60000);
        QVERIFY(child.state() == QProcess::Running);
        child.kill();  // SIGKILL
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QByteArray said = child.readAllStandardOutput();
        QVERIFY2(said.contains("Crash Cup"), said.constData());
        QCOMPARE(kavra::test::read_file(pack_file), on_disk);

        now = recovery::Store::system_seconds();  // the child wrote its copy on the system clock
        auto w = open_pack({Answer::yes});
        QCOMPARE(w->dialogs->asked.size(), 1);
        QCOMPARE((*w)->pack()["name"], Json("Crash Cup"));
        QVERIFY((*w)->dirty());
        (*w)->on_save();
        QCOMPARE(pack::load(pack_file)["name"], Json("Crash Cup"));
        Json expected = pack::load(example);
        expected["name"] = "Crash Cup";
        QCOMPARE(pack::canonical_text(pack::load(pack_file)), pack::canonical_text(expected));
        QVERIFY(copies().empty());
    }
};

QTEST_MAIN(RecoveryTest)
#include "tst_recovery.moc"
