// SPDX-License-Identifier: GPL-3.0-or-later
// Where the editor's data folder and the port's source tree are.
#include "base/platform_program.hpp"
#include "base/platform_utf8.hpp"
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

std::filesystem::path own_program() { return own_program_path(); }

std::optional<std::filesystem::path> port_root_from(std::filesystem::path folder, int levels) {
    if (folder.empty()) return std::nullopt;
    folder = std::filesystem::absolute(folder).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    for (int step = 0; step <= levels; ++step) {
        if (is_port_root(folder)) return folder;
        const std::filesystem::path parent = folder.parent_path();
        if (parent == folder) break;
        folder = parent;
    }
    return std::nullopt;
}

std::filesystem::path installed_data_dir(const std::filesystem::path& program) {
    if (program.empty()) return KAVRA_INSTALLED_DATA_DIR;
    return (program.parent_path() / KAVRA_DATA_FROM_PROGRAM).lexically_normal();
}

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
    if (const char* env = std::getenv("KAVRA_DATA_DIR"); env && *env) return path_from_utf8(env);
    if (!packaged()) return KAVRA_SOURCE_DATA_DIR;
    // Found from the program's own place, so any install prefix, a staging
    // tree or an unpacked package works as it lies.
    static const std::filesystem::path installed = installed_data_dir(own_program());
    return installed;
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
    return port_root_from(folder.parent_path(), 4);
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
