// SPDX-License-Identifier: GPL-3.0-or-later
// Export and test commands: portable exports of the pack in memory, and test
// runs staged on a background thread with the synthetic cartridge and the
// stand-in game in the game's place, while the window goes on working.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"

#include "base/text.hpp"
#include "launch/stage.hpp"
#include "pack_fixture.hpp"
#include "roster_builder.hpp"
#include "shell/status_line.hpp"
#include "test_runs/test_run_controller.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QLayout>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <regex>
#include <thread>
#include <set>

#include <unistd.h>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;
namespace fs = std::filesystem;
using launch::GameRunner;
using launch::LaunchRequest;

namespace {

const QString BUSY = QStringLiteral("Stop the current test before launching another.");
const QString NOT_READY = QStringLiteral("Correct the invalid stadium values before exporting or testing.");
const QString PREPARING = QStringLiteral("Preparing isolated test\u2026");
const QString EXECUTABLE_TITLE = QStringLiteral("Choose KAVRA Native executable");
const QString CARTRIDGE_DUMP_TITLE = QStringLiteral("Choose your cartridge dump");

// Holds a staging back until the test lets it go, so a test decides how long
// "slow" is and what the window does meanwhile.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> calls{0};
    std::atomic<int> finished{0};

    void release() {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
    // Gives up after a minute, so a failed test's window can still close.
    void wait() {
        std::unique_lock lock(mutex);
        opened.wait_for(lock, std::chrono::seconds(60), [this] { return open; });
    }
};

std::vector<fs::path> entries(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

std::set<std::string> tree_of(const fs::path& folder) {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) found.insert(fs::relative(entry.path(), folder).generic_string());
    return found;
}

}  // namespace

class LaunchTest : public QObject {
    Q_OBJECT
    kavra::test::TempDir files;
    fs::path pack_file, game, cartridge, tests_root;
    std::shared_ptr<Gate> gate;
    double now = 0.0;  // the clock of runners that tests drive by hand

    // A pack the checker accepts: a team with a photograph and an added
    // stadium with a profile of layout 0 and no artwork, which staging
    // compiles against the synthetic cartridge.
    static Json sample_pack() {
        Json pack = kavra::test::minimal_pack();
        pack["teams"][0]["photo"] = "pics/rovers.bmp";
        return pack;
    }

    void open_saved(Window& w) {
        w.dialogs->files.push_back(pack_file);
        w->on_open();
        QCOMPARE(w->path(), std::optional(pack_file));
        w.dialogs->asked.clear();
    }

    // Answers the executable and dump dialogs of the next test command.
    void answer_launch_dialogs(Window& w) {
        w.dialogs->files.push_back(game);
        w.dialogs->files.push_back(cartridge);
    }

    std::shared_ptr<Gate> gate_staging(Window& w) {
        gate = std::make_shared<Gate>();
        w->test_runs().set_stager([g = gate](const LaunchRequest& request) {
            ++g->calls;
            g->wait();
            launch::StagedRun run = launch::stage(request);
            ++g->finished;
            return run;
        });
        return gate;
    }

    static QString log_suffix(const fs::path& log) { return QStringLiteral(" \u00b7 Log: ") + QString::fromStdString(log.string()); }

    // The log of the runner's current run once the stand-in has said it is ready.
    static fs::path wait_until_game_ready(Window& w) {
        const fs::path log = w->test_runs().runner().run()->log;
        for (int i = 0; i < 500 && kavra::test::read_file(log).find("\nready\n") == std::string::npos; ++i) QTest::qWait(10);
        return log;
    }

private slots:
    void initTestCase() {
        // Test runs are staged in the user's folder in the system's temporary directory: this test's own.
        tests_root = files / "tmp" / ("kavra-studio-tests-" + std::to_string(::geteuid()));
        qunsetenv("XDG_RUNTIME_DIR");
        fs::create_directories(files / "tmp");
        qputenv("TMPDIR", QByteArray::fromStdString((files / "tmp").string()));
        qputenv("STANDIN_GAME_LIFETIME", "30");
        fs::create_directories(files / "pack" / "pics");
        kavra::test::write_bmp_file(files / "pack" / "pics" / "rovers.bmp");
        kavra::test::write_file(files / "pack" / "notes.txt", "not part of the pack");
        pack_file = files / "pack" / "cup.json";
        kavra::test::write_file(pack_file, dump_json(sample_pack(), 2, true));
        cartridge = files / "synthetic.sfc";
        const std::vector<std::uint8_t> image = synthetic::build_image();
        kavra::test::write_file(cartridge, std::string(image.begin(), image.end()));
        // A copy of the stand-in, so a test can make the chosen game disappear.
        game = files / "game" / "kavra-native";
        fs::create_directories(game.parent_path());
        fs::copy_file(kavra::test::bin_dir() / "stand-in-game", game);
    }

    void cleanup() {
        if (gate) gate->release();  // a failed test must not leave a staging blocked
        gate.reset();
    }

    void exports_the_pack_in_memory_into_new_folders() {
        TempHome home;
        const fs::path parent = files / "exports";
        {  // a saved pack, with an unsaved change, exported twice from the File menu
            Window w;
            open_saved(w);
            w->pack()["stadiums"][0]["name"] = "Edited";
            w->mark_dirty();
            QAction* entry = w->action(QStringLiteral("Export portable pack..."));
            QVERIFY(entry && entry->isEnabled());
            for (int round = 0; round < 2; ++round) {
                w.dialogs->files.push_back(parent);
                entry->trigger();
            }
            QCOMPARE(w.dialogs->asked, QStringList({QStringLiteral("Choose parent folder for portable pack"),
                                                    QStringLiteral("Choose parent folder for portable pack")}));
            const std::vector<fs::path> exported = entries(parent);
            QCOMPARE(exported.size(), std::size_t{2});  // two folders, nothing else left behind
            for (const fs::path& folder : exported) {
                QVERIFY2(std::regex_match(folder.filename().string(), std::regex("KAVRA-pack-[0-9a-f]{8}")),
                         folder.c_str());
                QCOMPARE(tree_of(folder), (std::set<std::string>{"mod.json", "pics/rovers.bmp"}));
                const Json mod = parse_json(kavra::test::read_file(folder / "mod.json"));
                QCOMPARE(mod["stadiums"][0]["name"].get<std::string>(), std::string("Edited"));
            }
            const QString shown = w->status();
            QVERIFY2(shown == QStringLiteral("Portable pack exported: ") + QString::fromStdString(exported[0].string()) ||
                         shown == QStringLiteral("Portable pack exported: ") + QString::fromStdString(exported[1].string()),
                     qPrintable(shown));
            QVERIFY(w->dirty());  // an export is not a save
        }
        {  // an unsaved pack takes its pictures from the working directory
            Window w;
            w->replace_pack(sample_pack());
            w->settle();
            const QString before = QDir::currentPath();
            QDir::setCurrent(QString::fromStdString((files / "pack").string()));
            const fs::path unsaved_parent = files / "unsaved-exports";
            w.dialogs->files.push_back(unsaved_parent);
            w->on_export();
            QDir::setCurrent(before);
            const std::vector<fs::path> exported = entries(unsaved_parent);
            QCOMPARE(exported.size(), std::size_t{1});
            QCOMPARE(tree_of(exported[0]), (std::set<std::string>{"mod.json", "pics/rovers.bmp"}));
            // Cancelling the folder dialog ends the command without a word.
            w->set_status(QStringLiteral("Ready."));
            w->on_export();
            QCOMPARE(w->status(), QStringLiteral("Ready."));
            QCOMPARE(entries(unsaved_parent).size(), std::size_t{1});
        }
    }

    void refused_exports_and_unready_drafts_leave_nothing_behind() {
        TempHome home;
        const fs::path parent = files / "refused";
        fs::create_directories(parent);
        {  // the checker's errors refuse the export
            Window w;
            open_saved(w);
            w->pack()["teams"][0]["photo"] = "pics/missing.bmp";
            w.dialogs->files.push_back(parent);
            w->on_export();
            QCOMPARE(w->status(), QStringLiteral("Export failed: added team 'Rovers': photo pics/missing.bmp: Asset file does not exist"));
            QVERIFY(entries(parent).empty());
        }
        {  // every error is reported; at the smallest window size they leave the tree its room
            Window w;
            open_saved(w);
            w->show();
            w->resize(940, 620);
            w->pack()["stadium_count"] = 32;
            for (int id = 9; id < 32; ++id) w->pack()["stadiums"].push_back({{"stadium_id", id}, {"name", "Far Too Long"}});
            w.dialogs->files.push_back(parent);
            w->on_export();
            QVERIFY2(w->status().startsWith(QStringLiteral("Export failed: ")), qPrintable(w->status()));
            QVERIFY2(w->status().count('\n') >= 22, qPrintable(w->status()));
            QVERIFY(QTest::qWaitForWindowExposed(w.studio.get()));
            w->layout()->activate();
            QTest::qWait(50);
            QCOMPARE(w->width(), 940);
            QVERIFY2(w->tree()->height() > 400, qPrintable(QString::number(w->tree()->height())));
            QVERIFY(entries(parent).empty());
        }
        // A draft of the current history holding a value that cannot be
        // accepted stops both commands before any dialog.
        const std::vector<std::pair<const char*, std::function<void(Studio&)>>> commands = {
            {"export", [](Studio& s) { s.on_export(); }},
            {"test", [](Studio& s) { s.on_test_stadium(0); }},
        };
        for (const auto& [name, command] : commands) {
            Window w;
            open_saved(w);
            w->stadium_drafts().at(w->document(), 0, files / "pack").set_text("length_units", "17x");
            w.dialogs->files.push_back(parent);
            command(*w);
            QVERIFY2(w->status() == NOT_READY, name);
            QVERIFY2(w.dialogs->asked.isEmpty(), name);
            QVERIFY(!w->test_runs().staging());
            // Put right, the same draft lets the command through.
            w->stadium_drafts().find(0)->set_text("length_units", "1792");
            w.dialogs->files.clear();
            command(*w);
            QVERIFY2(!w.dialogs->asked.isEmpty(), name);
        }
        QVERIFY(entries(parent).empty());
    }

    void test_run_stages_starts_the_game_and_reports_its_end() {
        TempHome home;
        qputenv("STANDIN_GAME_MODE", "exit:3");
        Window w;
        open_saved(w);
        answer_launch_dialogs(w);
        w->on_test_stadium(0);
        QCOMPARE(w->status(), PREPARING);
        QCOMPARE(w.dialogs->asked, QStringList({EXECUTABLE_TITLE, CARTRIDGE_DUMP_TITLE}));
        QCOMPARE(w.dialogs->last_filters,
                 QStringList({QStringLiteral("SNES cartridge (*.sfc *.smc)"), QStringLiteral("All files (*)")}));
        // The dump answered here is used for the test only: not remembered, not loaded.
        QCOMPARE(w->rom_path(), std::optional(cartridge));
        QVERIFY(!fs::exists(home.dir / SETTINGS));
        QVERIFY(!w->rom());

        QTRY_VERIFY_WITH_TIMEOUT(w->status().startsWith(QStringLiteral("Test exited with code 3")), 20000);
        const fs::path log = w->test_runs().runner().run()->log;
        QCOMPARE(log.parent_path().parent_path(), fs::weakly_canonical(tests_root));
        QCOMPARE(w->status(), QStringLiteral("Test exited with code 3") + log_suffix(log));
        QVERIFY(!w->test_runs().staging());
        const std::string game_output = kavra::test::read_file(log);
        QVERIFY(game_output.find("arg 0 " + fs::weakly_canonical(game).string() + "\n") != std::string::npos);
        QVERIFY(game_output.find("tree --mods-dir pics/rovers.bmp\n") != std::string::npos);
        QVERIFY(game_output.find("file --script begin\n60 START\n") != std::string::npos);

        // The game chosen is kept for the next test and asked for again once it has gone.
        w.dialogs->asked.clear();
        w->on_test_stadium(0);
        QVERIFY(w.dialogs->asked.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(w->status().startsWith(QStringLiteral("Test exited with code 3")), 20000);
        const fs::path moved = files / "game" / "moved";
        fs::rename(game, moved);
        w->on_test_stadium(0);  // asked, cancelled: nothing remembered, nothing staged
        QCOMPARE(w.dialogs->asked, QStringList{EXECUTABLE_TITLE});
        QVERIFY(!w->test_runs().game());
        QVERIFY(!w->test_runs().staging());
        fs::rename(moved, game);
        w->on_test_stadium(0);  // the cancelled answer is not remembered either
        QCOMPARE(w.dialogs->asked, QStringList({EXECUTABLE_TITLE, EXECUTABLE_TITLE}));
        QCOMPARE(entries(tests_root).size(), std::size_t{2});
    }

    void slow_staging_leaves_the_window_working_and_refuses_a_second_test() {
        TempHome home;
        qputenv("STANDIN_GAME_MODE", "run");
        Window w;
        open_saved(w);
        now = 0.0;  // never reaches the kill deadline: the polite request alone must end it
        w->test_runs().set_runner(std::make_unique<GameRunner>([this] { return now; }));
        auto held = gate_staging(w);
        answer_launch_dialogs(w);
        w->on_test_stadium(0);
        QVERIFY(w->test_runs().staging());
        QCOMPARE(w->test_runs().polling_interval(), std::nullopt);  // the worker's end is signalled, not polled

        // The GUI thread runs its timers and the user edits while staging is held.
        bool fired = false;
        QTimer::singleShot(30, w.studio.get(), [&fired] { fired = true; });
        QTRY_VERIFY(fired);
        QTRY_COMPARE(held->calls.load(), 1);
        QVERIFY(w->test_runs().staging());
        QCOMPARE(w->status(), PREPARING);
        w->pack()["stadiums"][0]["name"] = "Renamed";
        w->mark_dirty();

        w.dialogs->asked.clear();
        w->on_test_stadium(0);
        QCOMPARE(w->status(), BUSY);
        // Stop while preparing shows the runner's status and cancels nothing.
        w->on_stop_test();
        QCOMPARE(w->status(), QStringLiteral("No test launched"));
        QVERIFY(w->test_runs().staging());

        held->release();
        QTRY_VERIFY_WITH_TIMEOUT(w->status().startsWith(QStringLiteral("Test running")), 20000);
        const fs::path log = wait_until_game_ready(w);
        QCOMPARE(w->status(), QStringLiteral("Test running") + log_suffix(log));
        QCOMPARE(w->test_runs().polling_interval(), std::optional(TestRunController::RUNNING_POLL_MS));
        // The staged pack is the copy taken when the test was asked for.
        const Json staged = parse_json(kavra::test::read_file(w->test_runs().runner().run()->mods / "mod.json"));
        QCOMPARE(staged["stadiums"][0]["name"].get<std::string>(), std::string("Arena"));

        // The refusal stays for its time although the game is polled meanwhile;
        // then the poll's line takes its place again.
        const auto child = w->test_runs().runner().child();
        QElapsedTimer shown;
        shown.start();
        w->on_test_stadium(0);
        QCOMPARE(w->status(), BUSY);
        QTest::qWait(3 * TestRunController::RUNNING_POLL_MS);
        QCOMPARE(w->status(), BUSY);
        QTRY_COMPARE_WITH_TIMEOUT(w->status(), QStringLiteral("Test running") + log_suffix(log), 2 * StatusLine::HOLD_MS);
        QVERIFY2(shown.elapsed() >= StatusLine::HOLD_MS, qPrintable(QString::number(shown.elapsed())));
        QCOMPARE(w->test_runs().runner().child(), child);
        QCOMPARE(held->calls.load(), 1);
        QVERIFY(w.dialogs->asked.isEmpty());

        // The stand-in obeys the polite request.
        w->on_stop_test();
        QVERIFY(w->status() == QStringLiteral("Stopping test\u2026") || w->status() == QStringLiteral("Test stopped"));
        QTRY_COMPARE_WITH_TIMEOUT(w->status(), QStringLiteral("Test stopped") + log_suffix(log), 20000);
        QCOMPARE(w->test_runs().runner().status().exit_code, std::optional(-SIGTERM));
    }

    void stand_in_ignoring_the_request_is_killed_after_the_delay() {
        TempHome home;
        qputenv("STANDIN_GAME_MODE", "ignore-term");
        Window w;
        open_saved(w);
        now = 50.0;
        w->test_runs().set_runner(std::make_unique<GameRunner>([this] { return now; }));
        answer_launch_dialogs(w);
        w->on_test_stadium(0);
        QTRY_VERIFY_WITH_TIMEOUT(w->status().startsWith(QStringLiteral("Test running")), 20000);
        const fs::path log = wait_until_game_ready(w);
        w->on_stop_test();
        QCOMPARE(w->status(), QStringLiteral("Stopping test\u2026"));
        now = 50.7;
        QTest::qWait(500);  // two polls and more before the deadline: the message the user caused stays
        QCOMPARE(w->status(), QStringLiteral("Stopping test\u2026"));
        QCOMPARE(w->test_runs().polling_interval(), std::optional(TestRunController::RUNNING_POLL_MS));
        // The user's next key press ends the hold: the poll's line follows.
        QTest::keyClick(w.studio.get(), Qt::Key_Shift);
        QTRY_COMPARE_WITH_TIMEOUT(w->status(), QStringLiteral("Stopping test\u2026") + log_suffix(log), 1000);
        QVERIFY(w->test_runs().runner().child());
        now = 50.75;
        QTRY_COMPARE_WITH_TIMEOUT(w->status(), QStringLiteral("Test stopped") + log_suffix(log), 5000);
        QCOMPARE(w->test_runs().runner().status().exit_code, std::optional(-SIGKILL));
    }

    void staging_failure_starts_no_game() {
        TempHome home;
        Window w;
        open_saved(w);
        // A null count passes the checker for stock slots; staging only takes an absent one for 8.
        w->pack()["stadium_count"] = nullptr;
        w->pack()["stadiums"] = Json::array({Json{{"stadium_id", 3}, {"name", "Harbour"}}});
        answer_launch_dialogs(w);
        w->on_test_stadium(0);
        QTRY_VERIFY(!w->test_runs().staging());
        QCOMPARE(w->status(), QStringLiteral("Test preparation failed: Choose a stadium within this pack's 8\u201332 slots"));
        QCOMPARE(w->test_runs().runner().status().state, launch::RunState::staged);
        QVERIFY(!w->test_runs().runner().child());
        QTest::qWait(250);
        QCOMPARE(w->test_runs().polling_interval(), std::nullopt);
    }

    void closing_the_window_while_staging_waits_and_drops_the_result() {
        TempHome home;
        qputenv("STANDIN_GAME_MODE", "exit:0");
        const std::size_t runs_before = entries(tests_root).size();
        auto w = std::make_unique<Window>();
        open_saved(*w);
        auto held = gate_staging(*w);
        answer_launch_dialogs(*w);
        (*w)->on_test_stadium(0);
        QTRY_COMPARE(held->calls.load(), 1);
        // Let the staging go only once the window is being destroyed.
        std::thread opener([held] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            held->release();
        });
        w.reset();  // waits for the held staging
        QCOMPARE(held->finished.load(), 1);
        opener.join();
        // Nothing of the window is left to take the result.
        QTest::qWait(300);
        // The run was staged, and nobody started its game.
        std::vector<fs::path> runs = entries(tests_root);
        QCOMPARE(runs.size(), runs_before + 1);
        std::erase_if(runs, [](const fs::path& run) { return fs::exists(run / "native.log"); });
        QCOMPARE(runs.size(), std::size_t{1});
        QVERIFY(fs::exists(runs[0] / "mods" / "mod.json"));
    }
};

KAVRA_QTEST(LaunchTest)
#include "tst_launch.moc"
