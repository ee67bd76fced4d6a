// SPDX-License-Identifier: GPL-3.0-or-later
// The cartridge: the remembered dump in the settings file, and importing stock
// teams and stadiums from the synthetic cartridge.
#include "app_fixture.hpp"
#include "dialogs/import_dialog.hpp"
#include "qtest_suites.hpp"

#include "base/text.hpp"
#include "roster_builder.hpp"

#include <QListWidget>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

// Each test makes its TempHome, and any settings file in it, before the Window, because a new
// window already knows the remembered path. The recording dialogs then show whether the user was
// asked, and the settings file is read back as text to see what was written.
class ImportTest : public QObject {
    Q_OBJECT
    kavra::test::TempDir files;
    // Set once in initTestCase and just read afterwards, so the tests do not depend on the order
    // they run in.
    std::filesystem::path cartridge_file;

    std::filesystem::path settings(const TempHome& home) { return home.dir / SETTINGS; }

    // The string is built from iterators, so zero bytes in the image are written too instead of
    // ending it early.
    static void write_bytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
        kavra::test::write_file(file, std::string(bytes.begin(), bytes.end()));
    }

private slots:
    // Qt Test calls this once, before the first test function; the tests below need the image file
    // it writes.
    void initTestCase() {
        cartridge_file = files / "goalvane.sfc";
        write_bytes(cartridge_file, synthetic::build_image());
    }

    void remembered_dump_loads_without_asking() {
        TempHome home;
        kavra::test::write_file(settings(home), dump_json_line(Json{{"rom_path", cartridge_file.string()}}));
        Window w;
        QCOMPARE(w->rom_path(), std::optional(cartridge_file));
        QVERIFY(w->cartridge_bytes() != nullptr);
        QVERIFY(w.dialogs->asked.isEmpty());
        QCOMPARE(w->status(), QStringLiteral("Cartridge: goalvane.sfc"));
        // Once loaded the image is kept: no file test, no dialog.
        w->use_cartridge(*w->rom());  // the image without its file
        QVERIFY(w->cartridge_bytes(false) != nullptr);
    }

    void moved_dump_is_asked_for_again_and_remembered_keeping_other_settings() {
        TempHome home;
        kavra::test::write_file(settings(home),
                                R"({"rom_path": "/nowhere/gone.sfc", "theme": "dark"})");
        Window w;
        // With false a missing file gives a null pointer and no question. The call without an
        // argument, further down, is the one that opens the dialog and takes the queued file.
        QVERIFY(w->cartridge_bytes(false) == nullptr);
        QVERIFY(w.dialogs->asked.isEmpty());
        w.dialogs->files.push_back(cartridge_file);
        QVERIFY(w->cartridge_bytes() != nullptr);
        QCOMPARE(w.dialogs->asked, QStringList{QStringLiteral("Your Goalvane (USA) dump")});
        QCOMPARE(w.dialogs->last_filters.front(), QStringLiteral("SNES cartridge (*.sfc *.smc)"));
        // A key of another version's stays as it was.
        QCOMPARE(kavra::test::read_file(settings(home)),
                 dump_json_line(Json{{"rom_path", cartridge_file.string()}, {"theme", "dark"}}));
        // A second window finds the path in the settings file, which shows that it outlives the
        // first window's memory.
        QCOMPARE(Window()->rom_path(), std::optional(cartridge_file));
    }

    void refused_dump_leaves_the_settings_untouched() {
        TempHome home;
        const std::string before = R"({"rom_path": "/nowhere/gone.sfc"})";
        kavra::test::write_file(settings(home), before);
        const auto small = files / "tiny.smc";
        kavra::test::write_file(small, std::string(4096, 'x'));
        Window w;
        // The dialog offers a file of 4096 bytes, which is refused with an error. The path is then
        // neither kept in the window nor written, so the old entry stays in the settings as it
        // was.
        w.dialogs->files.push_back(small);
        QVERIFY(w->cartridge_bytes() == nullptr);
        QCOMPARE(w.dialogs->errors, QStringList{QStringLiteral("tiny.smc is too small to be a cartridge")});
        QVERIFY(!w->rom_path());
        QCOMPARE(kavra::test::read_file(settings(home)), before);
        w->on_import();  // asks again, is cancelled, does nothing
        QCOMPARE(w.dialogs->asked.size(), 2);
        QVERIFY(!w->dirty());
    }

    void unreadable_settings_remember_nothing() {
        // These include text that is not JSON, JSON that is not an object and a path that is a
        // number. Each gets a home of its own, and building the window must neither fail nor leave
        // a path set.
        const char* texts[] = {"not json", "[1]", R"({"rom_path": ""})", R"({"rom_path": 5})"};
        for (const char* text : texts) {
            TempHome home;
            kavra::test::write_file(settings(home), text);
            QVERIFY(!Window()->rom_path());
        }
    }

    void import_window_lists_teams_and_grounds_and_imports_as_one_step() {
        TempHome home;
        Window w;
        w->set_rom_path(cartridge_file);
        const cartridge::Image* rom = w->cartridge_bytes(false);
        QVERIFY(rom);
        ImportDialog dialog(*w, *rom);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Import from cartridge"));
        const auto rows = cartridge::summary(*rom);
        QCOMPARE(dialog.teams()->count(), int(rows.size()));
        QCOMPARE(dialog.teams()->item(3)->text(),
                 QString::fromStdString(format("%2d  %-18s %s", rows[3].team, rows[3].name.c_str(),
                                               rows[3].players.c_str())));
        QCOMPARE(dialog.stadiums()->count(), cartridge::stadium_count(*rom));
        const Json ground = cartridge::read_stadium(*rom, 2);
        QCOMPARE(dialog.stadiums()->item(2)->text(),
                 QString::fromStdString(format("2  %-9s %d x %d yards", ground["name"].get<std::string>().c_str(),
                                               ground["pitch_length"].get<int>(), ground["pitch_width"].get<int>())));
        // The row texts are padded into columns by their format strings, and the columns line up
        // only in a font of fixed width.
        QVERIFY(dialog.teams()->font().fixedPitch());

        // In this image the row number is also the id: rows 1 and 4 become team_id 1 and 4, and
        // row 2 of the grounds becomes stadium_id 2.
        dialog.teams()->item(1)->setSelected(true);
        dialog.teams()->item(4)->setSelected(true);
        dialog.stadiums()->item(2)->setSelected(true);
        dialog.take();
        QCOMPARE(w->status(), QStringLiteral("Imported 2 team(s) and 1 stadium(s)."));
        // This reference is used only up to the undo. After it the pack is asked for again, since
        // undoing may replace the array it points into.
        const Json& teams = w->pack()["teams"];
        QCOMPARE(teams.size(), std::size_t{2});
        QCOMPARE(teams[0]["team_id"], Json(1));
        QCOMPARE(teams[1]["team_id"], Json(4));
        QVERIFY(!teams[0].contains("_label"));
        QCOMPARE(w->pack()["stadiums"][0]["stadium_id"], Json(2));
        QVERIFY(!w->pack().contains("stadium_count"));  // stock slots only
        QCOMPARE(w->selection(), std::string("pack"));
        // Two teams and a stadium were taken, yet there is one step, so the single undo below has
        // to remove all three.
        QCOMPARE(w->document().undo_steps(), std::size_t{1});
        w->on_undo();
        QCOMPARE(w->pack()["teams"].size(), std::size_t{0});
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{0});

        ImportDialog all(*w, *rom);
        all.select_all_teams();
        QCOMPARE(all.teams()->selectedItems().size(), all.teams()->count());
    }

    void nothing_selected_closes_without_a_change() {
        TempHome home;
        Window w;
        w->set_rom_path(cartridge_file);
        ImportDialog dialog(*w, *w->cartridge_bytes(false));
        dialog.take();
        QVERIFY(!w->dirty());
        QCOMPARE(w->document().undo_steps(), std::size_t{0});
        // Taking with nothing selected ends like a cancel: the result is Rejected, the pack is not
        // dirty and no step is recorded.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void import_rules_for_existing_entries() {
        TempHome home;
        Window w;
        w->set_rom_path(cartridge_file);
        const cartridge::Image& rom = *w->cartridge_bytes(false);
        const Json stock5 = cartridge::read_team(rom, 5);
        // The entries are written straight into the pack, past the history, which is why the step
        // count can still be zero at the end. Two of them share id 5, and one of those is marked
        // as an added team.
        w->pack()["teams"] = parse_json(R"([
            {"new_team": true, "team_id": 5, "name": "Mine"},
            {"team_id": 5, "name": "Old", "formation": "4-4-2", "photo": "p.bmp", "extra": 1},
            {"team_id": 6, "formation": ""}])");
        w->pack()["stadiums"] = parse_json(R"([{"stadium_id": 3, "name": "X", "stadium_profile": {"a": 1}}])");

        // The return value is the index of the entry that was written. Index 0 has the same id but
        // is marked new_team, so the search has to pass it and stop at index 1.
        QCOMPARE(w->import_team(5), std::optional<std::size_t>(1));  // the added team is not overwritten
        const Json& replaced = w->pack()["teams"][1];
        // Name and players come from the cartridge, while the formation, the photo and the unknown
        // member "extra" keep what the pack had.
        QCOMPARE(replaced["name"], stock5["name"]);
        QCOMPARE(replaced["formation"], Json("4-4-2"));
        QCOMPARE(replaced["photo"], Json("p.bmp"));
        QCOMPARE(replaced["extra"], Json(1));
        QVERIFY(replaced["players"] == stock5["players"]);
        QCOMPARE(w->pack()["teams"][0]["name"], Json("Mine"));

        const Json stock6 = cartridge::read_team(rom, 6);
        // The formation that entry 6 starts with gives way to the stock one, if the stock team has
        // one, whereas the "4-4-2" of entry 5 was kept.
        QCOMPARE(w->import_team(6), std::optional<std::size_t>(2));
        if (stock6.contains("formation")) QCOMPARE(w->pack()["teams"][2]["formation"], stock6["formation"]);

        QCOMPARE(w->import_stadium(3), std::optional<std::size_t>(0));
        const Json& ground = w->pack()["stadiums"][0];
        QCOMPARE(ground["stadium_profile"], parse_json(R"({"a": 1})"));
        QCOMPARE(ground["name"], cartridge::read_stadium(rom, 3)["name"]);
        // The pack has no stadium 4, so it is appended at index 1; stadium 3 above was replaced in
        // place at index 0 and kept its own stadium_profile.
        QCOMPARE(w->import_stadium(4), std::optional<std::size_t>(1));
        QCOMPARE(w->document().undo_steps(), std::size_t{0});  // importing records nothing by itself
    }
};

KAVRA_QTEST(ImportTest)
#include "tst_import.moc"
