// SPDX-License-Identifier: GPL-3.0-or-later
// The pack checker on the maximal pack, and the validate_mod command over 200 files.
#include "maximal_pack.hpp"

#include "base/fs.hpp"
#include "checker/validate_mod.hpp"
#include "pack/model.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using kavra::Json;

// Measures the pack checker in two ways: called directly on one pack in memory, and as a separate
// command given 200 files at once. The second figure also includes starting the shell and the
// process. Both build their input before the loop, so generating packs is not timed.
void BM_ValidateMaximalPack(benchmark::State& state) {
    kavra::checker::FORMATION_NAMES.set({"4-4-2", "4-3-3", "5-3-2", "3-5-2"});
    const Json pack = kavra::bench::maximal_pack();
    const auto dir = std::filesystem::temp_directory_path();
    for (auto _ : state) {
        // A fresh report each round, so errors found earlier do not pile up in it.
        kavra::checker::Report report;
        kavra::checker::validate_data(pack, report, dir, "maximal.json");
        benchmark::DoNotOptimize(report.errors.data());
    }
}
BENCHMARK(BM_ValidateMaximalPack)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One run of the command over 200 pack files (maximal packs written as the editor writes them).
void BM_CommandOver200Files(benchmark::State& state) {
    const auto dir = kavra::make_unique_dir(std::filesystem::temp_directory_path(), "kavra-bench-");
    const std::string text = kavra::pack::canonical_text(kavra::bench::maximal_pack());
    std::string command;
    std::error_code ec;
    // The command is looked for beside this benchmark's own executable, so both must be built into
    // the same folder.
    command = (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "validate_mod").string();
    for (int i = 0; i < 200; ++i) {
        const auto path = dir / ("pack" + std::to_string(i) + ".json");
        kavra::write_file_atomic(path, text);
        command += ' ';
        command += path.string();
    }
    command += " > /dev/null";
    // One round is one process that takes all 200 paths, not 200 processes.
    for (auto _ : state) benchmark::DoNotOptimize(std::system(command.c_str()));
    kavra::remove_tree_quietly(dir);
}
BENCHMARK(BM_CommandOver200Files)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
