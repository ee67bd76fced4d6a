// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork tab of the stadium workspace, on the synthetic cartridge:
// create, recompile, attach, import into upload slots, the atlas usage line,
// the compiled scene preview and picking a placement on it.
#include "qtest_suites.hpp"
#include "stadium_fixture.hpp"

#include "base/fs.hpp"
#include "navigation/locator.hpp"
#include "image/decode.hpp"
#include "image/qimage.hpp"
#include "profile/stadium_assets.hpp"
#include "roster_builder.hpp"

#include <QCheckBox>
#include <QTreeWidget>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;
namespace fs = std::filesystem;

namespace {

// A saved pack in its own folder with one stadium on layout 0, the synthetic
// cartridge loaded.
struct Ground {
    // With no `base` the stadium has no profile of its own, which the profile test below relies
    // on. The pack is saved into `folder`, because artwork is written beside it and stored as a
    // path relative to that folder. The window is not shown here: tests that open command search
    // or click with the mouse show it themselves.
    explicit Ground(std::optional<int> base = 0) {
        w->use_cartridge(synthetic::build_image());
        open_stadiums(w, {stadium_entry(8, base)}, folder / "pack.json");
    }
    StadiumWorkspace& ws() { return *workspace(w); }
    // A copy of the first stadium's profile as it is now, so a value kept by a test does not
    // follow later edits.
    Json profile() { return w->pack()["stadiums"][0]["stadium_profile"]; }
    // The manifest path the profile links to. It needs a stadium that has a profile; a profile
    // without artwork hands null to `plain`.
    std::string artwork() { return plain(profile().value("artwork", Json())); }
    // Finds the button by its visible text. The conversion from UTF-8 matters because some of
    // these texts end in an ellipsis character.
    void press(const char* text) { click(w->editor(), QString::fromUtf8(text)); }

    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the pack's folder must outlast the editor that has it open.
    kavra::test::TempDir folder;
    Window w;
};

// An atlas of `tiles` flat 8 x 8 tiles in a row, in distinct colours.
fs::path atlas(const fs::path& file, int tiles, int scale = 1) {
    // Two tiles at scale 1 make a 16 x 8 picture, and at scale 2 a 32 x 16 one.
    Raster picture(8 * tiles * scale, 8 * scale);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // The integer division gives the tile's index, so a tile has one colour throughout:
            // 40, 90, 140, 190, 240 for the first five. The sixth would be 290, which the cast
            // wraps to 34. The second component runs the other way (215 beside 40), which keeps
            // neighbours well apart.
            const auto c = static_cast<std::uint8_t>(40 + 50 * (x / (8 * scale)));
            picture.set_pixel(x, y, {c, static_cast<std::uint8_t>(255 - c), 90, 255});
        }
    image::write_png(file, picture);
    // Handing the path back lets a test write the picture and queue it for the file dialog in one
    // expression.
    return file;
}

// Counts artwork folders directly inside `folder`, without descending. Comparing the count before
// and after an import tells whether it wrote anything, even when the pack's link did not change.
int art_folders(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("stadium-art-")) ++count;
    return count;
}

// Opens command search with its keys, types `query` and gives the rows it lists.
Locator* search_commands(Window& w, const QString& query) {
    // The shortcut is sent to the tree, so the tree gets the focus first, as it would have for a
    // user who starts from the navigation. The window has to be shown before this.
    w->tree()->setFocus();
    QTest::keyClick(w->tree(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    auto* locator = w->findChild<Locator*>();
    // A search closed earlier may still exist as a hidden child, so finding one is not enough: it
    // must be visible to prove that the keys opened it.
    if (!locator || !locator->isVisible()) return nullptr;
    QTest::keyClicks(locator->field(), query);
    return locator;
}

// An empty list gives null here, and callers use the row unchecked, so their queries must match at
// least one command.
QTreeWidgetItem* first_row(Locator& locator) { return locator.list()->topLevelItem(0); }

}  // namespace

// Qt Test runs each private slot as a separate test. Every one builds its own `Ground`, with its
// own pack folder and window, so they do not depend on their order; only `home` lives across them
// all.
class StadiumArtworkTest : public QObject {
    Q_OBJECT
    TempHome home;

private slots:
    // The artwork tab's buttons are commands: command search finds them by
    // their words and runs them on the stadium shown, one undo step each, and
    // greys them with the same reason the buttons give when they cannot run.
    void command_search_runs_the_artwork_commands_of_the_shown_stadium() {
        Ground g;
        show_window(g.w);
        // Taken before the command runs, so that the comparison below shows that writing the files
        // and linking them in the pack is a single undo step.
        const std::size_t steps = g.w->document().undo_steps();
        Locator* locator = search_commands(g.w, QStringLiteral("create editable"));
        QVERIFY(locator);
        QCOMPARE(first_row(*locator)->text(0), QStringLiteral("Create editable artwork"));
        QVERIFY(first_row(*locator)->data(0, Locator::AVAILABLE_ROLE).toBool());
        QTest::keyClick(locator->field(), Qt::Key_Return);
        // The link is relative to the pack folder: a new folder named with eight hexadecimal
        // digits, and the manifest inside it. The whole string must match, so an absolute path
        // would fail.
        QVERIFY2(std::regex_match(g.artwork(), std::regex("stadium-art-[0-9a-f]{8}/stadium.json")), g.artwork().c_str());
        QCOMPARE(g.w->document().undo_steps(), steps + 1);

        // The atlas import asks for its picture as the button does; cancelled, nothing changes.
        const Json before = g.w->pack();
        locator = search_commands(g.w, QStringLiteral("import tile atlas"));
        QCOMPARE(first_row(*locator)->text(0), QStringLiteral("Import tile atlas"));
        // No file has been queued in the test dialogs, which makes this the cancelled case. The
        // title is still recorded in `asked`, proving that the command got as far as asking.
        QTest::keyClick(locator->field(), Qt::Key_Return);
        QCOMPARE(g.w.dialogs->asked.back(), QStringLiteral("Import an 8px tile atlas"));
        QCOMPARE(g.w->pack(), before);

        // Test in game and Check pack are there too, and Enter checks the pack.
        locator = search_commands(g.w, QStringLiteral("test in"));
        QCOMPARE(first_row(*locator)->text(0), QStringLiteral("Test in game"));
        // Only the presence of the command is tested; Escape closes the search without running it.
        QTest::keyClick(locator->field(), Qt::Key_Escape);
        locator = search_commands(g.w, QStringLiteral("check pack"));
        QCOMPARE(first_row(*locator)->text(0), QStringLiteral("Check pack"));
        QTest::keyClick(locator->field(), Qt::Key_Return);
        // Only the end of the message is compared, so the test does not depend on what the check
        // counts in this pack.
        QVERIFY2(g.w->status().endsWith(QStringLiteral("warning(s).")), qPrintable(g.w->status()));

        // On the pack's page no stadium is shown: greyed, saying why, and Enter does nothing.
        select(*g.w, QStringLiteral("pack"));
        locator = search_commands(g.w, QStringLiteral("recompile"));
        QTreeWidgetItem* recompile = first_row(*locator);
        QCOMPARE(recompile->text(0), QStringLiteral("Recompile pitch maps"));
        QVERIFY(!recompile->data(0, Locator::AVAILABLE_ROLE).toBool());
        QCOMPARE(recompile->toolTip(0), QStringLiteral("Select a stadium first"));
        // Taken after the artwork was created above, so a recompile that ran in spite of the
        // greyed row would show up as a changed link.
        const Json with_artwork = g.w->pack();
        QTest::keyClick(locator->field(), Qt::Key_Return);
        QCOMPARE(g.w->pack(), with_artwork);
    }

    // A stadium on the original layout has no profile to hold artwork: the
    // buttons and the commands are greyed alike, with the same reason.
    void without_a_profile_the_buttons_and_the_commands_say_why() {
        Ground g(std::nullopt);
        show_window(g.w);
        const QString why = QStringLiteral("Create an independent profile first");
        for (const char* text : {"Create editable artwork", "Recompile pitch maps", "Attach artwork manifest…", "Import tile atlas…"}) {
            // A button that is missing and one that is wrongly enabled both fail here, and the
            // message names which of the four it was.
            QPushButton* b = button(g.w->editor(), QString::fromUtf8(text));
            QVERIFY2(b && !b->isEnabled(), text);
            QCOMPARE(b->toolTip(), why);
        }
        // Previewing writes nothing into a profile, so it stays available on the original layout
        // while the four artwork buttons are greyed.
        QVERIFY(button(g.w->editor(), QStringLiteral("Preview compiled stadium"))->isEnabled());
        Locator* locator = search_commands(g.w, QStringLiteral("create editable"));
        QVERIFY(locator);
        QVERIFY(!first_row(*locator)->data(0, Locator::AVAILABLE_ROLE).toBool());
        QCOMPARE(first_row(*locator)->toolTip(0), why);
        QTest::keyClick(locator->field(), Qt::Key_Escape);
        // Once the profile exists they can run.
        QTest::mouseClick(button(g.w->editor(), QStringLiteral("Create independent profile")), Qt::LeftButton);
        QVERIFY(g.w->pack()["stadiums"][0].contains("stadium_profile"));
        // Looked up again after the profile is created, so the test does not rest on a button
        // found before the pane changed.
        QPushButton* create = button(g.w->editor(), QStringLiteral("Create editable artwork"));
        QVERIFY(create && create->isEnabled());
        // The reason must go away along with the greying, or an enabled button would still explain
        // why it cannot run.
        QCOMPARE(create->toolTip(), QString());
    }

    // Follows one stadium through its artwork's life. `created` is compiled for the original
    // length and `recompiled` for 1600, so once the length has changed the first serves as a
    // manifest that no longer fits and the second as one that does.
    void create_recompile_and_attach() {
        Ground g;
        const std::size_t steps = g.w->document().undo_steps();
        g.press("Create editable artwork");
        QVERIFY2(std::regex_match(g.artwork(), std::regex("stadium-art-[0-9a-f]{8}/stadium.json")),
                 g.artwork().c_str());
        QCOMPARE(g.w->document().undo_steps(), steps + 1);
        QCOMPARE(g.ws().widgets().validation->text(), QStringLiteral("Geometry values validated"));
        QCOMPARE(g.ws().widgets().artwork->text(), QString::fromStdString("Artwork: " + g.artwork()));
        QVERIFY(g.ws().widgets().art_usage->text().startsWith(QStringLiteral("Decoded native upload atlas · ")));
        QVERIFY(g.ws().widgets().art_usage->text().endsWith(QStringLiteral(" · 0 local HD tiles")));
        // Kept for later: after the length changes, this same manifest is the one whose attachment
        // must be refused.
        const std::string created = g.artwork();
        g.press("Create editable artwork");
        QCOMPARE(g.ws().widgets().validation->text(),
                 QStringLiteral("This stadium already has artwork. Import an atlas to edit it."));

        // A shorter pitch needs new pitch maps; the test waits for them.
        g.ws().widgets().variables.at("length_units")->setText(QStringLiteral("1600"));
        // The typed text is stored as a JSON number; a stored string "1600" would not compare
        // equal.
        QCOMPARE(stored(g.w, 0, "length_units"), Json(1600));
        QVERIFY(g.ws().widgets().validation->text().contains(QStringLiteral("Artwork: recompile artwork pitch maps after changing geometry")));
        QVERIFY(!g.w->editor()->findChild<QPushButton*>(QStringLiteral("test_in_game"))->isEnabled());
        g.press("Recompile pitch maps");
        const std::string recompiled = g.artwork();
        // Recompiling writes a new folder and moves the link instead of overwriting, so the path
        // differs and the earlier files survive for undo.
        QVERIFY(recompiled != created);
        QVERIFY(g.ws().ready_for_test());
        QVERIFY(g.w->editor()->findChild<QPushButton*>(QStringLiteral("test_in_game"))->isEnabled());
        QVERIFY(fs::is_regular_file(g.folder / created));  // earlier artwork stays on disk

        // Attaching: inside the pack folder, judged like any profile change.
        g.w.dialogs->files.push_back(g.folder / created);
        g.press("Attach artwork manifest…");
        QCOMPARE(g.w.dialogs->asked.back(), QStringLiteral("Choose authored manifest inside the pack folder"));
        QCOMPARE(g.w.dialogs->last_filters, QStringList{QStringLiteral("Artwork manifest (*.json)")});
        QCOMPARE(g.w.dialogs->last_start_dir, QString::fromStdString(fs::absolute(g.folder.path()).string()));
        QVERIFY(g.ws().widgets().validation->text().contains(QStringLiteral("Artwork: recompile artwork pitch maps after changing geometry")));
        QCOMPARE(g.artwork(), recompiled);
        fs::create_directories(g.folder / "mine");
        // The whole folder is copied, not just the manifest, because a manifest's files are found
        // relative to the folder it lies in.
        fs::copy(g.folder / fs::path(recompiled).parent_path(), g.folder / "mine" / "art", fs::copy_options::recursive);
        // The detour through `..` checks that the link is stored in its simplest form:
        // "mine/art/../art/stadium.json" becomes "mine/art/stadium.json".
        g.w.dialogs->files.push_back(g.folder / "mine" / "art" / ".." / "art" / "stadium.json");
        g.press("Attach artwork manifest…");
        QCOMPARE(g.artwork(), std::string("mine/art/stadium.json"));
        QCOMPARE(g.ws().widgets().validation->text(), QStringLiteral("Geometry values validated"));

        // Outside the pack folder: refused, the pack unchanged; a cancelled dialog does nothing.
        kavra::test::TempDir elsewhere;
        // The same artwork that was just accepted, so its place outside the pack folder is the
        // only reason left to refuse it.
        fs::copy(g.folder / "mine" / "art", elsewhere / "art", fs::copy_options::recursive);
        const Json before = g.w->pack();
        g.w.dialogs->files.push_back(elsewhere / "art" / "stadium.json");
        g.press("Attach artwork manifest…");
        QVERIFY(g.ws().widgets().validation->text().contains(QStringLiteral("inside the pack folder")));
        QCOMPARE(g.w->pack(), before);
        // The queued file was used up by the press before, so this time the dialog answers as
        // cancelled.
        g.press("Attach artwork manifest…");
        QCOMPARE(g.w->pack(), before);
    }

    void fresh_artwork_says_in_words_that_no_tile_is_written_yet() {
        Ground g;
        g.w->resize(1340, 820);
        g.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.w.studio.get()));
        // The Artwork tab and its button, clicked as the user would.
        QTabBar* tabs = g.ws().widgets().notebook->tabBar();
        // The tab is found by its widget, so the test survives a reordering of the tabs.
        const int index = g.ws().widgets().notebook->indexOf(g.ws().widgets().artwork_tab);
        g.w->pane_area()->ensureWidgetVisible(tabs);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QCOMPARE(g.ws().widgets().notebook->currentWidget(), g.ws().widgets().artwork_tab);
        QPushButton* create = button(g.w->editor(), QStringLiteral("Create editable artwork"));
        QVERIFY(create);
        // The pane scrolls, and a simulated click needs its target within the visible part, so the
        // button is scrolled into view first.
        g.w->pane_area()->ensureWidgetVisible(create);
        QTest::mouseClick(create, Qt::LeftButton, {}, create->rect().center());
        QVERIFY(!g.artwork().empty());
        // Fresh artwork has no slot with tiles to list, so the words stand where "slot0: 2 tiles /
        // 95" would after an import.
        QCOMPARE(g.ws().widgets().art_usage->text(),
                 QStringLiteral("Decoded native upload atlas · no tiles written yet · 0 local HD tiles"));
    }

    void import_atlas_with_and_without_placement() {
        Ground g;
        g.press("Create editable artwork");
        const fs::path picture = atlas(g.folder / "atlas.png", 2);
        g.w.dialogs->files.push_back(picture);
        g.press("Import tile atlas…");
        QCOMPARE(g.w.dialogs->asked.back(), QStringLiteral("Import an 8px tile atlas"));
        QCOMPARE(g.w.dialogs->last_filters,
                 QStringList{QStringLiteral("Images (*.png *.bmp *.jpg *.jpeg *.webp)")});
        // The two tiles of the picture are counted in the slot that was selected, here the first.
        QCOMPARE(g.ws().widgets().art_usage->text(),
                 QStringLiteral("Decoded native upload atlas · slot0: 2 tiles / 95 · 0 local HD tiles"));
        QVERIFY(!g.ws().widgets().art_preview->pixmap().isNull());
        const std::string plain_import = g.artwork();

        // Placed on layer 1 at a native position, into slot 1 with bank 1.
        g.ws().widgets().slot->setCurrentIndex(1);
        g.ws().widgets().bank->setCurrentIndex(1);
        g.ws().widgets().place_image->setChecked(true);
        g.ws().widgets().place_layer->setCurrentText(QStringLiteral("1"));
        g.ws().widgets().place_x->setText(QStringLiteral("64"));
        g.ws().widgets().place_y->setText(QStringLiteral("32"));
        g.w.dialogs->files.push_back(atlas(g.folder / "placed.png", 3));
        // The second import adds to the artwork: slot 0 keeps its 2 tiles while slot 1 gains 3, as
        // the usage line below shows.
        g.press("Import tile atlas…");
        QVERIFY2(g.artwork() != plain_import, qPrintable(g.ws().widgets().validation->text()));
        // Read back from disk, because the placement is kept in the manifest and the pack holds
        // only the link to it.
        const Json manifest = profile::read_manifest(g.folder / g.artwork());
        // Starts as false so that a manifest with no record for slot 1 fails too. A record without
        // a slot reads as -1 and is passed over.
        bool placed = false;
        for (const Json& record : manifest["tiles"])
            if (record.value("slot", -1) == 1)
                placed = record["placement"] == Json::parse(R"({"layer": 1, "x": 64, "y": 32})");
        QVERIFY(placed);
        QCOMPARE(g.ws().widgets().art_usage->text(),
                 QStringLiteral("Decoded native upload atlas · slot0: 2 tiles / 95, slot1: 3 tiles / 11 · 0 local HD tiles"));

        // Coordinates that are not whole numbers stop the import.
        const std::string kept = g.artwork();
        const int folders = art_folders(g.folder.path());
        // A fraction, an empty field and text that is no number. A picture is queued each time, so
        // a cancelled dialog cannot be what stops the import, and the folder count shows that
        // nothing was written.
        for (const char* bad : {"6.5", "", "x1"}) {
            g.ws().widgets().place_x->setText(QString::fromUtf8(bad));
            g.w.dialogs->files.push_back(picture);
            g.press("Import tile atlas…");
            QCOMPARE(g.ws().widgets().validation->text(),
                     QStringLiteral("Enter whole native-pixel coordinates for image placement."));
            QCOMPARE(g.artwork(), kept);
            QCOMPARE(art_folders(g.folder.path()), folders);
        }
    }

    void a_file_changed_between_two_refreshes_is_read_again() {
        Ground g;
        g.press("Create editable artwork");
        g.w.dialogs->files.push_back(atlas(g.folder / "atlas.png", 2));
        g.press("Import tile atlas…");
        const fs::path manifest = fs::canonical(g.folder / g.artwork());
        // What the pane shows, against what the files on disk give: `atlas_fresh` compiles the
        // manifest directly, past the draft's cache, and doubles the picture without smoothing as
        // the pane does. The two agree only if the pane has not kept a stale compilation.
        const auto atlas_shown = [&g] { return g.ws().widgets().art_preview->pixmap().toImage(); };
        const auto atlas_fresh = [&manifest] {
            const auto compiled = profile::compile_manifest(profile::read_manifest(manifest),
                                                                   manifest.parent_path());
            const QImage picture = image::to_qimage(compiled.preview);
            return picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        };
        // Once the files are old enough to be trusted, refreshes reuse the
        // compilation: older than a narrow margin, so the test need not wait
        // out the two seconds of the editor's own.
        g.ws().stadium_draft()->artwork_cache->set_margin(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        // The first refresh may still have to compile; the second finds that result and counts as
        // the hit checked next.
        g.ws().refresh();
        g.ws().refresh();
        QVERIFY(g.ws().stadium_draft()->artwork_cache->hits() >= 1);
        const QImage before = atlas_shown();
        // Images in different formats compare unequal even with the same pixels, and a trip
        // through a pixmap may change the format, so both sides are brought to one.
        QCOMPARE(before.convertToFormat(QImage::Format_RGBA8888), atlas_fresh());

        // The upload rewritten in place with other characters of the same size.
        const Json record = profile::read_manifest(manifest)["tiles"][0];
        const fs::path upload = manifest.parent_path() / plain(record["file"]);
        // Same name and same length as before, so a cache that compared only those would miss the
        // change.
        std::string bytes(fs::file_size(upload), '\0');
        // A pattern that varies from byte to byte: 11, 48, 85 and so on, wrapping at 256, so the
        // eighth byte is 270 - 256 = 14.
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 + 11);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the refresh reads the file.
        std::ofstream(upload, std::ios::binary | std::ios::trunc) << bytes;
        g.ws().refresh();
        QVERIFY(atlas_shown() != before);
        QCOMPARE(atlas_shown().convertToFormat(QImage::Format_RGBA8888), atlas_fresh());

        // Cut short: both the validation and the usage line report it.
        std::ofstream(upload, std::ios::binary | std::ios::trunc) << std::string(10, 'x');
        // Ten bytes are too few for the upload. The earlier good compilation must not be shown in
        // its place: the picture goes, and the stadium is no longer ready for a test.
        g.ws().refresh();
        QCOMPARE(g.ws().widgets().art_usage->text(), QStringLiteral("Correct artwork resource errors to preview it"));
        QVERIFY(g.ws().widgets().art_preview->pixmap().isNull());
        QVERIFY(!g.ws().ready_for_test());
        QVERIFY(g.ws().widgets().validation->text().contains(QStringLiteral("Artwork: resource must contain exactly")));
    }

    // An import writes its new folder first and is judged against the geometry afterwards.
    // Refused, it leaves that folder on disk, one more than before, while the pack stays linked to
    // the artwork it had.
    void import_after_a_geometry_change_keeps_the_old_artwork() {
        Ground g;
        g.press("Create editable artwork");
        const std::string created = g.artwork();
        g.ws().widgets().variables.at("length_units")->setText(QStringLiteral("1664"));
        QCOMPARE(stored(g.w, 0, "length_units"), Json(1664));
        const int folders = art_folders(g.folder.path());
        g.w.dialogs->files.push_back(atlas(g.folder / "atlas.png", 1));
        g.press("Import tile atlas…");
        QCOMPARE(art_folders(g.folder.path()), folders + 1);  // the import itself was written
        QVERIFY(g.ws().widgets().validation->text().contains(QStringLiteral("Artwork: recompile artwork pitch maps after changing geometry")));
        QCOMPARE(g.artwork(), created);
    }

    void scene_preview_for_each_region() {
        Ground g;
        using geometry::Region;
        // `region` is left empty for the whole stadium, whose size is taken from the rendered
        // picture instead of being written down here.
        struct Case {
            int index;
            const char* name;
            std::optional<Region> region;
        };
        const Case cases[] = {{1, "Initial native camera", Region{1216, 384, 256, 224}},
                              {2, "Left goal", Region{64, 224, 512, 640}},
                              {3, "Center", Region{992, 224, 512, 640}},
                              {4, "Right goal", Region{1888, 224, 512, 640}},
                              {0, "Whole stadium", std::nullopt}};
        for (const Case& c : cases) {
            g.ws().widgets().preview_region->setCurrentIndex(c.index);
            g.ws().preview_scene();
            QVERIFY2(g.ws().preview_mapping(), qPrintable(g.ws().widgets().scene_status->text()));
            const auto& m = *g.ws().preview_mapping();
            // The region literal is in parentheses because the macro would otherwise split it at
            // its commas.
            if (c.region) QCOMPARE(m.region, *c.region);
            else QCOMPARE(m.region, (Region{0, 0, m.rendered.width(), m.rendered.height()}));
            // The room is at most 620 x 260. The centre's 640 rows halved are 320, still too tall;
            // a third, rounded up, is 214 and fits.
            QVERIFY(m.shown.width() <= 620 && m.shown.height() <= 260);
            // Fitting only shrinks: the camera's 256 x 224 already fits and must not be enlarged
            // to fill the room.
            QVERIFY(m.shown.width() <= m.rendered.width());
            QCOMPARE(g.ws().widgets().scene_preview->pixmap().size(), m.shown);
            QCOMPARE(g.ws().widgets().scene_status->text(),
                     QStringLiteral("Compiled Combined · %1 · %2×%3 native pixels. Day/fine static backgrounds.")
                         .arg(QString::fromUtf8(c.name))
                         .arg(m.rendered.width())
                         .arg(m.rendered.height()));
        }
        // With artwork, each layer alone.
        g.press("Create editable artwork");
        g.ws().widgets().preview_layer->setCurrentText(QStringLiteral("BG2"));
        g.ws().widgets().preview_region->setCurrentIndex(1);
        g.ws().preview_scene();
        QVERIFY2(g.ws().preview_mapping(), qPrintable(g.ws().widgets().scene_status->text()));
        QCOMPARE(g.ws().preview_mapping()->layer, QStringLiteral("BG2"));
        // Any refresh drops the picture.
        g.press("Reset geometry");
        // The mapping goes together with the picture, so a click cannot be translated through a
        // scene that the edit has made out of date.
        QVERIFY(!g.ws().preview_mapping());
        QVERIFY(g.ws().widgets().scene_preview->pixmap().isNull());
        QCOMPARE(g.ws().widgets().scene_status->text(), QStringLiteral("Preview needs updating after edits. Private day/fine "
                                                             "backgrounds; test animations in the game."));
        // Not ready, and without a cartridge.
        g.ws().widgets().variables.at("min_y")->setText(QStringLiteral("q"));
        // "q" is no number, so the stadium has an open diagnostic and the preview must give that
        // reason instead of rendering.
        g.ws().preview_scene();
        QCOMPARE(g.ws().widgets().scene_status->text(), QStringLiteral("Correct the stadium diagnostics before previewing."));
        // Made valid again before the cartridge is taken away, so that the missing cartridge is
        // the only reason left for the next message.
        g.ws().widgets().variables.at("min_y")->setText(QStringLiteral("96"));
        g.w->set_rom_path(std::nullopt);
        g.ws().preview_scene();
        QCOMPARE(g.ws().widgets().scene_status->text(), QStringLiteral("Choose your cartridge to preview template graphics."));
    }

    void picking_a_placement_on_the_combined_picture() {
        Ground g;
        g.ws().preview_scene();
        QVERIFY2(g.ws().preview_mapping(), qPrintable(g.ws().widgets().scene_status->text()));
        // A copy, so the expected values below keep using the scale the clicks were made at.
        const auto m = *g.ws().preview_mapping();
        QVERIFY(m.shown.width() < m.rendered.width());  // the whole stadium is shrunk
        const QPoint centre(m.shown.width() / 2, m.shown.height() / 2);
        const auto pick = [&](const char* layer) {
            g.ws().widgets().place_layer->setCurrentText(QString::fromUtf8(layer));
            // Cleared before each click, so finding it checked afterwards proves that the click
            // itself turned placement on.
            g.ws().widgets().place_image->setChecked(false);
            mouse(g.ws().widgets().scene_preview, QEvent::MouseButtonPress, centre, Qt::LeftButton);
            return std::pair(g.ws().widgets().place_x->text().toInt(), g.ws().widgets().place_y->text().toInt());
        };
        const auto [x1, y1] = pick("1");
        QVERIFY(g.ws().widgets().place_image->isChecked());
        // Scales the click to native pixels, then rounds down to the 8-pixel tile grid.
        // Multiplying first keeps the precision: with 2816 columns shown as 564, the centre 282
        // gives 282 * 2816 / 564 = 1408, already a multiple of 8.
        QCOMPARE(x1, centre.x() * m.rendered.width() / m.shown.width() / 8 * 8);
        QCOMPARE(y1, centre.y() * m.rendered.height() / m.shown.height() / 8 * 8);
        const auto [x0, y0] = pick("0");
        // The same click on layer 0 lands 16 pixels further right and down than on layer 1. As 16
        // is two tiles, the result stays on the grid.
        QCOMPARE(x0, x1 + 16);
        QCOMPARE(y0, y1 + 16);
        QCOMPARE(x0 % 8, 0);
        QCOMPARE(y0 % 8, 0);
        // A click outside the picture changes nothing.
        g.ws().widgets().place_x->setText(QStringLiteral("8"));
        // Columns run from 0 to width - 1, so x equal to the width is the first position outside
        // the picture.
        g.ws().pick_art_position(QPoint(m.shown.width(), 0));
        QCOMPARE(g.ws().widgets().place_x->text(), QStringLiteral("8"));
    }
};

// The class is declared with Q_OBJECT in a source file, so its generated moc code is included here
// at the end, where the class is already defined.
KAVRA_QTEST(StadiumArtworkTest)
#include "image/decode.hpp"
#include "image/qimage.hpp"
#include "tst_stadium_artwork.moc"
