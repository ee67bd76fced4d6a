// SPDX-License-Identifier: GPL-3.0-or-later
// A pack at the size limit the editor opens: how long it takes to open and
// how much memory, and what one keystroke in a text field costs the edit
// history (the change, its checkpoint and the dirty test the window makes).
#include "maximal_pack.hpp"

#include "base/bounded_read.hpp"
#include "base/fs.hpp"
#include "pack/history.hpp"
#include "pack/model.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sys/resource.h>

namespace {

using kavra::Json;

// The same size of file as one team of tiny players: a team pane whose
// team holds a few hundred thousand entries.
const Json& one_huge_team() {
    static const Json pack = [] {
        Json grown = kavra::bench::maximal_pack();
        Json& players = grown["teams"][0]["players"];
        const Json tiny = Json::parse(R"({"name": "P"})");
        const std::size_t base = kavra::pack::canonical_text(grown).size();
        const std::size_t per_player = 26;  // the indented entry and its comma
        for (std::size_t i = 0; i + 1 < (kavra::read_limit::PACK.bytes - base) / per_player; ++i) players.push_back(tiny);
        return grown;
    }();
    return pack;
}

struct PackFile {
    std::filesystem::path dir = kavra::make_unique_dir(std::filesystem::temp_directory_path(), "kavra-bench-");
    std::filesystem::path path = dir / "pack.json";
    explicit PackFile(const Json& pack) { kavra::pack::save(pack, path); }
    ~PackFile() { kavra::remove_tree_quietly(dir); }
};

double peak_resident_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_OpenAtLimit(benchmark::State& state) {
    PackFile file(kavra::bench::pack_at_limit());
    const double before = peak_resident_megabytes();
    for (auto _ : state) benchmark::DoNotOptimize(kavra::pack::load(file.path));
    state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(file.path)) / (1 << 20);
    // How far the limit lies above the largest valid pack.
    state.counters["maximal_pack_MiB"] =
        static_cast<double>(kavra::pack::canonical_text(kavra::bench::maximal_pack()).size()) / (1 << 20);
    state.counters["peak_RSS_MB"] = peak_resident_megabytes();
    state.counters["peak_RSS_before_MB"] = before;
}
BENCHMARK(BM_OpenAtLimit)->Unit(benchmark::kMillisecond)->Iterations(3);

// One keystroke in a player's name field: the text is stored through the
// history (merging with the keystroke before, as typing does) and the window
// asks whether the pack is dirty.
void keystroke(benchmark::State& state, const Json& pack, std::string selection, kavra::JsonPath where) {
    kavra::pack::Document history(pack, std::nullopt, [] { return 1.0; });
    history.select(std::move(selection));
    where.emplace_back(std::string("name"));
    const int field = 0;
    int round = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.set(where, (++round % 2) ? "Typed" : "Typing", "Edit name", &field));
        benchmark::DoNotOptimize(history.dirty());
    }
    state.counters["history_bytes"] = static_cast<double>(history.history_bytes());
}

const kavra::JsonPath A_PLAYER = {std::string("teams"), 700, std::string("players"), 7};

void BM_KeystrokeAtLimit(benchmark::State& state) { keystroke(state, kavra::bench::pack_at_limit(), "player:700:7", A_PLAYER); }
BENCHMARK(BM_KeystrokeAtLimit)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeInHugeTeam(benchmark::State& state) {
    keystroke(state, one_huge_team(), "team:0", {std::string("teams"), 0});
}
BENCHMARK(BM_KeystrokeInHugeTeam)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
