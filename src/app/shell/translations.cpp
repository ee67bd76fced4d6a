// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/translations.hpp"

#include "knowledge/repo.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <system_error>

namespace kavra::app {

namespace {

namespace fs = std::filesystem;

// Loads `name`_<language>.qm for the first of the locale's languages found in
// `folder` and installs it; the file loaded, or an empty text.
QString install_one(QCoreApplication& application, const QLocale& locale, const QString& name,
                    const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return {};
    }
    QCoreApplication::installTranslator(translator);
    return translator->filePath();
}

// The language of a loaded kavra-mod-studio_<language>.qm, from its name.
QString language_of(const QString& file) {
    const QString stem = QFileInfo(file).completeBaseName();
    return stem.mid(QString::fromUtf8(TRANSLATION_NAME).size() + 1);
}

}  // namespace

std::vector<fs::path> translation_folders() {
    std::vector<fs::path> folders{knowledge::data_dir() / "translations"};
    if (!knowledge::packaged()) folders.emplace_back(KAVRA_BUILD_TRANSLATIONS_DIR);
    return folders;
}

QString qt_translations_folder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QStringList install_translations(QCoreApplication& application, const QLocale& locale, const QString& qt_folder) {
    QStringList loaded;
    for (const fs::path& folder : translation_folders()) {
        std::error_code error;
        if (!fs::is_directory(folder, error)) continue;
        const QString file = install_one(application, locale, QString::fromUtf8(TRANSLATION_NAME),
                                         QString::fromStdString(folder.string()));
        if (!file.isEmpty()) {
            loaded << file;
            break;
        }
    }
    // Qt's own texts only in the language the editor speaks: a locale the
    // editor has no translation for keeps Qt's dialogs in English too, and
    // a user whose first language the editor lacks gets Qt's texts in the
    // same fallback language as the editor's.
    if (loaded.isEmpty()) return loaded;
    // qtbase_pt_BR.qm, else qtbase_pt.qm (QTranslator drops the region).
    auto* qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_") + language_of(loaded.front()), qt_folder)) {
        QCoreApplication::installTranslator(qt);
        loaded.prepend(qt->filePath());
    } else {
        delete qt;
    }
    return loaded;
}

}  // namespace kavra::app
