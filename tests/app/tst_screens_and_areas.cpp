// SPDX-License-Identifier: GPL-3.0-or-later
// The window on any screen and font, and the keys between its areas: the first
// size fits the screen, the least size never exceeds it, headings grow with
// the system font, F6 and Shift+F6 move between tree, pane and History, and
// Test > "Choose the game..." picks the game test runs start.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"

#include "dialogs/last_folders.hpp"
#include "navigation/focus_areas.hpp"
#include "shell/commands.hpp"
#include "navigation/history_view.hpp"
#include "shell/style.hpp"
#include "shell/window_place.hpp"
#include "test_runs/test_run_controller.hpp"

#include "pack/model.hpp"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

class ScreensAndAreasTest : public QObject {
    Q_OBJECT
    TempHome home;

private slots:
    void window_sizes_fit_the_screen_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("least");
        QTest::newRow("large screen") << QSize(1920, 1080) << QSize(1340, 820) << QSize(940, 620);
        // 1600 x 1000 at a scale factor of 2: 800 x 500 logical pixels.
        QTest::newRow("scale 2 on 1600x1000") << QSize(800, 500) << QSize(720, 450) << QSize(720, 450);
        QTest::newRow("a little larger than the least") << QSize(1000, 700) << QSize(900, 630) << QSize(900, 620);
        QTest::newRow("narrow, tall") << QSize(1024, 1400) << QSize(921, 820) << QSize(921, 620);
        QTest::newRow("no screen known") << QSize() << QSize(1340, 820) << QSize(940, 620);
    }
    void window_sizes_fit_the_screen() {
        QFETCH(QSize, available);
        QFETCH(QSize, first);
        QFETCH(QSize, least);
        QCOMPARE(first_window_size(available), first);
        QCOMPARE(least_window_size(available), least);
    }

    void the_window_opens_within_its_screen() {
        Window w;
        const QSize available = available_size(w->screen());
        QCOMPARE(w->size(), first_window_size(available));
        QCOMPARE(w->minimumSize(), least_window_size(available));
    }

    // The history view goes beside the tree only where the screen has room
    // for it and the window's least width; else below, so the pane keeps its room.
    void the_history_view_keeps_the_pane_its_room() {
        QCOMPARE(history_dock_area(1920, 940), Qt::LeftDockWidgetArea);
        QCOMPARE(history_dock_area(1140, 940), Qt::LeftDockWidgetArea);
        QCOMPARE(history_dock_area(1139, 940), Qt::BottomDockWidgetArea);
        QCOMPARE(history_dock_area(1024, least_window_size({1024, 700}).width()), Qt::BottomDockWidgetArea);
        QCOMPARE(history_dock_area(800, least_window_size({800, 500}).width()), Qt::BottomDockWidgetArea);
        // On the suites' desktop screen it opens beside the tree.
        Window w;
        show_window(w);
        HistoryView& history = toggle_history_view(*w);
        QCOMPARE(w->dockWidgetArea(&history), Qt::LeftDockWidgetArea);
    }

    void the_place_is_kept_for_the_next_run() {
        QMainWindow first;
        first.resize(1000, 700);
        keep_window_place(first);
        QMainWindow next;
        restore_window_place(next);
        QCOMPARE(next.size(), QSize(1000, 700));
    }

    // Each file dialog opens where it was last left, while that folder exists.
    void file_dialogs_remember_their_folders() {
        kavra::test::TempDir dir;
        std::filesystem::create_directories(dir / "packs" / "cup");
        QCOMPARE(last_folder(QStringLiteral("Open a mod pack")), QString());
        remember_folder(QStringLiteral("Open a mod pack"), dir / "packs" / "cup" / "mod.json", false);
        remember_folder(QStringLiteral("Choose parent folder for portable pack"), dir / "packs", true);
        QCOMPARE(last_folder(QStringLiteral("Open a mod pack")), text_of(dir / "packs" / "cup"));
        QCOMPARE(last_folder(QStringLiteral("Choose parent folder for portable pack")), text_of(dir / "packs"));
        std::filesystem::remove_all(dir / "packs" / "cup");
        QCOMPARE(last_folder(QStringLiteral("Open a mod pack")), QString());  // gone: Qt's own choice again
    }

    void headings_grow_with_the_system_font() {
        const QFont before = QApplication::font();
        for (const qreal points : {9.0, 14.0, 20.0}) {
            QFont body = before;
            body.setPointSizeF(points);
            QApplication::setFont(body);
            QVERIFY2(heading_font().pointSizeF() > points, qPrintable(QString::number(points)));
            QCOMPARE(heading_font().pointSizeF(), points * HEADING_RATIO);
        }
        QApplication::setFont(before);
    }

    // F6 goes tree -> the pane's first field -> History -> tree; Shift+F6 back.
    void f6_moves_between_the_areas() {
        Window w;
        w->replace_pack(parse_json(R"({"name": "P", "teams": [{"team_id": 1, "name": "Ulmstad"}]})"));
        w->settle();
        w->refresh_tree(true);
        show_window(w);
        select(*w, QStringLiteral("team:0"));
        w->tree()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->tree()));
        QTest::keyClick(w->tree(), Qt::Key_F6);
        QWidget* field = QApplication::focusWidget();
        QVERIFY(field);
        QVERIFY2(w->editor()->isAncestorOf(field), field->metaObject()->className());
        QCOMPARE(field, focus_areas(*w)[1]);
        // Without History shown, the next F6 is back in the tree.
        QTest::keyClick(field, Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->tree()));

        HistoryView& history = toggle_history_view(*w);
        QTRY_VERIFY(history.isVisible());
        QTest::keyClick(w->tree(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(history.list()));
        QTest::keyClick(history.list(), Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(w->editor()->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(history.list()));
    }

    void test_menu_chooses_the_game() {
        Window w;
        show_window(w);
        QAction* test_menu = nullptr;
        for (QAction* a : w->menuBar()->actions())
            if (without_mnemonic(a->text()) == QStringLiteral("Test")) test_menu = a;
        QVERIFY(test_menu && test_menu->menu());
        QAction* choose = nullptr;
        for (QAction* a : test_menu->menu()->actions())
            if (without_mnemonic(a->text()) == QStringLiteral("Choose the game...")) choose = a;
        QVERIFY(choose);
        w.dialogs->files.push_back("/opt/kavra/kavra-native");
        choose->trigger();
        QCOMPARE(w->test_runs().game(), std::optional<std::filesystem::path>("/opt/kavra/kavra-native"));
        QVERIFY(w->status().contains(QStringLiteral("kavra-native")));
        // Cancelled: the game chosen before stays.
        choose->trigger();
        QCOMPARE(w->test_runs().game(), std::optional<std::filesystem::path>("/opt/kavra/kavra-native"));
    }

    // Test > "Test in game" acts on the stadium selected in the tree, as its
    // pane's button does, and on nothing else.
    void test_in_game_takes_the_selected_stadium() {
        Window w;
        w->replace_pack(parse_json(R"({"name": "P", "teams": [{"team_id": 1, "name": "Ulmstad"}],
                                       "stadiums": [{"stadium_id": 2, "name": "A"}]})"));
        w->settle();
        w->refresh_tree(true);
        show_window(w);
        select(*w, QStringLiteral("team:0"));
        command(CommandId::test_in_game).run(*w);
        QVERIFY(w.dialogs->asked.isEmpty());
        QCOMPARE(w->status(), QStringLiteral("Select a stadium to test it in the game."));
        select(*w, QStringLiteral("stadium:0"));
        command(CommandId::test_in_game).run(*w);  // no game chosen yet: asked for, then cancelled
        QCOMPARE(w.dialogs->asked, QStringList{QStringLiteral("Choose KAVRA Native executable")});
    }
};

KAVRA_QTEST(ScreensAndAreasTest)
#include "tst_screens_and_areas.moc"
