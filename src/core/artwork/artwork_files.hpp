// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File work of the artwork writers: every file they write into a staging
// directory goes through here, so that tests can make a chosen write fail.
#include "base/fs.hpp"
#include "base/json.hpp"
#include "profile/stadium_assets.hpp"
#include "resources/template.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavra::artwork {

// Fault injection for tests: while set, a write whose target the hook accepts
// fails with a file-system error. Pass an empty function to clear it.
using WriteFailureHook = std::function<bool(const std::filesystem::path&)>;
void set_write_failure_hook(WriteFailureHook hook);

// Writes a file of a staging directory (creating its folder); throws Error.
void write_output(const std::filesystem::path& path, std::string_view content);
void write_output(const std::filesystem::path& path, const Bytes& content);

// The manifest text: 2-space indentation, ASCII escapes, no final newline.
void write_manifest_file(const std::filesystem::path& folder, const Json& manifest);

// Copies the files an artwork names (`named_files` of its compile, relative to
// `source_folder`) to the same names under `target_folder`. A named file that
// is a link is copied as the file it leads to, under the name the manifest
// uses. Throws Error.
void copy_dependencies(const std::vector<std::filesystem::path>& named_files,
                       const std::filesystem::path& source_folder, const std::filesystem::path& target_folder);

// Reads the manifest at `path` into result.manifest and compiles it where it
// lies. Gives false, with the findings in result.diagnostics, when it has any.
bool load_compiled(profile::ImportResult& result, const std::filesystem::path& path);

// Compiles result.manifest in the staging folder; when that finds nothing,
// writes the manifest file, publishes the folder as `target` by one rename and
// compiles it there. Gives false, with the findings in result.diagnostics,
// when the staged compile found problems (the guard then removes the folder).
bool publish_compiled(profile::ImportResult& result, StagingGuard& staging, const std::filesystem::path& target);

// The folder's absolute path with links followed, as the asset resolver sees it.
std::filesystem::path resolved_folder(const std::filesystem::path& folder);

// Throws Error(message) when `path` exists (a dangling link counts).
void require_absent(const std::filesystem::path& path, const char* message);
// Creates a folder and its missing parents; throws Error.
void create_folders(const std::filesystem::path& folder);

}  // namespace kavra::artwork
