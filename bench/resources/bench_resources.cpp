// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the stadium resource readers on the synthetic cartridge's grounds:
// unpacking (output bytes per second), one layout's template, one layout's
// preview resources.
#include "resources/stadium_resources.hpp"
#include "stadium_resources_builder.hpp"

#include <benchmark/benchmark.h>

namespace {

// The image starts as 2 MiB of zeros. The constructor body runs after the members are initialised,
// so the builder receives a full-size buffer to write into, and the list it returns is kept for
// the unpacking loop.
struct Cartridge {
    std::vector<std::uint8_t> image = std::vector<std::uint8_t>(2 * 1024 * 1024, 0);
    std::vector<kavra::synthetic::PlacedResource> placed;
    Cartridge() { placed = kavra::synthetic::place_stadium_resources_listed(image); }
};

const Cartridge& cartridge() {
    // Built on the first call and shared by the benchmarks. Each one takes its reference before
    // its timed loop, so construction is not measured.
    static const Cartridge built;
    return built;
}

void BM_DecompressAllResources(benchmark::State& state) {
    const Cartridge& rom = cartridge();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (const auto& resource : rom.placed) {
            const auto out = kavra::resources::_decompress(rom.image, resource.address);
            // Adds up over every iteration, so the total goes to SetBytesProcessed without being
            // multiplied by the iteration count.
            bytes += static_cast<std::int64_t>(out.data.size());
            benchmark::DoNotOptimize(out.data.data());
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_DecompressAllResources)->Unit(benchmark::kMillisecond);

void BM_ReadTemplate(benchmark::State& state) {
    const Cartridge& rom = cartridge();
    const int layout = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(kavra::resources::read_template(rom.image, layout));
}
// Registers eight runs, with state.range(0) giving layouts 0 to 7.
BENCHMARK(BM_ReadTemplate)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

void BM_ReadPreviewResources(benchmark::State& state) {
    const Cartridge& rom = cartridge();
    const int layout = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(kavra::resources::read_preview_resources(rom.image, layout));
}
BENCHMARK(BM_ReadPreviewResources)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
