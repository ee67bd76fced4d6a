// SPDX-License-Identifier: GPL-3.0-or-later
// The export and test commands: publishing the pack in memory as a portable
// folder, and trying a stadium in the game. The window asks for what a test
// needs and hands a request with its own copy of the pack to the test run
// controller, which stages and watches the run while editing goes on.
#include "shell/studio.hpp"

#include "pack/item_id.hpp"

#include "base/fs.hpp"
#include "launch/test_root.hpp"
#include "pack_export/export.hpp"
#include "test_runs/test_run_controller.hpp"

#include <exception>
#include <limits>

namespace kavra::app {
namespace {

namespace fs = std::filesystem;
using launch::LaunchRequest;

QString qtext(const std::string& value) { return QString::fromStdString(value); }

// The "stadium_id" of the stadium at `index`; -1, which staging refuses with
// its slot message, when there is no such stadium or no whole-number id.
int stadium_id_at(const Json& pack, int index) {
    const Json* stadium = index < 0 ? nullptr : pack::stadium_at(pack, static_cast<std::size_t>(index));
    const auto id = stadium ? whole_member(*stadium, "stadium_id") : std::nullopt;
    return id && *id >= 0 && *id <= std::numeric_limits<int>::max() ? static_cast<int>(*id) : -1;
}

bool existing_file(const std::optional<fs::path>& file) {
    std::error_code error;
    return file && fs::is_regular_file(*file, error);
}

}  // namespace

bool Studio::_export_ready() {
    const Json* stadiums = member(pack(), "stadiums");
    if (!stadiums || !stadiums->is_array()) return true;
    stadium_drafts().trim(stadiums->size());
    bool ready = true;
    stadium_drafts().for_each([&](std::size_t index, draft::StadiumDraft& draft) {
        draft.index = static_cast<int>(index);
        draft.pack_dir = session_.folder();
        if (ready && !draft.ready_for_test()) ready = false;
    });
    if (!ready) set_status(tr("Correct the invalid stadium values before exporting or testing."));
    return ready;
}

void Studio::on_export() {
    if (!_export_ready()) return;
    const auto parent = dialogs().choose_folder(this, tr("Choose parent folder for portable pack"));
    if (!parent) return;
    const fs::path destination = *parent / ("KAVRA-pack-" + random_hex(8));
    try {
        pack_export::export_pack(pack(), session_.resource_folder(), destination);
    } catch (const std::exception& e) {
        set_status(tr("Export failed: %1").arg(qtext(e.what())));
        return;
    }
    set_status(tr("Portable pack exported: %1").arg(qtext(destination.string())));
}

void Studio::on_test_stadium(int index) {
    if (test_runs_->busy()) {
        set_status(tr("Stop the current test before launching another."));
        return;
    }
    if (!_export_ready()) return;
    if (!existing_file(test_runs_->game())) {
        test_runs_->set_game(dialogs().open_file(this, tr("Choose KAVRA Native executable"), {}));
        if (!test_runs_->game()) return;
    }
    if (!existing_file(rom_path_)) {
        // Only kept for the test: neither remembered in the settings nor loaded.
        rom_path_ = dialogs().open_file(this, tr("Choose your cartridge dump"),
                                        {tr("SNES cartridge (*.sfc *.smc)"), tr("All files (*)")});
        if (!rom_path_) return;
    }

    LaunchRequest request;
    try {
        request.executable = *test_runs_->game();
        request.rom = *rom_path_;
        request.stadium_id = stadium_id_at(pack(), index);
        request.pack = pack();  // the worker's own deep copy: editing goes on meanwhile
        request.source_dir = session_.resource_folder();
        request.test_root = launch::user_test_root();
    } catch (const std::exception& e) {
        set_status(tr("Test preparation failed: %1").arg(qtext(e.what())));
        return;
    }

    set_status(tr("Preparing isolated test…"));
    try {
        test_runs_->start(std::move(request));
    } catch (const std::exception& e) {
        set_status(tr("Test preparation failed: %1").arg(qtext(e.what())));
    }
    update_command_buttons();  // Stop test can run now
}

void Studio::on_stop_test() {
    set_status(test_runs_->stop());
    update_command_buttons();
}

void Studio::on_test_selected_stadium() {
    const auto selected = pack::ItemId::parse(selection());
    if (!selected || selected->kind != pack::ItemId::Kind::stadium) {
        set_status(tr("Select a stadium to test it in the game."));
        return;
    }
    on_test_stadium(static_cast<int>(selected->index));
}

void Studio::on_choose_game() {
    std::optional<std::filesystem::path> game = dialogs().open_file(this, tr("Choose KAVRA Native executable"), {});
    if (!game) return;
    test_runs_->set_game(game);
    set_status(tr("Test runs start %1").arg(qtext(game->string())));
}

}  // namespace kavra::app
