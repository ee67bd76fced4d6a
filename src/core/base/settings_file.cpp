// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/settings_file.hpp"

#include "base/fs.hpp"
#include "base/text.hpp"

#include <utility>

namespace kavra {

// Holds only the path, no settings: each lookup or change parses the file anew, and a change
// writes the whole object back.
SettingsFile::SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

Json SettingsFile::read() const {
    try {
        Json settings = parse_json(read_text_strict(path_));
        // Valid JSON that is not an object, such as a list, also falls through to the empty object
        // below.
        if (settings.is_object()) return settings;
    } catch (const std::exception&) {
        // no settings yet, or unreadable: start from nothing
    }
    return Json::object();
}

std::optional<std::string> SettingsFile::text(std::string_view key) const {
    const Json settings = read();
    const Json* value = member(settings, key);
    if (!value || !value->is_string() || value->get_ref<const std::string&>().empty()) return std::nullopt;
    return value->get<std::string>();
}

void SettingsFile::set(std::string_view key, Json value) {
    Json settings = read();
    // read() always gives an object, so this adds the key or replaces its value.
    settings[std::string(key)] = std::move(value);
    write_file_atomic(path_, dump_json_line(settings));
}

}  // namespace kavra
