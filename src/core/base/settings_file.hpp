// SPDX-License-Identifier: GPL-3.0-or-later
// The studio's settings file: one JSON object on one line. The store reads the
// whole object, changes only the keys it is asked to, and writes every other
// key back as it found it, so an older or newer version's keys survive.
#pragma once

#include "base/json.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kavra {

class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    // A text member, or nothing when it is absent, empty or not a text.
    std::optional<std::string> text(std::string_view key) const;
    // Reads the file again, sets one member and writes the file atomically,
    // keeping every other member. Throws Error when the file cannot be written;
    // a file that cannot be read or parsed is started afresh rather than kept,
    // since nothing of it could be written back.
    void set(std::string_view key, Json value);

private:
    Json read() const;

    std::filesystem::path path_;
};

}  // namespace kavra
