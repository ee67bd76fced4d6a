// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON layer at its limits: validate_mod with and without --json on the
// maximal pack and on a pack with one member nested 990 levels deep (time and
// peak memory of the process), and the size of a save of text nested almost
// a thousand levels deep against the text it came from.
#include "maximal_pack.hpp"

#include "base/fs.hpp"
#include "pack/model.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using kavra::Json;

std::filesystem::path folder() {
    static const std::filesystem::path dir =
        kavra::make_unique_dir(std::filesystem::temp_directory_path(), "kavra-bench-json-");
    return dir;
}

std::filesystem::path command() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "validate_mod";
}

// A 600 KB pack whose one unknown member holds its bulk 990 levels deep.
std::string nested_pack_text() {
    constexpr int LEVELS = 989;  // arrays below the pack object
    std::string text = "{\"name\": \"Deep\", \"teams\": [], \"deep\": ";
    text.append(LEVELS, '[');
    for (int i = 0; i < 300'000; ++i) text += i ? ",1" : "1";
    text.append(LEVELS, ']');
    text += "}\n";
    return text;
}

// 150 chains of 997 nested empty arrays in an unknown member.
std::string deep_chains_text() {
    std::string chain(997, '[');
    chain.append(997, ']');
    std::string text = "{\"name\": \"Chains\", \"teams\": [], \"chains\": [";
    for (int i = 0; i < 150; ++i) {
        if (i) text += ", ";
        text += chain;
    }
    text += "]}\n";
    return text;
}

std::filesystem::path write_pack(const std::string& name, const std::string& text) {
    const auto path = folder() / name;
    kavra::write_file_atomic(path, text);
    return path;
}

// Runs validate_mod on `pack` (with --json when asked) per iteration; reports
// the child's peak resident memory.
void run_validate_mod(benchmark::State& state, const std::filesystem::path& pack, bool as_json) {
    const std::string program = command().string();
    std::vector<std::string> args{program};
    if (as_json) args.emplace_back("--json");
    args.push_back(pack.string());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    long peak_kb = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start validate_mod");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        peak_kb = std::max(peak_kb, usage.ru_maxrss);
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024.0;
    state.counters["pack_KB"] = static_cast<double>(std::filesystem::file_size(pack)) / 1024.0;
}

void BM_ValidateMod_MaximalPack(benchmark::State& state) {
    static const auto pack = write_pack("maximal.json", kavra::pack::canonical_text(kavra::bench::maximal_pack()));
    run_validate_mod(state, pack, state.range(0) != 0);
}
BENCHMARK(BM_ValidateMod_MaximalPack)->ArgName("json")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ValidateMod_Nested990(benchmark::State& state) {
    static const auto pack = write_pack("nested.json", nested_pack_text());
    run_validate_mod(state, pack, state.range(0) != 0);
}
BENCHMARK(BM_ValidateMod_Nested990)->ArgName("json")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The canonical save of the 150 x 997 nested pack: its size against the text.
void BM_SaveDeepChains(benchmark::State& state) {
    static const auto pack_path = write_pack("chains.json", deep_chains_text());
    const Json pack = kavra::pack::load(pack_path);
    std::size_t saved = 0;
    for (auto _ : state) {
        const std::string text = kavra::pack::canonical_text(pack);
        saved = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["text_KB"] = static_cast<double>(std::filesystem::file_size(pack_path)) / 1024.0;
    state.counters["saved_KB"] = static_cast<double>(saved) / 1024.0;
}
BENCHMARK(BM_SaveDeepChains)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kavra::remove_tree_quietly(folder());
    return 0;
}
