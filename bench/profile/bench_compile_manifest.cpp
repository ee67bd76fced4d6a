// compile_manifest of a full artwork folder: two layer files, a palette, an
// upload filling every slot of layout 0 and 512 HD replacement pictures.
#include "base/fs.hpp"
#include "base/json.hpp"
#include "base/text.hpp"
#include "profile/stadium_assets.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

constexpr int BASE_LAYOUT = 0;
constexpr int HD_RECORDS = 512;
constexpr int HD_SIDE = 16;

void put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

std::string hd_bmp() {
    const std::uint32_t data = HD_SIDE * HD_SIDE * 4;
    return "BM" + le(54 + data, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(HD_SIDE, 4) +
           le(static_cast<std::uint32_t>(-HD_SIDE), 4) + le(1, 2) + le(32, 2) + le(0, 4) + le(data, 4) +
           le(0, 16) + std::string(data, '\x40');
}

// Metatile words naming the layout's scenery characters with stadium banks.
std::string metatiles() {
    std::string out;
    for (int i = 0; i < 4096; ++i) out += le(static_cast<std::uint32_t>((512 + i % 128) | (2 + i % 3) << 10), 2);
    return out;
}

class ArtworkOnDisk {
public:
    ArtworkOnDisk() : folder_(kavra::make_unique_dir(fs::temp_directory_path(), "kavra-bench-art-")) {
        manifest_ = {{"version", 1}, {"base_layout", BASE_LAYOUT}, {"allocation_profile", kavra::profile::ALLOCATION_PROFILE},
                     {"geometry", {{"length_units", 1792}, {"width_units", 576}}}, {"layers", kavra::Json::array()},
                     {"tiles", kavra::Json::array()}, {"palette", "stadium.pal"}, {"hd", kavra::Json::array()}};
        for (int layer = 0; layer < 2; ++layer) {
            const std::string stem = "layers/bg" + std::to_string(layer + 1);
            put(folder_ / (stem + ".meta"), metatiles());
            put(folder_ / (stem + ".map"), std::string(4096, '\x01'));
            manifest_["layers"].push_back({{"layer", layer}, {"pages_x", kavra::profile::PAGES_X[BASE_LAYOUT]}, {"pages_y", 5},
                                           {"metatiles", stem + ".meta"}, {"world_map", stem + ".map"}});
        }
        std::string palette;
        for (int i = 0; i < 48; ++i) palette += le(i % 16 == 0 ? 0 : static_cast<std::uint32_t>(i * 613 & 0x7FFF), 2);
        put(folder_ / "stadium.pal", palette);
        int slot = 0;
        for (const kavra::profile::Slot& s : kavra::profile::SLOTS[BASE_LAYOUT]) {
            const std::string name = "tiles/slot" + std::to_string(slot) + ".bin";
            put(folder_ / name, std::string(static_cast<std::size_t>(s.capacity) * 32, '\x5A'));
            manifest_["tiles"].push_back({{"slot", slot++}, {"offset_tiles", 0}, {"tile_count", s.capacity},
                                          {"file", name}, {"palette_bank", 1}});
        }
        const std::string bmp = hd_bmp();
        for (int i = 0; i < HD_RECORDS; ++i) {
            const std::string name = "hd/" + std::to_string(i) + ".bmp";
            put(folder_ / name, bmp);
            manifest_["hd"].push_back({{"key", kavra::format("%016X", i * 7919)}, {"file", name}});
        }
    }
    ~ArtworkOnDisk() { kavra::remove_tree_quietly(folder_); }

    const kavra::Json& manifest() const { return manifest_; }
    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
    kavra::Json manifest_;
};

void BM_compile_full_manifest(benchmark::State& state) {
    const ArtworkOnDisk art;
    for (auto _ : state) {
        kavra::profile::CompiledAssets compiled = kavra::profile::compile_manifest(art.manifest(), art.folder());
        if (!compiled.diagnostics.empty() || compiled.hd.size() != HD_RECORDS) {
            state.SkipWithError("the benchmark artwork does not compile cleanly");
            break;
        }
        benchmark::DoNotOptimize(compiled);
    }
}
BENCHMARK(BM_compile_full_manifest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
