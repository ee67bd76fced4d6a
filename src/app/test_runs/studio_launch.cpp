// SPDX-License-Identifier: GPL-3.0-or-later
// The export and test commands: publishing the pack in memory as a portable
// folder, and trying a stadium in the game. A test run is staged on a thread
// of its own, which owns nothing but its request (with its own copy of the
// pack) and hands its result back through the launch queue; the window picks
// it up on a timer, starts the game and keeps polling it until it ends, so the
// window stays usable all along.
#include "studio.hpp"

#include "base/fs.hpp"
#include "pack_export/export.hpp"
#include "launch/stage.hpp"

#include <QTimer>

#include <atomic>
#include <exception>
#include <limits>
#include <system_error>
#include <thread>

namespace kavra::app {
namespace {

namespace fs = std::filesystem;
using launch::LaunchRequest;
using launch::RunStatus;
using launch::StagedRun;

constexpr int STAGING_POLL_MS = 100;
constexpr int RUNNING_POLL_MS = 200;

std::atomic<int> live_stagings{0};

QString qtext(const std::string& value) { return QString::fromStdString(value); }

// The status bar's line for a runner status.
QString status_line(const RunStatus& status) {
    QString line = qtext(status.message);
    if (status.log) line += QStringLiteral(" \u00b7 Log: ") + qtext(status.log->string());
    return line;
}

// The "stadium_id" of the stadium at `index`; -1, which staging refuses with
// its slot message, when there is no such stadium or no whole-number id.
int stadium_id_at(const Json& pack, int index) {
    const Json* stadiums = member(pack, "stadiums");
    if (!stadiums || !stadiums->is_array() || index < 0 || static_cast<std::size_t>(index) >= stadiums->size())
        return -1;
    const Json* id = member((*stadiums)[static_cast<std::size_t>(index)], "stadium_id");
    if (!id || !is_whole(*id)) return -1;
    const long long value = id->get<long long>();
    return value >= 0 && value <= std::numeric_limits<int>::max() ? static_cast<int>(value) : -1;
}

bool existing_file(const std::optional<fs::path>& file) {
    std::error_code error;
    return file && fs::is_regular_file(*file, error);
}

}  // namespace

int stagings_running() { return live_stagings.load(); }

std::function<StagedRun(const LaunchRequest&)> Studio::default_stager() {
    return [](const LaunchRequest& request) { return launch::stage(request); };
}

fs::path Studio::resource_folder() const {
    return path ? fs::absolute(*path).parent_path() : fs::current_path();
}

bool Studio::_export_ready() {
    const Json* stadiums = member(pack(), "stadiums");
    if (!stadiums || !stadiums->is_array()) return true;
    for (std::size_t i = 0; i < stadiums->size(); ++i) {
        const auto found = _stadium_drafts.find(&(*stadiums)[i]);
        if (found == _stadium_drafts.end()) continue;
        draft::StadiumDraft& draft = *found->second;
        draft.index = static_cast<int>(i);
        draft.pack_dir = pack_folder();
        if (!draft.ready_for_test()) {
            set_status(QStringLiteral("Correct the invalid stadium values before exporting or testing."));
            return false;
        }
    }
    return true;
}

void Studio::on_export() {
    if (!_export_ready()) return;
    const auto parent = dialogs().choose_folder(this, QStringLiteral("Choose parent folder for portable pack"));
    if (!parent) return;
    const fs::path destination = *parent / ("KAVRA-pack-" + random_hex(8));
    try {
        pack_export::export_pack(pack(), resource_folder(), destination);
    } catch (const std::exception& e) {
        set_status(QStringLiteral("Export failed: ") + qtext(e.what()));
        return;
    }
    set_status(QStringLiteral("Portable pack exported: ") + qtext(destination.string()));
}

void Studio::on_test_stadium(int index) {
    if (_launch_pending || game_runner->poll().state == "running") {
        set_status(QStringLiteral("Stop the current test before launching another."));
        return;
    }
    if (!_export_ready()) return;
    if (!existing_file(_game_executable)) {
        _game_executable = dialogs().open_file(this, QStringLiteral("Choose KAVRA Native executable"), {});
        if (!_game_executable) return;
    }
    if (!existing_file(rom_path)) {
        // Only kept for the test: neither remembered in the settings nor loaded.
        rom_path = dialogs().open_file(this, QStringLiteral("Choose your cartridge dump"),
                                       {QStringLiteral("SNES cartridge (*.sfc *.smc)"), QStringLiteral("All files (*)")});
        if (!rom_path) return;
    }

    LaunchRequest request;
    try {
        request.executable = *_game_executable;
        request.rom = *rom_path;
        request.stadium_id = stadium_id_at(pack(), index);
        request.pack = pack();  // the thread's own deep copy: editing goes on meanwhile
        request.source_dir = resource_folder();
        request.test_root = launch::user_test_root();
    } catch (const std::exception& e) {
        set_status(QStringLiteral("Test preparation failed: ") + qtext(e.what()));
        return;
    }

    _launch_pending = true;
    set_status(QStringLiteral("Preparing isolated test\u2026"));
    ++live_stagings;
    try {
        // The queue is shared, so a window closed meanwhile only drops the result.
        std::thread([queue = _launch_queue, stage = _stage, request = std::move(request)] {
            LaunchResult result;
            try {
                result.run = stage(request);
            } catch (const std::exception& e) {
                result.error = e.what();
            } catch (...) {
                result.error = "Unknown error";
            }
            queue->put(std::move(result));
            --live_stagings;
        }).detach();
    } catch (const std::system_error& e) {
        --live_stagings;
        _launch_pending = false;
        set_status(QStringLiteral("Test preparation failed: ") + qtext(e.what()));
        return;
    }
    if (!_launch_timer) {
        _launch_timer = new QTimer(this);
        _launch_timer->setSingleShot(true);
        connect(_launch_timer, &QTimer::timeout, this, [this] { _poll_test(); });
    }
    _launch_timer->start(STAGING_POLL_MS);
}

void Studio::_poll_test() {
    if (_launch_pending) {
        std::optional<LaunchResult> result = _launch_queue->take();
        if (!result) {
            _launch_timer->start(STAGING_POLL_MS);
            return;
        }
        _launch_pending = false;
        if (!result->run) {
            set_status(QStringLiteral("Test preparation failed: ") + qtext(result->error));
            return;
        }
        try {
            game_runner->start(*result->run);
        } catch (const std::exception& e) {
            set_status(qtext(e.what()));
            return;
        }
    }
    const RunStatus status = game_runner->poll();
    set_status(status_line(status));
    if (status.state == "running") _launch_timer->start(RUNNING_POLL_MS);
}

void Studio::on_stop_test() { set_status(qtext(game_runner->stop().message)); }

}  // namespace kavra::app
