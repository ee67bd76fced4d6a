// SPDX-License-Identifier: GPL-3.0-or-later
// How the panes look: every label's text fits its label and no pane scrolls
// sideways, in every pane of a varied pack (a stadium with artwork among
// them) at the default and the smallest window size, with the history view
// closed and open, and at the smallest size under a larger font; notes wrap
// in the room the pane has; and the smaller points of the team, player and
// import windows. With KAVRA_SCREENSHOT_DIR set, the pack, team, player and
// stadium panes are saved there as PNG files at each size.
#include "app_fixture.hpp"
#include "dialogs/import_dialog.hpp"
#include "label_fit.hpp"
#include "qtest_suites.hpp"
#include "shell/style.hpp"

#include "navigation/history_view.hpp"
#include "pack/model.hpp"
#include "profile/stadium_profile.hpp"
#include "roster_builder.hpp"
#include "stadium/stadium_workspace.hpp"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractButton>
#include <QSet>
#include <QTabWidget>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

// Long names, notes in every state, values outside the lists, a missing and
// a present photograph, full and odd squads, grounds.
Json varied_pack() {
    Json pack = parse_json(R"({
      "name": "Spring Cup of the Northern Counties", "author": "A modder with a long name",
      "version": "1.0.0-beta", "stadium_count": 12, "unlock_bonus_teams": true,
      "description": "Every team of the northern counties, with their grounds, strips and squads as of this spring",
      "teams": [
        {"new_team": true, "name": "Harbour Rovers Athletic", "plate_name": "HARBOUR ROV", "formation": "4-4-2",
         "tactics": "balanced", "shirt": "#C8102E", "shorts": "#ffffff", "socks": "#00000", "photo": "gone.bmp"},
        {"team_id": 40, "name": "All Stars of the East", "formation": "9-9-9", "tactics": "ATTACKING",
         "_preview_stadium": 5},
        {"team_id": 18, "name": "Shared Strip", "photo": "photo.bmp", "kit_record": 83},
        {"team_id": 99, "name": ""}],
      "stadiums": [{"stadium_id": 8, "name": "PARK", "display_name": "PARK ROAD"}, {"stadium_id": 2},
                   {"stadium_id": 9, "name": "QUAY", "display_name": "QUAYSIDE"}]})");
    pack["stadiums"][2]["stadium_profile"] = profile::template_profile(0);  // gets artwork in the test
    Json squad = pack::new_team()["players"];
    pack["teams"][0]["players"] = squad;
    pack["teams"][1]["players"] = squad;
    squad[0]["name"] = "Zoë Ångström";
    squad[0]["skin_tone"] = 1;
    squad[1]["skin_tone"] = 3;
    squad[1]["position"] = "XX";
    squad[2]["pace"] = 250;
    pack["teams"][2]["players"] = squad;
    pack["teams"][3]["players"] = Json::array({Json::object()});
    return pack;
}


// The application font made `factor` times larger while it lives: a larger
// desktop font, as a person with one set in the desktop's settings starts
// the editor with.
class LargerFont {
public:
    explicit LargerFont(double factor) : saved_(QApplication::font()) {
        QFont font = saved_;
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor);
        else
            font.setPixelSize(qRound(font.pixelSize() * factor));
        QApplication::setFont(font);
    }
    ~LargerFont() { QApplication::setFont(saved_); }
    LargerFont(const LargerFont&) = delete;
    LargerFont& operator=(const LargerFont&) = delete;

private:
    QFont saved_;
};

// The darkest grey level of the text area (left two thirds, inside the frame) of a widget.
int darkest(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int lowest = 255;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() * 2 / 3; ++x) lowest = std::min(lowest, qGray(image.pixel(x, y)));
    return lowest;
}

}  // namespace

class PaneLayoutTest : public QObject {
    Q_OBJECT
    TempHome home;
    kavra::test::TempDir files;

    void open_varied(Window& w) {
        const auto file = files / "varied.json";
        pack::save(varied_pack(), file);
        w->replace_pack(pack::load(file));
        w->session().set_path(file);
        w->settle();
        w->refresh_tree(true);
    }

    // The varied pack in a window of `size`, shown; false when it never appears.
    bool show_varied(Window& w, QSize size) {
        open_varied(w);
        w->resize(size);
        w->show();
        return QTest::qWaitForWindowExposed(w.studio.get());
    }

    // The third stadium gets artwork of its own, made as the user makes it.
    void give_artwork(Window& w) {
        w->use_cartridge(synthetic::build_image());
        select(*w, QStringLiteral("stadium:2"));
        QPushButton* create = nullptr;
        for (QPushButton* b : w->editor()->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Create editable artwork")) create = b;
        QVERIFY(create);
        create->click();
        QVERIFY(!plain(w->pack()["stadiums"][2]["stadium_profile"].value("artwork", Json())).empty());
    }

    // Every pane of the varied pack at `size`, with the history view closed
    // or open: labels whose text is cut, a pane that scrolls sideways and a
    // cartridge button out of sight are added to `faults`. With
    // KAVRA_SCREENSHOT_DIR set, the pack, team, player and stadium panes are
    // saved there, their names ending in the size and the name of the `font`
    // when it is not the default one.
    void check_every_pane(QSize size, bool history, const QString& font, QStringList& faults) {
        const QString shots = qEnvironmentVariable("KAVRA_SCREENSHOT_DIR");
        Window w;
        QVERIFY(show_varied(w, size));
        give_artwork(w);
        if (history) toggle_history_view(*w);
        settle(*w);
        // The history view widens the smallest window rather than narrow the pane.
        QCOMPARE(w->height(), size.height());
        QVERIFY(history ? w->width() >= size.width() : w->width() == size.width());
        const QStringList ids = tree_ids(*w);
        QCOMPARE(ids.size(), 1 + 1 + 4 + 20 + 20 + 20 + 1 + 1 + 3);
        const QString where = QStringLiteral("at %1x%2%3%4")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(history ? QStringLiteral(" with the history view") : QString(),
                                       font.isEmpty() ? QString() : QStringLiteral(" with the %1 font").arg(font));
        for (const QString& iid : ids) {
            select(*w, iid);
            settle(*w);
            for (const QLabel* label : w->editor()->findChildren<QLabel*>()) {
                if (!label->isVisibleTo(w->editor())) continue;
                if (const QString why = overflow(label); !why.isEmpty())
                    faults << QStringLiteral("%1 %2: %3").arg(iid, where, why);
            }
            const QScrollBar* sideways = w->pane_area()->horizontalScrollBar();
            if (sideways->isVisible() || sideways->maximum() != 0)
                faults << QStringLiteral("%1 %2 scrolls sideways by %3 pixels").arg(iid, where).arg(sideways->maximum());
            if (iid.startsWith(QStringLiteral("team:"))) {
                for (QPushButton* b : w->editor()->findChildren<QPushButton*>()) {
                    if (b->text() != QStringLiteral("Load this team from the cartridge")) continue;
                    const QRect shown(b->mapTo(w->pane_area()->viewport(), QPoint(0, 0)), b->size());
                    if (!w->pane_area()->viewport()->rect().contains(shown))
                        faults << QStringLiteral("%1 %2: the cartridge button is off screen").arg(iid, where);
                }
            }
            if (!shots.isEmpty() && !history &&
                (iid == "pack" || iid == "team:0" || iid == "team:1" || iid == "team:2" || iid == "player:2:0" ||
                 iid == "stadium:0" || iid == "stadium:1" || iid == "stadium:2")) {
                const QString name =
                    QStringLiteral("%1/%2-%3%4")
                        .arg(shots, QString(iid).replace(':', '_'))
                        .arg(size.width())
                        .arg(font.isEmpty() ? QString() : QLatin1Char('-') + font);
                w->grab().save(name + QStringLiteral(".png"));
                w->editor()->grab().save(name + QStringLiteral("-whole.png"));  // below the fold too
            }
        }
    }

private slots:
    void initTestCase() {
        apply_application_style(*qApp);  // the look the program starts with
        QImage picture(120, 90, QImage::Format_ARGB32);
        picture.fill(QColor(0x20, 0x60, 0xa0));
        QVERIFY(picture.save(QString::fromStdString((files / "photo.bmp").string()), "BMP"));
    }

    void every_label_fits_and_no_pane_scrolls_sideways_at_both_window_sizes() {
        QStringList faults;
        for (const QSize size : {QSize(1340, 820), QSize(940, 620)})
            for (const bool history : {false, true}) {
                check_every_pane(size, history, {}, faults);
                if (QTest::currentTestFailed()) return;
            }
        {
            // A larger desktop font at the smallest window: the panes reflow
            // rather than keep widths chosen for the default font.
            const LargerFont larger(1.25);
            check_every_pane(QSize(940, 620), false, QStringLiteral("larger"), faults);
            if (QTest::currentTestFailed()) return;
        }
        for (const QString& fault : faults) qWarning().noquote() << fault;  // the failure message shows the first few
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void notes_wrap_in_the_room_the_pane_has() {
        // The all-star note and the appearance notes at the default and the
        // smallest window: each shows all its text inside the viewport without
        // widening the pane, and the slot note reaches the pane's right margin
        // (it wraps at the room there is), so it takes more lines when narrow.
        QMap<int, QSize> slot_note;
        for (const QSize size : {QSize(1340, 820), QSize(940, 620)}) {
            Window w;
            QVERIFY(show_varied(w, size));
            const QWidget* viewport = w->pane_area()->viewport();
            const int right_margin = w->editor()->layout()->contentsMargins().right();
            const auto right_edge = [viewport](const QWidget* widget) {
                return widget->mapTo(viewport, QPoint(widget->width(), 0)).x();
            };
            const QString where = QStringLiteral("at %1x%2").arg(size.width()).arg(size.height());

            select(*w, QStringLiteral("team:1"));  // an all-star side
            settle(*w);
            const QLabel* note = find<QLabel>(*w, "slot_note");
            QVERIFY(note->text().startsWith(QStringLiteral("This is an all-star side")));
            QCOMPARE(overflow(note), QString());
            QVERIFY2(right_edge(note) == viewport->width() - right_margin,
                     qPrintable(QStringLiteral("%1: the note ends at %2, the pane's room at %3")
                                    .arg(where)
                                    .arg(right_edge(note))
                                    .arg(viewport->width() - right_margin)));
            QCOMPARE(w->pane_area()->horizontalScrollBar()->maximum(), 0);
            slot_note[size.width()] = note->size();

            // Under its picture the appearance note is a caption as wide as the
            // picture at least, not a column of single words.
            for (const char* iid : {"player:2:0", "player:2:1"}) {
                select(*w, QString::fromUtf8(iid));
                settle(*w);
                const QLabel* look = find<QLabel>(*w, "appearance_note");
                const QLabel* picture = find<QLabel>(*w, "appearance_picture");
                QCOMPARE(overflow(look), QString());
                QVERIFY2(look->width() >= picture->width(),
                         qPrintable(QStringLiteral("%1 %2: note %3 wide under a picture %4 wide")
                                        .arg(iid, where)
                                        .arg(look->width())
                                        .arg(picture->width())));
                QVERIFY2(right_edge(look) <= viewport->width() - right_margin, qPrintable(where));
                QCOMPARE(w->pane_area()->horizontalScrollBar()->maximum(), 0);
            }
        }
        QVERIFY2(slot_note[940].width() < slot_note[1340].width() && slot_note[940].height() > slot_note[1340].height(),
                 qPrintable(QStringLiteral("the note is %1x%2 at the smallest window, %3x%4 at the default")
                                .arg(slot_note[940].width())
                                .arg(slot_note[940].height())
                                .arg(slot_note[1340].width())
                                .arg(slot_note[1340].height())));
    }

    void rows_of_controls_wrap_rather_than_widen_the_pane() {
        // The artwork page's rows of buttons and choices: on one line each at
        // the default window, on more lines at the smallest window under a
        // larger font, where each control still lies inside the page, clear
        // of every other and of the controls below its row.
        QMap<int, int> lines;
        for (const double factor : {1.0, 1.25}) {
            const LargerFont larger(factor);
            const QSize size = factor > 1 ? QSize(940, 620) : QSize(1340, 820);
            Window w;
            QVERIFY(show_varied(w, size));
            give_artwork(w);
            StadiumWorkspace* ws = w->stadium_workspace();
            QVERIFY(ws);
            ws->widgets().notebook->setCurrentWidget(ws->widgets().artwork_tab);
            settle(*w);
            QWidget* page = ws->widgets().artwork_tab;
            QList<QRect> placed;
            QSet<int> tops;
            for (QWidget* control : page->findChildren<QWidget*>()) {
                if (!control->isVisibleTo(page) || !(qobject_cast<QAbstractButton*>(control) ||
                                                     qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control)))
                    continue;
                const QRect at(control->mapTo(page, QPoint(0, 0)), control->size());
                QVERIFY2(page->rect().contains(at), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside a page %6 wide")
                                                                    .arg(control->objectName())
                                                                    .arg(at.x())
                                                                    .arg(at.y())
                                                                    .arg(at.width())
                                                                    .arg(at.height())
                                                                    .arg(page->width())));
                for (const QRect& other : placed) QVERIFY2(!other.intersects(at), qPrintable(control->objectName()));
                placed << at;
                if (qobject_cast<QPushButton*>(control)) tops << at.center().y();
            }
            QCOMPARE(w->pane_area()->horizontalScrollBar()->maximum(), 0);
            lines[size.width()] = static_cast<int>(tops.size());
        }
        // Three rows hold the five buttons; the narrow page needs more lines for them.
        QCOMPARE(lines[1340], 3);
        QVERIFY2(lines[940] > lines[1340], qPrintable(QString::number(lines[940])));
    }

    void values_outside_the_list_show_as_plain_text() {
        Window w;
        open_varied(w);
        w->show();
        select(*w, QStringLiteral("team:0"));
        settle(*w);
        const int listed = darkest(find<QComboBox>(*w, "formation"));
        select(*w, QStringLiteral("team:1"));  // formation "9-9-9", tactics "ATTACKING"
        settle(*w);
        for (const char* name : {"formation", "tactics"}) {
            QComboBox* combo = find<QComboBox>(*w, name);
            QCOMPARE(combo->currentIndex(), -1);
            QVERIFY2(darkest(combo) <= listed + 40,
                     qPrintable(QStringLiteral("%1: darkest %2, listed %3").arg(name).arg(darkest(combo)).arg(listed)));
        }
        QCOMPARE(w->pack()["teams"][1]["formation"], Json("9-9-9"));  // shown, not written
    }

    void browse_keeps_its_distance_from_its_field() {
        Window w;
        open_varied(w);
        w->show();
        select(*w, QStringLiteral("team:2"));
        settle(*w);
        const QLineEdit* field = find<QLineEdit>(*w, "photo");
        QPushButton* browse = nullptr;
        for (QPushButton* b : w->editor()->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Browse...")) browse = b;
        QVERIFY(browse);
        const int gap =
            browse->mapTo(w->editor(), QPoint(0, 0)).x() - field->mapTo(w->editor(), QPoint(field->width(), 0)).x();
        QVERIFY2(gap >= 8, qPrintable(QString::number(gap)));
    }

    void enter_in_the_import_window_imports() {
        const auto cartridge_file = files / "goalvane.sfc";
        const std::vector<std::uint8_t> bytes = synthetic::build_image();
        kavra::test::write_file(cartridge_file, std::string(bytes.begin(), bytes.end()));
        Window w;
        w->set_rom_path(cartridge_file);
        const cartridge::Image* rom = w->cartridge_bytes(false);
        QVERIFY(rom);
        ImportDialog dialog(*w, *rom);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.teams()->setFocus();
        dialog.teams()->setCurrentRow(3);
        QTest::keyClick(dialog.teams(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.teams()->selectedItems().size(), 1);
        QCOMPARE(w->pack()["teams"].size(), std::size_t{1});
        QCOMPARE(w->pack()["teams"][0]["team_id"], Json(3));
    }
};

KAVRA_QTEST(PaneLayoutTest)
#include "tst_pane_layout.moc"
