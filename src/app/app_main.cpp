/*
 * Opens the editor window, on the pack file named as the first argument if there is one; when that
 * file cannot be loaded, an error dialog comes first and the window still opens.
 */
#include "studio.hpp"
#include "style.hpp"

#include "base/error.hpp"
#include "pack/model.hpp"

#include <QApplication>

#include <filesystem>

namespace kavra::app {

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setApplicationName(APP_NAME);
    apply_application_style(application);
    // On the heap because closing the window deletes it.
    auto* studio = new Studio;
    studio->setAttribute(Qt::WA_DeleteOnClose);
    if (argc > 1) {
        const std::filesystem::path given = argv[1];
        std::error_code error;
        if (std::filesystem::is_regular_file(given, error)) {
            try {
                // Loaded into a local first, so a load that raises leaves the window's pack and
                // path alone.
                Json loaded = pack::load(given);
                studio->replace_pack(std::move(loaded));
                studio->path = given;
                studio->_settle();
                studio->refresh_tree(true);
            } catch (const Error& e) {
                studio->dialogs().error(studio, QStringLiteral("Cannot read that pack:\n\n") +
                                                    QString::fromStdString(e.what()));
            }
        }
    }
    studio->show();
    return QApplication::exec();
}

}  // namespace kavra::app
