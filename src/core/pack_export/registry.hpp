// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files one export carries, by their path relative to the source folder.
#include "base/json.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavra::pack_export {

class Registry {
public:
    // `source_root` must be absolute with links resolved.
    explicit Registry(std::filesystem::path source_root) : root_(std::move(source_root)) {}

    // Records a file by its place in the source folder and returns that place
    // with "/" separators. Throws Error when the file lies outside the source
    // folder, is the top-level "mod.json", or takes a place already held by
    // another file. A file registered twice is carried once.
    std::string add(const std::filesystem::path& file);
    // The content to write instead of the file's bytes (a rewritten manifest).
    void replace_content(const std::string& relative, Json content);

    // Writes every file below `folder` (the export's staging folder) in
    // registration order. Throws Error naming the file and `destination`, the
    // folder the export is for, never the staging folder; a disk without room
    // for a file says so.
    void write_into(const std::filesystem::path& folder, const std::filesystem::path& destination) const;
    // Writes one more file, `relative` in `folder`, with `content`; fails as write_into does.
    static void write_file(const std::filesystem::path& folder, const std::filesystem::path& destination,
                           const std::string& relative, std::string_view content);

    const std::vector<std::pair<std::string, std::filesystem::path>>& files() const { return files_; }

private:
    std::filesystem::path root_;
    std::vector<std::pair<std::string, std::filesystem::path>> files_;
    std::map<std::string, Json> replaced_;
};

}  // namespace kavra::pack_export
