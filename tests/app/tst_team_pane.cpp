// SPDX-License-Identifier: GPL-3.0-or-later
// The pack, group and team panes.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"

#include "pack/model.hpp"
#include "roster_builder.hpp"
#include "panes/whole_spin_box.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {


// Puts a fresh pack holding exactly one team into the window and selects that team, so callers can
// search the team pane at once and read their edits back from teams[0]. The replacement itself
// leaves no undo step: the cartridge reload test calls this, makes one change and expects a count
// of exactly 1.
void open_team(Window& w, const char* team_json) {
        Json pack = pack::new_pack();
        pack["teams"].push_back(parse_json(team_json));
        w->replace_pack(pack);
        w->settle();
        w->refresh_tree(false, std::string("team:0"));
    }


// Runs as one continuous scenario on a single window, so the order matters: the undo count is
// measured relative to a value taken midway, and each later step works on the team the earlier
// ones left.
void names_colours_and_kit_record_in() {
    Window w;
    open_team(w, R"({"new_team": true, "name": "A", "shirt": "#000000"})");
        // Thirteen letters go in and twelve are stored; the M is dropped.
        find<QLineEdit>(*w, "plate_name")->setText(QStringLiteral("ABCDEFGHIJKLM"));
        QCOMPARE(w->pack()["teams"][0]["plate_name"], Json("ABCDEFGHIJKL"));
        find<QLineEdit>(*w, "name")->setText(QStringLiteral("Rovers"));
        QCOMPARE(tree_item(*w, "team:0")->text(0), QStringLiteral("  Rovers  (added)"));
        QCOMPARE(heading(*w), QStringLiteral("Team - Rovers"));

        // Taken before the shirt changes so the redraw can be proved. The comparison below goes
        // through QImage, whose inequality looks at the pixel contents.
        const QPixmap kit_before = find<QLabel>(*w, "kit_picture")->pixmap();
        const std::size_t steps = w->document().undo_steps();
        find<QLineEdit>(*w, "shirt")->setText(QStringLiteral("#c8102e"));
        QCOMPARE(w->pack()["teams"][0]["shirt"], Json("#c8102e"));
        QCOMPARE(find<QLabel>(*w, "shirt_swatch")->property("colour").toString(), QStringLiteral("#C8102E"));
        QVERIFY(find<QLabel>(*w, "kit_picture")->pixmap().toImage() != kit_before.toImage());
        // Five digits do not make a colour. The pack still keeps the text exactly as typed, so a
        // half-typed value is not lost, while the swatch falls back to white.
        find<QLineEdit>(*w, "shirt")->setText(QStringLiteral("#c8102"));
        QCOMPARE(w->pack()["teams"][0]["shirt"], Json("#c8102"));
        QCOMPARE(find<QLabel>(*w, "shirt_swatch")->property("colour").toString(), QStringLiteral("#ffffff"));
        QCOMPARE(w->document().undo_steps(), steps + 2);  // each colour keystroke is a step

        w.dialogs->colours.push_back(QColor(0x12, 0xab, 0x34));
        auto buttons = w->editor()->findChildren<QPushButton*>(QStringLiteral(""));
        QPushButton* pick = nullptr;
        for (QPushButton* b : buttons)
            if (b->text() == QStringLiteral("Pick...")) pick = b;  // the last one is the socks row
        QVERIFY(pick);
        QTest::mouseClick(pick, Qt::LeftButton);
        // The title asked for proves that the button found by the loop belongs to the socks row
        // and not to another colour.
        QCOMPARE(w.dialogs->asked.back(), QStringLiteral("Socks"));
        QCOMPARE(w->pack()["teams"][0]["socks"], Json("#12AB34"));

        // Too large a number is pulled down to the upper limit, so 100 is stored as 83. Text that
        // is not a number leaves the stored 83 alone.
        auto* kit_record = find<WholeSpinBox>(*w, "kit_record");
        kit_record->set_text_value(QStringLiteral("100"));
        QCOMPARE(w->pack()["teams"][0]["kit_record"], Json(83));
        kit_record->set_text_value(QStringLiteral("xy"));
        QCOMPARE(w->pack()["teams"][0]["kit_record"], Json(83));
    }


}  // namespace

// Qt Test runs the private slots on one instance, so the two members are shared by the whole run.
// Each slot builds its own Window, which keeps packs, undo history and queued dialog answers from
// leaking between tests.
class TeamPaneTest : public QObject {
    Q_OBJECT
    TempHome home;
    kavra::test::TempDir files;

private slots:
    void pack_pane_fields_and_counts() {
        Window w;
        // The third entry has the number 1 for new_team instead of true and still counts as added,
        // giving 3 added and 2 replaced.
        w->replace_pack(parse_json(R"({"name": "P", "teams": [{"new_team": true}, {"new_team": true},
            {"new_team": 1}, {"team_id": 2}, {"team_id": 3}]})"));
        w->settle();
        w->refresh_tree(true);
        QCOMPARE(find<QLabel>(*w, "team_counts")->text(), QStringLiteral("This pack adds 3 team(s) and replaces 2."));
        // Real key presses and the focus check below need a window that is on screen.
        show_window(w);
        auto* name = w->editor()->findChildren<QLineEdit*>().front();
        name->setFocus();
        // The name starts as "P", so typing after position 1 gives "Pack" with the cursor at 4. A
        // pane rebuilt on a keystroke would lose both the focus and this position.
        name->setCursorPosition(1);
        QTest::keyClicks(name, QStringLiteral("ack"));
        QCOMPARE(w->pack()["name"], Json("Pack"));
        QCOMPARE(w->tree()->topLevelItem(0)->text(0), QStringLiteral("  Pack"));
        QVERIFY(name->hasFocus());  // the field was not rebuilt under the typing
        QCOMPARE(name->cursorPosition(), 4);
        // Three keystrokes in one field merge into a single undo step. The number box and the
        // check box then add one each, which makes the 3 checked at the end.
        QCOMPARE(w->document().undo_steps(), std::size_t{1});
        // An unnamed search returns the first match, so placing another box of this type earlier
        // in the pane would redirect this line.
        w->editor()->findChild<WholeSpinBox*>()->set_text_value(QStringLiteral("12"));
        QCOMPARE(w->pack()["stadium_count"], Json(12));
        w->editor()->findChild<QCheckBox*>()->setChecked(true);
        QCOMPARE(w->pack()["unlock_bonus_teams"], Json(true));
        QCOMPARE(w->document().undo_steps(), std::size_t{3});
    }

    void mode_switch_adds_and_removes_keys_and_rows() {
        Window w;
        open_team(w, R"({"new_team": true, "name": "A"})");
        QVERIFY(find<QRadioButton>(*w, "mode_add")->isChecked());
        // The team list exists only in replace mode, so the search must come back null here.
        QVERIFY(!find<QComboBox>(*w, "which_team"));
        find<QRadioButton>(*w, "mode_replace")->setChecked(true);
        // Lets pending events run before the pane is searched for the list that the mode switch
        // brings in.
        QCoreApplication::processEvents();
        Json& team = w->pack()["teams"][0];
        QVERIFY(!team.contains("new_team"));
        QCOMPARE(team["team_id"], Json(0));
        QComboBox* which = find<QComboBox>(*w, "which_team");
        QVERIFY(which);
        QCOMPARE(which->currentIndex(), 0);
        // Entries run from 0 to 41 and the index is the team_id itself, as the slot note cases
        // rely on.
        QCOMPARE(which->count(), 42);
        find<QRadioButton>(*w, "mode_add")->setChecked(true);
        QVERIFY(!w->pack()["teams"][0].contains("team_id"));
        QCOMPARE(w->pack()["teams"][0]["new_team"], Json(true));
    }

    void replaced_slot_notes() {
        const QString all_star = QStringLiteral("This is an all-star side");
        const QString shared = QStringLiteral("This team shares its strip");
        struct Case {
            // The id is written to the pack and shown is the list index expected for it; the two
            // flags say which notes must appear.
            int id;
            int shown;
            bool star, strip;
        };
        // Id 99 lies beyond the 42 entries, so the list shows entry 0, yet the all-star note still
        // follows the stored id. Id 3 is the plain case with neither note.
        const Case cases[] = {{40, 40, true, false}, {18, 18, false, true}, {99, 0, true, false}, {3, 3, false, false}};
        for (const Case& c : cases) {
            Window w;
            open_team(w, ("{\"team_id\": " + std::to_string(c.id) + "}").c_str());
            QCOMPARE(find<QComboBox>(*w, "which_team")->currentIndex(), c.shown);
            const QString note = find<QLabel>(*w, "slot_note")->text();
            QCOMPARE(note.contains(all_star), c.star);
            QCOMPARE(note.contains(shared), c.strip);
            QCOMPARE(w->pack()["teams"][0]["team_id"], Json(c.id));  // showing entry 0 writes nothing
        }
        Window w;
        open_team(w, R"({"team_id": 3})");
        // Unlike merely showing an entry, choosing one does write the id, and the note changes
        // with it.
        find<QComboBox>(*w, "which_team")->setCurrentIndex(18);
        QCOMPARE(w->pack()["teams"][0]["team_id"], Json(18));
        QVERIFY(find<QLabel>(*w, "slot_note")->text().contains(shared));
    }

    void names_colours_and_kit_record() { names_colours_and_kit_record_in(); }

    void ground_button_cycles_eight_grounds_and_shape_redraws() {
        Window w;
        open_team(w, R"({"new_team": true, "formation": "4-4-2", "tactics": "balanced"})");
        auto* ground = find<QPushButton>(*w, "ground");
        auto* picture = find<QLabel>(*w, "formation_picture");
        QImage last = picture->pixmap().toImage();
        const QString first = ground->text();
        for (int press = 1; press <= 8; ++press) {
            QTest::mouseClick(ground, Qt::LeftButton);
            // Presses 1 to 7 store 1 to 7 and the eighth wraps to 0, which is why the button text
            // ends up equal to the one shown before any press.
            QCOMPARE(w->pack()["teams"][0]["_preview_stadium"], Json(press % 8));
            QVERIFY(ground->text().startsWith(QStringLiteral("Pitch: ")));
            QVERIFY(picture->pixmap().toImage() != last);
            last = picture->pixmap().toImage();
        }
        QCOMPARE(ground->text(), first);
        const QString blurb = find<QLabel>(*w, "blurb")->text();
        QVERIFY(blurb.contains(QStringLiteral("   printed on screen as 4-4-2")));
        find<QComboBox>(*w, "formation")->setCurrentText(QStringLiteral("4-3-3"));
        QVERIFY(find<QLabel>(*w, "blurb")->text() != blurb);
        // The image in last dates from the eighth press, so only the formation change can account
        // for a difference.
        QVERIFY(picture->pixmap().toImage() != last);
    }

    void reload_from_cartridge_keeps_a_set_formation() {
        const auto rom = files / "cart.sfc";
        const auto image = synthetic::build_image();
        kavra::test::write_file(rom, std::string(image.begin(), image.end()));
        Window w;
        // The cartridge path is set before the team is opened, so it is already known when the
        // pane is built.
        w->set_rom_path(rom);
        open_team(w, R"({"team_id": 2, "name": "Mine", "formation": "Sweeper"})");
        auto buttons = w->editor()->findChildren<QPushButton*>();
        for (QPushButton* b : buttons)
            if (b->text() == QStringLiteral("Load this team from the cartridge")) QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(w->status(), QStringLiteral("Loaded this team from the cartridge."));
        // Loading overwrites the name but leaves a formation that the team already has. The whole
        // load counts as one undo step, however many fields it fills.
        QCOMPARE(w->pack()["teams"][0]["formation"], Json("Sweeper"));
        QVERIFY(w->pack()["teams"][0]["name"] != Json("Mine"));
        QCOMPARE(w->document().undo_steps(), std::size_t{1});
    }

    void photo_preview_follows_the_pack_folder() {
        kavra::test::TempDir folder;
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(QString::fromStdString((folder / "squad.bmp").string()), "BMP"));
        kavra::test::write_file(folder / "broken.bmp", "not a bitmap");
        Window w;
        open_team(w, R"({"new_team": true})");
        w->session().set_path(folder / "pack.json");
        // The pack path changed after the pane was opened, so the team is selected again before
        // its widgets are looked up.
        w->refresh_tree(false, std::string("team:0"));
        auto* preview = find<QLabel>(*w, "photo_preview");
        QCOMPARE(preview->text(), QStringLiteral("(none - the cartridge's own photograph stands)"));
        auto* file = find<QLineEdit>(*w, "photo");
        file->setText(QStringLiteral("missing.bmp"));
        QCOMPARE(preview->text(), QStringLiteral("(not found beside the pack yet)"));
        file->setText(QStringLiteral("broken.bmp"));
        QVERIFY(preview->text().startsWith(QStringLiteral("cannot read it: ")));
        // A BMP cut short is refused, not shown with black where its pixels were.
        std::string cut = kavra::test::read_file(folder / "squad.bmp");
        // Dropping the last 100 bytes leaves the header whole and takes only from the pixel data
        // at the end of the file.
        kavra::test::write_file(folder / "cut.bmp", cut.substr(0, cut.size() - 100));
        file->setText(QStringLiteral("cut.bmp"));
        QVERIFY2(preview->text().endsWith(QStringLiteral("the BMP file is cut short: it ends before the pixels its "
                                                         "header declares")),
                 qPrintable(preview->text()));
        file->setText(QStringLiteral("squad.bmp"));
        // The 10 by 10 picture is stretched to the preview's own size, without keeping its
        // proportions.
        QCOMPARE(preview->pixmap().size(), QSize(192, 144));

        std::filesystem::create_directories(folder / "art");
        // This file is never created: choosing a path inside the pack's folder only records it,
        // relative to that folder and with forward slashes.
        w.dialogs->files.push_back(folder / "art" / "team.bmp");
        for (QPushButton* b : w->editor()->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Browse...")) QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(w.dialogs->last_start_dir, QString::fromStdString(folder.path().string()));
        QCOMPARE(w->pack()["teams"][0]["photo"], Json("art/team.bmp"));

        // A picture outside the pack's folder is never named by a ../ path:
        // refused, or copied in when the user says so.
        const auto browse_for = [&](const std::filesystem::path& chosen, Answer answer) {
            // Queues both replies before clicking, since the file choice and the question about
            // copying are answered within the same click.
            w.dialogs->files.push_back(chosen);
            w.dialogs->answers.push_back(answer);
            for (QPushButton* b : w->editor()->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Browse...")) QTest::mouseClick(b, Qt::LeftButton);
        };
        kavra::test::TempDir elsewhere;
        kavra::test::write_file(elsewhere / "outside.bmp", kavra::test::read_file(folder / "squad.bmp"));
        // Refusing must leave both sides untouched: the pack keeps art/team.bmp and nothing is
        // copied into the folder.
        browse_for(elsewhere / "outside.bmp", Answer::no);
        QVERIFY(w.dialogs->asked.last().contains(QStringLiteral("outside the pack's folder")));
        QCOMPARE(w->pack()["teams"][0]["photo"], Json("art/team.bmp"));
        QVERIFY(!std::filesystem::exists(folder / "outside.bmp"));
        browse_for(elsewhere / "outside.bmp", Answer::yes);
        QCOMPARE(w->pack()["teams"][0]["photo"], Json("outside.bmp"));
        QCOMPARE(kavra::test::read_file(folder / "outside.bmp"), kavra::test::read_file(elsewhere / "outside.bmp"));
        // Another picture of that name is not copied over the one in the folder.
        kavra::test::write_file(elsewhere / "squad.bmp", kavra::test::read_file(folder / "cut.bmp"));
        // The name matches a file in the folder but the contents differ, so even a yes ends in one
        // error, with the photo entry and the existing file unchanged.
        browse_for(elsewhere / "squad.bmp", Answer::yes);
        QCOMPARE(w.dialogs->errors.size(), 1);
        QVERIFY(w.dialogs->errors.last().contains(QStringLiteral("already holds another squad.bmp")));
        QCOMPARE(w->pack()["teams"][0]["photo"], Json("outside.bmp"));
        QVERIFY(kavra::test::read_file(folder / "squad.bmp") != kavra::test::read_file(folder / "cut.bmp"));

        // A pack never saved looks in the working directory.
        w->session().set_path(std::nullopt);
        // The working directory belongs to the whole process, so it is remembered here and put
        // back for the tests that follow.
        const QString old = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder.path().string()));
        w->refresh_tree(false, std::string("team:0"));
        find<QLineEdit>(*w, "photo")->setText(QStringLiteral("squad.bmp"));
        QCOMPARE(find<QLabel>(*w, "photo_preview")->pixmap().size(), QSize(192, 144));
        QDir::setCurrent(old);
    }

    void group_panes_add_entries() {
        Window w;
        select(*w, "teams");
        QCOMPARE(heading(*w), QStringLiteral("Teams"));
        for (QPushButton* b : w->editor()->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Replace an existing team")) QTest::mouseClick(b, Qt::LeftButton);
        // A new replacement entry starts at team 0, the same default the mode switch gives.
        QCOMPARE(w->pack()["teams"][0]["team_id"], Json(0));
        select(*w, "stadiums");
        for (QPushButton* b : w->editor()->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Add a stadium")) QTest::mouseClick(b, Qt::LeftButton);
        // The first stadium added gets id 8, the number right after the 0 to 7 that the ground
        // button steps through.
        QCOMPARE(w->pack()["stadiums"][0]["stadium_id"], Json(8));
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a source file gets
// its meta-object code only that way.
KAVRA_QTEST(TeamPaneTest)
#include "tst_team_pane.moc"
