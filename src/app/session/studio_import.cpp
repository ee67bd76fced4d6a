// SPDX-License-Identifier: GPL-3.0-or-later
// The user's cartridge dump: remembered in the settings file, loaded once per
// run, and the source of stock teams and stadiums imported into the pack.
#include "shell/studio.hpp"

#include "dialogs/import_dialog.hpp"

#include "base/error.hpp"
#include "base/settings_file.hpp"
#include "base/text.hpp"
#include "pack/model.hpp"
#include "knowledge/constants.hpp"

#include <QDir>

namespace kavra::app {
namespace {

std::filesystem::path settings_path() { return std::filesystem::path(QDir::homePath().toStdString()) / SETTINGS; }

}  // namespace

// The path comes back as stored, with no check that the file still exists; cartridge_bytes makes
// that check before loading.
std::optional<std::filesystem::path> Studio::_remembered_rom() const {
    if (std::optional<std::string> rom_file = SettingsFile(settings_path()).text("rom_path")) return std::filesystem::path(*rom_file);
    return std::nullopt;
}

void Studio::_remember_rom(const std::filesystem::path& rom_file) {
    try {
        SettingsFile(settings_path()).set("rom_path", rom_file.string());
    } catch (const std::exception&) {
        // the settings file is a convenience: a refused write is not reported
    }
}

// The pointer refers to the image held in rom_, so use_cartridge or set_rom_path ends its use.
// With `ask` false a missing path gives null without a file dialog, though a file that exists and
// fails to load still shows an error.
const cartridge::Image* Studio::cartridge_bytes(bool ask) {
    if (rom_) return &*rom_;
    std::optional<std::filesystem::path> chosen = rom_path_;
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a moved or unreachable dump
    // leads to the file dialog.
    if (chosen && !std::filesystem::is_regular_file(*chosen, error)) chosen.reset();
    if (!chosen) {
        if (!ask) return nullptr;
        chosen = dialogs().open_file(this, tr("Your Goalvane (USA) dump"),
                                     {tr("SNES cartridge (*.sfc *.smc)"), tr("All files (*)")});
        if (!chosen) return nullptr;
    }
    try {
        rom_ = cartridge::load_rom(*chosen);
    } catch (const std::exception& e) {
        dialogs().error(this, QString::fromStdString(e.what()));
        // With the path kept, the next call would fail on the same file again instead of asking
        // for another.
        rom_path_.reset();
        return nullptr;
    }
    // Reached only after a successful load, so a file that failed is not remembered for later
    // runs.
    rom_path_ = chosen;
    _remember_rom(*chosen);
    set_status(tr("Cartridge: %1").arg(QString::fromStdString(chosen->filename().string())));
    return &*rom_;
}

void Studio::use_cartridge(cartridge::Image image, std::optional<std::filesystem::path> file) {
    rom_path_ = std::move(file);
    rom_ = std::move(image);
}

// Dropping the image matters: cartridge_bytes returns a held one before it looks at the path.
void Studio::set_rom_path(std::optional<std::filesystem::path> file) {
    rom_path_ = std::move(file);
    rom_.reset();
}

void Studio::on_import() {
    end_drag();
    const cartridge::Image* image = cartridge_bytes();
    if (!image) return;
    ImportDialog dialog(*this, *image);
    dialog.exec();
}

// The cartridge comes first: import_team(-1) gives nullopt when the file dialog is cancelled, and
// throws once an image is held.
std::optional<std::size_t> Studio::import_team(int team) {
    end_drag();
    const cartridge::Image* image = cartridge_bytes();
    if (!image) return std::nullopt;
    if (team < 0) throw Error(tr("The cartridge has no team %1.").arg(team).toStdString());  // its tables start at team 0
    return pack::merge_imported_team(pack(), cartridge::read_team(*image, team), team);
}

std::optional<std::size_t> Studio::import_stadium(int slot) {
    end_drag();
    const cartridge::Image* image = cartridge_bytes();
    if (!image) return std::nullopt;
    return pack::merge_imported_stadium(pack(), cartridge::read_stadium(*image, slot), slot);
}

}  // namespace kavra::app
