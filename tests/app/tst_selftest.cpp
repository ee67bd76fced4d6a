// SPDX-License-Identifier: GPL-3.0-or-later
// The self-test, in process and as the editor's "--selftest" command: the
// built-in pack, a pack without a dump, the stadium workflow on an authored
// profile with artwork and the synthetic cartridge, a pack without a profile,
// missing pictures and an unreadable dump.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"
#include "shell/window_place.hpp"

#include "shell/selftest.hpp"
#include "shell/studio_recent.hpp"

#include "base/json.hpp"
#include "pack/model.hpp"
#include "pack_fixture.hpp"
#include "preview/preview.hpp"
#include "roster_builder.hpp"

#include <QImage>
#include <QProcess>

#include <algorithm>
#include <regex>
#include <sstream>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;
namespace fs = std::filesystem;

namespace {

// Lines are split at "\n", and a final newline adds no empty entry: "a\nb\n" gives two lines. The
// check for exactly six lines in the built-in pack's report depends on this.
std::vector<std::string> report_lines(const fs::path& report) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(kavra::test::read_file(report));
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Compares whole lines, for report lines whose wording is fixed down to the last character.
bool has_line(const std::vector<std::string>& lines, const std::string& wanted) {
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

// Compares the beginning of a line, for report lines that end in something the test does not pin,
// such as the number of warnings or a path.
bool has_line_starting(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
}

// Puts the line ends back so that a failed check prints the whole report instead of one line of
// it.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// Returns the path it was given, so a test can write the cartridge inside the argument list of
// selftest().
fs::path write_cartridge(const fs::path& file) {
    const auto image = synthetic::build_image();
    kavra::test::write_file(file, std::string(image.begin(), image.end()));
    return file;
}

// A saved pack whose one stadium has an authored profile on layout 0 with a
// complete artwork folder beside it.
fs::path authored_pack(const fs::path& folder) {
    kavra::test::write_artwork(folder / "art");
    Json pack = kavra::test::minimal_pack();
    // The path is relative and names the "art" folder written above, next to pack.json, so the
    // pack holds no trace of the temporary folder it was made in.
    pack["stadiums"][0]["stadium_profile"]["artwork"] = "art/stadium.json";
    pack::save(pack, folder / "pack.json");
    return folder / "pack.json";
}

// Looks at the direct entries of the folder and does not descend. The workflow test expects 0 here
// after a run, which shows that the export's scratch folder was removed.
int temporary_exports(const fs::path& temp) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(temp))
        if (entry.path().filename().string().starts_with("kavra_gui_export_")) ++count;
    return count;
}

// Runs the built editor with "--selftest" and these arguments.
int run_command(const QStringList& arguments, const QProcessEnvironment& environment, QString* errors = nullptr) {
    QProcess editor;
    editor.setProgram(QString::fromStdString((kavra::test::bin_dir() / "kavra-mod-studio").string()));
    editor.setArguments(QStringList{QStringLiteral("--selftest")} + arguments);
    editor.setProcessEnvironment(environment);
    editor.start();
    // The limit is in milliseconds, so a hung editor fails after five minutes. The -1 cannot be
    // mistaken for 0, 1 or 2, the statuses the tests expect, and "errors" is left as it was.
    if (!editor.waitForFinished(300000)) return -1;
    if (errors) *errors = QString::fromLocal8Bit(editor.readAllStandardError());
    // An exit code means something only after a normal exit, so a crash is reported as -1 as well.
    return editor.exitStatus() == QProcess::NormalExit ? editor.exitCode() : -1;
}

}  // namespace

// Most tests call selftest() in this process with a report path and, if wanted, a pack and a dump,
// then read the report back: status 0 goes with "ok" and 1 with "FAILED". The last test starts the
// built program instead and also meets status 2, for a report that cannot be written. Each test
// has its own folder, so reports do not mix; TMPDIR is shared by the whole suite.
class SelftestTest : public QObject {
    Q_OBJECT
    TempHome home;
    kavra::test::TempDir temp;  // TMPDIR while the suite runs: the export's scratch folders land here
    // Read while the object is constructed, before initTestCase() replaces the variable, so
    // cleanupTestCase() can put the earlier value back.
    QByteArray old_tmpdir_ = qgetenv("TMPDIR");

private slots:
    void initTestCase() { qputenv("TMPDIR", QByteArray::fromStdString(temp.path().string())); }
    void cleanupTestCase() { qputenv("TMPDIR", old_tmpdir_); }

    void built_in_pack_passes_with_checker_errors() {
        kavra::test::TempDir dir;
        const fs::path report = dir / "report.txt";
        QCOMPARE(selftest(report), 0);
        const auto lines = report_lines(report);
        // The size is checked before the fixed indexes 0 to 5 are used; the exact count follows at
        // the end.
        QVERIFY2(lines.size() >= 6, joined(lines).c_str());
        QCOMPARE(lines[0], std::string("KAVRA Mod Studio self-test: ok"));
        QCOMPARE(lines[1], std::string("panes built: 46"));
        // regex_match has to cover the whole line. The three counts are left open, so a change in
        // the built-in data does not break the test.
        QVERIFY2(std::regex_match(lines[2], std::regex("formations: [0-9]+, team names: [0-9]+, stadiums: [0-9]+")),
                 lines[2].c_str());
        QCOMPARE(lines[3], std::string("captures loaded: 12 of 12"));
        QCOMPARE(lines[4], std::string("tile pane built"));
        std::smatch found;
        QVERIFY2(std::regex_match(lines[5], found, std::regex("checker ran: ([0-9]+) error\\(s\\), [0-9]+ warning\\(s\\)")),
                 lines[5].c_str());
        // The first group holds the error count. At least one error is expected although the
        // status above was 0: the self-test asks whether the checker runs, not whether the pack is
        // free of errors.
        QVERIFY2(std::stoi(found[1]) >= 1, lines[5].c_str());  // slot 8 without "stadium_count"
        QCOMPARE(lines.size(), std::size_t{6});
        // No picture is written without a dump; the workflow test, which supplies one, finds it
        // under this name.
        QVERIFY(!fs::exists(dir / "report.txt.png"));
    }

    void pack_without_dump_skips_the_workflow() {
        kavra::test::TempDir dir;
        const fs::path pack = authored_pack(dir.path());
        const fs::path report = dir / "report.txt";
        QCOMPARE(selftest(report, pack), 0);
        const auto lines = report_lines(report);
        QCOMPARE(lines[0], std::string("KAVRA Mod Studio self-test: ok"));
        // The pack does have an authored profile, so the missing line shows that the workflow
        // waits for a dump and not just for a profile.
        QVERIFY2(!has_line_starting(lines, "authored profiles:"), joined(lines).c_str());
        QVERIFY2(has_line_starting(lines, "checker ran: 0 error(s), "), joined(lines).c_str());
        QVERIFY(!fs::exists(dir / "report.txt.png"));
        // The user's settings are left alone: the pack is not put on the recent list.
        QVERIFY(RecentPacks::paths().empty());
    }

    void workflow_on_an_authored_profile_with_artwork() {
        kavra::test::TempDir dir;
        const fs::path pack = authored_pack(dir / "pack");
        // Kept to compare the file's bytes after the run, which would also reveal a save that
        // changed nothing but the formatting.
        const std::string before = kavra::test::read_file(pack);
        const fs::path dump = write_cartridge(dir / "cart.sfc");
        const fs::path report = dir / "report.txt";
        QCOMPARE(selftest(report, pack, dump), 0);
        const auto lines = report_lines(report);
        QCOMPARE(lines[0], std::string("KAVRA Mod Studio self-test: ok"));
        // The count of 1 is the single stadium to which authored_pack() gives artwork.
        QVERIFY2(has_line(lines, "authored profiles: 1; invalid draft, compiled preview and portable export verified"),
                 joined(lines).c_str());
        QVERIFY2(has_line_starting(lines, "checker ran: "), joined(lines).c_str());
        // The window's picture, at the window's size; the export is gone; the pack untouched.
        const QImage picture(QString::fromStdString((dir / "report.txt.png").string()));
        // A missing or unreadable file loads as a null image, so this is checked before the size
        // is compared.
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), first_window_size(available_size(nullptr)));
        // The scratch folders land here because initTestCase() pointed TMPDIR at this folder.
        QCOMPARE(temporary_exports(temp.path()), 0);
        QCOMPARE(kavra::test::read_file(pack), before);
    }

    void pack_without_profile_fails_the_workflow() {
        kavra::test::TempDir dir;
        Json pack = pack::new_pack();
        // A new stadium in slot 8 has no authored profile, so the pack is readable but gives the
        // workflow nothing to work on.
        pack["stadiums"] = Json::array({pack::new_stadium(8)});
        pack::save(pack, dir / "plain.json");
        const fs::path report = dir / "report.txt";
        QCOMPARE(selftest(report, dir / "plain.json", write_cartridge(dir / "cart.sfc")), 1);
        const auto lines = report_lines(report);
        QCOMPARE(lines[0], std::string("KAVRA Mod Studio self-test: FAILED"));
        QVERIFY2(has_line(lines, "FAILED: Supply an authored profile for the workflow check"), joined(lines).c_str());
        // The failed workflow ends the run before the checker, unlike missing pictures, after
        // which the checker still runs.
        QVERIFY2(!has_line_starting(lines, "checker ran:"), joined(lines).c_str());
        QVERIFY2(has_line_starting(lines, "  in step 9, "), joined(lines).c_str());
    }

    void unreadable_dump_and_pack_stop_the_steps() {
        kavra::test::TempDir dir;
        kavra::test::write_file(dir / "tiny.sfc", "not a cartridge");
        const fs::path report = dir / "report.txt";
        QCOMPARE(selftest(report, std::nullopt, dir / "tiny.sfc"), 1);
        auto lines = report_lines(report);
        // Exactly three lines: the heading, the reason and the step. The size is tested first, so
        // lines[1] is not touched in a shorter report.
        QVERIFY2(lines.size() == 3 && lines[1].starts_with("FAILED: ") &&
                     lines[1].find("is too small to be a cartridge") != std::string::npos,
                 joined(lines).c_str());
        QCOMPARE(lines[2], std::string("  in step 2, reading the cartridge dump " + (dir / "tiny.sfc").string()));

        // The text ends inside an array, so it fails as JSON before any rule about packs applies.
        kavra::test::write_file(dir / "broken.json", "{\"teams\": [");
        QCOMPARE(selftest(report, dir / "broken.json"), 1);
        lines = report_lines(report);
        QCOMPARE(lines[0], std::string("KAVRA Mod Studio self-test: FAILED"));
        QVERIFY2(lines[1].starts_with("FAILED: "), joined(lines).c_str());
        // Both runs write to the same report, and both begin with FAILED. Step 3 in place of step
        // 2 shows that these lines come from the second run.
        QVERIFY2(has_line_starting(lines, "  in step 3, reading the pack "), joined(lines).c_str());
    }

    void missing_pictures_fail_while_the_rest_runs() {
        kavra::test::TempDir dir;
        preview::use_assets_dir(dir / "no-pictures");
        const fs::path report = dir / "report.txt";
        const int status = selftest(report);
        // Restored before the first check, because a failing QCOMPARE returns from the function at
        // once and would leave the tests after it without pictures.
        preview::use_assets_dir(kavra::test::source_dir() / "assets");
        QCOMPARE(status, 1);
        const auto lines = report_lines(report);
        QCOMPARE(lines[0], std::string("KAVRA Mod Studio self-test: FAILED"));
        QVERIFY2(has_line(lines, "captures loaded: 0 of 12"), joined(lines).c_str());
        // Eight slot pictures and four numbered ones make up the twelve, and the order of the
        // names is part of the check.
        QVERIFY2(has_line(lines, "missing: slot0.png, slot1.png, slot2.png, slot3.png, slot4.png, slot5.png, "
                                 "slot6.png, slot7.png, 00.png, 10.png, 20.png, 30.png"),
                 joined(lines).c_str());
        QVERIFY2(has_line(lines, "tile pane built") && has_line_starting(lines, "checker ran:"), joined(lines).c_str());
    }

    void as_a_command() {
        kavra::test::TempDir dir;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the editor run without a display, and HOME is set to the
        // test's folder to keep it away from the real one.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(dir.path().string()));

        // The report's default name, in the working folder.
        QProcess editor;
        // Started by hand because run_command() sets no working folder, and the default report
        // name is resolved against that folder.
        editor.setProgram(QString::fromStdString((kavra::test::bin_dir() / "kavra-mod-studio").string()));
        editor.setArguments({QStringLiteral("--selftest")});
        editor.setProcessEnvironment(environment);
        editor.setWorkingDirectory(QString::fromStdString(dir.path().string()));
        editor.start();
        QVERIFY(editor.waitForFinished(300000));
        QCOMPARE(editor.exitCode(), 0);
        // at() throws if the report is too short, where [] would read past the end.
        QCOMPARE(report_lines(dir / "selftest.txt").at(1), std::string("panes built: 46"));

        // The workflow with the synthetic cartridge.
        const fs::path pack = authored_pack(dir / "pack");
        const fs::path dump = write_cartridge(dir / "cart.sfc");
        const auto path_of = [](const fs::path& p) { return QString::fromStdString(p.string()); };
        // The arguments come in the same order as in selftest(): report, pack, dump.
        QCOMPARE(run_command({path_of(dir / "w.txt"), path_of(pack), path_of(dump)}, environment), 0);
        QVERIFY(has_line(report_lines(dir / "w.txt"),
                         "authored profiles: 1; invalid draft, compiled preview and portable export verified"));
        QVERIFY(fs::exists(dir / "w.txt.png"));

        // A data folder with the snapshot but without the pictures.
        fs::create_directories(dir / "data");
        fs::copy_file(kavra::test::source_dir() / "assets" / "baked.json", dir / "data" / "baked.json");
        // A copy, so the run after this one still uses the environment without KAVRA_DATA_DIR.
        QProcessEnvironment bare = environment;
        bare.insert(QStringLiteral("KAVRA_DATA_DIR"), path_of(dir / "data"));
        QCOMPARE(run_command({path_of(dir / "bare.txt")}, bare), 1);
        QVERIFY(has_line(report_lines(dir / "bare.txt"), "captures loaded: 0 of 12"));

        // A report that cannot be written ends with status 2 and says why.
        QString errors;
        QCOMPARE(run_command({path_of(dir / "no-such-folder" / "r.txt")}, environment, &errors), 2);
        QVERIFY2(errors.contains(QStringLiteral("self-test report cannot be written")), qPrintable(errors));
    }
};

KAVRA_QTEST(SelftestTest)
#include "tst_selftest.moc"
