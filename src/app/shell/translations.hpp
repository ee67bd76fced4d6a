// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor in the user's language. Its translations are
// kavra-mod-studio_<locale>.qm files (made by lrelease from
// translations/kavra-mod-studio_<locale>.ts) in the data folder's
// translations/ (installed: share/kavra-mod-studio/translations), or, for a
// build that is not packaged, in the build's own translations/ folder. Qt's
// own texts (standard buttons, dialogs) come from Qt's qtbase_<locale>.qm
// when the system has them.
#include <QStringList>

#include <filesystem>
#include <vector>

class QCoreApplication;
class QLocale;

namespace kavra::app {

// The base name of the editor's translation files.
inline constexpr const char* TRANSLATION_NAME = "kavra-mod-studio";

// The folders searched for the editor's translations, first match wins.
std::vector<std::filesystem::path> translation_folders();

// Installs, as children of `application`, Qt's own and the editor's
// translators for `locale` (the first of its languages with a file). Returns
// the files loaded; a locale without a translation loads none and the
// editor speaks its source language.
QStringList install_translations(QCoreApplication& application, const QLocale& locale);

}  // namespace kavra::app
