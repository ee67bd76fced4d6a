// Where the editor's data folder and the port's source tree are.
#include "knowledge/repo.hpp"
#include "knowledge/repo_testing.hpp"

#include <cstdlib>
#include <mutex>

namespace kavra::knowledge {

namespace {

struct Overrides {
    std::mutex mutex;
    std::optional<std::filesystem::path> data_dir;
    std::optional<bool> packaged;
};

Overrides& overrides() {
    static Overrides o;
    return o;
}

constexpr bool kPackagedBuild = KAVRA_PACKAGED_BUILD;

}  // namespace

bool packaged() {
    auto& o = overrides();
    std::lock_guard lock(o.mutex);
    return o.packaged.value_or(kPackagedBuild);
}

std::filesystem::path data_dir() {
    {
        auto& o = overrides();
        std::lock_guard lock(o.mutex);
        if (o.data_dir) return *o.data_dir;
    }
    if (const char* env = std::getenv("KAVRA_DATA_DIR"); env && *env) return env;
    return packaged() ? KAVRA_INSTALLED_DATA_DIR : KAVRA_SOURCE_DATA_DIR;
}

std::filesystem::path snapshot_path() { return data_dir() / "baked.json"; }

bool is_port_root(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "KAVRANative" / "kavra_formation.c", ec);
}

std::optional<std::filesystem::path> _repo_root() {
    if (packaged()) return std::nullopt;
    // The data folder plays the part of the package folder: try the folder
    // holding it, then up to four more folders above.
    std::filesystem::path folder = std::filesystem::absolute(data_dir()).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    for (int step = 0; step < 5; ++step) {
        const std::filesystem::path parent = folder.parent_path();
        if (parent == folder) break;
        folder = parent;
        if (is_port_root(folder)) return folder;
    }
    return std::nullopt;
}

void _set_data_dir_for_tests(std::optional<std::filesystem::path> dir) {
    auto& o = overrides();
    std::lock_guard lock(o.mutex);
    o.data_dir = std::move(dir);
}

void _set_packaged_for_tests(std::optional<bool> value) {
    auto& o = overrides();
    std::lock_guard lock(o.mutex);
    o.packaged = value;
}

}  // namespace kavra::knowledge
