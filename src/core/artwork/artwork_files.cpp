// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/artwork_files.hpp"

#include "base/error.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fs = std::filesystem;

namespace kavra::artwork {

namespace {
// Does the disk work of the artwork writers. A writer fills a staging folder through write_output
// and copy_dependencies, then hands it to publish_compiled, which compiles it, adds the manifest
// and renames it into place. Both of the first two ask the hook kept here before they touch the
// disk, and failures reach the caller as thrown Error. The hook is one static shared by the whole
// process, and while it is empty no write is refused.
WriteFailureHook& failure_hook() {
    static WriteFailureHook hook;
    return hook;
}
}  // namespace

void set_write_failure_hook(WriteFailureHook hook) { failure_hook() = std::move(hook); }

// Files go into a staging directory that is published by one rename, so each
// is written plainly; the rename is what makes the whole folder appear.
void write_output(const fs::path& path, std::string_view content) {
    if (failure_hook() && failure_hook()(path)) throw Error(path.string() + ": Permission denied");
    create_folders(path.parent_path());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw Error(path.string() + ": " + std::strerror(errno));
    // A short write may show only here or when fclose flushes the buffer, so both results are
    // checked. The errno of fwrite is saved first because fclose may overwrite it.
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    const int write_errno = errno;
    if (std::fclose(file) != 0 || !written)
        throw Error(path.string() + ": " + std::strerror(written ? errno : write_errno));
}

void write_output(const fs::path& path, const Bytes& content) {
    write_output(path, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

void write_manifest_file(const fs::path& folder, const Json& manifest) {
    write_output(folder / "stadium.json", dump_json(manifest, 2, false));
}

void copy_dependencies(const std::vector<fs::path>& named_files, const fs::path& source_folder,
                       const fs::path& target_folder) {
    for (const fs::path& name : named_files) {
        // The compiler only records names its resolver accepted; a name that
        // could leave either folder is refused all the same.
        if (name.empty() || name.is_absolute() || std::find(name.begin(), name.end(), "..") != name.end())
            throw Error(name.string() + ": Asset must stay inside the pack directory");
        const fs::path target = target_folder / name;
        if (failure_hook() && failure_hook()(target)) throw Error(target.string() + ": Permission denied");
        create_folders(target.parent_path());
        std::error_code ec;
        fs::copy_file(source_folder / name, target, fs::copy_options::overwrite_existing, ec);
        if (ec) throw Error(target.string() + ": " + ec.message());
    }
}

fs::path resolved_folder(const fs::path& folder) {
    std::error_code ec;
    // weakly_canonical follows links in the part of the path that exists and tidies the rest, so a
    // folder that is not there yet still resolves. If it fails, the fallback is lexical only and
    // follows no links.
    fs::path resolved = fs::weakly_canonical(fs::absolute(folder), ec);
    return ec ? fs::absolute(folder).lexically_normal() : resolved;
}

void require_absent(const fs::path& path, const char* message) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec))) throw Error(message);
}

void create_folders(const fs::path& folder) {
    std::error_code ec;
    // A folder that already exists is no error, so each write can call this for its parent.
    fs::create_directories(folder, ec);
    if (ec) throw Error(folder.string() + ": " + ec.message());
}

bool load_compiled(profile::ImportResult& result, const std::filesystem::path& path) {
    result.manifest = profile::read_manifest(path);
    result.compiled = profile::compile_manifest(result.manifest, path.parent_path());
    if (result.compiled->diagnostics.empty()) return true;
    result.diagnostics = result.compiled->diagnostics;
    return false;
}

// Expects result.manifest to be set and every file it names to be staged already. A false return
// leaves `target` untouched.
bool publish_compiled(profile::ImportResult& result, StagingGuard& staging, const std::filesystem::path& target) {
    result.compiled = profile::compile_manifest(result.manifest, staging.path());
    if (!result.compiled->diagnostics.empty()) {
        result.diagnostics = result.compiled->diagnostics;
        return false;
    }
    write_manifest_file(staging.path(), result.manifest);
    publish_dir(staging.path(), target);
    // After the rename the guard must let go, since the folder now belongs to the destination.
    staging.release();
    // The staged compile is replaced so that the result describes the published folder.
    result.compiled = profile::compile_manifest(result.manifest, target);
    return true;
}

}  // namespace kavra::artwork
