// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the editor names itself to the system: the application id of the
// package (base/build_info.hpp) names its window class, its icon and its own
// folders:
//   settings  $XDG_CONFIG_HOME/<id>/settings.ini (the recently opened packs)
//   recovery  $XDG_DATA_HOME/<id>/recovery/      (copies of unsaved packs)
// The cartridge path stays in ~/.kavra_mod_studio.json (SETTINGS), where the
// game's tools read it.
#include <QIcon>
#include <QSettings>
#include <QString>

#include <filesystem>
#include <optional>

class QApplication;

namespace kavra::app {

QString application_id();

// The answer to "--help" or "--version" as the first argument, printed on
// standard output before any window system is touched; the exit status, or
// nothing for any other command line.
std::optional<int> answer_information_request(int argc, char** argv);

// Names the application after its id (the window class task bars match with
// the desktop entry) and gives every window the studio's icon.
void name_application(QApplication& application);
// The studio's icon in every size the package installs: from the icon theme
// when installed, else from the icon folder beside the data folder (the
// installed share/icons/hicolor or the source tree's packaging/icons/hicolor).
QIcon application_icon();

// The studio's own settings file.
QSettings studio_settings();
// The settings file of version 0.1.0 ($XDG_CONFIG_HOME/KAVRA/KAVRA Mod
// Studio.ini), read only to carry its recent packs over.
QSettings earlier_settings();
// The folder of recovery copies. Copies left in the folder of version 0.1.0
// ($XDG_DATA_HOME/KAVRA Mod Studio/recovery) are moved here when this folder
// does not exist yet, so an upgrade still offers them.
std::filesystem::path recovery_folder();

}  // namespace kavra::app
