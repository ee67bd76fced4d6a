// SPDX-License-Identifier: GPL-3.0-or-later
// The editing keys and the dialogs panes open: Qt's own colour and file
// dialogs, opened through the editor's real code path, receiving real key
// events; the check report window; a tool window that asks for the keys; and
// pane handlers whose pane is rebuilt while their dialog is open.
#include "app_fixture.hpp"
#include "dialogs/report_window.hpp"
#include "qtest_suites.hpp"
#include "shell/keys_and_wheel.hpp"

#include "pack/model.hpp"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <functional>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

// Runs `step` on the modal dialog of type T as soon as it is open, from a
// timer inside the dialog's own event loop. Gives up after about five
// seconds (the dialog the test waits for never came).
template <typename T>
void when_open(std::function<void(T*)> step, int tries = 500) {
    QTimer::singleShot(10, qApp, [step, tries] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            step(dialog);
        } else if (tries > 0) {
            when_open<T>(step, tries - 1);
        }
    });
}

// Where a key typed into `dialog` goes: the widget inside it that has the focus.
QWidget* keys_to(QWidget* dialog) {
    QWidget* focus = dialog->focusWidget();
    return focus ? focus : dialog;
}

// A main window answered by Qt's own dialogs, as the program has it.
struct RealWindow {
    std::unique_ptr<Studio> studio = std::make_unique<Studio>(std::make_shared<QtDialogs>());
    Studio* operator->() { return studio.get(); }
    Studio& operator*() { return *studio; }
};

}  // namespace

class DialogKeysTest : public QObject {
    Q_OBJECT
    TempHome home;
    kavra::test::TempDir files;

    // A saved pack of `teams` with team 0 on show, its name typed into ("A"
    // became "AB", one undo step), the window active.
    bool open_typed_team(RealWindow& w, const char* teams) {
        const auto file = write_pack(files, "pack.json", std::string(R"({"name": "P", "teams": )") + teams + "}");
        w->replace_pack(pack::load(file));
        w->session().set_path(file);
        w->settle();
        w->refresh_tree(true);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == w.studio.get(); })) return false;
        select(*w, QStringLiteral("team:0"));
        auto* name = find<QLineEdit>(*w, "name");
        if (!name) return false;
        name->setFocus();
        name->end(false);
        QTest::keyClick(name, 'B');
        return w->pack()["teams"][0]["name"] == Json("AB") && w->document().undo_steps() == 1;
    }

private slots:
    void initTestCase() {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);  // Qt's own dialogs, also under a desktop
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(QColor(0x20, 0x60, 0xa0));
        QVERIFY(picture.save(QString::fromStdString((files / "photo.bmp").string()), "BMP"));
    }

    // Ctrl+Z in the colour dialog: the typed team name stays, the colour lands.
    void undo_key_in_the_colour_dialog_leaves_the_pack_alone() {
        RealWindow w;
        QVERIFY(open_typed_team(w, R"([{"new_team": true, "name": "A"}])"));
        bool opened = false;
        when_open<QColorDialog>([&](QColorDialog* dialog) {
            opened = true;
            QTest::keyClick(keys_to(dialog), Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(dialog, Qt::Key_Z, Qt::ControlModifier);
            dialog->setCurrentColor(QColor(0x12, 0xab, 0x34));
            dialog->accept();
        });
        QTest::mouseClick(button(*w, QStringLiteral("Pick...")), Qt::LeftButton);  // the shirt's
        QVERIFY(opened);
        const Json& team = w->pack()["teams"][0];
        QCOMPARE(team["name"], Json("AB"));
        QCOMPARE(team["shirt"], Json("#12AB34"));
        QCOMPARE(find<QLineEdit>(*w, "shirt")->text(), QStringLiteral("#12AB34"));
        QCOMPARE(heading(*w), QStringLiteral("Team - AB"));
    }

    // A basic colour clicked, then Delete in the colour dialog: no question,
    // no team removed, the colour lands.
    void delete_key_in_the_colour_dialog_removes_nothing() {
        RealWindow w;
        QVERIFY(open_typed_team(w, R"([{"new_team": true, "name": "A"}, {"new_team": true, "name": "Z"}])"));
        const auto asked = std::make_shared<bool>(false);  // the question's watch may outlive this test
        QColor picked;
        when_open<QColorDialog>([&](QColorDialog* dialog) {
            // The colour dialog asks for removal only on today's faulty keys: answer it as the user did.
            when_open<QMessageBox>(
                [asked](QMessageBox* box) {
                    *asked = true;
                    box->button(QMessageBox::Yes)->click();
                },
                100);
            QWidget* basic = nullptr;
            for (QWidget* child : dialog->findChildren<QWidget*>())
                if (QByteArray(child->metaObject()->className()).contains("WellArray") && child->isVisible()) {
                    basic = child;  // the basic colours come first
                    break;
                }
            if (basic) {
                QTest::mouseClick(basic, Qt::LeftButton, {}, QPoint(basic->width() * 3 / 8 + 4, 8));
                basic->setFocus();
            }
            QTest::keyClick(keys_to(dialog), Qt::Key_Delete);
            picked = dialog->currentColor();
            dialog->accept();
        });
        QTest::mouseClick(button(*w, QStringLiteral("Pick...")), Qt::LeftButton);
        QVERIFY(picked.isValid() && picked != QColor(Qt::white));  // a basic colour was clicked
        QVERIFY(!*asked);
        const Json& teams = w->pack()["teams"];
        QCOMPARE(teams.size(), std::size_t{2});
        QCOMPARE(teams[0]["name"], Json("AB"));
        QCOMPARE(teams[0]["shirt"], Json(picked.name(QColor::HexRgb).toUpper().toStdString()));
        QVERIFY(!teams[1].contains("shirt"));
    }

    // Ctrl+Z in the file dialog undoes the typing in its name field; the team
    // keeps its name and gets the picture.
    void undo_key_in_the_file_dialog_undoes_its_own_typing() {
        RealWindow w;
        QVERIFY(open_typed_team(w, R"([{"new_team": true, "name": "A"}])"));
        QString typed, after_undo;
        when_open<QFileDialog>([&](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setFocus();
            QTest::keyClicks(keys_to(dialog), QStringLiteral("zq"));
            typed = name->text();
            QTest::keyClick(keys_to(dialog), Qt::Key_Z, Qt::ControlModifier);
            after_undo = name->text();
            dialog->selectFile(QString::fromStdString((files / "photo.bmp").string()));
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(button(*w, QStringLiteral("Browse...")), Qt::LeftButton);
        QCOMPARE(typed, QStringLiteral("zq"));
        QCOMPARE(after_undo, QString());
        const Json& team = w->pack()["teams"][0];
        QCOMPARE(team["name"], Json("AB"));
        QCOMPARE(team["photo"], Json("photo.bmp"));
        QCOMPARE(find<QLineEdit>(*w, "photo")->text(), QStringLiteral("photo.bmp"));
        QVERIFY(!find<QLabel>(*w, "photo_preview")->pixmap().isNull());
    }

    // The check report's window passes the studio's keys on as the tile
    // browser does (Ctrl+Z undoes), but Delete there deletes nothing; Enter on a
    // finding's line opens its item, Escape closes the window.
    void keys_in_the_report_window() {
        Window w;
        w->replace_pack(parse_json(R"({"name": "P", "stadiums": [{"stadium_id": 8, "name": "A"},
                                                                  {"stadium_id": 9, "name": "B", "display_name": "MUCH TOO LONG A PLATE"}]})"));
        w->settle();
        w->on_add_team();
        w->refresh_tree(false, std::string("stadium:0"));
        w->show();
        w->on_validate();
        ReportWindow* report = w->findChild<ReportWindow*>();
        QVERIFY(report);
        QVERIFY(!report->text()->accessibleName().isEmpty());
        report->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == report);
        report->text()->setFocus();
        QTest::keyClick(report->text(), Qt::Key_Delete);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{2});
        QTest::keyClick(report->text(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->pack()["teams"].size(), std::size_t{0});
        QTest::keyClick(report->text(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w->pack()["teams"].size(), std::size_t{1});

        // The cursor on the first finding's line (it names stadium 9), then Enter.
        QTextCursor start = report->text()->textCursor();
        start.movePosition(QTextCursor::Start);
        report->text()->setTextCursor(start);
        QVERIFY(report->finding_at(0));
        QVERIFY2(QString::fromStdString(*report->finding_at(0)).contains(QStringLiteral("MUCH TOO LONG")),
                 report->finding_at(0)->c_str());
        QTest::keyClick(report->text(), Qt::Key_Return);
        QCOMPARE(w->selection(), std::string("stadium:1"));

        report->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == report);
        QPointer<ReportWindow> alive(report);
        QTest::keyClick(report->text(), Qt::Key_Escape);
        QTRY_VERIFY(!alive);

        w->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == w.studio.get());
        select(*w, QStringLiteral("stadium:0"));
        w->tree()->setFocus();
        QTest::keyClick(w->tree(), Qt::Key_Delete);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{1});
        QTest::keyClick(w->tree(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{2});
    }

    // A secondary window gets the editing keys only by asking for them, and
    // never Delete.
    void tool_window_opts_in_to_the_editing_keys() {
        Window w;
        w->show();
        w->on_add_stadium();
        w->on_add_team();
        QCOMPARE(w->document().undo_steps(), std::size_t{2});
        QWidget tool(w.studio.get(), Qt::Window);
        auto* field = new QLineEdit(&tool);
        QVERIFY(!accepts_editing_keys(&tool));
        QVERIFY(accepts_editing_keys(w.studio.get()));
        tool.show();
        tool.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &tool);
        QTest::keyClick(&tool, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->pack()["teams"].size(), std::size_t{1});

        tool.setProperty(TOOL_WINDOW_PROPERTY, true);
        QVERIFY(accepts_editing_keys(&tool));
        QTest::keyClick(&tool, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->pack()["teams"].size(), std::size_t{0});
        select(*w, QStringLiteral("stadium:0"));
        QTest::keyClick(&tool, Qt::Key_Delete);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{1});
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w->pack()["teams"].size(), std::size_t{1});
    }

    // Independently of the keys: a pane rebuilt while its dialog was open is
    // left alone, and the choice goes to the item the pane was for, looked up
    // again - or nowhere when that item is gone.
    void handlers_survive_their_pane_being_rebuilt() {
        {
            RealWindow w;
            QVERIFY(open_typed_team(w, R"([{"new_team": true, "name": "A"}])"));
            when_open<QColorDialog>([&](QColorDialog* dialog) {
                w->on_undo();  // as a timer might: the team's name goes back, the pane is built again
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                dialog->setCurrentColor(QColor(0xc8, 0x10, 0x2e));
                dialog->accept();
            });
            QTest::mouseClick(button(*w, QStringLiteral("Pick..."), 1), Qt::LeftButton);  // the shorts'
            const Json& team = w->pack()["teams"][0];
            QCOMPARE(team["name"], Json("A"));
            QCOMPARE(team["shorts"], Json("#C8102E"));
            QCOMPARE(find<QLineEdit>(*w, "shorts")->text(), QStringLiteral("#C8102E"));
            QCOMPARE(w->selection(), std::string("team:0"));
            w->on_undo();  // the colour is a step of its own
            QVERIFY(!w->pack()["teams"][0].contains("shorts"));
        }
        {
            RealWindow w;
            QVERIFY(open_typed_team(w, R"([{"new_team": true, "name": "A"}])"));
            when_open<QFileDialog>([&](QFileDialog* dialog) {
                w->pack()["teams"].erase(0);  // the team is gone meanwhile
                w->mark_dirty();
                w->refresh_tree(true);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                dialog->selectFile(QString::fromStdString((files / "photo.bmp").string()));
                static_cast<QDialog*>(dialog)->accept();
            });
            QTest::mouseClick(button(*w, QStringLiteral("Browse...")), Qt::LeftButton);
            QCOMPARE(w->pack()["teams"].size(), std::size_t{0});
            QCOMPARE(w->status(),
                     QStringLiteral("What that dialog was for is gone from the pack; nothing was changed."));
        }
    }
};

KAVRA_QTEST(DialogKeysTest)
#include "tst_dialog_keys.moc"
