// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, saving and history checkpoints on the maximal pack.
#include "maximal_pack.hpp"

#include "base/fs.hpp"
#include "pack/history.hpp"
#include "pack/model.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using kavra::Json;

// A pack file in a folder of its own, removed afterwards.
struct PackFile {
    std::filesystem::path dir = kavra::make_unique_dir(std::filesystem::temp_directory_path(), "kavra-bench-");
    std::filesystem::path path = dir / "pack.json";
    PackFile() { kavra::pack::save(kavra::bench::maximal_pack(), path); }
    ~PackFile() { kavra::remove_tree_quietly(dir); }
};

void BM_Load(benchmark::State& state) {
    PackFile file;
    for (auto _ : state) benchmark::DoNotOptimize(kavra::pack::load(file.path));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    PackFile file;
    const Json pack = kavra::pack::load(file.path);
    for (auto _ : state) kavra::pack::save(pack, file.path);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_LoadAndSave(benchmark::State& state) {
    PackFile file;
    for (auto _ : state) kavra::pack::save(kavra::pack::load(file.path), file.path);
}
BENCHMARK(BM_LoadAndSave)->Unit(benchmark::kMillisecond);

// A change a helper wrote into the pack directly, found by comparing the
// whole pack with the history's copy (the way imports are recorded; fields
// change the pack through the history and never compare).
void BM_CheckpointAfterOneChange(benchmark::State& state) {
    kavra::pack::Document history(kavra::bench::maximal_pack(), std::nullopt, [] { return 1.0; });
    Json& name = history.pack()["teams"][20]["players"][7]["name"];
    int round = 0;
    for (auto _ : state) {
        name = (++round % 2) ? "Typed" : "Typing";
        benchmark::DoNotOptimize(history.checkpoint());
    }
    state.counters["history_bytes"] = static_cast<double>(history.history_bytes());
}
BENCHMARK(BM_CheckpointAfterOneChange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with few iterations: each step keeps only the changed value.
void BM_CheckpointNewStep(benchmark::State& state) {
    kavra::pack::Document history(kavra::bench::maximal_pack());
    Json& name = history.pack()["teams"][20]["players"][7]["name"];
    int round = 0;
    for (auto _ : state) {
        name = (++round % 2) ? "Typed" : "Typing";
        benchmark::DoNotOptimize(history.checkpoint());
    }
}
BENCHMARK(BM_CheckpointNewStep)->Unit(benchmark::kMicrosecond)->Iterations(100)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CheckpointWithoutChange(benchmark::State& state) {
    kavra::pack::Document history(kavra::bench::maximal_pack());
    for (auto _ : state) benchmark::DoNotOptimize(history.checkpoint());
}
BENCHMARK(BM_CheckpointWithoutChange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
