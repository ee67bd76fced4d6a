// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_export/registry.hpp"

#include "base/error.hpp"

#include <algorithm>

namespace kavra::pack_export {

namespace fs = std::filesystem;

std::string Registry::add(const fs::path& file) {
    const fs::path resolved = fs::weakly_canonical(file);
    const fs::path relative = resolved.lexically_relative(root_);
    const auto first = relative.begin();
    if (relative.empty() || relative.is_absolute() || *first == ".." || *first == ".")
        throw Error("An export dependency escapes the source pack");
    const std::string name = relative.generic_string();
    if (name == "mod.json") throw Error("A resource collides with the exported mod.json");
    const auto held = std::find_if(files_.begin(), files_.end(), [&](const auto& f) { return f.first == name; });
    if (held == files_.end())
        files_.emplace_back(name, resolved);
    else if (held->second != resolved)
        throw Error("Export path collision: " + name);
    return name;
}

void Registry::replace_content(const std::string& relative, Json content) { replaced_[relative] = std::move(content); }

void Registry::write_into(const fs::path& folder) const {
    for (const auto& [relative, source] : files_) {
        const fs::path target = folder / fs::path(relative);
        fs::create_directories(target.parent_path());
        const auto replacement = replaced_.find(relative);
        if (replacement != replaced_.end())
            write_file_atomic(target, dump_json(replacement->second, 2, false));
        else
            fs::copy_file(source, target);
    }
}

}  // namespace kavra::pack_export
