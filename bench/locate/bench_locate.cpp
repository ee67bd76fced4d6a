// SPDX-License-Identifier: GPL-3.0-or-later
// The locator on the maximal pack: each keystroke runs one search over the
// index, so a query, typed letter by letter, must answer well within a frame
// (goal: 2 ms median per keystroke). Building the index happens once per
// opening of the locator and is measured too.
#include "maximal_pack.hpp"

#include "locate/search.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using kavra::locate::Index;

const Index& maximal_index() {
    static const Index index(kavra::bench::maximal_pack());
    return index;
}

// Every prefix of each query, as typed one key at a time.
std::vector<std::string> keystrokes(const std::vector<std::string>& queries) {
    std::vector<std::string> typed;
    for (const std::string& query : queries)
        for (std::size_t length = 1; length <= query.size(); ++length) typed.push_back(query.substr(0, length));
    return typed;
}

void run_keystrokes(benchmark::State& state, const std::vector<std::string>& queries) {
    const Index& index = maximal_index();
    const std::vector<std::string> typed = keystrokes(queries);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kavra::locate::search(index, typed[next]));
        next = (next + 1) % typed.size();
    }
    state.SetLabel(std::to_string(index.items().size()) + " items");
}

// Names that many items share ("team", "player"), a shirt-number query, ids,
// and letters that only a fuzzy match finds.
void BM_KeystrokeNames(benchmark::State& state) { run_keystrokes(state, {"playerk", "team 47", "ground 31"}); }
void BM_KeystrokeShirtNumber(benchmark::State& state) { run_keystrokes(state, {"team 12 9", "t47 20"}); }
void BM_KeystrokeIds(benchmark::State& state) { run_keystrokes(state, {"t41", "s31"}); }
void BM_KeystrokeFuzzy(benchmark::State& state) { run_keystrokes(state, {"pyrk", "gnd3", "zzzz"}); }

void BM_BuildIndex(benchmark::State& state) {
    const kavra::Json pack = kavra::bench::maximal_pack();
    for (auto _ : state) benchmark::DoNotOptimize(Index(pack));
}

}  // namespace

BENCHMARK(BM_KeystrokeNames)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeShirtNumber)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeIds)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeFuzzy)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildIndex)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
