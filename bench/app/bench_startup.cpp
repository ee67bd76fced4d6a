// SPDX-License-Identifier: GPL-3.0-or-later
// Time from starting the editor to its first painted window, on the example
// pack (or the pack named by KAVRA_BENCH_PACK).
//
// Each measurement starts this program afresh as the editor would start:
// loading the libraries, the application object, the style, the main window,
// the pack and the first paint all count. The child writes one byte to a pipe
// once the window's first paint has been done; the parent times from spawning
// to that byte. Headless (offscreen) unless QT_QPA_PLATFORM names another
// platform, e.g. xcb under Xvfb.
#include "shell/studio.hpp"
#include "shell/style.hpp"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--first-paint";

// Signals the parent after the first paint of the main window has finished.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(int fd) : fd_(fd) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once this paint pass (and the flush to the screen) is done.
            QTimer::singleShot(0, [fd = fd_] {
                const char done = 1;
                const bool written = ::write(fd, &done, 1) == 1;
                std::_Exit(written ? 0 : 1);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int fd_;
    bool seen_ = false;
};

int run_child(int fd, char* pack) {
    int argc = 2;
    char name[] = "kavra-mod-studio";
    char* argv[] = {name, pack, nullptr};
    QApplication application(argc, argv);
    application.setApplicationName(kavra::app::APP_NAME);
    kavra::app::apply_application_style(application);
    FirstPaint watcher(fd);
    kavra::app::Studio* studio = kavra::app::open_main_window(argc, argv);
    studio->installEventFilter(&watcher);
    return QApplication::exec();
}

std::string pack_path() {
    const char* named = std::getenv("KAVRA_BENCH_PACK");
    return named && *named ? named : KAVRA_EXAMPLE_PACK;
}

void BM_StartToFirstPaint(benchmark::State& state) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string pack = pack_path();
    for (auto _ : state) {
        int fds[2];
        if (::pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        std::string fd_text = std::to_string(fds[1]);
        char self[] = "/proc/self/exe";
        char flag[32];
        std::strcpy(flag, kChildFlag);
        std::string pack_arg = pack;
        char* argv[] = {self, flag, fd_text.data(), pack_arg.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        pid_t child = 0;
        const auto start = std::chrono::steady_clock::now();
        const int spawned = posix_spawn(&child, self, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        char byte = 0;
        pollfd ready{fds[0], POLLIN, 0};
        const bool painted = spawned == 0 && ::poll(&ready, 1, 60'000) == 1 && ::read(fds[0], &byte, 1) == 1;
        const auto end = std::chrono::steady_clock::now();
        ::close(fds[0]);
        if (spawned == 0) {
            if (!painted) ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
        }
        if (!painted) {
            state.SkipWithError("the editor did not paint its window");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kChildFlag) == 0) return run_child(std::atoi(argv[2]), argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
