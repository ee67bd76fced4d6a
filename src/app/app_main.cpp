#include "studio.hpp"
#include "style.hpp"

#include "base/error.hpp"
#include "pack/model.hpp"

#include <QApplication>

#include <filesystem>

namespace kavra::app {

Studio* open_main_window(int argc, char** argv) {
    auto* studio = new Studio;
    studio->setAttribute(Qt::WA_DeleteOnClose);
    if (argc > 1) {
        const std::filesystem::path given = argv[1];
        std::error_code error;
        if (std::filesystem::is_regular_file(given, error)) {
            try {
                Json loaded = model::load(given);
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
    return studio;
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setApplicationName(APP_NAME);
    apply_application_style(application);
    open_main_window(argc, argv);
    return QApplication::exec();
}

}  // namespace kavra::app
