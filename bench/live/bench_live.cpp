// SPDX-License-Identifier: GPL-3.0-or-later
// One live check of the editor, tree marking included, on the maximal pack
// and on one near the 16 MiB limit, after a one-field edit. Four stadiums carry artwork folders of their own
// (layer files, palette, tile uploads and HD pictures), which the check reads
// again only when one of their files changes.
#include "full_artwork.hpp"
#include "maximal_pack.hpp"

#include "base/fs.hpp"
#include "base/text.hpp"
#include "checker/validate_mod.hpp"
#include "pack/model.hpp"
#include "profile/stadium_assets.hpp"
#include "shell/studio.hpp"
#include "checking/studio_live_check.hpp"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;
using kavra::Json;

// An artwork folder for layout 0 in `folder`, with 64 HD pictures.
void write_artwork(const fs::path& folder) { kavra::bench::write_artwork_folder(folder, 64); }

QApplication& application() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_live";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void BM_LiveCheckAfterOneFieldEdit(benchmark::State& state) {
    application();
    kavra::checker::FORMATION_NAMES.set({"4-4-2", "4-3-3", "5-3-2", "3-5-2"});
    const fs::path dir = kavra::make_unique_dir(fs::temp_directory_path(), "kavra-bench-live-");
    Json pack = state.range(0) == 0 ? kavra::bench::maximal_pack() : kavra::bench::pack_at_limit();
    for (int i : {0, 8, 16, 24}) {
        const std::string folder = "art" + std::to_string(i);
        write_artwork(dir / folder);
        pack["stadiums"][i]["stadium_profile"]["artwork"] = folder + "/stadium.json";
    }
    const fs::path file = dir / "maximal.json";
    kavra::pack::save(pack, file);

    {
        kavra::app::Studio studio;
        studio.replace_pack(kavra::pack::load(file));
        studio.session().set_path(file);
        studio.settle();
        studio.refresh_tree(true);
        kavra::app::LiveCheck& live = studio.live_check();
        live.run();  // the first check after loading judges the artwork
        const std::size_t first = live.cache().judged;
        const kavra::JsonPath rating = {std::string("teams"), 17, std::string("players"), 9, std::string("speed")};
        int value = 40;
        for (auto _ : state) {
            state.PauseTiming();
            value = value == 40 ? 41 : 40;
            studio.session().set(rating, value, QStringLiteral("Edit speed"));
            state.ResumeTiming();
            live.run();
        }
        if (live.cache().judged != first) state.SkipWithError("artwork was judged again without a change");
        state.counters["teams_judged"] = static_cast<double>(live.teams_judged());
        state.counters["errors"] = live.marks().errors;
        state.counters["warnings"] = live.marks().warnings;
    }
    kavra::remove_tree_quietly(dir);
    state.SetLabel(state.range(0) == 0 ? "full pack" : "near the limit");
}
BENCHMARK(BM_LiveCheckAfterOneFieldEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
