// SPDX-License-Identifier: GPL-3.0-or-later
// How the panes look: every label's text fits its label and no pane scrolls
// sideways, in every pane of a varied pack (a stadium with artwork among
// them) at the default and the smallest window size, with the history view
// closed and open; and the smaller points of the team, player and import
// windows. With KAVRA_SCREENSHOT_DIR set, the pack, team, player and stadium
// panes are saved there as PNG files at both sizes.
#include "app_fixture.hpp"
#include "label_fit.hpp"
#include "dialogs/import_dialog.hpp"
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


QStringList tree_ids(Studio& studio) {
    QStringList ids;
    for (QTreeWidgetItemIterator it(studio.tree()); *it; ++it) ids << (*it)->data(0, Qt::UserRole).toString();
    return ids;
}

void settle(Studio& studio) {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        studio.editor()->layout()->activate();
        studio.pane_area()->widget()->layout()->activate();
    }
    QCoreApplication::processEvents();
}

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

private slots:
    void initTestCase() {
        apply_application_style(*qApp);  // the look the program starts with
        QImage picture(120, 90, QImage::Format_ARGB32);
        picture.fill(QColor(0x20, 0x60, 0xa0));
        QVERIFY(picture.save(QString::fromStdString((files / "photo.bmp").string()), "BMP"));
    }

    void every_label_fits_and_no_pane_scrolls_sideways_at_both_window_sizes() {
        const QString shots = qEnvironmentVariable("KAVRA_SCREENSHOT_DIR");
        QStringList faults;
        for (const QSize size : {QSize(1340, 820), QSize(940, 620)})
            for (const bool history : {false, true}) {
                Window w;
                open_varied(w);
                w->resize(size);
                w->show();
                QVERIFY(QTest::qWaitForWindowExposed(w.studio.get()));
                give_artwork(w);
                if (history) toggle_history_view(*w);
                settle(*w);
                // The history view widens the smallest window rather than narrow the pane.
                QCOMPARE(w->height(), size.height());
                QVERIFY(history ? w->width() >= size.width() : w->width() == size.width());
                const QStringList ids = tree_ids(*w);
                QCOMPARE(ids.size(), 1 + 1 + 4 + 20 + 20 + 20 + 1 + 1 + 3);
                const QString where = QStringLiteral("at %1x%2%3")
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(history ? QStringLiteral(" with the history view") : QString());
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
                        faults << QStringLiteral("%1 %2 scrolls sideways by %3 pixels")
                                      .arg(iid, where)
                                      .arg(sideways->maximum());
                    if (iid.startsWith(QStringLiteral("team:"))) {
                        for (QPushButton* b : w->editor()->findChildren<QPushButton*>()) {
                            if (b->text() != QStringLiteral("Load this team from the cartridge")) continue;
                            const QRect shown(b->mapTo(w->pane_area()->viewport(), QPoint(0, 0)), b->size());
                            if (!w->pane_area()->viewport()->rect().contains(shown))
                                faults << QStringLiteral("%1 %2: the cartridge button is off screen").arg(iid, where);
                        }
                    }
                    if (!shots.isEmpty() && !history &&
                        (iid == "pack" || iid == "team:0" || iid == "team:1" || iid == "team:2" ||
                         iid == "player:2:0" || iid == "stadium:0" || iid == "stadium:1" || iid == "stadium:2")) {
                        const QString name =
                            QStringLiteral("%1/%2-%3").arg(shots, QString(iid).replace(':', '_')).arg(size.width());
                        w->grab().save(name + QStringLiteral(".png"));
                        w->editor()->grab().save(name + QStringLiteral("-whole.png"));  // below the fold too
                    }
                }
            }
        for (const QString& fault : faults) qWarning().noquote() << fault;  // the failure message shows the first few
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void team_notes_are_wrapped_at_their_widths() {
        Window w;
        open_varied(w);
        select(*w, QStringLiteral("team:1"));  // an all-star side
        settle(*w);
        const QLabel* note = find<QLabel>(*w, "slot_note");
        QVERIFY(note->text().startsWith(QStringLiteral("This is an all-star side")));
        QVERIFY2(note->width() >= 400 && note->width() <= 440, qPrintable(QString::number(note->width())));
        QCOMPARE(overflow(note), QString());

        // The appearance note wraps at 230 pixels, not at the width of the picture above it.
        for (const char* iid : {"player:2:0", "player:2:1"}) {
            select(*w, QString::fromUtf8(iid));
            settle(*w);
            const QLabel* look = find<QLabel>(*w, "appearance_note");
            QVERIFY2(look->width() >= 215 && look->width() <= 240, qPrintable(QString::number(look->width())));
            QVERIFY(look->height() > look->fontMetrics().height());  // wrapped, all of it shown
            QCOMPARE(overflow(look), QString());
        }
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

QTEST_MAIN(PaneLayoutTest)
#include "tst_pane_layout.moc"
