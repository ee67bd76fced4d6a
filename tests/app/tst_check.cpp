// SPDX-License-Identifier: GPL-3.0-or-later
// Checking from the editor and the report window.
#include "app_fixture.hpp"
#include "dialogs/report_window.hpp"
#include "qtest_suites.hpp"

#include "pack/model.hpp"

#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

// Drives the main window's check command and reads the findings back from the report windows, line
// by line with their colours. A slot builds its own Window, loads a pack with replace_pack and
// settle, then checks it, so the number of reports starts at zero. The report's lines are then
// compared with the window's status text, which has to tell the same counts. The limits box opens
// no report: its text is read from what the scripted dialogs recorded.
class CheckTest : public QObject {
    Q_OBJECT
    TempHome home;

    // The search covers the studio's object tree, so a report is counted only while the studio is
    // its ancestor.
    static QList<ReportWindow*> windows(Studio& s) { return s.findChildren<ReportWindow*>(); }

    // Appends one colour per text block, taken from the block's first fragment. Index i of the
    // result matches colours[i] only if the caller passes an empty list.
    static QStringList lines(ReportWindow* window, QList<QColor>* colours) {
        QStringList out;
        for (QTextBlock b = window->text()->document()->begin(); b.isValid(); b = b.next()) {
            out << b.text();
            colours->append(b.begin().fragment().charFormat().foreground().color());
        }
        return out;
    }

private slots:
    void clean_pack_shows_the_green_line() {
        Window w;
        Json pack = pack::new_pack();
        pack["name"] = "Clean";
        pack["author"] = "me";
        w->replace_pack(pack);
        w->settle();
        w->show_report(Report{});  // what a check without findings shows
        const auto open = windows(*w);
        // QCOMPARE leaves the slot on a mismatch, so front() below is not reached with an empty
        // list.
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.front()->windowTitle(), QStringLiteral("Check - Clean"));
        QList<QColor> colours;
        QCOMPARE(lines(open.front(), &colours),
                 QStringList{QStringLiteral("Looks good. Nothing here will be silently dropped when the game loads it.")});
        QCOMPARE(colours.front(), QColor(ReportWindow::GOOD));
        QVERIFY(open.front()->text()->isReadOnly());
        QCOMPARE(w->status(), QStringLiteral("0 error(s), 0 warning(s)."));
    }

    void faulty_pack_lists_errors_then_warnings_and_each_check_opens_a_window() {
        Window w;
        w->replace_pack(parse_json(R"({"name": "", "teams": [{"team_id": 99, "name": "X"}]})"));
        w->settle();
        w->on_validate();
        w->on_validate();
        const auto open = windows(*w);
        QCOMPARE(open.size(), 2);
        ReportWindow* report = open.front();
        // The pack's name is empty, so the title falls back to "pack".
        QCOMPARE(report->windowTitle(), QStringLiteral("Check - pack"));
        QList<QColor> colours;
        const QStringList shown = lines(report, &colours);
        QVERIFY(!shown.isEmpty());
        bool seen_warning = false;
        int errors = 0, warnings = 0;
        for (int i = 0; i < shown.size(); ++i) {
            // Both prefixes are nine characters wide ("ERROR" and four spaces, "warning" and two),
            // so the messages line up.
            if (shown[i].startsWith(QStringLiteral("ERROR    "))) {
                QVERIFY(!seen_warning);  // errors come first
                QCOMPARE(colours[i], QColor(ReportWindow::BAD));
                ++errors;
            } else {
                QVERIFY(shown[i].startsWith(QStringLiteral("warning  ")));
                QCOMPARE(colours[i], QColor(ReportWindow::DOUBTFUL));
                seen_warning = true;
                ++warnings;
            }
        }
        QVERIFY(errors > 0);
        // The counts come from the first window but the status from the second check; they agree
        // because the pack did not change in between.
        QCOMPARE(w->status(), QStringLiteral("%1 error(s), %2 warning(s).").arg(errors).arg(warnings));
    }

    // The window shows the pack as checked; Refresh (a real click) checks it
    // as it is now, in the same window.
    void refresh_checks_the_pack_as_it_is_now() {
        Window w;
        w->replace_pack(parse_json(R"({"name": "Cup", "author": "me", "teams": [{"team_id": 99, "name": "X"}]})"));
        w->settle();
        w->on_validate();
        ReportWindow* report = windows(*w).front();
        QList<QColor> colours;
        const QStringList before = lines(report, &colours);
        QVERIFY(before.front().startsWith(QStringLiteral("ERROR    ")) && before.front().contains(QStringLiteral("99")));
        auto* snapshot = report->findChild<QLabel*>(QStringLiteral("checkSnapshot"));
        QVERIFY(snapshot && !snapshot->text().isEmpty());
        w->pack()["teams"] = parse_json(R"([{"team_id": 3, "name": "Ulmstad", "players": [{"name": "ROBERTS"}]}])");
        // The teams were written straight into the pack's JSON, not through a field of the editor,
        // so the change is reported by hand.
        w->mark_dirty();
        auto* refresh = report->findChild<QPushButton*>(QStringLiteral("checkRefresh"));
        QVERIFY(refresh && !refresh->accessibleName().isEmpty());
        QTest::mouseClick(refresh, Qt::LeftButton);
        QCOMPARE(windows(*w).size(), 1);
        // lines() appends, so the colours of the first reading would otherwise stay in front.
        colours.clear();
        const QStringList after = lines(report, &colours);
        QVERIFY(after != before);
        for (const QString& line : after) QVERIFY2(!line.contains(QStringLiteral("99")), qPrintable(line));
        // Only the ending is compared, since the number of warnings is left open here.
        QVERIFY(w->status().endsWith(QStringLiteral("warning(s).")));
    }

    void limits_box_names_the_numbers() {
        Window w;
        w->on_about_limits();
        QCOMPARE(w.dialogs->infos.size(), 1);
        const QStringList text = w.dialogs->infos.front().split('\n');
        // Fifteen parts mean fourteen line breaks. Checking this first keeps the fixed indices
        // below in range; a line added to the box shifts them.
        QCOMPARE(text.size(), 15);
        QCOMPARE(text[3], QStringLiteral("  - add up to 6 teams, replacing nobody"));
        QCOMPARE(text[4], QStringLiteral("  - up to 32 stadiums"));
        QCOMPARE(text[10], QStringLiteral("  - names longer than 8 characters, or with digits or accents"));
    }
};

// The suite is registered under the stem of this file's name, so tst_check runs it, whatever the
// class is called.
KAVRA_QTEST(CheckTest)
#include "tst_check.moc"
