// SPDX-License-Identifier: GPL-3.0-or-later
// A check with the artwork cache gives what a fresh check gives, whatever
// changed on disk between two checks.
#include "checker_cases.hpp"

#include "profile/profile_cache.hpp"
#include "profile/stadium_assets.hpp"
#include "profile/stadium_profile.hpp"
#include "test_support.hpp"

namespace kavra::checker {
namespace {

namespace fs = std::filesystem;
using kavra::test::TempDir;
using kavra::test::write_file;

TEST(CachedCheck, ArtworkIsJudgedAgainWhenAFileItReadChangedAndResultsEqualAFreshCheck) {
    TempDir dir;
    Json profile = profile::template_profile(0);
    profile["artwork"] = "art/stadium.json";
    Json pack = parse_json(R"({"name": "P", "stadium_count": 9, "stadiums": [
        {"stadium_id": 8, "name": "New"}, {"stadium_id": 2, "name": "Old"}]})");
    pack["stadiums"][0]["stadium_profile"] = profile;
    pack["stadiums"][1]["stadium_profile"] = profile::template_profile(2);

    profile::ProfileCache cache;
    // Checks with the cache and afresh; the findings must agree.
    const auto check = [&] {
        Report cached, fresh;
        validate_data(pack, cached, dir.path(), "p.json", &cache);
        validate_data(pack, fresh, dir.path(), "p.json");
        EXPECT_EQ(cached.errors, fresh.errors);
        EXPECT_EQ(cached.warnings, fresh.warnings);
        EXPECT_EQ(cached.diagnostics, fresh.diagnostics);
        return fresh.errors;
    };
    const auto set_time = [](const fs::path& file, int seconds) {
        fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::seconds(seconds));
    };

    const auto missing = check();  // no manifest yet
    ASSERT_FALSE(missing.empty());
    EXPECT_EQ(cache.judged, 1u);
    EXPECT_EQ(check(), missing);  // nothing changed: kept
    EXPECT_EQ(cache.judged, 1u);
    EXPECT_EQ(cache.kept, 1u);

    // The manifest appears, naming a layer file that is not there.
    Json manifest = {{"version", 1}, {"base_layout", 0}, {"allocation_profile", profile::ALLOCATION_PROFILE},
                     {"geometry", profile["geometry"]}, {"layers", Json::array()}, {"tiles", Json::array()},
                     {"palette", "stadium.pal"}, {"hd", Json::array()}};
    manifest["layers"].push_back({{"layer", 0}, {"pages_x", profile::PAGES_X[0]}, {"pages_y", 5},
                                  {"metatiles", "bg1.meta"}, {"world_map", "bg1.map"}});
    write_file(dir / "art" / "stadium.json", dump_json(manifest, 2, true));
    const auto listed = check();
    EXPECT_NE(listed, missing);
    EXPECT_EQ(cache.judged, 2u);

    // A file the compiler read (absent until now) appears, then changes size,
    // then changes only its time: each time judged again.
    write_file(dir / "art" / "bg1.meta", "short");
    const auto short_layer = check();
    EXPECT_NE(short_layer, listed);
    EXPECT_EQ(cache.judged, 3u);
    write_file(dir / "art" / "bg1.meta", std::string(8192, '\0'));
    const auto sized = check();
    EXPECT_NE(sized, short_layer);
    EXPECT_EQ(cache.judged, 4u);
    set_time(dir / "art" / "bg1.meta", 5);
    check();
    EXPECT_EQ(cache.judged, 5u);
    // Rewritten in place at the same size with its modification time put
    // back (as a copy that keeps times does): judged again all the same.
    const auto before = fs::last_write_time(dir / "art" / "bg1.meta");
    write_file(dir / "art" / "bg1.meta", std::string(8192, '\1'));
    fs::last_write_time(dir / "art" / "bg1.meta", before);
    check();
    EXPECT_EQ(cache.judged, 6u);
    // The palette file the manifest names, there and then removed.
    write_file(dir / "art" / "stadium.pal", "x");
    check();
    fs::remove(dir / "art" / "stadium.pal");
    check();
    const std::size_t judged = cache.judged;

    // An edit of the profile in memory is a new profile.
    pack["stadiums"][0]["stadium_profile"]["artwork"] = "art/other.json";
    check();
    EXPECT_EQ(cache.judged, judged + 1);
    pack["stadiums"][0]["stadium_profile"]["artwork"] = "art/stadium.json";
    check();
    EXPECT_EQ(cache.judged, judged + 2);  // swept when it was not asked for
    check();
    EXPECT_EQ(cache.judged, judged + 2);
}

}  // namespace
}  // namespace kavra::checker
