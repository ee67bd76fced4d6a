// SPDX-License-Identifier: GPL-3.0-or-later
// One drag motion step of the stadium workspace (the motion handler through
// its full refresh: re-validation, which compiles the attached artwork, the
// canvas and the atlas), offscreen, on a stadium whose artwork has two
// layers, every upload slot of layout 0 filled, the palette and 512 HD
// replacements. The goal is a median of at most 8 ms, half a frame at 60 Hz.
#include "dialogs/dialogs.hpp"
#include "full_artwork.hpp"
#include "stadium/stadium_canvas.hpp"
#include "shell/commands.hpp"
#include "stadium/stadium_workspace.hpp"

#include "pack/history.hpp"
#include "pack/model.hpp"
#include "profile/stadium_profile.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace kavra;

void BM_workspace_drag_step(benchmark::State& state) {
    const bench::ArtworkOnDisk art;
    // Artwork is written well before anyone drags over it; files younger than
    // the compilation cache's two-second margin are compiled afresh each time.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    Json pack = pack::new_pack();
    Json stadium = pack::new_stadium(8);
    stadium["stadium_profile"] = profile::template_profile(bench::BASE_LAYOUT);
    stadium["stadium_profile"]["artwork"] = "stadium.json";
    pack["stadiums"] = Json::array({stadium});
    pack::Document document(std::move(pack));
    draft::StadiumDraft draft(document, 0, art.folder());
    app::QtDialogs dialogs;
    // The buttons as the window makes them from the command table, here without a window to run them.
    const auto bind = [](QAbstractButton* button, app::CommandId id) { button->setText(app::command(id).button_text); };
    app::StadiumWorkspace workspace(nullptr, document, 0, {}, art.folder(), &draft, {}, dialogs, bind);
    workspace.resize(900, 700);
    workspace.show();
    QApplication::processEvents();
    if (!workspace.ready_for_test() || !workspace.widgets().art_usage->text().startsWith("Decoded")) {
        state.SkipWithError("the benchmark stadium does not validate cleanly");
        return;
    }
    const auto at = [&workspace](double u) {
        const auto p = draft::world_to_canvas(u, 288, workspace.scale(), workspace.origin());
        return QPointF(p.first, p.second);
    };
    workspace.press(at(1792));
    std::vector<double> steps;
    int i = 0;
    for (auto _ : state) {
        const double u = 1600 + 32 * (i++ % 6);  // back and forth over valid lengths
        const auto start = std::chrono::steady_clock::now();
        workspace.drag(at(u));
        workspace.widgets().canvas->repaint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        steps.push_back(took.count() * 1000);
    }
    workspace.release();
    std::sort(steps.begin(), steps.end());
    if (!steps.empty()) state.counters["median_ms"] = steps[steps.size() / 2];
    state.counters["cache_hits"] = static_cast<double>(draft.artwork_cache->hits());
}
BENCHMARK(BM_workspace_drag_step)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
