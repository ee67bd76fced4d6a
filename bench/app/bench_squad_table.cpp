// SPDX-License-Identifier: GPL-3.0-or-later
// The team pane's squad table: building it for a team of twenty players (the
// model and the view, then with its first full paint), and pasting a block of 20 x 15
// cells, which is one step of the history.
#include "panes/squad_cells.hpp"
#include "panes/squad_table.hpp"
#include "shell/studio.hpp"

#include "pack/model.hpp"

#include <QApplication>
#include <QSortFilterProxyModel>

#include <benchmark/benchmark.h>

namespace {
using kavra::Json;

QApplication& application() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_squad_table";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// A window holding a pack of one team of twenty players.
void open_team(kavra::app::Studio& studio) {
    Json pack = kavra::pack::new_pack();
    Json team = kavra::pack::new_team();
    team["name"] = "Ulmstad";
    pack["teams"].push_back(team);
    studio.replace_pack(pack);
    studio.settle();
}

// The model and the view, laid out, with what every cell shows worked out
// (texts, warnings from the checker, colours, tool tips).
void BM_BuildSquadTable(benchmark::State& state) {
    application();
    kavra::app::Studio studio;
    open_team(studio);
    for (auto _ : state) {
        kavra::app::SquadTable table(studio, 0, studio.editor());
        table.resize(1200, table.height());
        const QAbstractItemModel& model = *table.model();
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                benchmark::DoNotOptimize(model.index(row, column).data());
    }
}
BENCHMARK(BM_BuildSquadTable)->Unit(benchmark::kMillisecond);

// The same, and its first paint: every cell drawn once by the style.
void BM_BuildAndPaintSquadTable(benchmark::State& state) {
    application();
    kavra::app::Studio studio;
    open_team(studio);
    for (auto _ : state) {
        kavra::app::SquadTable table(studio, 0, studio.editor());
        table.resize(1200, table.height());
        benchmark::DoNotOptimize(table.grab());
    }
}
BENCHMARK(BM_BuildAndPaintSquadTable)->Unit(benchmark::kMillisecond);

void BM_PasteTwentyByFifteen(benchmark::State& state) {
    application();
    kavra::app::Studio studio;
    open_team(studio);
    kavra::app::SquadTable table(studio, 0, studio.editor());
    // Every member but the slot, for all twenty slots: names, numbers, positions, appearance and ratings.
    const auto block = [](int base) {
        QString text;
        for (int slot = 0; slot < 20; ++slot) {
            QStringList row{QStringLiteral("P%1%2").arg(slot).arg(base % 2 ? QStringLiteral("a") : QStringLiteral("b")),
                            QString::number(slot + 1), slot == 0 ? QStringLiteral("GK") : QStringLiteral("MF"),
                            QString::number(base % 2), QString::number(base % 16)};
            for (int rating = 0; rating < 10; ++rating) row << QString::number((base + slot + rating) % 100);
            text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
        }
        return text;
    };
    const QString texts[2] = {block(0), block(1)};
    table.selectionModel()->setCurrentIndex(table.sorter()->index(0, kavra::app::NAME_COLUMN),
                                            QItemSelectionModel::ClearAndSelect);
    int turn = 0;
    for (auto _ : state) {
        // The oldest steps leave the history as it reaches its memory budget.
        const auto recorded = [&studio] { return studio.document().undo_steps() + studio.document().dropped_steps(); };
        const std::size_t before = recorded();
        const bool pasted = table.paste_text(texts[turn++ % 2]);
        if (!pasted || recorded() != before + 1) {
            state.SkipWithError("the paste was not one step");
            break;
        }
    }
    state.counters["cells"] = 300;
}
BENCHMARK(BM_PasteTwentyByFifteen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
