// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/translations.hpp"

#include "knowledge/repo.hpp"

#include <QCoreApplication>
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

}  // namespace

std::vector<fs::path> translation_folders() {
    std::vector<fs::path> folders{knowledge::data_dir() / "translations"};
    if (!knowledge::packaged()) folders.emplace_back(KAVRA_BUILD_TRANSLATIONS_DIR);
    return folders;
}

QStringList install_translations(QCoreApplication& application, const QLocale& locale) {
    QStringList loaded;
    const QString qt_file = install_one(application, locale, QStringLiteral("qtbase"),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!qt_file.isEmpty()) loaded << qt_file;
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
    return loaded;
}

}  // namespace kavra::app
