// SPDX-License-Identifier: GPL-3.0-or-later
// Squad tables: `kavra-mod squad import` of a full team as a whole process,
// the import and export in the core, and the CSV reader and writer alone.
#include "maximal_pack.hpp"

#include "base/fs.hpp"
#include "knowledge/constants.hpp"
#include "pack/model.hpp"
#include "squad/csv.hpp"
#include "squad/squad_table.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using kavra::Json;

// The table of the first team with every value changed, so that the import
// sets and judges all twenty rows of fifteen values.
std::string changed_table(const Json& team) {
    Json changed = team;
    int n = 0;
    for (Json& player : changed["players"]) {
        player["name"] = std::string("Mod") + static_cast<char>('a' + n % 26);
        player["shirt_number"] = 30 + n;
        player["position"] = n == 0 || n == kavra::knowledge::RESERVE_KEEPER ? "GK" : "DF";
        player["skin_tone"] = n % 2;
        player["hair_style"] = (n * 3) % 16;
        for (std::size_t i = 0; i < kavra::knowledge::ATTRIBUTES.size(); ++i)
            player[std::string(kavra::knowledge::ATTRIBUTES[i])] = (n * 11 + static_cast<int>(i) * 13 + 1) % 100;
        ++n;
    }
    return kavra::squad::export_squad(changed);
}

const std::filesystem::path& folder() {
    static const auto dir = kavra::make_unique_dir(std::filesystem::temp_directory_path(), "kavra-bench-squad-");
    return dir;
}

// Runs `kavra-mod squad import PACK 0 TABLE -o OUT` per iteration.
void run_squad_import(benchmark::State& state, const Json& pack) {
    const auto pack_path = folder() / "pack.json";
    const auto table_path = folder() / "squad.csv";
    kavra::pack::save(pack, pack_path);
    kavra::write_file_atomic(table_path, changed_table(pack["teams"][0]));
    std::error_code ec;
    const std::string program = (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "kavra-mod").string();
    std::vector<std::string> args{program, "squad", "import", pack_path.string(), "0", table_path.string(), "-o",
                                  (folder() / "out.json").string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    long peak_kb = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start kavra-mod");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("kavra-mod squad import failed");
            break;
        }
        peak_kb = std::max(peak_kb, usage.ru_maxrss);
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024.0;
    state.counters["pack_KB"] = static_cast<double>(std::filesystem::file_size(pack_path)) / 1024.0;
}

// The whole command on a pack of one team, and on the largest pack the game takes.
void BM_SquadImportCommand_OneTeam(benchmark::State& state) {
    Json pack = kavra::pack::new_pack();
    pack["teams"].push_back(kavra::pack::new_team(true));
    run_squad_import(state, pack);
}
BENCHMARK(BM_SquadImportCommand_OneTeam)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SquadImportCommand_MaximalPack(benchmark::State& state) {
    run_squad_import(state, kavra::bench::maximal_pack());
}
BENCHMARK(BM_SquadImportCommand_MaximalPack)->Unit(benchmark::kMillisecond)->Iterations(20);

// The core of the import: read, judge and set twenty rows of fifteen values.
void BM_ImportSquad(benchmark::State& state) {
    const Json team = kavra::bench::maximal_pack()["teams"][0];
    const std::string table = changed_table(team);
    for (auto _ : state) {
        Json copy = team;
        const kavra::squad::SquadImport result = kavra::squad::import_squad(copy, table);
        if (result.has_errors()) state.SkipWithError("the table was refused");
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_ImportSquad)->Unit(benchmark::kMicrosecond);

void BM_ExportSquad(benchmark::State& state) {
    const Json team = kavra::bench::maximal_pack()["teams"][0];
    for (auto _ : state) {
        std::string table = kavra::squad::export_squad(team);
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_ExportSquad)->Unit(benchmark::kMicrosecond);

// The CSV layer alone over a table of `range` rows of a squad's sixteen
// columns, some quoted: bytes per second read and written.
std::vector<std::vector<std::string>> csv_rows(int count) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < count; ++r) {
        std::vector<std::string> row{std::to_string(r % 20), r % 5 == 0 ? "Mc \"Q\", J" : "Player"};
        for (int c = 0; c < 14; ++c) row.push_back(std::to_string((r * 7 + c * 3) % 100));
        rows.push_back(std::move(row));
    }
    return rows;
}

void BM_ReadCsv(benchmark::State& state) {
    std::string text;
    for (const auto& row : csv_rows(static_cast<int>(state.range(0)))) kavra::squad::append_csv_record(text, row);
    for (auto _ : state) {
        const kavra::squad::CsvTable table = kavra::squad::read_csv(text);
        benchmark::DoNotOptimize(table.records.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadCsv)->Arg(21)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_WriteCsv(benchmark::State& state) {
    const auto rows = csv_rows(static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text;
        for (const auto& row : rows) kavra::squad::append_csv_record(text, row);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_WriteCsv)->Arg(21)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
