// SPDX-License-Identifier: GPL-3.0-or-later
// The pack's file on disk while the window has it open: outside edits are
// reloaded or asked about, Save never overwrites a file it has not seen, a
// deleted file is said at once, a second window is told the pack is open,
// Save As brings the files the pack names, and comments are not dropped
// without a word.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"

#include "session/disk_watch.hpp"
#include "session/studio_recovery.hpp"
#include "shell/app_identity.hpp"

#include "pack/model.hpp"
#include "pack_fixture.hpp"
#include "recovery/open_claim.hpp"
#include "recovery/recovery.hpp"

#include <QFileSystemWatcher>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <fstream>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;
namespace fs = std::filesystem;

namespace {

// A pack of two full teams; `name` and the first player of the second team
// tell its versions apart.
std::string pack_text(const std::string& name, const std::string& player) {
    Json p = pack::new_pack();
    p["name"] = name;
    p["teams"].push_back(pack::new_team());
    p["teams"].push_back(pack::new_team());
    p["teams"][1]["name"] = "Rovers";
    p["teams"][1]["players"][0]["name"] = player;
    return pack::canonical_text(p);
}

const std::string PACK = pack_text("Spring Cup", "Bede");
const std::string EDITED = pack_text("Edited Elsewhere", "Cole");

const char* COMMENTED = "// Written by hand.\n{\"name\": \"Commented\", /* none in the game */ \"teams\": []}\n";

// Writes `text` as another editor saving by rename would: a new file put in
// the old one's place.
void replace_outside(const fs::path& file, const std::string& text) {
    const fs::path temporary = file.parent_path() / (".outside-" + file.filename().string());
    kavra::test::write_file(temporary, text);
    fs::rename(temporary, file);
}

// Writes `text` into the file itself, as a script appending or truncating would.
void overwrite_outside(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace

class DiskWatchTest : public QObject {
    Q_OBJECT
    TempHome home;
    kavra::test::TempDir config;
    std::unique_ptr<kavra::test::TempDir> files;
    fs::path folder;  // the recovery folder of every window
    fs::path pack_file;

    std::unique_ptr<Window> open(const fs::path& file, std::deque<int> choices = {}) {
        auto w = std::make_unique<Window>();
        (*w)->recovery().use(folder);
        w->dialogs->choices = std::move(choices);
        show_window(*w);
        start(**w, {file.string()});  // as the program opens the pack it is given
        return w;
    }

    static void press_save(Window& w) {
        w->tree()->setFocus();
        QTest::keyClick(w->tree(), Qt::Key_S, Qt::ControlModifier);
    }

    // Types a new name for the pack into its pane, as the user would.
    static void type_name(Window& w, const QString& name) {
        select(*w, QStringLiteral("pack"));
        QLineEdit* field = w->editor()->findChildren<QLineEdit*>().front();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, name);
        QVERIFY(w->dirty());
    }

    std::vector<fs::path> recovery_copies() const {
        std::vector<fs::path> out;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error))
            if (entry.path().extension() == recovery::SUFFIX) out.push_back(entry.path());
        return out;
    }

private slots:
    void initTestCase() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, text_of(config.path())); }

    void init() {
        files = std::make_unique<kavra::test::TempDir>();
        folder = *files / "data" / "recovery";
        pack_file = write_pack(*files, "cup.json", PACK);
    }

    // Nothing unsaved here: an outside edit comes in by itself, with the item
    // on show kept, and is one undoable step. It survives editors that save
    // by rename (a new file each time) and those that write in place.
    void an_outside_edit_is_reloaded_keeping_the_selection_and_can_be_undone() {
        auto w = open(pack_file);
        select(**w, QStringLiteral("player:1:0"));
        replace_outside(pack_file, EDITED);
        QTRY_COMPARE((*w)->pack()["name"], Json("Edited Elsewhere"));
        QCOMPARE((*w)->selection(), std::string("player:1:0"));
        QCOMPARE((*w)->pack()["teams"][1]["players"][0]["name"], Json("Cole"));
        QCOMPARE((*w)->status(), QStringLiteral("Reloaded cup.json: it changed on disk."));
        QVERIFY(!(*w)->dirty());
        QCOMPARE((*w)->document().step_names().back(), std::string("Reloaded from disk"));
        QVERIFY(w->dialogs->asked.isEmpty());

        // A second outside save, by rename again: the new file is watched too.
        replace_outside(pack_file, pack_text("Edited Elsewhere", "Dale"));
        QTRY_COMPARE((*w)->pack()["teams"][1]["players"][0]["name"], Json("Dale"));
        // Half written (or broken): said, and the pack stays; once whole, it comes in.
        overwrite_outside(pack_file, "{\"name\": \"Spr");
        QTRY_VERIFY((*w)->status().startsWith(QStringLiteral("cup.json changed on disk but cannot be read: ")));
        QCOMPARE((*w)->pack()["teams"][1]["players"][0]["name"], Json("Dale"));
        overwrite_outside(pack_file, PACK);
        QTRY_COMPARE((*w)->pack()["name"], Json("Spring Cup"));

        // Undo goes back step by step; the file is then ahead, so the title says unsaved.
        (*w)->tree()->setFocus();
        QTest::keyClick((*w)->tree(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE((*w)->pack()["teams"][1]["players"][0]["name"], Json("Dale"));
        QVERIFY((*w)->dirty());
        QVERIFY((*w)->windowTitle().endsWith(QStringLiteral(" *")));
    }

    // With the watcher silent (a file system that sends no events), Ctrl+S
    // after an outside edit still never overwrites it: with nothing unsaved
    // it reloads; with changes here it asks, and Cancel leaves the file.
    void save_after_an_unnoticed_outside_edit_reloads_or_asks() {
        auto w = open(pack_file);
        (*w)->disk_watch().watcher()->blockSignals(true);
        overwrite_outside(pack_file, EDITED);
        press_save(*w);
        QCOMPARE((*w)->pack()["name"], Json("Edited Elsewhere"));
        QCOMPARE(kavra::test::read_file(pack_file), EDITED);
        QCOMPARE((*w)->status(), QStringLiteral("Reloaded cup.json: it changed on disk, and nothing here was unsaved."));
        QVERIFY(w->dialogs->asked.isEmpty());

        type_name(*w, QStringLiteral("Mine"));
        overwrite_outside(pack_file, PACK);
        w->dialogs->choices = {2};  // Cancel
        press_save(*w);
        QCOMPARE(w->dialogs->asked,
                 QStringList{QStringLiteral("cup.json has changed on disk since this window read it. Saving now "
                                            "overwrites those changes.")});
        QCOMPARE(w->dialogs->last_buttons, (QStringList{QStringLiteral("&Overwrite"), QStringLiteral("Save &as..."),
                                                        QStringLiteral("Cancel")}));
        QCOMPARE(kavra::test::read_file(pack_file), PACK);
        QVERIFY((*w)->dirty());

        w->dialogs->choices = {0};  // Overwrite
        press_save(*w);
        QCOMPARE(pack::load(pack_file)["name"], Json("Mine"));
        QVERIFY(!(*w)->dirty());
        // What this window wrote is what it knows: the next save asks nothing.
        w->dialogs->asked.clear();
        type_name(*w, QStringLiteral("Mine again"));
        press_save(*w);
        QVERIFY(w->dialogs->asked.isEmpty());
        QCOMPARE(pack::load(pack_file)["name"], Json("Mine again"));

        // Save As onto the same file asks the same question.
        type_name(*w, QStringLiteral("Mine three"));
        overwrite_outside(pack_file, PACK);
        w->dialogs->asked.clear();
        w->dialogs->choices = {2};
        w->dialogs->files.push_back(pack_file);
        (*w)->on_save_as();
        QCOMPARE(w->dialogs->asked.size(), 2);
        QVERIFY(w->dialogs->asked.back().startsWith(QStringLiteral("cup.json has changed on disk since")));
        QCOMPARE(kavra::test::read_file(pack_file), PACK);
    }

    // Both changed: the window asks. Reload keeps this window's changes in
    // the recovery folder and in Undo; Keep is not asked again for the same
    // change and Save then asks; Save as writes another file.
    void when_both_changed_the_window_asks() {
        auto w = open(pack_file);
        type_name(*w, QStringLiteral("Mine"));
        w->dialogs->choices = {0};  // Reload from disk
        replace_outside(pack_file, EDITED);
        QTRY_COMPARE(w->dialogs->asked.size(), 1);
        QVERIFY(w->dialogs->asked.front().startsWith(
            QStringLiteral("cup.json has changed on disk, and this window has unsaved changes too.")));
        QCOMPARE(w->dialogs->last_buttons,
                 (QStringList{QStringLiteral("&Reload from disk"), QStringLiteral("&Keep this version"),
                              QStringLiteral("Save this version &as...")}));
        QCOMPARE((*w)->pack()["name"], Json("Edited Elsewhere"));
        QVERIFY(!(*w)->dirty());
        QCOMPARE((*w)->status(), QStringLiteral("Reloaded cup.json; your changes are in the recovery folder and in Undo."));
        // The changes set aside are offered when the pack is next opened.
        const std::vector<fs::path> aside = recovery_copies();
        QCOMPARE(aside.size(), std::size_t{1});
        QCOMPARE(recovery::read_copy(aside.front(), recovery::Store::system_seconds()).pack["name"], Json("Mine"));
        {
            auto next = open(pack_file);  // "Decide later": the copy stays
            QCOMPARE(next->dialogs->asked.size(), 1);
            QVERIFY(next->dialogs->asked.front().startsWith(QStringLiteral("Recover unsaved changes from ")));
            QCOMPARE(recovery_copies(), aside);
        }
        show_window(*w);  // the keys go to this window again
        (*w)->on_undo();
        QCOMPARE((*w)->pack()["name"], Json("Mine"));
        (*w)->on_redo();

        // Keep this version: asked once for this change.
        type_name(*w, QStringLiteral("Mine 2"));
        w->dialogs->asked.clear();
        w->dialogs->choices = {1};
        overwrite_outside(pack_file, PACK);
        QTRY_COMPARE(w->dialogs->asked.size(), 1);
        QCOMPARE((*w)->pack()["name"], Json("Mine 2"));
        QCOMPARE((*w)->status(), QStringLiteral("Kept this version of cup.json; Save asks before overwriting the file."));
        (*w)->disk_watch().check();  // the same file again: nothing asked
        QCOMPARE(w->dialogs->asked.size(), 1);
        w->dialogs->choices = {2};  // and Save still asks before overwriting it
        press_save(*w);
        QCOMPARE(w->dialogs->asked.size(), 2);
        QCOMPARE(kavra::test::read_file(pack_file), PACK);

        // Save this version as...: the file dialog, and the new file.
        const fs::path other = *files / "mine.json";
        w->dialogs->choices = {2};
        w->dialogs->files.push_back(other);
        const std::string third = pack_text("Third", "Eve");
        overwrite_outside(pack_file, third);
        QTRY_COMPARE((*w)->path(), std::optional(other));
        QCOMPARE(pack::load(other)["name"], Json("Mine 2"));
        QCOMPARE(kavra::test::read_file(pack_file), third);
        QVERIFY(!(*w)->dirty());
    }

    // The question as the user sees it: a message box whose Escape keeps
    // this window's version and whose R (the access letter) reloads.
    void the_real_question_answers_its_keys() {
        for (const bool reload : {false, true}) {
            kavra::test::write_file(pack_file, PACK);
            Studio studio(std::make_shared<QtDialogs>());
            studio.recovery().use(folder);
            studio.show();
            start(studio, {pack_file.string()});
            studio.on_add_stadium();  // a change here
            QStringList buttons;
            QTimer answer;
            answer.setInterval(50);
            connect(&answer, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible()) return;
                answer.stop();
                for (QAbstractButton* b : box->buttons()) buttons << b->text();
                // Should the key not close it, the box goes unanswered, and the test fails rather than hangs.
                QTimer::singleShot(5000, box, [box] { box->reject(); });
                if (reload)
                    QTest::keyClick(box, Qt::Key_R);  // a box takes its buttons' access letters alone
                else
                    QTest::keyClick(box, Qt::Key_Escape);
            });
            answer.start();
            replace_outside(pack_file, EDITED);
            QTRY_VERIFY(!buttons.isEmpty());
            QCOMPARE(buttons, (QStringList{QStringLiteral("&Reload from disk"), QStringLiteral("&Keep this version"),
                                           QStringLiteral("Save this version &as...")}));
            QTRY_COMPARE(studio.pack()["name"], Json(reload ? "Edited Elsewhere" : "Spring Cup"));
            QCOMPARE(studio.dirty(), !reload);
            QCOMPARE(studio.pack()["stadiums"].size(), std::size_t{reload ? 0u : 1u});
            studio.recovery().discard();
        }
    }

    // A deleted file is said at once; the pack stays, unsaved, and Save
    // writes the file again. Back with the same text, it is as before.
    void a_deleted_file_is_reported_at_once_and_the_pack_stays_unsaved() {
        auto w = open(pack_file);
        fs::remove(pack_file);
        QTRY_VERIFY((*w)->dirty());
        QCOMPARE((*w)->status(),
                 QStringLiteral("cup.json is gone from disk; the pack stays open, unsaved. Save writes it again."));
        QVERIFY((*w)->windowTitle().endsWith(QStringLiteral(" *")));
        QCOMPARE((*w)->pack()["name"], Json("Spring Cup"));
        // Quitting now asks first.
        w->dialogs->answers = {Answer::cancel};
        (*w)->on_quit();
        QCOMPARE(w->dialogs->asked, QStringList{QStringLiteral("Save the changes to this pack first?")});
        QVERIFY((*w)->isVisible());

        press_save(*w);
        QVERIFY(fs::exists(pack_file));
        QVERIFY(!(*w)->dirty());

        fs::remove(pack_file);
        QTRY_VERIFY((*w)->dirty());
        kavra::test::write_file(pack_file, pack::canonical_text((*w)->pack()));
        QTRY_VERIFY(!(*w)->dirty());
    }

    // Another studio holds the pack (here a second lock object, as another
    // process would): opening it says so; read-only makes Save ask for a
    // name; switching opens nothing and asks the holder to come forward.
    void a_pack_open_in_another_studio_is_said_and_opens_read_only_or_not_at_all() {
        recovery::OpenClaim::Result other = recovery::OpenClaim::try_claim(folder, pack_file);
        QCOMPARE(other.outcome, recovery::OpenClaim::Outcome::claimed);

        auto w = open(pack_file, {1});  // Switch to that window
        QCOMPARE(w->dialogs->asked.size(), 1);
        QCOMPARE(w->dialogs->asked.front().section('\n', 0, 0),
                 QStringLiteral("cup.json is open in another KAVRA Mod Studio window (process %1).")
                     .arg(QCoreApplication::applicationPid()));
        QCOMPARE(w->dialogs->last_buttons, (QStringList{QStringLiteral("Open &read-only"),
                                                        QStringLiteral("&Switch to that window"), QStringLiteral("Cancel")}));
        QVERIFY(!(*w)->path());
        QCOMPARE((*w)->status(),
                 QStringLiteral("Asked the window that has cup.json to come forward (if hidden, see the task bar)."));
        QVERIFY(other.claim->take_request());

        w->dialogs->asked.clear();
        w->dialogs->choices = {0};  // Open read-only
        w->dialogs->files.push_back(pack_file);
        (*w)->on_open();
        QCOMPARE((*w)->path(), std::optional(pack_file));
        QVERIFY((*w)->session().read_only());
        QVERIFY((*w)->windowTitle().contains(QStringLiteral("(read-only)")));
        QCOMPARE((*w)->status(), QStringLiteral("Opened cup.json read-only: another window has it open."));
        type_name(*w, QStringLiteral("Mine"));
        const std::size_t asked = w->dialogs->asked.size();
        press_save(*w);  // the file dialog is asked for, and cancelled
        QCOMPARE(w->dialogs->asked.size(), asked + 1);
        QCOMPARE(w->dialogs->asked.back(), QStringLiteral("Save the pack"));
        QCOMPARE(kavra::test::read_file(pack_file), PACK);

        // Once the other studio lets go, the pack opens as usual.
        other.claim.reset();
        (*w)->settle();
        w->dialogs->asked.clear();
        w->dialogs->files.push_back(pack_file);
        (*w)->on_open();
        QCOMPARE(w->dialogs->asked, QStringList{QStringLiteral("Open a mod pack")});
        QVERIFY(!(*w)->session().read_only());
        QCOMPARE(recovery::OpenClaim::try_claim(folder, pack_file).outcome, recovery::OpenClaim::Outcome::held_elsewhere);
    }

    // The studio that has the pack comes forward when another asks.
    void the_studio_holding_the_pack_comes_forward_when_asked() {
        auto w = open(pack_file);
        recovery::ask_holder_forward(folder, pack_file);
        QTRY_COMPARE((*w)->status(), QStringLiteral("Another KAVRA Mod Studio window asked for cup.json: it is open here."));
        QVERIFY(!fs::exists(folder / (recovery::open_owner(pack_file) + recovery::ASK_SUFFIX)));
    }

    // Save As into an empty folder brings the photo and the artwork the pack
    // names, to the same places; a different file of the same name is asked
    // about; a file outside the pack's folder is listed and not copied.
    void save_as_into_another_folder_brings_the_files_the_pack_names() {
        const fs::path source = *files / "source";
        kavra::test::write_bmp_file(source / "pics" / "harbour.bmp");
        kavra::test::write_bmp_file(*files / "outside.bmp");
        kavra::test::write_artwork(source / "art");
        Json pack = parse_json(PACK);
        pack["teams"][0]["photo"] = "pics/harbour.bmp";
        pack["stadiums"] = Json::array({Json{{"stadium_id", 8}, {"name", "PARK"}}});
        pack["stadiums"][0]["stadium_profile"] = kavra::test::minimal_pack()["stadiums"][0]["stadium_profile"];
        pack["stadiums"][0]["stadium_profile"]["artwork"] = "art/stadium.json";
        const fs::path file = write_pack(*files, "source/cup.json", pack::canonical_text(pack));
        auto w = open(file);

        const fs::path moved = *files / "empty" / "moved.json";
        fs::create_directories(moved.parent_path());
        w->dialogs->asked.clear();
        w->dialogs->files.push_back(moved);
        (*w)->tree()->setFocus();
        QTest::keyClick((*w)->tree(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE((*w)->path(), std::optional(moved));
        QCOMPARE(kavra::test::read_file(moved.parent_path() / "pics" / "harbour.bmp"),
                 kavra::test::read_file(source / "pics" / "harbour.bmp"));
        QCOMPARE(kavra::test::read_file(moved.parent_path() / "art" / "layer0.map"),
                 kavra::test::read_file(source / "art" / "layer0.map"));
        QCOMPARE((*w)->status(), QStringLiteral("Saved moved.json; 9 files came along."));
        QVERIFY(w->dialogs->warnings.isEmpty());
        QVERIFY(w->dialogs->asked == QStringList{QStringLiteral("Save the pack")});
        // The pack there is whole: the checker finds every file.
        for (const std::string& error : (*w)->check_pack().errors)
            QVERIFY2(error.find("Asset") == std::string::npos, error.c_str());

        // Into a folder with another picture of that name, and a photo outside.
        (*w)->pack()["teams"][1]["photo"] = "../outside.bmp";
        (*w)->mark_dirty();
        const fs::path third = *files / "third" / "cup.json";
        kavra::test::write_file(third.parent_path() / "pics" / "harbour.bmp", "their own picture");
        w->dialogs->asked.clear();
        w->dialogs->files.push_back(third);
        w->dialogs->answers = {Answer::no};  // keep theirs
        (*w)->on_save_as();
        QCOMPARE(w->dialogs->asked.size(), 2);
        QCOMPARE(w->dialogs->asked.back(), QStringLiteral("pics/harbour.bmp is already beside the new file, and it is "
                                                          "not the file this pack uses.\n\nReplace it with the pack's "
                                                          "own? No keeps the file that is there."));
        QCOMPARE(kavra::test::read_file(third.parent_path() / "pics" / "harbour.bmp"), std::string("their own picture"));
        QCOMPARE((*w)->status(),
                 QStringLiteral("Saved cup.json; 8 files came along; 1 not copied (see the message)."));
        QCOMPARE(w->dialogs->warnings.size(), 1);
        QVERIFY2(w->dialogs->warnings.front().contains(
                     QStringLiteral("teams[1].photo: ../outside.bmp (Asset must stay inside the pack directory)")),
                 qPrintable(w->dialogs->warnings.front()));
    }

    // The first save over a file read with comments says they go; Cancel
    // leaves the file, Save a copy writes another, Save drops them and is
    // remembered for that file, beside the settings already there.
    void comments_are_dropped_only_after_saying_so_once() {
        QSettings before = studio_settings();
        before.setValue(QStringLiteral("recent/kept"), QStringLiteral("a key of another part"));
        before.sync();
        const fs::path file = write_pack(*files, "hand.json", COMMENTED);
        auto w = open(file);
        type_name(*w, QStringLiteral("Edited"));

        w->dialogs->choices = {2};  // Cancel
        press_save(*w);
        QCOMPARE(w->dialogs->asked, QStringList{QStringLiteral("hand.json holds comments. The game's pack format has "
                                                               "none, so saving drops them from the file.")});
        QCOMPARE(w->dialogs->last_buttons,
                 (QStringList{QStringLiteral("&Save"), QStringLiteral("Save a &copy..."), QStringLiteral("Cancel")}));
        QCOMPARE(kavra::test::read_file(file), std::string(COMMENTED));

        const fs::path copy = *files / "copy.json";
        w->dialogs->choices = {1};  // Save a copy
        w->dialogs->files.push_back(copy);
        press_save(*w);
        QCOMPARE(kavra::test::read_file(file), std::string(COMMENTED));
        QCOMPARE(pack::load(copy)["name"], Json("Edited"));
        QCOMPARE((*w)->path(), std::optional(copy));

        // Opened again: Save drops them, and the answer is kept for that file.
        w->dialogs->files.push_back(file);
        (*w)->on_open();
        type_name(*w, QStringLiteral("Edited"));
        w->dialogs->asked.clear();
        w->dialogs->choices = {0};
        press_save(*w);
        QCOMPARE(w->dialogs->asked.size(), 1);
        QCOMPARE(pack::load(file)["name"], Json("Edited"));
        QVERIFY(kavra::test::read_file(file).find("//") == std::string::npos);

        // Commented by hand again: no question for that file any more.
        kavra::test::write_file(file, COMMENTED);
        w->dialogs->files.push_back(file);
        (*w)->on_open();
        type_name(*w, QStringLiteral("Edited twice"));
        w->dialogs->asked.clear();
        press_save(*w);
        QVERIFY(w->dialogs->asked.isEmpty());
        QCOMPARE(pack::load(file)["name"], Json("Edited twice"));
        QCOMPARE(studio_settings().value(QStringLiteral("recent/kept")).toString(),
                 QStringLiteral("a key of another part"));
    }
};

KAVRA_QTEST(DiskWatchTest)
#include "tst_disk_watch.moc"
