// SPDX-License-Identifier: GPL-3.0-or-later
// The live check: markers and tooltips on the tree, the counts on the status bar.
#include "app_fixture.hpp"
#include "checking/studio_live_check.hpp"
#include "dialogs/report_window.hpp"
#include "qtest_suites.hpp"
#include "stadium_fixture.hpp"

#include "pack/model.hpp"

#include <QAccessible>
#include <QLineEdit>
#include <QToolButton>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;
using checker::Mark;

namespace {

Mark mark_of(Studio& s, const QString& iid) {
    QTreeWidgetItem* item = tree_item(s, iid);
    if (!item) return Mark::none;
    const QVariant data = item->data(0, LiveCheck::MARK_ROLE);
    const Mark mark = data.isValid() ? Mark(data.toInt()) : Mark::none;
    // the icon is what the user sees: it goes with the mark
    if (item->icon(0).cacheKey() != LiveCheck::icon(mark).cacheKey()) return Mark(-1);
    return mark;
}

// Opens `text` as a pack, as Open does, and waits for the live check.
void open(Window& w, const std::string& text) {
    w->replace_pack(parse_json(text));
    w->settle();
    w->refresh_tree(true);
    QTRY_VERIFY(!w->live_check().pending());
}

constexpr const char* NINE = R"({"name": "P",
  "teams": [{"team_id": 1, "formation": "4-4-2", "players": [{"name": "Ninechars", "position": "GK", "shirt_number": 1}, {"name": "Bo", "shirt_number": 2}]},
            {"team_id": 2, "formation": "4-4-2"}],
  "stadiums": [{"stadium_id": 1, "name": "Hall", "pitch_length": 150}, {"stadium_id": 2, "name": "Park"}]})";

}  // namespace

class LiveCheckTest : public QObject {
    Q_OBJECT
    TempHome home;

private slots:
    void init() { checker::FORMATION_NAMES.set({"4-4-2"}); }

    void an_error_marks_its_item_and_every_parent_until_fixed_and_undo_brings_it_back() {
        Window w;
        open(w, NINE);
        const QStringList red = {"player:0:0", "team:0", "teams", "pack"};
        for (const QString& iid : red) QCOMPARE(mark_of(*w, iid), Mark::error);
        QCOMPARE(mark_of(*w, "player:0:1"), Mark::none);
        QCOMPARE(mark_of(*w, "team:1"), Mark::none);
        // a warning-only stadium: yellow up to "Stadiums"; the pack keeps the worst, red
        QCOMPARE(mark_of(*w, "stadium:0"), Mark::warning);
        QCOMPARE(mark_of(*w, "stadiums"), Mark::warning);
        QCOMPARE(mark_of(*w, "stadium:1"), Mark::none);

        // Fixing the name: three keystrokes, one check after they come to rest.
        select(*w, "player:0:0");
        auto* name = w->editor()->findChild<QLineEdit*>(QStringLiteral("name"));
        const int before = w->live_check().checks_run();
        name->setText(QStringLiteral("Ninech"));
        name->setText(QStringLiteral("Ninecha"));
        name->setText(QStringLiteral("Nine"));
        QCOMPARE(mark_of(*w, "player:0:0"), Mark::error);  // not yet: the check waits for the typing to stop
        QTRY_VERIFY_WITH_TIMEOUT(mark_of(*w, "player:0:0") == Mark::none, 1000);
        QCOMPARE(w->live_check().checks_run(), before + 1);
        for (const QString& iid : red) QCOMPARE(mark_of(*w, iid), iid == "pack" ? Mark::warning : Mark::none);

        w->on_undo();
        QTRY_VERIFY_WITH_TIMEOUT(mark_of(*w, "player:0:0") == Mark::error, 1000);
        for (const QString& iid : red) QCOMPARE(mark_of(*w, iid), Mark::error);
        w->on_redo();
        QTRY_VERIFY_WITH_TIMEOUT(mark_of(*w, "team:0") == Mark::none, 1000);
    }

    // The description the accessible tree gives the cell named `name`.
    static QString accessible_description(Studio& studio, const QString& name) {
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(studio.tree());
        if (!tree) return QStringLiteral("<no accessible tree>");
        std::vector<QAccessibleInterface*> todo{tree};
        while (!todo.empty()) {
            QAccessibleInterface* node = todo.back();
            todo.pop_back();
            if (node != tree && node->text(QAccessible::Name) == name) return node->text(QAccessible::Description);
            for (int i = 0; i < node->childCount(); ++i)
                if (QAccessibleInterface* child = node->child(i)) todo.push_back(child);
        }
        return QStringLiteral("<no cell named %1>").arg(name);
    }

    void tooltips_list_the_findings_and_the_counts_open_the_check_window() {
        Window w;
        open(w, NINE);
        const QString player = tree_item(*w, "player:0:0")->toolTip(0);
        QVERIFY2(player.startsWith(QStringLiteral("Error: team 1 slot 0: name \"Ninechars\" is 9 characters")),
                 qPrintable(player));
        QVERIFY2(tree_item(*w, "stadium:0")->toolTip(0).startsWith(QStringLiteral("Warning: stadium 1: pitch_length 150")),
                 qPrintable(tree_item(*w, "stadium:0")->toolTip(0)));
        QCOMPARE(tree_item(*w, "team:0")->toolTip(0), QStringLiteral("Below: 1 error, 0 warnings."));
        QCOMPARE(tree_item(*w, "team:1")->toolTip(0), QString());
        // A screen reader reads the same findings with the item.
        w->tree()->expandAll();
        QCOMPARE(accessible_description(*w, tree_item(*w, "player:0:0")->text(0)), player);
        QCOMPARE(accessible_description(*w, tree_item(*w, "team:1")->text(0)), QString());

        const Report report = w->check_pack();
        QToolButton* counts = w->live_check().counts();
        QCOMPARE(counts->text(), QString::fromStdString(checker::count_text(int(report.errors.size()),
                                                                                   int(report.warnings.size()))));
        QCOMPARE(counts->text(), QStringLiteral("1 error, 1 warning"));
        QVERIFY(counts->isVisible() || !w->isVisible());
        QVERIFY(w->findChildren<ReportWindow*>().isEmpty());
        QTest::mouseClick(counts, Qt::LeftButton);
        QCOMPARE(w->findChildren<ReportWindow*>().size(), 1);
        QCOMPARE(w->status(), QStringLiteral("1 error(s), 1 warning(s)."));

        // A clean pack: no markers, no tooltips, zero counts.
        open(w, R"({"name": "Clean", "teams": [{"team_id": 1, "formation": "4-4-2"}]})");
        QCOMPARE(counts->text(), QStringLiteral("0 errors, 0 warnings"));
        for (QTreeWidgetItemIterator it(w->tree()); *it; ++it) {
            QCOMPARE(mark_of(*w, (*it)->data(0, Qt::UserRole).toString()), Mark::none);
            QVERIFY((*it)->toolTip(0).isEmpty());
        }
    }

    // A text typed into a stadium's geometry field that the pack cannot take
    // stays in the stadium's draft; it counts and marks as "Check pack" finds it.
    void a_stadium_text_the_pack_cannot_take_counts_and_marks_live() {
        for (const char* typed : {"abc", "16a"}) {
            Window w;
            open_stadiums(w, {stadium_entry(8, 0), stadium_entry(9, 0)});
            show_window(w);
            QTRY_VERIFY(!w->live_check().pending());
            QToolButton* counts = w->live_check().counts();
            const int warnings = w->live_check().marks().warnings;  // the new pack's own
            const auto counted = [warnings](int errors) {
                return QString::fromStdString(checker::count_text(errors, warnings));
            };
            QCOMPARE(counts->text(), counted(0));

            QLineEdit* length = workspace(w)->widgets().controls.at("length_units");
            QTest::mouseClick(length, Qt::LeftButton);
            QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(length, QString::fromLatin1(typed));
            QCOMPARE(length->text(), QString::fromLatin1(typed));
            QCOMPARE(w->pack()["stadiums"][0]["stadium_profile"]["geometry"]["length_units"], Json(1792));
            QTRY_COMPARE(counts->text(), counted(1));
            QCOMPARE(w->check_pack().errors.size(), std::size_t{1});  // what the check window counts
            QCOMPARE(mark_of(*w, "stadium:0"), Mark::error);
            QCOMPARE(mark_of(*w, "stadiums"), Mark::error);
            QVERIFY(mark_of(*w, "stadium:1") != Mark::error);
            QVERIFY2(tree_item(*w, "stadium:0")->toolTip(0).contains(QStringLiteral("Enter a whole engine-unit value")),
                     qPrintable(tree_item(*w, "stadium:0")->toolTip(0)));

            // Put right by typing, the count and the marker go again.
            QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(length, QStringLiteral("1792"));
            QTRY_COMPARE(counts->text(), counted(0));
            QVERIFY(mark_of(*w, "stadium:0") != Mark::error);
        }
    }

    // A fresh editor has not looked the formation names up before its first
    // live check; that check looks them up as "Check pack" does, so a known
    // formation draws no warning and the counts agree with the check window.
    void the_first_check_knows_the_formation_names() {
        checker::FORMATION_NAMES.clear();
        Window w;
        open(w, R"({"name": "Clean", "teams": [{"team_id": 1, "formation": "4-4-2"}]})");
        QCOMPARE(mark_of(*w, "team:0"), Mark::none);
        QCOMPARE(w->live_check().counts()->text(), QStringLiteral("0 errors, 0 warnings"));
        w->on_validate();
        QCOMPARE(w->status(), QStringLiteral("0 error(s), 0 warning(s)."));
        QVERIFY(checker::FORMATION_NAMES.get().has_value());
    }
};

KAVRA_QTEST(LiveCheckTest)
#include "tst_live_check.moc"
