// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-edited packs whose members hold values of another type or far out of
// range, at every level: showing any item of the tree neither fails nor
// changes the pack, and the commands that read the pack cope with it.
#include "app_fixture.hpp"
#include "dialogs/import_dialog.hpp"
#include "dialogs/report_window.hpp"
#include "qtest_suites.hpp"

#include "base/text.hpp"
#include "image/qimage.hpp"
#include "knowledge/repo.hpp"
#include "pack/model.hpp"
#include "preview/preview.hpp"
#include "roster_builder.hpp"
#include "panes/whole_spin_box.hpp"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

// The pack as its file would read: unlike ==, this tells 50.0 from 50.
std::string text_of(const Json& pack) { return dump_json(pack, 2, false); }

// Gives every player object the ratings it does not name, all valid, so that
// showing it has nothing to write back.
Json with_full_ratings(Json pack) {
    // The loops stop at once where teams or players is missing or no list, and entries that are no
    // objects are skipped, so odd shapes pass through as they are. member is also asked about team
    // entries such as null or 5 and has to cope with them. Ratings already present stay as
    // written, 50.0 included.
    Json* teams = member(pack, "teams");
    for (std::size_t t = 0; teams && teams->is_array() && t < teams->size(); ++t) {
        Json* players = member((*teams)[t], "players");
        for (std::size_t p = 0; players && players->is_array() && p < players->size(); ++p)
            for (const std::string_view key : knowledge::ATTRIBUTES)
                if ((*players)[p].is_object() && !(*players)[p].contains(std::string(key)))
                    (*players)[p][std::string(key)] = 50;
    }
    return pack;
}

// Packs with odd members at every level, and how many tree items each shows.
void add_odd_packs() {
    // Two tests share these rows; the one that runs commands does not read the items column. The
    // count starts at 3, for the pack itself and the two groups for teams and stadiums, and each
    // team, player or stadium that is an object adds one.
    QTest::addColumn<QByteArray>("pack");
    QTest::addColumn<int>("items");
    QTest::newRow("pack members") << QByteArray(R"({"name": 5, "author": null, "version": [1, 2],
        "description": {"a": 1}, "stadium_count": -1e308, "unlock_bonus_teams": "yes", "teams": [], "stadiums": []})")
                                  << 3;
    QTest::newRow("huge stadium_count") << QByteArray(R"({"name": "", "stadium_count": 1e300})") << 3;
    // A list of another type gives its group no children, even an object with a member in it, so
    // the count stays at 3.
    QTest::newRow("stadium_count beyond 64 bits, lists of other types")
        << QByteArray(R"({"stadium_count": 18446744073709551615, "teams": {"a": 1}, "stadiums": "x"})") << 3;
    QTest::newRow("stadium_count as text, null lists")
        << QByteArray(R"({"stadium_count": "7", "teams": null, "stadiums": 3})") << 3;
    QTest::newRow("stadium_count negative zero") << QByteArray(R"({"stadium_count": -0.0})") << 3;
    // Entries that are no objects get no tree item. That leaves the team Real, its player Ok and
    // one stadium: 3 + 3 = 6.
    QTest::newRow("entries that are not objects") << QByteArray(R"({"teams": ["team", null, 5, [1],
        {"name": "Real", "players": [null, "p", 7, {"name": "Ok"}]}], "stadiums": [null, "x", {"stadium_id": 8}]})")
                                                  << 6;
    // Seven teams and no players, as the players members here are objects, text, null or absent: 3
    // + 7 = 10.
    QTest::newRow("team members") << QByteArray(R"({"teams": [
        {"new_team": "yes", "team_id": 1.5, "name": 5, "plate_name": 123456789012345678, "photo": 5,
         "formation": null, "tactics": 7, "shirt": [1, 2], "shorts": 5, "socks": {}, "kit_record": "x",
         "_preview_stadium": 1e300, "players": {}},
        {"team_id": 18446744073709551615, "name": ["a"], "formation": "9-9-9", "tactics": null, "shirt": "#12345",
         "kit_record": 1e300, "_preview_stadium": -3, "players": "none"},
        {"team_id": -9223372036854775808, "kit_record": -1e308, "_preview_stadium": 18446744073709551615,
         "formation": 442, "photo": "a\u0000b"},
        {"team_id": 99, "kit_record": 18446744073709551615, "_preview_stadium": 9223372036854775807},
        {"team_id": "3", "_preview_stadium": "2", "kit_record": null, "players": null},
        {"team_id": null, "new_team": 0, "kit_record": -0.0, "_preview_stadium": -0.0, "photo": [1]},
        {"team_id": 1e300, "new_team": false, "tactics": "ATTACKING"}]})")
                                  << 10;
    // One team with eight players: 3 + 1 + 8 = 12. The seventh player's ratings are whole numbers
    // written with a fraction part, which showing the player must leave as they are.
    QTest::newRow("player members") << QByteArray(R"({"teams": [{"team_id": 0, "players": [
        {"name": 5, "shirt_number": "7", "position": 3, "skin_tone": 1e300, "hair_style": -1e308},
        {"name": null, "shirt_number": 1e300, "position": null, "skin_tone": 18446744073709551615,
         "hair_style": 18446744073709551615},
        {"name": ["x"], "shirt_number": -9223372036854775808, "position": ["GK"], "skin_tone": -1, "hair_style": "x"},
        {"name": "\u00dcn-1", "shirt_number": null, "position": "XX", "skin_tone": "2", "hair_style": null},
        {"name": {}, "shirt_number": -0.0, "skin_tone": 1.5, "hair_style": 1.5},
        {"name": "a\u0000b", "shirt_number": [], "skin_tone": null, "hair_style": {}},
        {"speed": 50.0, "stamina": -0.0, "jumping": 99.0, "goalkeeping": 0},
        {}]}]})")
                                    << 12;
    // Four stadiums: 3 + 4 = 7. One has a profile that is an object with a number as its artwork,
    // so the oddity sits a level deeper.
    QTest::newRow("stadium members") << QByteArray(R"({"stadiums": [
        {"stadium_id": 1.5, "name": 5, "display_name": null, "pitch_length": "x", "pitch_width": 1e300,
         "stadium_profile": 3},
        {"stadium_id": 18446744073709551615, "name": null, "display_name": [], "pitch_length": -1e308,
         "pitch_width": 18446744073709551615, "stadium_profile": {"artwork": 5}},
        {"stadium_id": "8", "display_name": {"a": 1}, "stadium_profile": null},
        {"stadium_id": -9223372036854775808, "stadium_profile": []}]})")
                                     << 7;
}

}  // namespace

// Most of these tests take their cases from the function of the same name ending in _data, which
// Qt Test calls first; the test then runs once for each row. Each run makes its own Window, while
// the folder and the cartridge file are shared.
class OddValuesTest : public QObject {
    Q_OBJECT
    TempHome home;
    // Holds the cartridge image and odd.json, which open writes again for each pack.
    kavra::test::TempDir files;
    // Set once in initTestCase; the tests that reload or import from a cartridge pass it to
    // set_rom_path.
    std::filesystem::path cartridge_file;

    // Opens the pack as the user would, through File > Open.
    void open(Window& w, const Json& pack) {
        // Going through a file means that the values are written out and parsed again, as they
        // would be for a hand-edited pack, so a number's written form has to survive the trip too.
        const auto file = write_pack(files, "odd.json", text_of(pack));
        w.dialogs->files.push_back(file);
        w->on_open();
        // However odd its members are, a pack that is valid JSON has to open without an error
        // message.
        QVERIFY(w.dialogs->errors.isEmpty());
        QCOMPARE(w->path(), std::optional(file));
    }

    // Runs a command on the item on show: either it records a step that undo
    // takes back to `loaded`, or it leaves the pack as it was.
    static void undoable(Window& w, const std::string& loaded, const QString& what,
                         const std::function<void()>& command) {
        // The pack must equal `loaded` on entry. Both ways out leave it so again, which lets
        // callers run many commands one after another on the same window.
        const std::size_t steps = w->document().undo_steps();
        command();
        if (w->document().undo_steps() == steps) {
            // Without a recorded step there is nothing to undo, so any change to the pack would be
            // one the user could not take back.
            QVERIFY2(text_of(w->pack()) == loaded, qPrintable(what));
            return;
        }
        QVERIFY2(w->dirty(), qPrintable(what));
        // A single undo has to restore the whole pack, so a command that split its work over two
        // steps fails here. It must also bring back the unsaved mark's earlier state, since the
        // pack is again what the file holds.
        w->on_undo();
        QVERIFY2(text_of(w->pack()) == loaded, qPrintable(what));
        QVERIFY2(!w->dirty(), qPrintable(what));
    }

private slots:
    // Qt Test calls this once, before the first test.
    void initTestCase() {
        cartridge_file = files / "goalvane.sfc";
        // The image is built in code, so the tests need no real cartridge file.
        const auto image = synthetic::build_image();
        kavra::test::write_file(cartridge_file, std::string(image.begin(), image.end()));
    }

    void showing_every_item_changes_nothing_data() { add_odd_packs(); }
    // Selects the tree items one after another and compares the pack's text after each, so a
    // failure names the item whose pane wrote something.
    void showing_every_item_changes_nothing() {
        QFETCH(QByteArray, pack);
        QFETCH(int, items);
        Window w;
        w->show();
        // Showing a player fills in ratings that are missing, which would count as a change.
        // Giving them all beforehand leaves the odd values as the one thing under test.
        open(w, with_full_ratings(parse_json(pack.toStdString())));
        // Taken from the window and not from the row's text, so that differences in spacing or
        // number format between the two do not matter.
        const std::string loaded = text_of(w->pack());
        const QStringList ids = tree_ids(*w);
        QCOMPARE(ids.size(), items);
        for (const QString& iid : ids) {
            select(*w, iid);
            QCOMPARE(QString::fromStdString(w->selection()), iid);
            // Lets work that was queued by the selection run before the pack is compared, so a
            // late write is caught at the item that caused it.
            QCoreApplication::processEvents();
            QVERIFY2(text_of(w->pack()) == loaded, qPrintable(iid));
            QVERIFY2(!w->dirty(), qPrintable(iid));
        }
        // A change that was made and then reversed would pass the text comparison but still leave
        // a step here.
        QCOMPARE(w->document().undo_steps(), std::size_t{0});
        QVERIFY(!w->windowTitle().endsWith(QStringLiteral(" *")));
    }

    void commands_cope_with_odd_packs_data() { add_odd_packs(); }
    // Runs the check first, then duplicate and delete on each tree item, then the commands that
    // add. Each of these goes through undoable, so a refusal and a change that can be undone are
    // both accepted.
    void commands_cope_with_odd_packs() {
        QFETCH(QByteArray, pack);
        Window w;
        open(w, with_full_ratings(parse_json(pack.toStdString())));
        const std::string loaded = text_of(w->pack());

        w->on_validate();
        QCOMPARE(w->findChildren<ReportWindow*>().size(), 1);
        QVERIFY(w->status().endsWith(QStringLiteral("warning(s).")));
        // The check reads the pack and reports on it; it must not tidy any of the values.
        QCOMPARE(text_of(w->pack()), loaded);

        w.dialogs->answers.assign(64, Answer::yes);  // every team removal is confirmed
        using Command = void (Studio::*)();
        // Pointers to member functions let one loop run both commands. Duplicate and delete act on
        // the current selection, so the loop sets that before each call.
        const std::pair<const char*, Command> commands[] = {{"duplicate", &Studio::on_duplicate},
                                                            {"delete", &Studio::on_delete}};
        // The ids are read once. They stay valid through the loop because undoable leaves the pack
        // as it was loaded after each command.
        for (const QString& iid : tree_ids(*w)) {
            for (const auto& command : commands) {
                // Done before each command, not once per item, because the command and its undo
                // may have moved the selection.
                w->refresh_tree(false, iid.toStdString());
                undoable(w, loaded, iid + QStringLiteral(" ") + QString::fromUtf8(command.first),
                         [&] { ((*w).*command.second)(); });
            }
        }
        // These meet the odd lists directly. Where teams is an object with members the command is
        // refused and records nothing; where it is null a list takes its place, and undo must
        // bring the null back.
        undoable(w, loaded, QStringLiteral("add team"), [&] { w->on_add_team(true); });
        undoable(w, loaded, QStringLiteral("replace team"), [&] { w->on_add_team(false); });
        undoable(w, loaded, QStringLiteral("add stadium"), [&] { w->on_add_stadium(); });
    }

    void a_team_whose_players_are_no_list_is_saved_as_it_stands() {
        Window w;
        open(w, parse_json(R"({"name": "P", "teams": [{"new_team": true, "name": "A", "players": null},
                                                    {"team_id": 3, "players": "none"}]})"));
        // Shows the team whose players member is text, so that its pane has had the chance to
        // change it before the save.
        w->refresh_tree(false, std::string("team:1"));
        w->on_add_stadium();  // an edit, so there is something to save
        w->on_save();
        QVERIFY2(w.dialogs->errors.isEmpty(), qPrintable(w.dialogs->errors.join(QStringLiteral("\n"))));
        QVERIFY(!w->dirty());
        // Read back from the disk, so the checks are about what was written and not what the
        // window still holds.
        const Json saved = pack::load(*w->path());
        QCOMPARE(saved["teams"][0]["players"], Json(nullptr));
        QCOMPARE(saved["teams"][1]["players"], Json("none"));
        // The edit made for the sake of the save is in the file as well, so the save did take
        // place.
        QCOMPARE(saved["stadiums"].size(), std::size_t{1});
    }

    void ratings_are_written_back_as_whole_numbers_data() {
        // The columns are JSON text: what the pack holds, what it must hold once the player has
        // been shown, and the text of the rating box.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QString>("shown");
        // Ratings run from 0 to 99, so numbers outside are stored as the nearer end, even those
        // too large for a 64-bit integer.
        QTest::newRow("huge") << QByteArray("1e300") << QByteArray("99") << QStringLiteral("99");
        QTest::newRow("hugely negative") << QByteArray("-1e308") << QByteArray("0") << QStringLiteral("0");
        QTest::newRow("beyond 64 bits") << QByteArray("18446744073709551615") << QByteArray("99")
                                        << QStringLiteral("99");
        QTest::newRow("lowest 64-bit") << QByteArray("-9223372036854775808") << QByteArray("0") << QStringLiteral("0");
        // Text that reads as a number counts as that number, while other text, null and objects
        // become 0.
        QTest::newRow("text of a number") << QByteArray(R"("7")") << QByteArray("7") << QStringLiteral("7");
        QTest::newRow("text") << QByteArray(R"("x")") << QByteArray("0") << QStringLiteral("0");
        QTest::newRow("null") << QByteArray("null") << QByteArray("0") << QStringLiteral("0");
        QTest::newRow("object") << QByteArray(R"({"a": 1})") << QByteArray("0") << QStringLiteral("0");
        // The fraction is cut off and not rounded: 61.9 becomes 61.
        QTest::newRow("fraction") << QByteArray("61.9") << QByteArray("61") << QStringLiteral("61");
        QTest::newRow("true") << QByteArray("true") << QByteArray("1") << QStringLiteral("1");
        // Already the number shown: left as written, and nothing is recorded.
        QTest::newRow("whole with a fraction part") << QByteArray("50.0") << QByteArray("50.0") << QStringLiteral("50");
        QTest::newRow("negative zero") << QByteArray("-0.0") << QByteArray("-0.0") << QStringLiteral("0");
        QTest::newRow("whole in range") << QByteArray("42") << QByteArray("42") << QStringLiteral("42");
    }
    void ratings_are_written_back_as_whole_numbers() {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, kept);
        QFETCH(QString, shown);
        Json pack = pack::new_pack();
        Json team = pack::new_team();
        // Only this one rating is odd. The others come valid from new_team, so any step recorded
        // must be due to it.
        team["players"][3]["speed"] = parse_json(stored.toStdString());
        pack["teams"].push_back(team);
        Window w;
        open(w, pack);
        // Selecting the player is what writes the rating back; opening the pack alone is not
        // expected to.
        select(*w, QStringLiteral("player:0:3"));
        // Compared as text because 50.0 == 50 holds for Json values, which would hide a needless
        // rewrite.
        QCOMPARE(text_of(w->pack()["teams"][0]["players"][3]["speed"]), text_of(parse_json(kept.toStdString())));
        QCOMPARE(find<WholeSpinBox>(*w, "speed")->text_value(), shown);
        // Stored and kept differ exactly when the rating has to be corrected. For 61.9 and 61 that
        // means one undo step and unsaved changes; for 50.0 and 50.0 it means neither.
        const bool rewritten = stored != kept;
        QCOMPARE(w->document().undo_steps(), std::size_t{rewritten ? 1u : 0u});
        QCOMPARE(w->dirty(), rewritten);
        if (rewritten) {  // the step takes the pack back to the stored value
            w->on_undo();
            QCOMPARE(text_of(w->pack()["teams"][0]["players"][3]["speed"]), text_of(parse_json(stored.toStdString())));
        }
    }

    void appearance_takes_the_low_two_bits_of_any_value_data() {
        QTest::addColumn<QByteArray>("skin_tone");
        QTest::addColumn<int>("bits");
        // 5 is 101 in binary, so its low two bits are 01, which is 1. For -1 all bits are set in
        // two's complement, which gives 3.
        QTest::newRow("5") << QByteArray("5") << 1;
        QTest::newRow("-1") << QByteArray("-1") << 3;
        QTest::newRow("beyond 64 bits") << QByteArray("18446744073709551615") << 3;
        QTest::newRow("lowest 64-bit") << QByteArray("-9223372036854775808") << 0;
        // A floating-point number this large is a multiple of a high power of two, so its low two
        // bits are 0.
        QTest::newRow("huge") << QByteArray("1e300") << 0;
        QTest::newRow("hugely negative") << QByteArray("-1e308") << 0;
        QTest::newRow("fraction") << QByteArray("6.5") << 2;
        // -6.5 is cut to -6, which ends in binary 10 and gives 2. Rounding down to -7 would give
        // 1, so this row fixes the direction.
        QTest::newRow("negative fraction") << QByteArray("-6.5") << 2;
        // This is 2^53 - 1, whose low bits are both set. It is stored as a floating-point number
        // yet still has to give 3.
        QTest::newRow("largest exact odd") << QByteArray("9007199254740991.0") << 3;
        // Values that are not numbers count as 0, even text that reads as one: "2" gives 0 here,
        // unlike a rating, where "7" is read as 7.
        QTest::newRow("text") << QByteArray(R"("2")") << 0;
        QTest::newRow("null") << QByteArray("null") << 0;
        QTest::newRow("list") << QByteArray("[3]") << 0;
    }
    void appearance_takes_the_low_two_bits_of_any_value() {
        QFETCH(QByteArray, skin_tone);
        QFETCH(int, bits);
        Json pack = pack::new_pack();
        Json team = pack::new_team();
        team["players"][2]["skin_tone"] = parse_json(skin_tone.toStdString());
        pack["teams"].push_back(team);
        Window w;
        open(w, pack);
        select(*w, QStringLiteral("player:0:2"));
        // The two texts are passed on with their sizes, as a string view need not end in a zero
        // byte.
        const auto& [what, why] = preview::APPEARANCE[bits];
        QCOMPARE(find<QLabel>(*w, "appearance_note")->text(),
                 QString::fromUtf8(what.data(), int(what.size())) + QStringLiteral(" - ") +
                     QString::fromUtf8(why.data(), int(why.size())));
        // The expected picture is turned into a pixmap and back so that both sides have gone
        // through the same change of pixel format.
        QCOMPARE(find<QLabel>(*w, "appearance_picture")->pixmap().toImage(),
                 QPixmap::fromImage(image::to_qimage(preview::player_appearance(bits))).toImage());
        // Unlike a rating, an odd skin tone is read for display and stays in the pack as it was.
        QVERIFY(!w->dirty());
    }

    // A click on the pitch button stores the present ground plus one, wrapped into 0 to 7. So -3
    // gives -2, which wraps to 6, and 9 gives 10, which wraps to 2. The largest 64-bit values are
    // one below a multiple of 8 and give 0, so adding one must not overflow.
    void team_slot_and_ground_of_odd_numbers_data() {
        QTest::addColumn<QByteArray>("team_id");
        QTest::addColumn<bool>("all_star");
        QTest::addColumn<QByteArray>("ground");
        QTest::addColumn<QString>("ground_label");
        QTest::addColumn<int>("next_ground");
        QTest::newRow("beyond 64 bits") << QByteArray("18446744073709551615") << true
                                        << QByteArray("18446744073709551615")
                                        << QStringLiteral("Pitch: 18446744073709551615") << 0;
        // The label must show the number exactly; passing it through floating point would change
        // its last digits.
        QTest::newRow("largest 64-bit") << QByteArray("9223372036854775807") << true
                                        << QByteArray("9223372036854775807")
                                        << QStringLiteral("Pitch: 9223372036854775807") << 0;
        // A negative team_id gets no all-star note, while whole numbers past the normal teams do,
        // however large they are.
        QTest::newRow("negative") << QByteArray("-1") << false << QByteArray("-3") << QStringLiteral("Pitch: -3") << 6;
        QTest::newRow("lowest 64-bit") << QByteArray("-9223372036854775808") << false
                                       << QByteArray("-9223372036854775808")
                                       << QStringLiteral("Pitch: -9223372036854775808") << 1;
        QTest::newRow("past the stock grounds") << QByteArray("99") << true << QByteArray("9")
                                                << QStringLiteral("Pitch: 9") << 2;
        // Not whole numbers: no note, and the ground starts at 0 (an empty label: ground 0's).
        QTest::newRow("fractions") << QByteArray("40.0") << false << QByteArray("1e300") << QString() << 1;
        // A number written as text does not count as one here: "3" is not ground 3, so the next
        // ground is 1 and not 4.
        QTest::newRow("texts") << QByteArray(R"("40")") << false << QByteArray(R"("3")") << QString() << 1;
    }
    void team_slot_and_ground_of_odd_numbers() {
        QFETCH(QByteArray, team_id);
        QFETCH(bool, all_star);
        QFETCH(QByteArray, ground);
        QFETCH(QString, ground_label);
        QFETCH(int, next_ground);
        Json pack = pack::new_pack();
        Json team = pack::new_team(false);
        team["team_id"] = parse_json(team_id.toStdString());
        team["_preview_stadium"] = parse_json(ground.toStdString());
        pack["teams"].push_back(team);
        Window w;
        open(w, pack);
        select(*w, QStringLiteral("team:0"));
        // A team_id that fits no entry leaves the box on its first one. That is display only, as
        // the check before the click shows that nothing was written.
        QCOMPARE(find<QComboBox>(*w, "which_team")->currentIndex(), 0);
        const QString note = find<QLabel>(*w, "slot_note")->text();
        QCOMPARE(note.startsWith(QStringLiteral("This is an all-star side")), all_star);
        auto* pitch = find<QPushButton>(*w, "ground");
        // The name of ground 0 is looked up in the knowledge data rather than repeated here. If no
        // record had id 0 the label would stay empty and the comparison below would fail.
        if (ground_label.isEmpty())  // stock ground 0
            for (const Json& record : knowledge::load()["stock_stadiums"])
                if (record.value("id", Json()) == Json(0))
                    ground_label = QStringLiteral("Pitch: ") + QString::fromStdString(plain(record["name"]));
        QCOMPARE(pitch->text(), ground_label);
        // Checked before the click, since the click is meant to change the pack.
        QVERIFY(!w->dirty());
        pitch->click();
        QCOMPARE(w->pack()["teams"][0]["_preview_stadium"], Json(next_ground));
    }

    void reloading_a_slot_the_cartridge_lacks_changes_nothing_data() {
        QTest::addColumn<QByteArray>("team_id");
        QTest::newRow("negative") << QByteArray("-5");
        QTest::newRow("beyond int") << QByteArray("1099511627776");  // 2^40: must not wrap to team 0
        QTest::newRow("beyond 64 bits") << QByteArray("18446744073709551615");
    }
    // The cartridge is valid and the team's slot is not, so the button must report a problem with
    // the slot and leave the team alone.
    void reloading_a_slot_the_cartridge_lacks_changes_nothing() {
        QFETCH(QByteArray, team_id);
        Json pack = pack::new_pack();
        Json team = pack::new_team(false);
        team["team_id"] = parse_json(team_id.toStdString());
        pack["teams"].push_back(team);
        Window w;
        open(w, pack);
        // Set before the button is pressed, so that the reload has a cartridge to read.
        w->set_rom_path(cartridge_file);
        const std::string loaded = text_of(w->pack());
        select(*w, QStringLiteral("team:0"));
        button(*w, QStringLiteral("Load this team from the cartridge"))->click();
        QCOMPARE(text_of(w->pack()), loaded);
        QVERIFY(!w->dirty());
        QVERIFY(w->rom());  // the cartridge itself was fine
        // The exact message is left open. It has to say something, but neither blame the cartridge
        // nor claim that the team was loaded.
        QVERIFY(!w->status().isEmpty() && !w->status().startsWith(QStringLiteral("Cartridge: ")) &&
                w->status() != QStringLiteral("Loaded this team from the cartridge."));
    }

    // Stadium ids count from 0, so id 9 needs a stadium_count of at least 10 and id 10 needs 11. A
    // count that is already enough keeps its written form, such as 20.0.
    void stadium_count_is_raised_only_when_below_data() {
        QTest::addColumn<QByteArray>("count");  // empty: no stadium_count member
        QTest::addColumn<QByteArray>("after_add");
        QTest::addColumn<QByteArray>("after_duplicate");
        QTest::newRow("absent") << QByteArray() << QByteArray("10") << QByteArray("11");
        // The expected text differs from the input only in how the number is written out: 1e300 is
        // dumped as 1e+300.
        QTest::newRow("huge") << QByteArray("1e300") << QByteArray("1e+300") << QByteArray("1e+300");
        QTest::newRow("hugely negative") << QByteArray("-1e308") << QByteArray("10") << QByteArray("11");
        QTest::newRow("beyond 64 bits") << QByteArray("18446744073709551615") << QByteArray("18446744073709551615")
                                        << QByteArray("18446744073709551615");
        QTest::newRow("lowest 64-bit") << QByteArray("-9223372036854775808") << QByteArray("10") << QByteArray("11");
        QTest::newRow("whole with a fraction part") << QByteArray("20.0") << QByteArray("20.0") << QByteArray("20.0");
        // 10.5 is not below 10, so the first step leaves it; it is below 11, so the second
        // replaces it with the whole number.
        QTest::newRow("fraction between") << QByteArray("10.5") << QByteArray("10.5") << QByteArray("11");
        // Text is not taken as a count, even when it reads as a number that would be enough, so
        // "20" is replaced by 10. The same goes for null and true.
        QTest::newRow("text") << QByteArray(R"("20")") << QByteArray("10") << QByteArray("11");
        QTest::newRow("null") << QByteArray("null") << QByteArray("10") << QByteArray("11");
        QTest::newRow("true") << QByteArray("true") << QByteArray("10") << QByteArray("11");
    }
    void stadium_count_is_raised_only_when_below() {
        QFETCH(QByteArray, count);
        QFETCH(QByteArray, after_add);
        QFETCH(QByteArray, after_duplicate);
        Json pack = pack::new_pack();
        if (!count.isEmpty()) pack["stadium_count"] = parse_json(count.toStdString());
        // With stadium 8 in place the next free id is 9, which makes the ids in the rest of the
        // test predictable.
        pack["stadiums"].push_back(pack::new_stadium(8));
        Window w;
        open(w, pack);
        w->on_add_stadium();  // takes id 9
        QCOMPARE(text_of(w->pack()["stadium_count"]), after_add.toStdString());
        // The copy is made from stadium 8, but 9 has been taken since, so it must get 10 and go to
        // the end of the list.
        select(*w, QStringLiteral("stadium:0"));
        w->on_duplicate();  // takes id 10
        QCOMPARE(w->pack()["stadiums"].back()["stadium_id"], Json(10));
        QCOMPARE(text_of(w->pack()["stadium_count"]), after_duplicate.toStdString());
    }

    // The same rule as for adding a stadium, reached through the import: slot 9 needs a count of
    // 10, and a larger count stays.
    void importing_slot_nine_raises_stadium_count_only_when_below_data() {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("huge") << QByteArray("1e300") << QByteArray("1e+300");
        QTest::newRow("hugely negative") << QByteArray("-1e308") << QByteArray("10");
        QTest::newRow("beyond 64 bits") << QByteArray("18446744073709551615") << QByteArray("18446744073709551615");
        QTest::newRow("text") << QByteArray(R"("x")") << QByteArray("10");
    }
    void importing_slot_nine_raises_stadium_count_only_when_below() {
        QFETCH(QByteArray, count);
        QFETCH(QByteArray, after);
        Json pack = pack::new_pack();
        pack["stadium_count"] = parse_json(count.toStdString());
        Window w;
        open(w, pack);
        w->set_rom_path(cartridge_file);
        ImportDialog dialog(*w, *w->cartridge_bytes(false));
        // A layout with room for more grounds lists slot 9 too.
        dialog.stadiums()->addItem(QStringLiteral("9  EXTRA"));
        // Nothing else in the dialog is selected, so the import takes this one stadium and no
        // teams.
        dialog.stadiums()->item(dialog.stadiums()->count() - 1)->setSelected(true);
        // Called directly, without showing the dialog, so the test does not wait in a modal loop.
        dialog.take();
        QCOMPARE(w->status(), QStringLiteral("Imported 0 team(s) and 1 stadium(s)."));
        QCOMPARE(text_of(w->pack()["stadium_count"]), after.toStdString());
    }

    // The kept column says whether the odd value holds anything that would be lost. If it does,
    // adding is refused and the value stays; if not, a new list replaces it.
    void lists_of_another_type_are_left_alone_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("kept");
        QTest::newRow("object with members") << QByteArray(R"({"a": 1})") << true;
        QTest::newRow("text") << QByteArray(R"("x")") << true;
        QTest::newRow("number") << QByteArray("5") << true;
        QTest::newRow("true") << QByteArray("true") << true;
        // Nothing in them to lose: the list takes their place.
        QTest::newRow("null") << QByteArray("null") << false;
        QTest::newRow("empty object") << QByteArray("{}") << false;
        QTest::newRow("empty text") << QByteArray(R"("")") << false;
        QTest::newRow("false") << QByteArray("false") << false;
    }
    void lists_of_another_type_are_left_alone() {
        QFETCH(QByteArray, value);
        QFETCH(bool, kept);
        const Json odd = parse_json(value.toStdString());
        // Both lists follow the same rule, so each value is tried in the place of either one while
        // the other stays a normal list.
        for (const char* key : {"teams", "stadiums"}) {
            Json pack = pack::new_pack();
            pack[key] = odd;
            Window w;
            open(w, pack);
            const std::string loaded = text_of(w->pack());
            // The status must name the member at fault, as the user has to mend it by hand in the
            // file.
            const std::string refused = format("The pack's \"%s\" is not a list, so nothing can be added to it.", key);

            // Compared as a string view because == on two char pointers would compare addresses
            // and not text.
            if (std::string_view(key) == "teams")
                w->on_add_team();
            else
                w->on_add_stadium();
            if (kept) {
                QCOMPARE(text_of(w->pack()), loaded);
                QCOMPARE(w->status().toStdString(), refused);
                QVERIFY(!w->dirty());
            } else {
                // The new list holds just the added entry, so nothing of the old value was carried
                // into it.
                QCOMPARE(w->pack()[key].size(), std::size_t{1});
                QVERIFY(w->dirty());
            }

            // Importing into it: the other list still takes its entry, and the whole import is one step.
            Window importing;
            open(importing, pack);
            importing->set_rom_path(cartridge_file);
            ImportDialog dialog(*importing, *importing->cartridge_bytes(false));
            // One team and one stadium are chosen, so whichever list is odd, there is also an
            // entry for the normal one.
            dialog.teams()->item(2)->setSelected(true);
            dialog.stadiums()->item(1)->setSelected(true);
            dialog.take();
            const char* other = std::string_view(key) == "teams" ? "stadiums" : "teams";
            QCOMPARE(importing->pack()[other].size(), std::size_t{1});
            if (kept) {
                QCOMPARE(importing->pack()[key], odd);
                // When one of the lists refuses its entry, the reason takes the place of the usual
                // count of what was imported.
                QCOMPARE(importing->status().toStdString(), refused);
            } else {
                QCOMPARE(importing->pack()[key].size(), std::size_t{1});
                QCOMPARE(importing->status(), QStringLiteral("Imported 1 team(s) and 1 stadium(s)."));
            }
            QCOMPARE(importing->document().undo_steps(), std::size_t{1});
        }
    }

    void pitch_picture_names_any_size_exactly_data() {
        QTest::addColumn<QByteArray>("length");
        QTest::addColumn<QByteArray>("width");
        QTest::addColumn<QString>("caption");
        // format writes out the whole number for 1e300, which has 301 digits. The width is far
        // below zero and is shown as 1, the smallest size.
        QTest::newRow("huge") << QByteArray("1e300") << QByteArray("-1e308")
                              << QString::fromStdString(format("%.0f x 1 yards", 1e300));
        QTest::newRow("64 bits") << QByteArray("18446744073709551615") << QByteArray("-9223372036854775808")
                                 << QStringLiteral("18446744073709551615 x 1 yards");
        // 150.9 is cut to 150. The width is text, which does not count as a number even though it
        // reads as 96, so it becomes 1.
        QTest::newRow("fractions and text") << QByteArray("150.9") << QByteArray(R"("96")")
                                            << QStringLiteral("150 x 1 yards");
    }
    void pitch_picture_names_any_size_exactly() {
        QFETCH(QByteArray, length);
        QFETCH(QByteArray, width);
        QFETCH(QString, caption);
        // The sizes are passed as Json and not as int, so that values beyond the range of an
        // integer reach the drawing code unchanged.
        const Raster picture =
            preview::pitch_size(parse_json(length.toStdString()), parse_json(width.toStdString()));
        // Drawn as the same whole numbers written plainly would be.
        Raster expected = preview::pitch_size(150, 1);
        // All the lengths here are drawn as 150 and all the widths as 1, so the plain picture
        // differs in its caption alone. The strip at the top is painted over and the exact caption
        // written there in its place.
        preview::fill_rect(expected, {0, 0}, {209, 10}, preview::rgb(238, 240, 244));
        preview::text(expected, {12, 2}, caption.toStdString(), preview::rgb(60, 64, 72));
        // Compares the whole picture, so the caption's position and colours have to agree as well
        // as its text.
        QVERIFY(picture == expected);
    }
};

KAVRA_QTEST(OddValuesTest)
#include "tst_odd_values.moc"
