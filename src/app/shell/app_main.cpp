// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_identity.hpp"
#include "selftest.hpp"
#include "studio.hpp"
#include "studio_recovery.hpp"
#include "style.hpp"


#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
    studio->show();
    start(*studio, std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    return studio;
}

int main(int argc, char** argv) {
    if (const std::optional<int> status = answer_information_request(argc, argv)) return *status;
    QApplication application(argc, argv);
    name_application(application);
    apply_application_style(application);
    if (argc > 1 && std::string_view(argv[1]) == "--selftest")
        return selftest_command(std::vector<std::string>(argv + 2, argv + argc));
    open_main_window(argc, argv);
    const int status = QApplication::exec();
    // A test run still being staged is abandoned with its window: end without
    // waiting for it and without tearing down what its thread still reads.
    if (stagings_running() > 0) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace kavra::app
