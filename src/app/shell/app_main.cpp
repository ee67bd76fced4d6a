// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app_identity.hpp"
#include "shell/selftest.hpp"
#include "shell/studio.hpp"
#include "session/studio_recovery.hpp"
#include "shell/style.hpp"
#include "shell/translations.hpp"
#include "shell/window_place.hpp"


#include <QApplication>
#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace kavra::app {

void start(Studio& studio, const std::vector<std::string>& arguments) {
    if (!arguments.empty()) {
        const std::filesystem::path given = arguments.front();
        std::error_code error;
        if (std::filesystem::is_regular_file(given, error) && !studio.load_pack(given)) {
            studio.recovery().offer_at_start(given);  // its copies may be all that is left of it
            return;
        }
    }
    studio.recovery().offer_at_start();
}

Studio* open_main_window(int argc, char** argv) {
    auto* studio = new Studio;
    studio->setAttribute(Qt::WA_DeleteOnClose);
    restore_window_place(*studio);
    studio->show();
    start(*studio, std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    return studio;
}

int main(int argc, char** argv) {
    if (const std::optional<int> status = answer_information_request(argc, argv)) return *status;
    QApplication application(argc, argv);
    name_application(application);
    install_translations(application, QLocale::system());
    apply_application_style(application);
    if (argc > 1 && std::string_view(argv[1]) == "--selftest")
        return selftest_command(std::vector<std::string>(argv + 2, argv + argc));
    const QPointer<Studio> studio = open_main_window(argc, argv);
    const int status = QApplication::exec();
    // A window closed by the last event may still wait for its deferred
    // deletion: delete it now, so that it waits for a test run being staged
    // before anything that run reads is torn down.
    delete studio.data();
    return status;
}

}  // namespace kavra::app
