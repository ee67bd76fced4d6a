// SPDX-License-Identifier: GPL-3.0-or-later
// Import of a 256 x 256 picture at HD scale 4, recompilation of artwork that
// carries it, and reading a tile dump of 500 tiles.
#include "artwork/artwork.hpp"
#include "base/fs.hpp"
#include "fixture_cartridge.hpp"
#include "image/decode.hpp"
#include "tiles/bmp.hpp"
#include "tiles/tiles.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace kavra;

namespace {

// Times three artwork jobs on files in a temporary folder: importing a picture, recompiling
// artwork that already holds one, and loading a folder of tile bitmaps. Each benchmark owns a
// workspace whose destructor deletes the folder with what was written in it. The two artwork
// benchmarks prepare cartridge, manifest and picture before their loops, so the clock covers the
// call under test and its check for errors.
struct Workspace {
    Workspace() : root(make_unique_dir(fs::temp_directory_path(), "kavra-bench-artwork-")) {}
    ~Workspace() { remove_tree_quietly(root); }
    fs::path root;
};

// Throws on the first error diagnostic, so a failed setup or round cannot pass for a fast one;
// lesser diagnostics are let through.
void require_clean(const profile::ImportResult& r, const char* what) {
    for (const auto& d : r.diagnostics)
        if (d.is_error()) throw std::runtime_error(std::string(what) + ": " + d.message());
}

// 256 x 256 picture: a 64 x 64 native atlas of 15 colours in an irregular
// pattern, drawn 4 times larger, so equal native tiles have equal HD pixels.
Raster atlas_picture() {
    Raster r(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const int nx = x / 4, ny = y / 4;
            // The product term breaks up the plain diagonal stripes, and the remainder keeps c
            // within 0 to 14. Pixel (20, 9) lies in native pixel (5, 2): 15 + 10 + 10 % 7 = 28, so
            // c is 13 and the colour (221, 86, 155).
            const int c = (nx * 3 + ny * 5 + (nx * ny) % 7) % 15;
            r.set_pixel(x, y, {static_cast<std::uint8_t>(c * 17), static_cast<std::uint8_t>(255 - c * 13),
                               static_cast<std::uint8_t>((c * 71) % 256), 255});
        }
    return r;
}

// Artwork of base 0 and a picture beside it.
struct ImportSource {
    explicit ImportSource(const fs::path& root) {
        cartridge = test::stock_cartridge(0);
        const auto created = artwork::create_artwork(test::profile_of(0), cartridge, root / "art");
        require_clean(created, "create");
        manifest = root / "art/stadium.json";
        picture = root / "atlas.png";
        image::write_png(picture, atlas_picture());
    }
    Bytes cartridge;
    fs::path manifest;
    fs::path picture;
};

const Json PLACEMENT = {{"layer", 1}, {"x", 512}, {"y", 64}};

void BM_ImportImage(benchmark::State& state) {
    Workspace w;
    ImportSource source(w.root);
    int n = 0;
    for (auto _ : state) {
        // Each round writes to a new folder, which is then removed with the clock stopped, so
        // deletion does not count.
        const fs::path out = w.root / ("import-" + std::to_string(n++));
        const auto r = artwork::import_image(source.picture, source.manifest, out, 0, 0, PLACEMENT, 4);
        require_clean(r, "import");
        state.PauseTiming();
        remove_tree_quietly(out);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportImage)->Unit(benchmark::kMillisecond);

void BM_RecompileArtwork(benchmark::State& state) {
    Workspace w;
    ImportSource source(w.root);
    // Imported once, outside the loop: the rounds all start from this manifest and write
    // elsewhere.
    const auto imported =
        artwork::import_image(source.picture, source.manifest, w.root / "imported", 0, 0, PLACEMENT, 4);
    require_clean(imported, "import");
    const Json shorter = test::profile_of(0, 1600);
    int n = 0;
    for (auto _ : state) {
        const fs::path out = w.root / ("recompiled-" + std::to_string(n++));
        const auto r =
            artwork::recompile_artwork(shorter, source.cartridge, w.root / "imported/stadium.json", out);
        require_clean(r, "recompile");
        state.PauseTiming();
        remove_tree_quietly(out);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecompileArtwork)->Unit(benchmark::kMillisecond);

void BM_Dump500(benchmark::State& state) {
    Workspace w;
    for (int i = 0; i < 500; ++i) {
        // Red wraps at 200 and green at 256, so no two of the 500 tiles share a colour: tile 100
        // gets (100, 100), tile 300 gets (100, 44).
        Raster tile(8, 8, {static_cast<std::uint8_t>(i % 200), static_cast<std::uint8_t>(i % 256), 40, 255});
        tiles::write_bmp(w.root / (std::to_string(1000000 + i) + ".bmp"), tile);
    }
    for (auto _ : state) {
        const tiles::Dump dump(w.root);
        benchmark::DoNotOptimize(dump.size());
    }
}
BENCHMARK(BM_Dump500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
