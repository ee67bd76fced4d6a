// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store changes one key and keeps every other.
#include "base/json.hpp"
#include "base/settings_file.hpp"
#include "base/text.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace kavra;

namespace {

void write_raw(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST(SettingsFile, SettingOneKeyKeepsTheKeysItDoesNotKnow) {
    test::TempDir dir;
    const auto file = dir / ".kavra_mod_studio.json";
    write_raw(file, R"({"rom_path": "/old.sfc", "window": {"w": 900}, "recent": ["a.json"], "n": 1e400})");
    SettingsFile settings(file);
    settings.set("rom_path", "/new.sfc");
    const Json written = parse_json(read_text_strict(file));
    EXPECT_EQ(written.at("rom_path"), "/new.sfc");
    EXPECT_EQ(written.at("window").at("w"), 900);
    EXPECT_EQ(written.at("recent").at(0), "a.json");
    // A number the reader cannot hold exactly is written back as it stood.
    EXPECT_NE(read_text_strict(file).find("1e400"), std::string::npos);
    // The file stays one line, as older versions write it.
    EXPECT_EQ(read_text_strict(file).find('\n'), std::string::npos);
}

TEST(SettingsFile, ReadsTheSingleKeyFileOfOlderVersions) {
    test::TempDir dir;
    const auto file = dir / "settings.json";
    write_raw(file, R"({"rom_path": "/games/dump.sfc"})");
    EXPECT_EQ(SettingsFile(file).text("rom_path"), "/games/dump.sfc");
}

TEST(SettingsFile, MissingDamagedOrOddValuesReadAsNothing) {
    test::TempDir dir;
    const auto file = dir / "settings.json";
    EXPECT_FALSE(SettingsFile(file).text("rom_path"));
    for (const char* text : {"{not json", "[1, 2]", R"({"rom_path": 5})", R"({"rom_path": ""})"}) {
        write_raw(file, text);
        EXPECT_FALSE(SettingsFile(file).text("rom_path")) << text;
    }
    // A damaged file cannot be kept: setting a key starts it afresh.
    write_raw(file, "{not json");
    SettingsFile(file).set("rom_path", "/x.sfc");
    EXPECT_EQ(SettingsFile(file).text("rom_path"), "/x.sfc");
}
