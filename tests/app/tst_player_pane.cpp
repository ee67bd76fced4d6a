// SPDX-License-Identifier: GPL-3.0-or-later
// The player pane.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"

#include "pack/model.hpp"
#include "panes/whole_spin_box.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

}  // namespace

// Drives the player pane through a real Window and checks what an edit leaves behind. A test puts
// a squad into a one-team pack with open_player, looks up widgets by object name, changes them and
// compares the labels, the pack's JSON, the tree row or the undo counts. The pane writes to the
// pack as it is built as well as when a field changes, so the tests read the pack after the pane
// is up. Each test makes its own Window, so no pack or undo history passes from one to the next.
class PlayerPaneTest : public QObject {
    Q_OBJECT
    TempHome home;

    // A pack with one team of `players`, the given slot on show.
    static void open_player(Window& w, const Json& players, int slot) {
        // The tests read the team back as teams[0], so they rely on a new pack starting with no
        // teams of its own.
        Json pack = pack::new_pack();
        Json team = pack::new_team();
        team["players"] = players;
        pack["teams"].push_back(team);
        w->replace_pack(pack);
        w->settle();
        // The identifier is "player:<team>:<slot>", so slot 3 gives "player:0:3", the same string
        // tree_item() is asked for later.
        w->refresh_tree(false, "player:0:" + std::to_string(slot));
    }

    // The squad must reach at least slot 12 and hold only whole ratings from 0 to 99, or the undo
    // test that expects nothing recorded would fail.
    static Json squad() { return pack::new_team()["players"]; }

private slots:
    void role_phrases_by_slot() {
        // The slots sit on the edges of the rule: 0 and 10 are the ends of the starting eleven, 11
        // is the second keeper, and 12 is the first slot after it.
        const std::pair<int, const char*> cases[] = {
            {0, "the goalkeeper"}, {11, "the reserve keeper"}, {10, "one of the starting eleven"}, {12, "a substitute"}};
        for (const auto& [slot, phrase] : cases) {
            Window w;
            open_player(w, squad(), slot);
            const QString sub = w->editor()->findChild<QLabel*>(QStringLiteral("subheading"))->text();
            // The whole sentence is compared, so a change of wording in the pane has to be made
            // here too. The chained arg() calls fill %1 with the slot and then %2 with the phrase.
            QCOMPARE(sub, QStringLiteral("Position in the squad decides who this is: slot %1 is %2. The shirt number "
                                         "is only a label.")
                              .arg(slot)
                              .arg(QString::fromUtf8(phrase)));
            QCOMPARE(heading(*w), QStringLiteral("Slot %1 - Player").arg(slot));
        }
    }

    void name_warnings_limit_and_retitle() {
        Window w;
        open_player(w, squad(), 3);
        auto* name = find<QLineEdit>(*w, QStringLiteral("name"));
        auto* warning = find<QLabel>(*w, QStringLiteral("name_warning"));
        QCOMPARE(warning->text(), QString());
        // The hyphen, the digit and the accented letter are each listed in the warning, while J
        // and o are not. The name is stored all the same: the warning does not block the edit.
        name->setText(QString::fromUtf8("Jo-1\xc3\xa9"));
        QCOMPARE(warning->text(), QString::fromUtf8("cannot be shown: - 1 \xc3\xa9"));
        QCOMPARE(w->pack()["teams"][0]["players"][3]["name"], Json("Jo-1\xc3\xa9"));
        name->setText(QStringLiteral("St. Ives"));
        QCOMPARE(warning->text(), QString());
        // Nine letters go in and eight stay, so the final i is lost in the field, in the pack and
        // in the tree row alike.
        name->setText(QStringLiteral("Abcdefghi"));
        QCOMPARE(name->text(), QStringLiteral("Abcdefgh"));
        QCOMPARE(w->pack()["teams"][0]["players"][3]["name"], Json("Abcdefgh"));
        QCOMPARE(tree_item(*w, "player:0:3")->text(0), QStringLiteral("   3  Abcdefgh  MF  XI"));
        // Changing only the position must rewrite the tree row, with FW in place of MF and the
        // rest of the text as it was.
        find<QComboBox>(*w, QStringLiteral("position"))->setCurrentText(QStringLiteral("FW"));
        QCOMPARE(tree_item(*w, "player:0:3")->text(0), QStringLiteral("   3  Abcdefgh  FW  XI"));
        QCOMPARE(heading(*w), QStringLiteral("Slot 3 - Player"));  // fixed until the pane is rebuilt
    }

    void rating_notes_and_shared_value() {
        Window w;
        open_player(w, squad(), 1);
        struct Case {
            int rating;
            const char* note;
        };
        // 55 and 60 lie in one band and must give the same note, 7 is the top of the lowest band,
        // and 92 and 99 are both ends of the highest.
        const Case cases[] = {{55, "stored as 6   (50-63)"}, {60, "stored as 6   (50-63)"}, {7, "stored as 2   (0-7)"},
                              {92, "stored as 9   (92-99)"}, {99, "stored as 9   (92-99)"}};
        auto* spin = find<WholeSpinBox>(*w, QStringLiteral("speed"));
        auto* scale = find<QSlider>(*w, QStringLiteral("speed_scale"));
        for (const Case& c : cases) {
            // An edit in the spin box has to reach three places: the note, the slider and the
            // pack. The pack keeps the exact rating, such as 55, not the stored step 6 that the
            // note shows.
            spin->set_text_value(QString::number(c.rating));
            QCOMPARE(find<QLabel>(*w, QStringLiteral("speed_note"))->text(), QString::fromUtf8(c.note));
            QCOMPARE(scale->value(), c.rating);
            QCOMPARE(w->pack()["teams"][0]["players"][1]["speed"], Json(c.rating));
        }
        // Now the other way round: moving the slider must update the spin box and the pack.
        scale->setValue(30);
        QCOMPARE(spin->text_value(), QStringLiteral("30"));
        QCOMPARE(w->pack()["teams"][0]["players"][1]["speed"], Json(30));
        QCOMPARE(find<QLabel>(*w, QStringLiteral("goalkeeping_note"))->text(), QStringLiteral("not written to the cartridge"));
        // 95 would fall in the 92-99 band for speed, but for this player in slot 1 the goalkeeping
        // note must stay the same whatever the value.
        find<WholeSpinBox>(*w, QStringLiteral("goalkeeping"))->set_text_value(QStringLiteral("95"));
        QCOMPARE(find<QLabel>(*w, QStringLiteral("goalkeeping_note"))->text(), QStringLiteral("not written to the cartridge"));
    }

    void building_normalises_ratings_as_one_step() {
        Window w;
        Json players = squad();
        open_player(w, players, 2);
        QCOMPARE(w->document().undo_steps(), std::size_t{0});  // all whole numbers within 0-99: nothing recorded

        // Two ratings are absent and one is too high. Building the pane fills the absent ones with
        // 50 and cuts 140 down to 99.
        players[4].erase("speed");
        players[4].erase("stamina");
        players[4]["shooting"] = 140;
        open_player(w, players, 4);
        const Json& player = w->pack()["teams"][0]["players"][4];
        QCOMPARE(player["speed"], Json(50));
        QCOMPARE(player["stamina"], Json(50));
        QCOMPARE(player["shooting"], Json(99));
        // Three ratings were repaired, yet one undo step must take them all back together.
        QCOMPARE(w->document().undo_steps(), std::size_t{1});
    }

    void undo_rebuilds_with_bars_and_notes_and_no_new_step() {
        Window w;
        open_player(w, squad(), 5);
        find<WholeSpinBox>(*w, QStringLiteral("dribbling"))->set_text_value(QStringLiteral("80"));
        QCOMPARE(w->document().undo_steps(), std::size_t{1});
        w->on_undo();
        // Undo rebuilds the pane, and building may write ratings. If that recorded a step, this
        // count would not be back at 0 and the redo step checked next would be at risk.
        QCOMPARE(w->document().undo_steps(), std::size_t{0});
        QCOMPARE(w->document().redo_steps(), std::size_t{1});
        QCOMPARE(w->selection(), std::string("player:0:5"));
        // The label is looked up again after the undo because the pane has been rebuilt; a pointer
        // taken before it could be stale.
        QCOMPARE(find<QLabel>(*w, QStringLiteral("dribbling_note"))->text(), QStringLiteral("stored as 6   (50-63)"));
        QVERIFY(!find<QLabel>(*w, QStringLiteral("dribbling_bar"))->pixmap().isNull());
    }

    // Every player item of a loaded pack opens its own pane when clicked:
    // short squads, players without ratings and the bundled example alike.
    void every_player_item_of_a_loaded_pack_opens_its_pane() {
        TempHome files;
        const std::filesystem::path small = write_pack(files.dir, "short.json", R"({
          "name": "Short",
          "teams": [
            {"name": "Solo", "players": [{"name": "Ash", "position": "GK"}]},
            {"name": "Pair", "players": [{"name": "Bo", "speed": 70}, {"shirt_number": 4}]}
          ]})");
        for (const std::filesystem::path& file : {small, kavra::test::source_dir() / "assets/examples/example_pack.json"}) {
            Window w;
            w->replace_pack(pack::load(file));
            w->session().set_path(file);
            w->settle();
            w->refresh_tree(true);
            const Json& teams = w->pack()["teams"];
            int shown = 0;
            for (std::size_t t = 0; t < teams.size(); ++t) {
                // A team without a players member gives a null pointer here, and the inner loop
                // then skips it.
                const Json* players = member(teams[t], "players");
                for (std::size_t slot = 0; players && slot < players->size(); ++slot) {
                    const QString iid = QStringLiteral("player:%1:%2").arg(t).arg(slot);
                    select(*w, iid);
                    QCOMPARE(QString::fromStdString(w->selection()), iid);
                    const Json& player = w->pack()["teams"][t]["players"][slot];
                    const QString name = QString::fromStdString(player.value("name", std::string()));
                    // A player without a name is headed "unnamed", while the name field itself
                    // stays empty. The second player of "Pair" is such a case.
                    QCOMPARE(heading(*w), QStringLiteral("Slot %1 - %2").arg(slot).arg(name.isEmpty() ? "unnamed" : name));
                    QCOMPARE(find<QLineEdit>(*w, QStringLiteral("name"))->text(), name);
                    QVERIFY(player["stamina"].is_number());  // a missing rating is written as 50
                    ++shown;
                }
            }
            // The short pack has 1 + 2 = 3 players, so this fails if the loops ran over nothing
            // and checked nothing.
            QVERIFY2(shown >= 3, qPrintable(QString::fromStdString(file.string())));
        }
    }

    void hair_colour_picks_capture_note() {
        Window w;
        open_player(w, squad(), 6);
        auto* note = find<QLabel>(*w, QStringLiteral("appearance_note"));
        QCOMPARE(note->text(), QStringLiteral("Dark hair - what most of the cartridge's players have"));
        // The skin_tone value picks the note, although the texts speak of hair: 2 gives the
        // warning about the sprite and 1 the fair hair.
        find<WholeSpinBox>(*w, QStringLiteral("skin_tone"))->set_text_value(QStringLiteral("2"));
        QCOMPARE(note->text(), QStringLiteral("Breaks the sprite - the whole player turns orange"));
        find<WholeSpinBox>(*w, QStringLiteral("skin_tone"))->set_text_value(QStringLiteral("1"));
        QCOMPARE(note->text(), QStringLiteral("Fair hair - the other one it uses - 101 of its 720 players"));
        QCOMPARE(find<QLabel>(*w, QStringLiteral("appearance_picture"))->pixmap().size(), QSize(104, 176));
    }
};

// The class is defined in this .cpp file, so the moc output for its Q_OBJECT has to be included
// below it.
KAVRA_QTEST(PlayerPaneTest)
#include "tst_player_pane.moc"
