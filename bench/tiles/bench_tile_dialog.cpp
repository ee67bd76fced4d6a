// SPDX-License-Identifier: GPL-3.0-or-later
// The tile browser on a dump of 4,000 tiles (a whole match): opening the dump
// into the window up to its first paint, and one click on a thumbnail with the
// repaint it causes, against a pack that already replaces 300 of the tiles.
// Goals: open at most 300 ms; redraw at most 8 ms (median).
#include "shell/studio.hpp"
#include "tile_browser/tile_canvas.hpp"
#include "tile_browser/tile_dialog.hpp"

#include "base/fs.hpp"
#include "base/text.hpp"
#include "tiles/bmp.hpp"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using namespace kavra;
using namespace kavra::app;

namespace {

constexpr int TILES = 4000;
constexpr int REPLACED = 300;

// Answers every folder question with `folder`; nothing else is asked here.
class FolderAnswer final : public Dialogs {
public:
    fs::path folder;
    std::optional<fs::path> open_file(QWidget*, const QString&, const QStringList&, const QString&) override {
        return std::nullopt;
    }
    std::optional<fs::path> save_file(QWidget*, const QString&, const QString&, const QStringList&) override {
        return std::nullopt;
    }
    std::optional<fs::path> choose_folder(QWidget*, const QString&) override { return folder; }
    std::optional<QColor> choose_colour(QWidget*, const QColor&, const QString&) override { return std::nullopt; }
    void error(QWidget*, const QString&) override {}
    void info(QWidget*, const QString&) override {}
    void warning(QWidget*, const QString&) override {}
    bool ask_yes_no(QWidget*, const QString&) override { return false; }
    Answer ask_yes_no_cancel(QWidget*, const QString&) override { return Answer::cancel; }
};

// A match's worth of tiles: about half grass of varying density, the rest
// markings and crowd, each different.
struct Setting {
    Setting() : root(make_unique_dir(fs::temp_directory_path(), "kavra-bench-tiles-")) {
        fs::create_directories(root / "dump");
        fs::create_directories(root / "pack");
        for (int i = 0; i < TILES; ++i) {
            Raster tile(8, 8);
            const int green = (i * 37) % 65;
            for (int p = 0; p < 64; ++p) {
                const auto shade = static_cast<std::uint8_t>((i * 13 + p * 7) % 200);
                tile.set_pixel(p % 8, p / 8, p < green ? Rgba{30, static_cast<std::uint8_t>(140 + shade % 100), 40, 255}
                                                       : Rgba{shade, shade, static_cast<std::uint8_t>(255 - shade), 255});
            }
            const std::string name = format("%016llx", 0x9e3779b97f4a7c15ULL * static_cast<unsigned long long>(i + 1));
            tiles::write_bmp(root / "dump" / (name + ".bmp"), tile);
            if (i % (TILES / REPLACED) == 0) tiles::write_bmp(root / "pack" / (name + ".bmp"), Raster(32, 32));
        }
        dialogs = std::make_shared<FolderAnswer>();
        studio = std::make_unique<Studio>(dialogs);
    }
    ~Setting() {
        studio.reset();
        remove_tree_quietly(root);
    }
    fs::path root;
    std::shared_ptr<FolderAnswer> dialogs;
    std::unique_ptr<Studio> studio;
};

Setting* the_setting = nullptr;  // lives inside main, with the application

Setting& setting() { return *the_setting; }

TileDialog* browser(Setting& s) {
    TileDialog* window = s.studio->on_tiles();
    QCoreApplication::processEvents();
    s.dialogs->folder = s.root / "pack";
    window->pick_pack();
    return window;
}

void BM_OpenDump4000(benchmark::State& state) {
    Setting& s = setting();
    TileDialog* window = browser(s);
    window->widgets().only_grass->setChecked(false);  // every tile on show
    for (auto _ : state) {
        s.dialogs->folder = s.root / "dump";
        window->open_dump();
        window->widgets().canvas->repaint();  // the first paint, thumbnails made for the rows in view
    }
    state.counters["tiles"] = static_cast<double>(window->dump()->size());
    delete window;
}
BENCHMARK(BM_OpenDump4000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RedrawAfterSelection(benchmark::State& state) {
    Setting& s = setting();
    TileDialog* window = browser(s);
    window->widgets().only_grass->setChecked(false);
    s.dialogs->folder = s.root / "dump";
    window->open_dump();
    window->widgets().canvas->repaint();
    int turn = 0;
    for (auto _ : state) {
        window->on_click(TileCanvas::corner(static_cast<std::size_t>(turn++ % 32)) + QPoint(5, 5));
        window->widgets().canvas->repaint();
    }
    delete window;
}
BENCHMARK(BM_RedrawAfterSelection)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Setting made;
    the_setting = &made;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
