// SPDX-License-Identifier: GPL-3.0-or-later
// make-screenshots PACK DUMP OUTDIR: the README's pictures of the editor, made
// by the editor itself. Opens PACK with DUMP as the cartridge, shows its first
// team and saves the window as OUTDIR/team-pane.png, then shows the first
// stadium with a profile, renders its compiled preview, scrolls the pane to
// it and saves OUTDIR/stadium-pane.png. Run it headless
// (QT_QPA_PLATFORM=offscreen); scripts/screenshots.sh prepares its inputs.
#include "stadium/stadium_workspace.hpp"
#include "shell/studio.hpp"
#include "shell/window_place.hpp"
#include "shell/style.hpp"

#include "base/error.hpp"
#include "cartridge/cartridge.hpp"
#include "pack/model.hpp"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdio>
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

void save(Studio& studio, const fs::path& file) {
    if (!studio.grab().save(QString::fromStdString(file.string()), "PNG"))
        throw Error("Cannot write " + file.string());
    std::printf("%s\n", file.string().c_str());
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
        Studio studio;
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
        save(studio, out / "team-pane.png");

        const Json& stadiums = studio.pack().at("stadiums");
        std::size_t index = 0;
        while (index < stadiums.size() && !truthy_member(stadiums[index], "stadium_profile")) ++index;
        if (!select(studio, QStringLiteral("stadium:%1").arg(index)) || !studio.stadium_workspace())
            throw Error("The pack has no stadium with a profile");
        StadiumWorkspace& workspace = *studio.stadium_workspace();
        workspace.widgets().notebook->setCurrentWidget(workspace.widgets().artwork_tab);
        workspace.preview_scene();
        settle();
        studio.pane_area()->ensureWidgetVisible(workspace.widgets().scene_preview, 0, 8);
        settle();
        save(studio, out / "stadium-pane.png");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-screenshots: %s\n", e.what());
        return 1;
    }
    return 0;
}
