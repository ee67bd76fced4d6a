// SPDX-License-Identifier: GPL-3.0-or-later
// compile_manifest of a full artwork folder: two layer files, a palette, an
// upload filling every slot of layout 0 and 512 HD replacement pictures.
#include "full_artwork.hpp"
#include "profile/stadium_assets.hpp"

#include <benchmark/benchmark.h>

namespace {

using kavra::bench::ArtworkOnDisk;
using kavra::bench::HD_RECORDS;

void BM_compile_full_manifest(benchmark::State& state) {
    const ArtworkOnDisk art;
    for (auto _ : state) {
        kavra::profile::CompiledAssets compiled = kavra::profile::compile_manifest(art.manifest(), art.folder());
        if (!compiled.diagnostics.empty() || compiled.hd.size() != HD_RECORDS) {
            state.SkipWithError("the benchmark artwork does not compile cleanly");
            break;
        }
        benchmark::DoNotOptimize(compiled);
    }
}
BENCHMARK(BM_compile_full_manifest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
