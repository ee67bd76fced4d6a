// One live check of the editor, tree marking included, on the maximal pack
// after a one-field edit. Four stadiums carry artwork folders of their own
// (layer files, palette, tile uploads and HD pictures), which the check reads
// again only when one of their files changes.
#include "maximal_pack.hpp"

#include "base/fs.hpp"
#include "base/text.hpp"
#include "checker/validate_mod.hpp"
#include "pack/model.hpp"
#include "profile/stadium_assets.hpp"
#include "studio.hpp"
#include "studio_live_check.hpp"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;
using kavra::Json;

void put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// An artwork folder for layout 0 in `folder`, with 64 HD pictures.
void write_artwork(const fs::path& folder) {
    Json manifest = {{"version", 1}, {"base_layout", 0}, {"allocation_profile", kavra::profile::ALLOCATION_PROFILE},
                     {"geometry", {{"length_units", 1792}, {"width_units", 576}}}, {"layers", Json::array()},
                     {"tiles", Json::array()}, {"palette", "stadium.pal"}, {"hd", Json::array()}};
    std::string metatiles;
    for (int i = 0; i < 4096; ++i) metatiles += le(static_cast<std::uint32_t>((512 + i % 128) | (2 + i % 3) << 10), 2);
    for (int layer = 0; layer < 2; ++layer) {
        const std::string stem = "layers/bg" + std::to_string(layer + 1);
        put(folder / (stem + ".meta"), metatiles);
        put(folder / (stem + ".map"), std::string(4096, '\x01'));
        manifest["layers"].push_back({{"layer", layer}, {"pages_x", kavra::profile::PAGES_X[0]}, {"pages_y", 5},
                                      {"metatiles", stem + ".meta"}, {"world_map", stem + ".map"}});
    }
    std::string palette;
    for (int i = 0; i < 48; ++i) palette += le(i % 16 == 0 ? 0 : static_cast<std::uint32_t>(i * 613 & 0x7FFF), 2);
    put(folder / "stadium.pal", palette);
    int slot = 0;
    for (const kavra::profile::Slot& s : kavra::profile::SLOTS[0]) {
        const std::string name = "tiles/slot" + std::to_string(slot) + ".bin";
        put(folder / name, std::string(static_cast<std::size_t>(s.capacity) * 32, '\x5A'));
        manifest["tiles"].push_back({{"slot", slot++}, {"offset_tiles", 0}, {"tile_count", s.capacity},
                                     {"file", name}, {"palette_bank", 1}});
    }
    constexpr int SIDE = 16;
    const std::uint32_t data = SIDE * SIDE * 4;
    const std::string bmp = "BM" + le(54 + data, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(SIDE, 4) +
                            le(static_cast<std::uint32_t>(-SIDE), 4) + le(1, 2) + le(32, 2) + le(0, 4) + le(data, 4) +
                            le(0, 16) + std::string(data, '\x40');
    for (int i = 0; i < 64; ++i) {
        const std::string name = "hd/" + std::to_string(i) + ".bmp";
        put(folder / name, bmp);
        manifest["hd"].push_back({{"key", kavra::format("%016X", i * 7919)}, {"file", name}});
    }
    put(folder / "stadium.json", kavra::dump_json(manifest, 2, true));
}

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
    Json pack = kavra::bench::maximal_pack();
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
        studio.path = file;
        studio._settle();
        studio.refresh_tree(true);
        kavra::app::LiveCheck& live = *studio.live_check;
        live.run();  // the first check after loading judges the artwork
        const std::size_t first = live.cache().judged;
        Json& rating = studio.pack()["teams"][17]["players"][9]["speed"];
        int value = 40;
        for (auto _ : state) {
            state.PauseTiming();
            value = value == 40 ? 41 : 40;
            rating = value;
            studio.mark_dirty();
            state.ResumeTiming();
            live.run();
        }
        if (live.cache().judged != first) state.SkipWithError("artwork was judged again without a change");
        state.counters["errors"] = live.marks().errors;
        state.counters["warnings"] = live.marks().warnings;
    }
    kavra::remove_tree_quietly(dir);
}
BENCHMARK(BM_LiveCheckAfterOneFieldEdit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
