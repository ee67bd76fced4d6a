// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app_identity.hpp"

#include "base/build_info.hpp"
#include "knowledge/repo.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>
#include <string_view>
#include <system_error>

namespace kavra::app {

namespace {

namespace fs = std::filesystem;

// application_icon() turns each number into both the folder name and the declared size, so 48
// means the file in 48x48/apps. A size with no file is skipped.
constexpr int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256};
// Names a folder and a settings file that may already exist on disk. earlier_settings() and
// recovery_folder() both find old data through it, so it must stay as it is even if the program's
// display name changes.
const QString EARLIER_NAME = QStringLiteral("KAVRA Mod Studio");

// The macro only marks the literal and yields it unchanged, so this works before any QApplication
// exists. The joined lines form one source text: changing a character here also changes the key
// its translation is looked up by.
const char* help_text() {
    return QT_TRANSLATE_NOOP("kavra::app::CommandLine",
                             "usage: kavra-mod-studio [PACK]\n"
                             "       kavra-mod-studio --selftest [REPORT [PACK [DUMP]]]\n"
                             "       kavra-mod-studio --help | --version\n"
                             "\n"
                             "Edit, check and export mod packs for KAVRA Native: teams, squads and grounds,\n"
                             "and stadium artwork compiled into the game's native formats.\n"
                             "\n"
                             "  PACK        the pack file to open (JSON; comments are allowed)\n"
                             "\n"
                             "options:\n"
                             "  --selftest  check this build without a user and without a window: every\n"
                             "              pane of PACK, the knowledge snapshot, the pictures, the tile\n"
                             "              window and the checker, with a cartridge DUMP also the stadium\n"
                             "              workflow; the report goes to REPORT (default selftest.txt),\n"
                             "              the exit status is 0 when everything passed\n"
                             "  -h, --help  show this help message and exit\n"
                             "  --version   show the program's version number and licence and exit\n");
}

// The hicolor folder of the icons beside the data folder, or nothing.
std::optional<fs::path> icon_folder() {
    const fs::path data = knowledge::data_dir();
    // The first folder that exists wins, so installed icons go before those of the source tree.
    for (const fs::path& candidate : {data / ".." / "icons" / "hicolor", data / ".." / "packaging" / "icons" / "hicolor"}) {
        // With an error code, a missing or unreadable folder counts as absent instead of throwing.
        std::error_code error;
        if (fs::is_directory(candidate, error)) return candidate.lexically_normal();
    }
    return std::nullopt;
}

fs::path data_home() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
}

}  // namespace

// The kavra:: prefix is needed: inside this namespace the bare name would mean this function
// itself.
QString application_id() { return QString::fromUtf8(kavra::application_id()); }

std::optional<int> answer_information_request(int argc, char** argv) {
    // Guards the read of argv[1] below, which may be null or out of bounds without an argument.
    if (argc < 2) return std::nullopt;
    const std::string_view first = argv[1];
    if (first == "-h" || first == "--help") {
        // No application object exists yet, so no translator either; the
        // text is marked for translation all the same.
        std::fputs(help_text(), stdout);
        return 0;
    }
    if (first == "--version") {
        std::fputs(version_text("kavra-mod-studio").c_str(), stdout);
        return 0;
    }
    // Anything else, --selftest included, is left to main(), which goes on to create the
    // QApplication.
    return std::nullopt;
}

void name_application(QApplication& application) {
    QCoreApplication::setApplicationName(application_id());
    QCoreApplication::setApplicationVersion(QString::fromUtf8(version()));
    QGuiApplication::setDesktopFileName(application_id());
    application.setWindowIcon(application_icon());
}

QIcon application_icon() {
    QIcon icon;
    if (const auto folder = icon_folder()) {
        // For size 16 the path is 16x16/apps/<id>.png under the icon folder.
        for (const int size : ICON_SIZES) {
            const fs::path file =
                *folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / (application_id() + ".png").toStdString();
            std::error_code error;
            if (fs::is_regular_file(file, error)) icon.addFile(QString::fromStdString(file.string()), QSize(size, size));
        }
    }
    // The icon gathered above is only the fallback for a theme without this id. If no folder was
    // found either, the fallback is empty.
    return QIcon::fromTheme(application_id(), icon);
}

// QSettings cannot be copied; returning the temporary directly builds it in the caller's place.
QSettings studio_settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, application_id(), QStringLiteral("settings"));
}

QSettings earlier_settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KAVRA"), EARLIER_NAME);
}

// Only works out the path unless there are earlier copies to move, so the returned folder may not
// exist yet.
fs::path recovery_folder() {
    const fs::path folder = data_home() / application_id().toStdString() / "recovery";
    const fs::path earlier = data_home() / EARLIER_NAME.toStdString() / "recovery";
    std::error_code error;
    if (!fs::exists(folder, error) && fs::is_directory(earlier, error)) {
        // When the move fails the copies stay where they were; nothing is lost.
        fs::create_directories(folder.parent_path(), error);
        // Only the parent was created above, because the rename itself brings the new folder into
        // being. From then on the folder exists and later calls skip the move.
        if (!error) fs::rename(earlier, folder, error);
    }
    return folder;
}

}  // namespace kavra::app
