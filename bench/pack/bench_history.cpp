// SPDX-License-Identifier: GPL-3.0-or-later
// What the edit history costs per change on a full pack (the largest the
// game takes) and on one near the editor's 16 MiB limit: a rating press, a
// colour and a name keystroke, a team deleted and that undone and redone,
// and the memory a long session of field edits keeps.
#include "maximal_pack.hpp"

#include "pack/history.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using kavra::Json;
using kavra::JsonPath;
using kavra::pack::Document;

const Json& pack_of(const benchmark::State& state) {
    static const Json full = kavra::bench::maximal_pack();
    return state.range(0) == 0 ? full : kavra::bench::pack_at_limit();
}

void label(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "full pack" : "near the limit"); }

// The team and player edited: in the middle of the pack.
JsonPath in_player(const Json& pack, const char* member) {
    const int team = static_cast<int>(pack["teams"].size() / 2);
    return {std::string("teams"), team, std::string("players"), 9, std::string(member)};
}

// A rating's arrow key: each press is a step of its own.
void BM_RatingPress(benchmark::State& state) {
    Document history(pack_of(state));
    const JsonPath at = in_player(history.pack(), "speed");
    const std::size_t before = history.history_bytes();
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.set(at, 10 + (++value % 80), "Edit Ulmstad \u203a 9 Roberts \u203a speed"));
        benchmark::DoNotOptimize(history.dirty());
    }
    state.counters["bytes_per_step"] =
        static_cast<double>(history.history_bytes() - before) / static_cast<double>(history.undo_steps());
    label(state);
}
BENCHMARK(BM_RatingPress)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A colour typed into a kit field and a name typed into a player's field:
// keystrokes of one field merge while they come quickly.
void keystrokes(benchmark::State& state, JsonPath at, const char* a, const char* b) {
    double now = 0;
    Document history(pack_of(state), std::nullopt, [&now] { return now; });
    const int field = 0;
    int round = 0;
    for (auto _ : state) {
        now += 0.1;
        benchmark::DoNotOptimize(history.set(at, (++round % 2) ? a : b, "Edit", &field));
        benchmark::DoNotOptimize(history.dirty());
    }
    state.counters["history_bytes"] = static_cast<double>(history.history_bytes());
    label(state);
}

void BM_ColourKeystroke(benchmark::State& state) {
    const int team = static_cast<int>(pack_of(state)["teams"].size() / 2);
    keystrokes(state, {std::string("teams"), team, std::string("shirt")}, "#FF00", "#FF000");
}
BENCHMARK(BM_ColourKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NameKeystroke(benchmark::State& state) {
    keystrokes(state, in_player(pack_of(state), "name"), "Robert", "Roberts");
}
BENCHMARK(BM_NameKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A team deleted, the delete undone, and redone (the history's part of it).
void BM_DeleteUndoRedoTeam(benchmark::State& state) {
    Document history(pack_of(state));
    const int team = static_cast<int>(history.pack()["teams"].size() / 2);
    std::size_t kept = 0;
    for (auto _ : state) {
        history.remove({std::string("teams"), team}, "Delete team");
        kept = history.history_bytes();
        history.undo();
        history.redo();
        state.PauseTiming();
        history.undo();  // the next round deletes the same team again
        state.ResumeTiming();
    }
    state.counters["bytes_of_the_step"] = static_cast<double>(kept);  // the deleted team, kept for undo
    label(state);
}
BENCHMARK(BM_DeleteUndoRedoTeam)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Ten thousand field edits of a session: ratings, colours, names and
// numbers across the teams. The memory the history keeps for them.
void BM_TenThousandMixedEdits(benchmark::State& state) {
    static const char* const RATINGS[] = {"speed", "shooting", "passing", "tackling", "heading"};
    double now = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Document history(pack_of(state), std::nullopt, [&now] { return now; });
        std::vector<int> squads;  // the teams with a full squad
        for (std::size_t t = 0; t < history.pack()["teams"].size(); ++t)
            if (const Json* players = kavra::member(history.pack()["teams"][t], "players"); players && players->size() >= 20)
                squads.push_back(static_cast<int>(t));
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i) {
            now += 1.0;  // far apart: every edit is a step
            const int team = squads[static_cast<std::size_t>(i * 7) % squads.size()];
            const int player = i % 20;
            switch (i % 4) {
                case 0:
                    history.set({std::string("teams"), team, std::string("players"), player, std::string(RATINGS[i % 5])},
                                i % 99, "Edit rating");
                    break;
                case 1: {
                    char colour[16];
                    std::snprintf(colour, sizeof colour, "#%06X", i * 977);
                    history.set({std::string("teams"), team, std::string("shirt")}, std::string(colour), "Edit shirt");
                    break;
                }
                case 2:
                    history.set({std::string("teams"), team, std::string("players"), player, std::string("name")},
                                std::string("Name").append(std::to_string(i)), "Edit name");
                    break;
                default:
                    history.set({std::string("teams"), team, std::string("players"), player, std::string("shirt_number")},
                                1 + i % 99, "Edit shirt number");
                    break;
            }
        }
        state.counters["history_MB"] = static_cast<double>(history.history_bytes()) / 1e6;
        state.counters["steps"] = static_cast<double>(history.undo_steps());
    }
    label(state);
}
BENCHMARK(BM_TenThousandMixedEdits)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
