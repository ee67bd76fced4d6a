// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/last_folders.hpp"

#include "shell/app_identity.hpp"

#include <QCryptographicHash>
#include <QDir>
#include <QSettings>

namespace kavra::app {
namespace {

// One key per dialog, whatever characters its title has.
QString key_of(const QString& title) {
    // A hash has no slashes, which QSettings would read as nested groups; 16 hex digits of it make
    // the key.
    return QStringLiteral("folders/") +
           QString::fromLatin1(QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

}  // namespace

QString last_folder(const QString& title) {
    const QString folder = studio_settings().value(key_of(title)).toString();
    // The empty test comes first because QDir takes an empty path as the current directory, which
    // would pass exists().
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void remember_folder(const QString& title, const std::filesystem::path& chosen, bool is_folder) {
    const std::filesystem::path folder = is_folder ? chosen : chosen.parent_path();
    // A bare file name has no parent path, and storing an empty one would erase the remembered
    // folder.
    if (folder.empty()) return;
    QSettings settings = studio_settings();
    settings.setValue(key_of(title), QString::fromStdString(folder.string()));
}

}  // namespace kavra::app
