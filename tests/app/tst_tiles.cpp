// SPDX-License-Identifier: GPL-3.0-or-later
// The tile browser: a dump folder the tests write, its thumbnails, the
// selection, and replacements written into a tile pack.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"
#include "tile_browser/elided_label.hpp"
#include "tile_browser/tile_canvas.hpp"
#include "tile_browser/tile_dialog.hpp"

#include "base/text.hpp"
#include "bmp_bomb.hpp"
#include "image/decode.hpp"
#include "tiles/bmp.hpp"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <sys/stat.h>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;
namespace fs = std::filesystem;

namespace {

constexpr int GRASS = 18;     // tiles with at least 32 of 64 pixels green: two rows
constexpr int NON_GRASS = 3;  // 31, 10 and 0 green pixels

// An 8 x 8 tile whose first `green` pixels are grass green, the rest grey.
Raster tile(int green, std::uint8_t shade = 120) {
    Raster picture(8, 8, {shade, shade, shade, 255});
    for (int i = 0; i < green; ++i) picture.set_pixel(i % 8, i / 8, {20, 200, 30, 255});
    return picture;
}

std::string grass_name(int i) { return format("%016x", 0xa000 + i); }
std::string other_name(int i) { return format("%016x", 0xb000 + i); }

std::vector<std::string> names(const std::vector<tiles::DumpTile>& tiles) {
    std::vector<std::string> out;
    for (const tiles::DumpTile& t : tiles) out.push_back(t.name);
    return out;
}

// Every file of a folder with its bytes: what "nothing written" compares.
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        out[it->path().filename().string()] = kavra::test::read_file(it->path());
    return out;
}

const QString PACK_TITLE = QStringLiteral("Where the pack goes - a folder under mods/");
const QString TILE_DUMP_TITLE = QStringLiteral("The --dump-tiles folder");
const QString PICTURE_TITLE = QStringLiteral("The picture to use");

}  // namespace

class TilesTest : public QObject {
    Q_OBJECT
    TempHome home;
    kavra::test::TempDir files;
    fs::path dump_dir, empty_dir, picture;

    struct Browser {
        Window w;
        QPointer<TileDialog> d;
        Browser() : d(w->on_tiles()) {}
        TileDialog* operator->() { return d.data(); }
        ScriptedDialogs& dialogs() { return *w.dialogs; }
        void open(const fs::path& folder) {
            dialogs().files.push_back(folder);
            d->open_dump();
        }
        void pick(const fs::path& folder) {
            dialogs().files.push_back(folder);
            d->pick_pack();
        }
        // Clicks the canvas at a point of its own, as the user would.
        void click(QPoint at) { QTest::mouseClick(d->widgets().canvas, Qt::LeftButton, {}, at); }
        void select(std::size_t index) { click(TileCanvas::corner(index) + QPoint(20, 20)); }
        QColor pixel(QPoint at) { return d->widgets().canvas->grab().toImage().pixelColor(at); }
    };

    static QPoint outline_point(std::size_t index, int inset) {
        return TileCanvas::corner(index) + QPoint(-inset, TileCanvas::THUMB / 2);
    }

private slots:
    void initTestCase() {
        dump_dir = files / "match-dump";
        fs::create_directories(dump_dir);
        for (int i = 0; i < GRASS; ++i) tiles::write_bmp(dump_dir / (grass_name(i) + ".bmp"), tile(32 + i));
        const int greens[NON_GRASS] = {31, 10, 0};
        for (int i = 0; i < NON_GRASS; ++i)
            tiles::write_bmp(dump_dir / (other_name(i) + ".bmp"), tile(greens[i], static_cast<std::uint8_t>(60 + i)));
        kavra::test::write_file(dump_dir / "notes.txt", "not a tile");
        empty_dir = files / "empty-dump";
        fs::create_directories(empty_dir);
        tiles::write_bmp(empty_dir / "wide.bmp", Raster(16, 8, {0, 200, 0, 255}));  // not square: not a tile
        kavra::test::write_file(empty_dir / "broken.bmp", "BM and nothing else");
        picture = files / "grass.png";
        image::write_png(picture, Raster(100, 60, {10, 180, 40, 255}));
    }

    void opens_from_the_menu_and_the_toolbar_as_separate_windows() {
        Window w;
        QAction* entry = w->action(QStringLiteral("Pitch tiles..."));
        QToolButton* button = w->tool_button(QStringLiteral("Pitch tiles"));
        QVERIFY(entry && entry->isEnabled() && button && button->isEnabled());
        entry->trigger();
        button->click();
        const QList<TileDialog*> windows = w->findChildren<TileDialog*>();
        QCOMPARE(windows.size(), 2);
        QPointer<TileDialog> first = windows.front();
        QCOMPARE(first->windowTitle(), QStringLiteral("Pitch tiles"));
        // 880 x 660, or less on a smaller screen: with its frame it fits the screen.
        const QSize frame = first->frameGeometry().size() - first->size();
        QCOMPARE(first->size(), QSize(880, 660).boundedTo(first->screen()->availableGeometry().size() - frame));
        QVERIFY(first->isVisible() && !first->isModal() && first->parentWidget() == w.studio.get());
        QVERIFY(first->widgets().only_grass->isChecked());
        QVERIFY(first->shown().empty());
        first->widgets().close_button->click();
        QTRY_VERIFY(first.isNull());
        QCOMPARE(w->findChildren<TileDialog*>().size(), 1);
    }

    void where_label_names_dump_and_pack() {
        struct Case {
            bool dump, pack;
            const char* label;
        };
        const Case cases[] = {{false, false, "no dump  ->  no pack"},
                              {true, false, "match-dump  ->  no pack"},
                              {false, true, "no dump  ->  grass-pack"},
                              {true, true, "match-dump  ->  grass-pack"}};
        for (const Case& c : cases) {
            Browser b;
            if (c.dump) b.open(dump_dir);
            if (c.pack) b.pick(files / "mods" / "grass-pack");
            QCOMPARE(b->widgets().where->text(), QString::fromLatin1(c.label));
        }
        Browser b;
        b.pick(files.path().string() + "/mods/trailing/");  // a folder given with its separator
        QCOMPARE(b->widgets().where->text(), QStringLiteral("no dump  ->  trailing"));
        QVERIFY(!fs::exists(files / "mods"));  // picking a pack folder creates nothing
    }

    void long_names_are_cut_and_the_window_never_grows_past_the_screen() {
        // A 240-character tile name in a dump folder of a 200-character name.
        const std::string long_tile(240, 'g');
        const fs::path folder = files / std::string(200, 'd');
        fs::create_directories(folder);
        tiles::write_bmp(folder / "short.bmp", tile(40));  // written under a name with room for its temporary
        fs::rename(folder / "short.bmp", folder / (long_tile + ".bmp"));
        Browser b;
        QVERIFY(QTest::qWaitForWindowExposed(b.d.data()));
        const QRect screen = b->screen()->availableGeometry();
        const QSize before = b->size();
        QVERIFY2(before.width() <= screen.width() && before.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(before.width())
                                .arg(before.height())
                                .arg(screen.width())
                                .arg(screen.height())));
        b.open(folder);
        b.select(0);  // a real click on its thumbnail
        QCoreApplication::processEvents();
        QCOMPARE(b->selected(), std::optional(long_tile));
        QCOMPARE(b->size(), before);
        QVERIFY(b->minimumSizeHint().width() <= screen.width());
        for (ElidedLabel* label : {b->widgets().chosen, b->widgets().where}) {
            QVERIFY(label->text().contains(QString::fromStdString(long_tile.substr(0, 200))) ||
                    label->text().contains(QString::fromStdString(folder.filename().string())));
            // Cut in the middle to the label's width; the whole text is in the tool tip.
            QVERIFY2(label->shown_text().contains(QChar(0x2026)), qPrintable(label->shown_text()));
            QVERIFY(label->fontMetrics().horizontalAdvance(label->shown_text()) <= label->contentsRect().width());
            QCOMPARE(label->toolTip(), label->text());
            QVERIFY(label->geometry().right() < b->width());
        }
        QCOMPARE(b->widgets().chosen->text(), QStringLiteral("tile ") + QString::fromStdString(long_tile));
        if (const QString shots = qEnvironmentVariable("KAVRA_SCREENSHOT_DIR"); !shots.isEmpty())
            b->grab().save(shots + QStringLiteral("/tiles-long-name.png"));
        // A short name is shown whole, with no tool tip.
        b.open(dump_dir);
        b.select(0);
        QCOMPARE(b->widgets().chosen->shown_text(), b->widgets().chosen->text());
        QVERIFY(b->widgets().chosen->toolTip().isEmpty());
    }

    void folder_dialogs_are_titled_and_cancelling_changes_nothing() {
        Browser b;
        b.open(dump_dir);
        b.select(0);
        b->open_dump();  // cancelled
        b->pick_pack();  // cancelled
        QCOMPARE(b.dialogs().asked, (QStringList{TILE_DUMP_TITLE, TILE_DUMP_TITLE, PACK_TITLE}));
        QCOMPARE(b->shown().size(), std::size_t(GRASS));
        QCOMPARE(b->selected(), std::optional(grass_name(GRASS - 1)));
        QVERIFY(!b->pack_dir());
    }

    void a_fifo_a_device_and_a_bomb_beside_the_tiles_are_skipped() {
        // A FIFO once held the window in open(), a link to /dev/zero filled
        // the memory and a thousand-byte run-length BMP claiming 5700 x 5700
        // pixels froze it for seconds: the button now opens the real tiles.
        const fs::path odd = files / "odd-dump";
        fs::create_directories(odd);
        tiles::write_bmp(odd / (grass_name(0) + ".bmp"), tile(64));
        QCOMPARE(::mkfifo((odd / (other_name(7) + ".bmp")).c_str(), 0600), 0);
        fs::create_symlink("/dev/zero", odd / (other_name(8) + ".bmp"));
        kavra::test::write_file(odd / (other_name(9) + ".bmp"), kavra::test::rle8_bmp(5700, 5700, 500));
        Browser b;
        b.dialogs().files.push_back(odd);
        QTest::mouseClick(b->widgets().open_button, Qt::LeftButton);
        QCOMPARE(names(b->shown()), std::vector<std::string>{grass_name(0)});
        QVERIFY(b.dialogs().warnings.isEmpty());
        QCOMPARE(b->widgets().where->text(), QStringLiteral("odd-dump  ->  no pack"));
    }

    void empty_dump_warns_and_stays_open() {
        Browser b;
        b.open(dump_dir);
        b.select(3);
        b.open(empty_dir);
        QCOMPARE(b.dialogs().warnings, QStringList{QStringLiteral("No tiles in that folder.")});
        QVERIFY(b->dump() && b->dump()->size() == 0);
        QVERIFY(b->shown().empty());
        QVERIFY(!b->selected());
        QVERIFY(b->widgets().chosen->text().isEmpty());
        QCOMPARE(b->widgets().where->text(), QStringLiteral("empty-dump  ->  no pack"));
        QCOMPARE(b->widgets().canvas->minimumHeight(), 24);
        b.open(files / "no-such-folder");  // a folder that is not there is an empty dump too
        QCOMPARE(b.dialogs().warnings.size(), 2);
    }

    void pitch_tiles_only_shows_grass_and_off_shows_all() {
        Browser b;
        b.open(dump_dir);
        QCOMPARE(names(b->shown()), names(b->dump()->grass()));
        QCOMPARE(b->shown().size(), std::size_t(GRASS));
        for (int i = 0; i < NON_GRASS; ++i)
            QVERIFY(std::none_of(b->shown().begin(), b->shown().end(),
                                 [&](const tiles::DumpTile& t) { return t.name == other_name(i); }));
        QCOMPARE(b->widgets().canvas->minimumHeight(), 24 + 2 * 52);
        b->widgets().only_grass->click();
        QCOMPARE(names(b->shown()), names(b->dump()->tiles()));
        QCOMPARE(b->shown().size(), std::size_t(GRASS + NON_GRASS));
        // The non-grass tiles come last, and a click on one reaches it.
        b.select(GRASS + NON_GRASS - 1);
        QCOMPARE(b->selected(), std::optional(other_name(2)));
    }

    void clicks_select_the_cell_they_fall_in() {
        // Grass on show: 18 tiles, a full row of 16 and two in the second.
        const int last_x = 12 + 15 * 52;
        struct Case {
            QPoint at;
            int index;  // -1: the click changes nothing
        };
        const Case cases[] = {
            {{12, 12}, 0},                 // a thumbnail's top-left pixel
            {{12 + 51, 12 + 51}, 0},       // the gap right of and below it
            {{12 + 52, 12}, 1},            // the next cell
            {{last_x + 51, 30}, 15},       // the gap right of the sixteenth column
            {{last_x + 52, 30}, -1},       // right of the sixteenth column
            {{5, 30}, -1},                 // left of the first column
            {{30, 5}, -1},                 // above the first row
            {{12 + 52 + 20, 64 + 20}, 17}, // the last thumbnail
            {{12 + 2 * 52 + 5, 64 + 5}, -1},  // past the last thumbnail, in its row
            {{30, 12 + 2 * 52 + 5}, -1},      // below the last row
        };
        for (const Case& c : cases) {
            Browser b;
            b->show();
            b.open(dump_dir);
            b.select(5);  // something selected already
            const std::string before = *b->selected();
            b.click(c.at);
            const std::string expected = c.index < 0 ? before : b->shown()[static_cast<std::size_t>(c.index)].name;
            QCOMPARE(b->selected(), std::optional(expected));
            QCOMPARE(b->widgets().chosen->text(), QStringLiteral("tile ") + QString::fromStdString(expected));
        }
    }

    void arrow_keys_move_the_selection_within_the_tiles_shown() {
        // Grass on show: 18 tiles, a full row of 16 and two in the second.
        Browser b;
        b->show();
        b.open(dump_dir);
        QVERIFY(b->widgets().canvas->focusPolicy() & Qt::TabFocus);
        QVERIFY(!b->widgets().canvas->accessibleName().isEmpty() && !b->widgets().canvas->accessibleDescription().isEmpty());
        const auto at = [&b](int index) { return std::optional(b->shown()[static_cast<std::size_t>(index)].name); };
        QTest::keyClick(b->widgets().canvas, Qt::Key_Right);  // nothing selected: the first tile
        QCOMPARE(b->selected(), at(0));
        struct Step {
            Qt::Key key;
            int index;
        };
        const Step steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 17}, {Qt::Key_Down, 17},  // no row below
                              {Qt::Key_Right, 17},  // the last tile
                              {Qt::Key_Left, 16}, {Qt::Key_Up, 0}, {Qt::Key_Up, 0}, {Qt::Key_Left, 0}};
        for (const Step& step : steps) {
            QTest::keyClick(b->widgets().canvas, step.key);
            QCOMPARE(b->selected(), at(step.index));
        }
        QCOMPARE(b->widgets().chosen->text(), QStringLiteral("tile ") + QString::fromStdString(*at(0)));
    }

    void selection_outlined_in_yellow_and_kept_through_pitch_tiles_only() {
        Browser b;
        b->show();
        b.open(dump_dir);
        b->widgets().only_grass->click();
        b.select(GRASS + 1);  // a non-grass tile
        const std::string hidden = other_name(1);
        QCOMPARE(b->selected(), std::optional(hidden));
        QCOMPARE(b.pixel(outline_point(GRASS + 1, 4)), TileCanvas::SELECTED);
        QCOMPARE(b.pixel(outline_point(GRASS + 1, 2)), TileCanvas::BACKGROUND);  // no pack: no green
        b->widgets().only_grass->click();
        QCOMPARE(b->selected(), std::optional(hidden));
        QCOMPARE(b->widgets().chosen->text(), QStringLiteral("tile ") + QString::fromStdString(hidden));
        // Hidden, it can still be enlarged into the pack.
        const fs::path pack = files / "mods" / "hidden-pack";
        b.pick(pack);
        b->widgets().enlarge_button->click();
        QVERIFY(fs::exists(pack / (hidden + ".bmp")));
        fs::remove_all(files / "mods");
    }

    void replace_and_enlarge_need_a_tile_then_a_pack() {
        const fs::path pack = files / "mods" / "asked-pack";
        for (const bool replacing : {true, false}) {
            Browser b;
            QPushButton* command = replacing ? b->widgets().replace_button : b->widgets().enlarge_button;
            b.open(dump_dir);
            command->click();
            QCOMPARE(b.dialogs().infos, QStringList{QStringLiteral("Pick a tile first.")});
            QCOMPARE(b.dialogs().asked, QStringList{TILE_DUMP_TITLE});
            b.select(0);
            command->click();  // asks for the pack folder; the answer is cancel
            QCOMPARE(b.dialogs().asked, (QStringList{TILE_DUMP_TITLE, PACK_TITLE}));
            QVERIFY(!b->pack_dir());
            QVERIFY(!fs::exists(pack));
            QCOMPARE(b.w->status(), QStringLiteral("Ready."));
            QVERIFY(b.dialogs().errors.isEmpty());
        }
    }

    void replace_and_enlarge_write_32_pixel_tiles_outlined_in_green() {
        const fs::path pack = files / "mods" / "written-pack";
        Browser b;
        b->show();
        b.open(dump_dir);
        b.select(0);
        b.dialogs().files.push_back(pack);     // asked first, since none is known
        b.dialogs().files.push_back(picture);  // then the picture
        b->widgets().replace_button->click();
        QCOMPARE(b.dialogs().asked, (QStringList{TILE_DUMP_TITLE, PACK_TITLE, PICTURE_TITLE}));
        QCOMPARE(b.dialogs().last_filters, (QStringList{QStringLiteral("Images (*.png *.bmp *.gif *.jpg *.jpeg)"),
                                                        QStringLiteral("All files (*)")}));
        const std::string first = b->shown()[0].name;
        const std::optional<Raster> replaced = tiles::read_bmp(pack / (first + ".bmp"));
        QVERIFY(replaced && replaced->width() == 32 && replaced->height() == 32);
        QCOMPARE(replaced->pixel(31, 31), (Rgba{10, 180, 40, 255}));
        QCOMPARE(b.w->status(), QString::fromStdString("Tile " + first + " replaced."));
        QCOMPARE(b.pixel(outline_point(0, 2)), TileCanvas::REPLACED);
        QCOMPARE(b.pixel(outline_point(0, 4)), TileCanvas::SELECTED);
        QCOMPARE(b.pixel(outline_point(0, -TileCanvas::THUMB - 1)), TileCanvas::REPLACED);  // the same on the right
        QCOMPARE(b.pixel(outline_point(0, -TileCanvas::THUMB)), TileCanvas::BACKGROUND);

        b.select(1);
        b->widgets().enlarge_button->click();  // the pack folder is known now: no question
        const std::string second = b->shown()[1].name;
        const std::optional<Raster> enlarged = tiles::read_bmp(pack / (second + ".bmp"));
        QVERIFY(enlarged);
        QCOMPARE(*enlarged, tiles::enlarge(b->shown()[1].picture, 4));
        QCOMPARE(b.w->status(), QString::fromStdString("Tile " + second + " enlarged into the pack."));
        QCOMPARE(b.dialogs().asked.size(), 3);
        QVERIFY(b.dialogs().errors.isEmpty());

        b.open(dump_dir);  // opened again: the selection goes, the outlines stay
        QVERIFY(!b->selected());
        for (const std::size_t index : {std::size_t{0}, std::size_t{1}}) {
            QCOMPARE(b.pixel(outline_point(index, 2)), TileCanvas::REPLACED);
            QCOMPARE(b.pixel(outline_point(index, 4)), TileCanvas::BACKGROUND);
        }
        QCOMPARE(b.pixel(outline_point(2, 2)), TileCanvas::BACKGROUND);
        QCOMPARE(tiles::pack_contents(pack), (std::set<std::string>{first, second}));
        fs::remove_all(files / "mods");
    }

    void failures_show_an_error_box_and_write_nothing() {
        const fs::path pack = files / "mods" / "kept-pack";
        const fs::path undecodable = files / "garbage.png";
        kavra::test::write_file(undecodable, "\x89PNG\r\n\x1a\n this is not a picture");
        const fs::path blocker = files / "a-file";
        kavra::test::write_file(blocker, "x");
        struct Case {
            const char* what;
            fs::path pack;
            std::optional<fs::path> picture;  // nothing: enlarge
        };
        const Case cases[] = {{"missing picture", pack, files / "nowhere.png"},
                              {"undecodable picture", pack, undecodable},
                              {"pack folder under a file", blocker / "pack", picture},
                              {"enlarge into a pack under a file", blocker / "pack", std::nullopt}};
        for (const Case& c : cases) {
            fs::remove_all(files / "mods");
            fs::create_directories(pack);
            tiles::write_bmp(pack / (grass_name(GRASS - 1) + ".bmp"), Raster(32, 32, {1, 2, 3, 255}));
            const auto before = contents(pack);
            Browser b;
            b->show();
            b.open(dump_dir);
            b.select(0);  // grass_name(GRASS - 1), already replaced
            b.pick(c.pack);
            if (c.picture) b.dialogs().files.push_back(*c.picture);
            (c.picture ? b->widgets().replace_button : b->widgets().enlarge_button)->click();
            QVERIFY2(b.dialogs().errors.size() == 1 && !b.dialogs().errors.front().isEmpty(), c.what);
            QVERIFY2(contents(pack) == before, c.what);
            QVERIFY2(!fs::exists(blocker / "pack"), c.what);
            QCOMPARE(b.w->status(), QStringLiteral("Ready."));
            // Still usable: a good picture into a good pack works at once.
            b.pick(pack);
            b.dialogs().files.push_back(picture);
            b->widgets().replace_button->click();
            QCOMPARE(b.dialogs().errors.size(), 1);
            QCOMPARE(tiles::read_bmp(pack / (grass_name(GRASS - 1) + ".bmp"))->pixel(0, 0), (Rgba{10, 180, 40, 255}));
        }
        fs::remove_all(files / "mods");
    }

    void editing_keys_act_and_the_wheel_scrolls_only_the_thumbnails() {
        Browser b;
        b->show();
        QVERIFY(b->property("kavra_tool_window").toBool());
        b->activateWindow();  // the editing keys act in the active window that accepts them
        QTRY_VERIFY(QApplication::activeWindow() == b.d.data());
        b.w->on_add_team(true);
        QCOMPARE(b.w->pack()["teams"].size(), std::size_t{1});
        QTest::keyClick(b->widgets().close_button, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(b.w->pack()["teams"].size(), std::size_t{0});
        QTest::keyClick(b->widgets().canvas, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(b.w->pack()["teams"].size(), std::size_t{1});

        // A dump that does not fit: 200 tiles, 13 rows.
        const fs::path big = files / "big-dump";
        fs::create_directories(big);
        for (int i = 0; i < 200; ++i) tiles::write_bmp(big / (format("%016x", i) + ".bmp"), tile(64));
        b.open(big);
        QCoreApplication::processEvents();
        // Only the rows in view were painted, so only their thumbnails were made.
        QVERIFY(b->widgets().canvas->thumbnails_made() > 0 && b->widgets().canvas->thumbnails_made() < 200);
        QScrollBar* bar = b->widgets().scroller->verticalScrollBar();
        QScrollBar* pane = b.w->pane_area()->verticalScrollBar();
        QVERIFY(bar->maximum() > 2 * TileCanvas::STEP);
        const int pane_before = pane->value();
        const auto turn = [&](int delta) {
            const QPointF at(100, 100);
            QWheelEvent event(at, b->widgets().canvas->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(b->widgets().canvas, &event);
        };
        turn(-120);
        QCOMPARE(bar->value(), TileCanvas::STEP);
        turn(-360);  // one unit per event, however far the wheel turned
        QCOMPARE(bar->value(), 2 * TileCanvas::STEP);
        turn(120);
        QCOMPARE(bar->value(), TileCanvas::STEP);
        QCOMPARE(pane->value(), pane_before);
        fs::remove_all(big);
    }
};

KAVRA_QTEST(TilesTest)
#include "tst_tiles.moc"
