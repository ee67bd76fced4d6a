// SPDX-License-Identifier: GPL-3.0-or-later
// What an edit costs on the GUI thread of the real window, on a full pack and
// on one near the 16 MiB limit: an arrow key on a rating, a keystroke in a
// kit colour and in a player's name (each with what the window does after
// it: title, tree row, history), and deleting a team with the tree and the
// pane, then undoing and redoing it. The live check runs later, on its timer,
// and is measured by bench_live.
#include "maximal_pack.hpp"

#include "dialogs/dialogs.hpp"
#include "pack/model.hpp"
#include "shell/studio.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

using kavra::Json;

QApplication& application() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_editing";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Answers every question with yes and shows nothing.
class YesDialogs final : public kavra::app::Dialogs {
public:
    std::optional<std::filesystem::path> open_file(QWidget*, const QString&, const QStringList&, const QString&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> save_file(QWidget*, const QString&, const QString&, const QStringList&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> choose_folder(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QColor> choose_colour(QWidget*, const QColor&, const QString&) override { return std::nullopt; }
    void error(QWidget*, const QString&) override {}
    void info(QWidget*, const QString&) override {}
    void warning(QWidget*, const QString&) override {}
    bool ask_yes_no(QWidget*, const QString&) override { return true; }
    kavra::app::Answer ask_yes_no_cancel(QWidget*, const QString&) override { return kavra::app::Answer::yes; }
};

const Json& pack_of(const benchmark::State& state) {
    static const Json full = kavra::bench::maximal_pack();
    return state.range(0) == 0 ? full : kavra::bench::pack_at_limit();
}

void label(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "full pack" : "near the limit"); }

struct Window {
    std::unique_ptr<kavra::app::Studio> studio;
    explicit Window(const Json& pack) {
        application();
        studio = std::make_unique<kavra::app::Studio>(std::make_shared<YesDialogs>());
        studio->adopt_pack(pack, std::nullopt);
        studio->resize(1340, 820);
        studio->show();
        QApplication::processEvents();
    }
    // Selects an item as a click on its row does, which builds its pane.
    void select(const std::string& iid) {
        studio->tree()->setCurrentItem(studio->tree_item(iid));
        QApplication::processEvents();
    }
    int middle_team() const { return static_cast<int>(studio->pack()["teams"].size() / 2); }
};

void key(QWidget* to, int code, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

void BM_RatingArrowKey(benchmark::State& state) {
    Window w(pack_of(state));
    w.select("player:" + std::to_string(w.middle_team()) + ":9");
    auto* spin = w.studio->editor()->findChild<QAbstractSpinBox*>(QStringLiteral("speed"));
    if (!spin) {
        state.SkipWithError("no rating box");
        return;
    }
    spin->setFocus();
    const std::size_t before = w.studio->document().history_bytes();
    const std::size_t steps = w.studio->document().undo_steps();
    int round = 0;
    for (auto _ : state) key(spin, (++round % 2) ? Qt::Key_Up : Qt::Key_Down);
    const std::size_t made = w.studio->document().undo_steps() - steps;
    state.counters["bytes_per_step"] =
        made ? static_cast<double>(w.studio->document().history_bytes() - before) / static_cast<double>(made) : 0;
    label(state);
}
BENCHMARK(BM_RatingArrowKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Keystrokes in one text field: typed and taken back in turn.
void typing(benchmark::State& state, const std::string& iid, const char* field_name) {
    Window w(pack_of(state));
    w.select(iid);
    auto* field = w.studio->editor()->findChild<QLineEdit*>(QString::fromLatin1(field_name));
    if (!field) {
        state.SkipWithError("no such field");
        return;
    }
    field->setFocus();
    field->end(false);
    int round = 0;
    for (auto _ : state) {
        if (++round % 2)
            key(field, Qt::Key_A, QStringLiteral("A"));
        else
            key(field, Qt::Key_Backspace);
    }
    state.counters["history_bytes"] = static_cast<double>(w.studio->document().history_bytes());
    label(state);
}

void BM_ColourKeystroke(benchmark::State& state) {
    typing(state, "team:" + std::to_string(pack_of(state)["teams"].size() / 2), "shirt");
}
BENCHMARK(BM_ColourKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_NameKeystroke(benchmark::State& state) {
    typing(state, "player:" + std::to_string(pack_of(state)["teams"].size() / 2) + ":9", "name");
}
BENCHMARK(BM_NameKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Delete a team from its row, undo and redo: the history, the tree rows and
// the pane each time.
void BM_DeleteUndoRedoTeam(benchmark::State& state) {
    Window w(pack_of(state));
    const std::string team = "team:" + std::to_string(w.middle_team());
    for (auto _ : state) {
        state.PauseTiming();
        w.select(team);
        state.ResumeTiming();
        w.studio->on_delete();
        w.studio->on_undo();
        w.studio->on_redo();
        state.PauseTiming();
        w.studio->on_undo();  // the next round deletes the same team again
        QApplication::processEvents();
        state.ResumeTiming();
    }
    label(state);
}
BENCHMARK(BM_DeleteUndoRedoTeam)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// The parts of it: the delete alone, its undo alone, and showing a team's pane.
void BM_DeleteTeamOnly(benchmark::State& state) {
    Window w(pack_of(state));
    const std::string team = "team:" + std::to_string(w.middle_team());
    for (auto _ : state) {
        state.PauseTiming();
        w.select(team);
        state.ResumeTiming();
        w.studio->on_delete();
        state.PauseTiming();
        w.studio->on_undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    label(state);
}
BENCHMARK(BM_DeleteTeamOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UndoDeleteOnly(benchmark::State& state) {
    Window w(pack_of(state));
    const std::string team = "team:" + std::to_string(w.middle_team());
    for (auto _ : state) {
        state.PauseTiming();
        w.select(team);
        w.studio->on_delete();
        QApplication::processEvents();
        state.ResumeTiming();
        w.studio->on_undo();
    }
    label(state);
}
BENCHMARK(BM_UndoDeleteOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ShowTeamPane(benchmark::State& state) {
    Window w(pack_of(state));
    const std::string team = "team:" + std::to_string(w.middle_team());
    w.select(team);
    for (auto _ : state) w.studio->show_selected();
    label(state);
}
BENCHMARK(BM_ShowTeamPane)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
