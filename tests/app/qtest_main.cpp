// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of tst_editor: finds the suite named by the first argument,
// makes the application as QTEST_MAIN would, and hands the remaining
// arguments to QtTest.
#include "qtest_suites.hpp"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kavra::app::testing {

namespace {

std::map<std::string, SuiteRun>& suites() {
    static std::map<std::string, SuiteRun> all;
    return all;
}

}  // namespace

bool register_suite(const char* source_path, SuiteRun run) {
    const std::string name = std::filesystem::path(source_path).stem().string();
    if (!suites().emplace(name, run).second) {
        // Two files of one name would run as one suite: the other never.
        std::fprintf(stderr, "tst_editor: two suites named '%s'\n", name.c_str());
        std::abort();
    }
    return true;
}

}  // namespace kavra::app::testing

int main(int argc, char** argv) {
    const auto& all = kavra::app::testing::suites();
    const auto suite = argc > 1 ? all.find(argv[1]) : all.end();
    if (suite == all.end()) {
        if (argc > 1) std::fprintf(stderr, "tst_editor: no suite named '%s'\n", argv[1]);
        std::fprintf(stderr, "usage: tst_editor SUITE [QtTest arguments]\nsuites:\n");
        for (const auto& [name, run] : all) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // QtTest reads test function names from the arguments, so the suite's
    // name is taken out.
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    // Headless, the suites see a desktop's screen (offscreen's own is 800 x 800,
    // smaller than the window's least size); a suite about small screens
    // passes their sizes itself.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + KAVRA_OFFSCREEN_SCREEN);
    QApplication app(count, args.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    return suite->second(count, args.data());
}
