// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the geometry compiler and the scene renderer on the synthetic
// cartridge. Goals: compile_geometry at most 3 ms per layout shortened by 256
// units; the whole-background render at most 5 times the time to fill a raster
// of the same size (compare BM_RenderWholeLayout7 with BM_FillWholeLayout7).
#include "geometry/geometry_compiler.hpp"
#include "geometry/scene.hpp"
#include "profile/stadium_profile.hpp"
#include "resources/stadium_resources.hpp"
#include "roster_builder.hpp"

#include <benchmark/benchmark.h>

namespace {
using kavra::profile::TEMPLATES;

// Times compiling the geometry of the layouts, then drawing layout 7 in whole and in part, with a
// plain fill as the yardstick. The benchmarks share one cartridge image and one compiled scene,
// each built on first use and constant afterwards. They fetch these before their loops, so
// building them does not count towards a result.
const kavra::Bytes& cartridge() {
    static const kavra::Bytes image = kavra::synthetic::build_image();
    return image;
}

kavra::Json shortened_profile(int base) {
    kavra::Json profile = kavra::profile::template_profile(base);
    // Shortened from the template's own length, so the compiler has a change to work out for each
    // layout.
    profile["geometry"]["length_units"] = TEMPLATES[base].length_units - 256;
    return profile;
}

struct Scene {
    kavra::geometry::CompiledGeometry geometry;
    kavra::resources::PreviewResources resources;
};

const Scene& layout7() {
    static const Scene scene = [] {
        Scene s;
        // Geometry and preview resources must come from the same layout of the same cartridge,
        // since the renderer combines them.
        s.geometry = kavra::geometry::compile_geometry(shortened_profile(7), kavra::resources::read_template(cartridge(), 7));
        s.resources = kavra::resources::read_preview_resources(cartridge(), 7);
        return s;
    }();
    return scene;
}

void BM_CompileGeometry(benchmark::State& state) {
    const int base = static_cast<int>(state.range(0));
    const kavra::resources::StadiumTemplate tmpl = kavra::resources::read_template(cartridge(), base);
    const kavra::Json profile = shortened_profile(base);
    for (auto _ : state) benchmark::DoNotOptimize(kavra::geometry::compile_geometry(profile, tmpl));
}
// The range includes both ends, which gives eight separate results.
BENCHMARK(BM_CompileGeometry)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_RenderWholeLayout7(benchmark::State& state) {
    const Scene& s = layout7();
    for (auto _ : state)
        benchmark::DoNotOptimize(kavra::geometry::render_native_scene(s.geometry, s.resources.vram, s.resources.cgram));
}
BENCHMARK(BM_RenderWholeLayout7)->Unit(benchmark::kMillisecond);

void BM_FillWholeLayout7(benchmark::State& state) {
    const auto [pages_x, pages_y] = layout7().geometry.page_dimensions;
    for (auto _ : state) {
        // Pages are 256 pixels square, so 2 x 3 pages would make a 512 x 768 raster. It is created
        // inside the loop, so its allocation is timed along with the fill.
        kavra::Raster raster(pages_x * 256, pages_y * 256);
        raster.fill({40, 160, 60, 255});
        benchmark::DoNotOptimize(raster.data());
    }
}
BENCHMARK(BM_FillWholeLayout7)->Unit(benchmark::kMillisecond);

void BM_RenderInitialCameraLayout7(benchmark::State& state) {
    const Scene& s = layout7();
    // The length repeats the 256 units taken off in shortened_profile; change both together, or
    // the region is worked out for another length than the compiled scene has.
    const auto region = kavra::geometry::preview_region(kavra::geometry::RegionChoice::initial_camera, TEMPLATES[7].length_units - 256,
                                            TEMPLATES[7].width_units);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            kavra::geometry::render_native_scene(s.geometry, s.resources.vram, s.resources.cgram, std::nullopt, region));
}
BENCHMARK(BM_RenderInitialCameraLayout7)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
