// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor in the user's language. Its translations are
// kavra-mod-studio_<locale>.qm files (made by lrelease from
// translations/kavra-mod-studio_<locale>.ts) in the data folder's
// translations/ (installed: share/kavra-mod-studio/translations), or, for a
// build that is not packaged, in the build's own translations/ folder. Qt's
// own texts (standard buttons, dialogs) come from Qt's qtbase_<language>.qm
// when the system has them, and only for a language the editor has, so that
// no window speaks two languages.
#include <QString>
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

// Where Qt keeps its own translations (qtbase_<language>.qm).
QString qt_translations_folder();

// Installs, as children of `application`, the editor's translator for
// `locale` (the first of its languages with a file) and then Qt's own from
// `qt_folder` for the language of that file. Returns the files loaded, Qt's
// first; a locale without a translation of the editor loads none, Qt's
// included, and everything speaks the source language.
QStringList install_translations(QCoreApplication& application, const QLocale& locale,
                                 const QString& qt_folder = qt_translations_folder());

}  // namespace kavra::app
