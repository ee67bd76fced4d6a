// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu: the manual, the example pack, the About boxes; and how the
// application names itself (id, icon).
#include "app_fixture.hpp"
#include "qtest_suites.hpp"
#include "shell/app_identity.hpp"
#include "shell/commands.hpp"
#include "shell/help_menu.hpp"

#include "base/build_info.hpp"
#include "knowledge/repo.hpp"
#include "knowledge/repo_testing.hpp"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextImageFormat>
#include <QTimer>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

// Compares titles without their mnemonic marks, so the choice of shortcut letter does not matter.
// Gives null when no menu matches; the caller checks for that before using it.
QMenu* help_menu(Studio& studio) {
    for (QAction* a : studio.menuBar()->actions())
        if (without_mnemonic(a->text()) == QStringLiteral("Help")) return a->menu();
    return nullptr;
}

// The window and every label, text view and button row in it have accessible names.
void verify_accessible(QWidget* window) {
    // A failed check here returns from this helper only. The test is marked as failed, but the
    // calling case carries on with its next line.
    QVERIFY(!window->accessibleName().isEmpty());
    // findChildren searches at every depth, so widgets inside nested layouts and containers are
    // covered too.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(w) || qobject_cast<QTextBrowser*>(w) || qobject_cast<QDialogButtonBox*>(w))
            QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
}

}  // namespace

// Cases trigger the Help entries of a real Studio window, or call the lookup functions behind
// them, and check the window, message or path that results. Where the manual and the example are
// found depends on the data folder and on the packaged flag. Both are overridden through
// knowledge's test setters, which are not tied to any Window, so cleanup() has to put them back
// between cases. Made-up installations are written under the temporary folder.
class HelpTest : public QObject {
    Q_OBJECT
    TempHome home;
    kavra::test::TempDir files;

private slots:
    // Qt Test runs this after every case, including one that stopped at a failed check, so an
    // overridden data folder or packaged flag cannot reach the next case.
    void cleanup() {
        knowledge::_set_data_dir_for_tests(std::nullopt);
        knowledge::_set_packaged_for_tests(std::nullopt);
    }

    void the_menu_lists_manual_example_limits_and_both_about_boxes() {
        Window w;
        QMenu* menu = help_menu(*w);
        QVERIFY(menu);
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("--") : without_mnemonic(a->text()));
        // The whole list is compared, so an added, missing or moved entry fails, and so does a
        // misplaced separator.
        QCOMPARE(texts, (QStringList{QStringLiteral("Manual"), QStringLiteral("Open the example pack"),
                                     QStringLiteral("What the cartridge can and cannot do"), QStringLiteral("--"),
                                     QStringLiteral("About KAVRA Mod Studio"), QStringLiteral("About Qt")}));
    }

    void about_box_names_the_version_the_licence_and_what_the_studio_is() {
        Window w;
        w->show();
        w->action(QStringLiteral("About KAVRA Mod Studio"))->trigger();
        // A guarded pointer, since the box is expected to delete itself and a plain pointer would
        // be left dangling.
        QPointer<AboutBox> box = w->findChild<AboutBox*>();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QStringList texts;
        for (QLabel* label : box->findChildren<QLabel*>()) texts << label->text();
        // Joined into one text so that the checks do not depend on which label carries which line.
        const QString all = texts.join('\n');
        QVERIFY2(all.contains(QStringLiteral("KAVRA Mod Studio ") + QString::fromUtf8(version())), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("mod packs of KAVRA Native")), qPrintable(all));
        // The icon is drawn, not an empty label.
        bool has_icon = false;
        for (QLabel* label : box->findChildren<QLabel*>()) has_icon |= !label->pixmap().isNull();
        QVERIFY(has_icon);
        verify_accessible(box);
        // Escape closes it, and it goes.
        QTest::keyClick(box, Qt::Key_Escape);
        // Closing only posts the deletion. Delivering the deferred deletes here makes it happen at
        // once, without returning to an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
    }

    void about_qt_shows_qts_own_box() {
        Window w;
        w->show();
        QString title;
        // Has to be set up before the trigger: the modal box holds up trigger() until it closes,
        // so only its own event loop can run this. The captured locals are still alive then.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no message box found, the title stays empty and the comparison at the end
            // fails.
            if (!box) return;
            title = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        w->action(QStringLiteral("About Qt"))->trigger();
        QCOMPARE(title, QStringLiteral("About Qt"));
    }

    void manual_shows_the_installed_manual_without_share_doc_and_f1_opens_it() {
        // An installed tree with no share/doc (a system may leave it out): the
        // manual lies in the data folder's manual/.
        const std::filesystem::path share = files / "installed" / "share";
        const std::filesystem::path manual_folder = share / "kavra-mod-studio" / "manual";
        // The file has no .md ending, yet it must be read as Markdown: the underlined line becomes
        // a heading and the stars become bold text, as the checks on the browser below expect.
        kavra::test::write_file(manual_folder / "README",
                                "Installed manual\n================\n\nStart with **the example pack**.\n");
        knowledge::_set_data_dir_for_tests(share / "kavra-mod-studio");
        // Packaged mode limits the search to the installed places, which the last check of this
        // case relies on.
        knowledge::_set_packaged_for_tests(true);
        QCOMPARE(installed_manual_folder(), share / "kavra-mod-studio" / "manual");
        // Paths are compared by their written parts and not by the file they lead to, so the
        // expected one is normalised to the same form.
        QCOMPARE(manual_file(), std::optional((manual_folder / "README").lexically_normal()));

        Window w;
        w->show();
        w->activateWindow();
        // A key shortcut works only in an active window, so F1 must wait for the activation.
        QTRY_VERIFY(QApplication::activeWindow() == w.studio.get());
        w->tree()->setFocus();
        QTest::keyClick(w->tree(), Qt::Key_F1);
        QPointer<ManualWindow> manual = w->findChild<ManualWindow*>();
        QVERIFY(manual);
        QVERIFY(manual->isVisible());
        auto* text = manual->findChild<QTextBrowser*>();
        QVERIFY(text);
        QCOMPARE(text->toPlainText(), QStringLiteral("Installed manual\nStart with the example pack."));
        QVERIFY(text->toHtml().contains(QStringLiteral("font-weight:700")));  // read as Markdown: bold text
        verify_accessible(manual);
        QVERIFY(w.dialogs->errors.isEmpty());
        manual->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!manual);

        // The user's manual, once installed beside the README, comes first.
        kavra::test::write_file(manual_folder / "manual.md", "# The manual\n");
        // Both files exist now, so this checks the order of preference and not just that a manual
        // is found.
        QCOMPARE(manual_file(), std::optional((manual_folder / "manual.md").lexically_normal()));
        // The packaged editor never shows a source tree's README beside its data folder.
        std::filesystem::remove_all(manual_folder);
        // Placed directly above the data folder, where an unpackaged build does look, as the case
        // about the source tree shows.
        kavra::test::write_file(share / "README.md", "# Not the manual\n");
        // The installed manual folder is gone, so the README above is the only candidate left and
        // must be passed over.
        QCOMPARE(manual_file(), std::nullopt);
    }

    // A picture wider than the window is shown narrower, its shape kept; a
    // small one as it is.
    void manual_pictures_fit_its_window() {
        QImage wide(1340, 820, QImage::Format_RGB32);
        wide.fill(Qt::darkGreen);
        QVERIFY(wide.save(QString::fromStdString((files / "wide.png").string())));
        QImage small(100, 50, QImage::Format_RGB32);
        small.fill(Qt::red);
        QVERIFY(small.save(QString::fromStdString((files / "small.png").string())));
        // The pictures are named relatively in the text and are found through the folder given as
        // the last argument.
        ManualWindow window(nullptr, QStringLiteral("# Manual\n\n![wide](wide.png)\n\n![small](small.png)\n"), files.path());
        auto* text = window.findChild<QTextBrowser*>();
        QVERIFY(text);
        QMap<QString, QSizeF> shown;
        // Pictures in a text document are fragments with an image format, so each block is walked
        // fragment by fragment. The sizes are kept by picture name.
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
                    shown[picture.name()] = QSizeF(picture.width(), picture.height());
                }
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.value(QStringLiteral("wide.png")).width(), double(MANUAL_PICTURE_WIDTH));
        // The height shrinks by the same factor as the width: at a limit of 670 pixels, the 1340
        // by 820 picture would be 410 high. Both sides are rounded because the scaled height need
        // not be whole.
        QCOMPARE(qRound(shown.value(QStringLiteral("wide.png")).height()), qRound(MANUAL_PICTURE_WIDTH * 820.0 / 1340.0));
        QVERIFY(shown.value(QStringLiteral("small.png")).width() <= 0);  // no width set: its own 100
    }

    void manual_of_a_build_is_the_source_trees_and_a_missing_one_is_said() {
        // A build from the source tree shows the source tree's README.md, or
        // its docs/manual.md once there is one.
        const std::optional<std::filesystem::path> readme = manual_file();
        // No override is set yet, so this looks in the data folder the build itself uses.
        QVERIFY(readme);
        const std::filesystem::path source = (knowledge::data_dir() / "..").lexically_normal();
        // Either file is accepted, so the case holds whether or not the source tree has a
        // docs/manual.md.
        QVERIFY(*readme == source / "docs" / "manual.md" || *readme == source / "README.md");
        const std::filesystem::path tree = files / "tree";
        std::filesystem::create_directories(tree / "assets");
        kavra::test::write_file(tree / "README.md", "# Read me\n");
        // A small tree of its own fixes which files exist, so the order can be checked exactly:
        // README.md while it is alone, then docs/manual.md once that is written beside it.
        knowledge::_set_data_dir_for_tests(tree / "assets");
        QCOMPARE(manual_file(), std::optional((tree / "README.md").lexically_normal()));
        kavra::test::write_file(tree / "docs" / "manual.md", "# The manual\n");
        QCOMPARE(manual_file(), std::optional((tree / "docs" / "manual.md").lexically_normal()));

        // This folder is never created, so no manual can be found from it.
        knowledge::_set_data_dir_for_tests(files / "bare" / "data");
        Window w;
        w->action(QStringLiteral("Manual"))->trigger();
        QVERIFY(!w->findChild<ManualWindow*>());
        QCOMPARE(w.dialogs->errors.size(), 1);
        QVERIFY2(w.dialogs->errors.front().startsWith(QStringLiteral("The manual is not installed")),
                 qPrintable(w.dialogs->errors.front()));
        // The message has to name the folder where the manual was expected, so the user can see
        // what is absent.
        QVERIFY2(w.dialogs->errors.front().contains(QString::fromStdString((files / "bare" / "data" / "manual").string())),
                 qPrintable(w.dialogs->errors.front()));
    }

    void example_pack_opens_from_the_data_folder_after_the_usual_question() {
        Window w;
        const std::filesystem::path example = knowledge::data_dir() / "examples" / "example_pack.json";
        // Worked out before any override, so it is the real example, and the later checks can
        // still compare against it.
        QCOMPARE(example_pack_file(), example);
        // Unsaved changes: the question first; Cancel keeps them.
        w->pack()["author"] = "me";
        // The author was written straight into the pack, so the change has to be announced for the
        // question to come up.
        w->mark_dirty();
        w.dialogs->answers = {Answer::cancel};
        w->action(QStringLiteral("Open the example pack"))->trigger();
        QCOMPARE(w.dialogs->asked, QStringList{QStringLiteral("Save the changes to this pack first?")});
        QCOMPARE(w->pack()["author"], Json("me"));
        // Still no path: the cancelled command neither opened the example nor took over its file
        // name.
        QVERIFY(!w->path());
        // No: the example replaces it.
        w.dialogs->answers = {Answer::no};
        w->action(QStringLiteral("Open the example pack"))->trigger();
        QCOMPARE(w->path(), std::optional(example));
        QVERIFY(w->pack().contains("teams"));
        // The opened example counts as unchanged, so opening it again needs no question about
        // saving.
        QVERIFY(!w->dirty());

        // A data folder without the example: said, nothing changes.
        knowledge::_set_data_dir_for_tests(files / "bare" / "data");
        w->action(QStringLiteral("Open the example pack"))->trigger();
        // The path is still that of the example opened before, so the failed attempt left the open
        // pack in place.
        QCOMPARE(w->path(), std::optional(example));
        QCOMPARE(w.dialogs->errors.size(), 1);
        QVERIFY2(w.dialogs->errors.front().contains(QStringLiteral("example pack is not installed")),
                 qPrintable(w.dialogs->errors.front()));
    }

    void the_application_is_named_by_its_id_and_shows_the_icon_in_every_size() {
        QList<int> sizes;
        for (const QSize& size : application_icon().availableSizes()) sizes << size.width();
        // Sorted first, so the check covers which sizes the icon has and not the order they are
        // listed in.
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64, 128, 256}));

        // Applied to the test's own application object, before the window is made.
        name_application(*qApp);
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("org.kavra.ModStudio"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.kavra.ModStudio"));
        Window w;
        w->show();
        QVERIFY(!w->windowIcon().isNull());
        // Seven, matching the list of sizes above: the window carries the full icon and not a
        // single picture of it.
        QCOMPARE(w->windowIcon().availableSizes().size(), 7);
        // The title stays the studio's name.
        QCOMPARE(w->windowTitle(), QStringLiteral("KAVRA Mod Studio"));
    }
};

KAVRA_QTEST(HelpTest)
#include "tst_help.moc"
