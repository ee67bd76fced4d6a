// SPDX-License-Identifier: GPL-3.0-or-later
// make-screenshots PACK DUMP OUTDIR: the README's and the user's manual's
// pictures of the editor, made by the editor itself at the window's default
// size. Opens PACK with DUMP as the cartridge and saves, in OUTDIR:
//   squad-table.png       the first team's pane, its squad table in view
//   team-pane.png         the same pane further down: shape and strip
//                         (also the README's)
//   stadium-geometry.png  the first stadium with a profile, geometry tab
//   stadium-pane.png      its artwork tab with the compiled preview (README)
//   tile-browser.png      the tile browser over a tile folder cut from that
//                         preview, one tile selected
//   check-window.png      the window "Check pack" opens, after a few edits
//                         of that team, one leaving a colour it refuses
//   history.png           the History view of those edits and one more,
//                         undone
// Run it headless (QT_QPA_PLATFORM=offscreen); scripts/screenshots.sh
// prepares its inputs.
#include "stadium/stadium_workspace.hpp"
#include "shell/studio.hpp"
#include "shell/window_place.hpp"
#include "shell/style.hpp"
#include "checking/studio_live_check.hpp"
#include "dialogs/report_window.hpp"
#include "navigation/history_view.hpp"
#include "tile_browser/tile_dialog.hpp"
#include "scripted_dialogs.hpp"

#include "base/error.hpp"
#include "cartridge/cartridge.hpp"
#include "pack/model.hpp"
#include "base/raster.hpp"
#include "tiles/bmp.hpp"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <set>
#include <filesystem>

using namespace kavra;
using namespace kavra::app;
namespace fs = std::filesystem;

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool select(Studio& studio, const QString& iid) {
    for (QTreeWidgetItemIterator it(studio.tree()); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == iid) {
            studio.tree()->setCurrentItem(*it);
            settle();
            return true;
        }
    return false;
}

int distance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// The picture with at most 256 colours, so that its PNG file stays small: the
// most frequent colours, then the ones farthest from all chosen so far (a
// small marker of its own colour keeps it); every other pixel takes the
// nearest chosen colour. A window of text and flat fills loses nothing a
// reader sees.
QImage few_colours(const QImage& grabbed) {
    const QImage picture = grabbed.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
    std::vector<std::pair<int, QRgb>> by_count;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) by_count.emplace_back(it.value(), it.key());
    std::sort(by_count.begin(), by_count.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    constexpr std::size_t MOST = 256, FREQUENT = 192;
    QList<QRgb> palette;
    for (std::size_t i = 0; i < by_count.size() && i < FREQUENT; ++i) palette.push_back(by_count[i].second | 0xff000000u);
    std::vector<int> nearest(by_count.size(), 0);
    const auto update = [&](QRgb chosen, std::size_t from) {
        for (std::size_t i = from; i < by_count.size(); ++i)
            nearest[i] = std::min(nearest[i], distance(by_count[i].second, chosen));
    };
    for (std::size_t i = 0; i < by_count.size(); ++i) nearest[i] = i < FREQUENT ? 0 : INT_MAX;
    for (const QRgb chosen : palette) update(chosen, FREQUENT);
    while (static_cast<std::size_t>(palette.size()) < MOST) {
        const auto far = std::max_element(nearest.begin(), nearest.end());
        if (far == nearest.end() || *far == 0) break;
        const QRgb chosen = by_count[static_cast<std::size_t>(far - nearest.begin())].second | 0xff000000u;
        palette.push_back(chosen);
        update(chosen, 0);
    }
    QHash<QRgb, int> index;
    for (const auto& entry : by_count) {
        int best = 0;
        for (int i = 1; i < palette.size(); ++i)
            if (distance(entry.second, palette[i]) < distance(entry.second, palette[best])) best = i;
        index.insert(entry.second, best);
    }
    QImage out(picture.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) out.setPixel(x, y, static_cast<uint>(index.value(picture.pixel(x, y))));
    return out;
}

void save(QWidget& window, const fs::path& file) {
    settle();
    // Compression level 9 (quality 0).
    if (!few_colours(window.grab().toImage()).save(QString::fromStdString(file.string()), "PNG", 0))
        throw Error("Cannot write " + file.string());
    std::printf("%s\n", file.string().c_str());
}

// A key typed into `widget` as a person types it, so the edit is recorded
// as the window records a person's edits.
void press(QWidget* widget, int key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &down);
    QCoreApplication::sendEvent(widget, &up);
    settle();
}

void type(QWidget* widget, const QString& text) {
    for (const QChar c : text) press(widget, 0, QString(c));
}

template <typename T>
T& field(Studio& studio, const char* name) {
    T* widget = studio.editor()->findChild<T*>(QString::fromLatin1(name));
    if (!widget) throw Error(std::string("The pane has no field ") + name);
    return *widget;
}

// A folder of tiles as the game's tile dump holds them (8 x 8 BMP files
// named by 16 hex digits), cut from the stadium preview on show: each
// different tile once.
fs::path write_tile_folder(const StadiumWorkspace& workspace, const fs::path& folder) {
    const auto& mapping = workspace.preview_mapping();
    const QImage picture = workspace.widgets().scene_preview->pixmap().toImage().convertToFormat(QImage::Format_RGBA8888);
    if (!mapping || picture.isNull()) throw Error("The stadium preview is not drawn");
    const int step = mapping->up;
    fs::create_directories(folder);
    std::set<std::string> seen;
    for (int ty = 0; (ty + 1) * 8 * step <= picture.height(); ++ty)
        for (int tx = 0; (tx + 1) * 8 * step <= picture.width(); ++tx) {
            Raster tile(8, 8);
            std::string key;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    const QRgb p = picture.pixel((tx * 8 + x) * step, (ty * 8 + y) * step);
                    tile.set_pixel(x, y, {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                                          static_cast<std::uint8_t>(qBlue(p)), 255});
                    key += QString::number(p, 16).toStdString();
                }
            if (!seen.insert(key).second) continue;
            char name[32];
            std::snprintf(name, sizeof name, "%016zx.bmp", std::hash<std::string>{}(key));
            tiles::write_bmp(folder / name, tile);
        }
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    apply_application_style(application);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make-screenshots PACK DUMP OUTDIR\n");
        return 2;
    }
    try {
        const fs::path pack_file = argv[1], out = argv[3];
        // Folder questions (the tile browser's) are answered here; nothing
        // else asks one.
        auto dialogs = std::make_shared<testing::ScriptedDialogs>();
        Studio studio(dialogs);
        studio.set_remember_recent(false);
        studio.set_rom_path(argv[2]);
        studio.use_cartridge(cartridge::load_rom(argv[2]), std::filesystem::path(argv[2]));
        studio.adopt_pack(pack::load(pack_file), pack_file);
        // The size a window opens at on a desktop screen, whatever size the
        // headless platform's screen has.
        studio.resize(WANTED_WINDOW_SIZE);
        studio.show();
        settle();

        if (!select(studio, QStringLiteral("team:0"))) throw Error("The pack has no team");
        save(studio, out / "squad-table.png");
        // Further down the pane: the shape on the pitch and the strip.
        studio.pane_area()->ensureWidgetVisible(&field<QWidget>(studio, "kit_picture"), 0, 8);
        studio.pane_area()->ensureWidgetVisible(&field<QWidget>(studio, "formation_picture"), 0, 8);
        settle();
        save(studio, out / "team-pane.png");

        const Json& stadiums = studio.pack().at("stadiums");
        std::size_t index = 0;
        while (index < stadiums.size() && !truthy_member(stadiums[index], "stadium_profile")) ++index;
        const QString stadium = QStringLiteral("stadium:%1").arg(index);
        if (!select(studio, stadium) || !studio.stadium_workspace())
            throw Error("The pack has no stadium with a profile");
        StadiumWorkspace* workspace = studio.stadium_workspace();
        workspace->widgets().notebook->setCurrentIndex(0);
        settle();
        save(studio, out / "stadium-geometry.png");
        workspace->widgets().notebook->setCurrentWidget(workspace->widgets().artwork_tab);
        workspace->preview_scene();
        settle();
        studio.pane_area()->ensureWidgetVisible(workspace->widgets().scene_preview, 0, 8);
        settle();
        save(studio, out / "stadium-pane.png");

        // The tile browser over tiles of that preview, with the pack's folder
        // chosen and a tile selected.
        const fs::path tile_folder = write_tile_folder(*workspace, pack_file.parent_path() / "tile-dump");
        TileDialog* tiles = studio.on_tiles();
        dialogs->files.push_back(tile_folder);
        tiles->open_dump();
        dialogs->files.push_back(pack_file.parent_path());
        tiles->pick_pack();
        tiles->on_step(3);
        save(*tiles, out / "tile-browser.png");
        tiles->close();
        settle();

        // A few edits, one of them leaving a colour the checker refuses.
        if (!select(studio, QStringLiteral("team:0"))) throw Error("The pack has no team");
        auto& name = field<QLineEdit>(studio, "name");
        name.setFocus();
        press(&name, Qt::Key_End);
        type(&name, QStringLiteral(" United"));
        auto& tactics = field<QComboBox>(studio, "tactics");
        tactics.setFocus();
        press(&tactics, Qt::Key_Down);
        auto& shirt = field<QLineEdit>(studio, "shirt");
        shirt.setFocus();
        press(&shirt, Qt::Key_End);
        press(&shirt, Qt::Key_Backspace);
        studio.on_validate();
        studio.live_check().run();  // the tree and the status bar agree with the check
        settle();
        auto* report = studio.findChild<ReportWindow*>();
        if (!report) throw Error("Check pack showed no window");
        save(*report, out / "check-window.png");
        report->close();
        settle();

        // One more step, undone, with the History view open.
        if (QToolButton* add = studio.tool_button(QStringLiteral("Add team"))) add->click();
        settle();
        studio.on_undo();
        settle();
        if (!select(studio, QStringLiteral("team:0"))) throw Error("The pack has no team");
        HistoryView& history = toggle_history_view(studio);
        if (history.list()->count() < 5) throw Error("The edits made no history steps");
        studio.live_check().run();
        settle();
        save(studio, out / "history.png");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-screenshots: %s\n", e.what());
        return 1;
    }
    return 0;
}
