// SPDX-License-Identifier: GPL-3.0-or-later
// The files a pack names, and copying them beside a pack saved elsewhere.
#include "pack_export/named_files.hpp"

#include "base/error.hpp"
#include "pack_fixture.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;
using kavra::Json;
using kavra::pack_export::carry_files;
using kavra::pack_export::named_files;
using kavra::pack_export::NamedFile;
using kavra::pack_export::plan_carry;
using kavra::test::read_file;
using kavra::test::TempDir;
using kavra::test::write_bmp_file;
using kavra::test::write_file;

namespace {

std::vector<std::string> places(const std::vector<NamedFile>& files) {
    std::vector<std::string> out;
    for (const NamedFile& f : files) out.push_back(f.relative);
    return out;
}

struct NamedFilesFixture : ::testing::Test {
    TempDir dir;
    fs::path source = dir / "source";
    Json pack = kavra::test::minimal_pack();

    void SetUp() override { fs::create_directories(source); }
};

}  // namespace

TEST_F(NamedFilesFixture, NamesPicturesAndTheArtworkWithEveryFileItsManifestNames) {
    write_bmp_file(source / "pics" / "rovers.bmp");
    write_bmp_file(source / "flags" / "rovers.bmp", 16);
    write_bmp_file(source / "pics" / "unused.bmp");
    kavra::test::write_artwork(source / "grounds" / "art");
    write_file(source / "grounds" / "art" / "old-layer.bin", "not named");
    pack["teams"][0]["photo"] = "pics/rovers.bmp";
    pack["teams"][0]["flag"] = "./flags/rovers.bmp";
    pack["stadiums"][0]["stadium_profile"]["artwork"] = "grounds/art/stadium.json";
    Json second = pack["teams"][0];  // a second team with the same photo: carried once
    second["flag"] = nullptr;
    pack["teams"].push_back(second);

    const auto named = named_files(pack, source);
    EXPECT_TRUE(named.left_out.empty()) << named.left_out.front().reason;
    EXPECT_EQ(places(named.files),
              (std::vector<std::string>{"pics/rovers.bmp", "flags/rovers.bmp", "grounds/art/stadium.json",
                                        "grounds/art/hd/tile.bmp", "grounds/art/layer0.map",
                                        "grounds/art/layer0.metatiles", "grounds/art/layer1.map",
                                        "grounds/art/layer1.metatiles", "grounds/art/stadium.pal",
                                        "grounds/art/tiles/slot0.chr"}));
    for (const NamedFile& f : named.files) EXPECT_TRUE(fs::is_regular_file(f.source)) << f.relative;
}

TEST_F(NamedFilesFixture, NamesOutsideTheFolderOrMissingAreLeftOutWithTheirReason) {
    write_bmp_file(dir / "elsewhere.bmp");
    fs::create_symlink(dir / "elsewhere.bmp", source / "link.bmp");
    Json extra = pack["teams"][0];
    pack["teams"].push_back(extra);
    pack["teams"].push_back(extra);
    pack["teams"][0]["photo"] = "../elsewhere.bmp";
    pack["teams"][0]["flag"] = (dir / "elsewhere.bmp").string();
    pack["teams"][1]["photo"] = "link.bmp";
    pack["teams"][2]["photo"] = "pics/gone.bmp";
    pack["stadiums"][0]["stadium_profile"]["artwork"] = "art/stadium.json";

    const auto named = named_files(pack, source);
    EXPECT_TRUE(named.files.empty());
    struct Row {
        std::string where, name, reason;
    };
    std::vector<Row> rows;
    for (const auto& l : named.left_out) rows.push_back({l.where, l.name, l.reason});
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<Row> expected = {
        {"teams[0].photo", "../elsewhere.bmp", "Asset must stay inside the pack directory"},
        {"teams[0].flag", (dir / "elsewhere.bmp").string(), "Asset must stay inside the pack directory"},
        {"teams[1].photo", "link.bmp", "Asset resolves outside the pack directory"},
        {"teams[2].photo", "pics/gone.bmp", "Asset file does not exist"},
        {"stadiums[0].stadium_profile.artwork", "art/stadium.json", "Asset file does not exist"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rows[i].where, expected[i].where);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].reason, expected[i].reason);
    }
}

TEST_F(NamedFilesFixture, AManifestThatNamesAMissingFileCarriesTheRestAndSaysWhy) {
    kavra::test::write_artwork(source / "art");
    fs::remove(source / "art" / "stadium.pal");
    pack["stadiums"][0]["stadium_profile"]["artwork"] = "art/stadium.json";
    const auto named = named_files(pack, source);
    const auto carried = places(named.files);
    EXPECT_NE(std::find(carried.begin(), carried.end(), "art/stadium.json"), carried.end());
    EXPECT_EQ(std::find(carried.begin(), carried.end(), "art/stadium.pal"), carried.end());
    ASSERT_EQ(named.left_out.size(), 1u);
    EXPECT_EQ(named.left_out[0].where, "stadiums[0].stadium_profile.artwork");
    EXPECT_FALSE(named.left_out[0].reason.empty());
}

TEST_F(NamedFilesFixture, APlanCopiesNewFilesKeepsEqualOnesAndNamesClashes) {
    write_bmp_file(source / "pics" / "a.bmp");
    write_bmp_file(source / "pics" / "b.bmp", 16);
    write_bmp_file(source / "pics" / "c.bmp", 4);
    pack["teams"][0]["photo"] = "pics/a.bmp";
    pack["teams"][0]["flag"] = "pics/b.bmp";
    Json extra = pack["teams"][0];
    extra["photo"] = "pics/c.bmp";
    pack["teams"].push_back(extra);
    const fs::path target = dir / "target";
    write_file(target / "pics" / "b.bmp", read_file(source / "pics" / "b.bmp"));  // the same bytes
    write_file(target / "pics" / "c.bmp", "another picture");                   // a different file

    const auto named = named_files(pack, source);
    const auto plan = plan_carry(named.files, target);
    EXPECT_EQ(places(plan.copy), std::vector<std::string>{"pics/a.bmp"});
    EXPECT_EQ(places(plan.same), std::vector<std::string>{"pics/b.bmp"});
    EXPECT_EQ(places(plan.clashes), std::vector<std::string>{"pics/c.bmp"});

    // Into the pack's own folder nothing is to be done: every file is itself.
    const auto own = plan_carry(named.files, source);
    EXPECT_TRUE(own.copy.empty());
    EXPECT_TRUE(own.clashes.empty());
    EXPECT_EQ(own.same.size(), 3u);

    EXPECT_EQ(carry_files(plan.copy, target), 1u);
    EXPECT_EQ(read_file(target / "pics" / "a.bmp"), read_file(source / "pics" / "a.bmp"));
    EXPECT_EQ(read_file(target / "pics" / "c.bmp"), "another picture");  // a clash is only written when asked
    EXPECT_EQ(carry_files(plan.clashes, target), 1u);
    EXPECT_EQ(read_file(target / "pics" / "c.bmp"), read_file(source / "pics" / "c.bmp"));
}

TEST_F(NamedFilesFixture, ACopiedArtworkCompilesWhereItLands) {
    kavra::test::write_artwork(source / "art");
    pack["stadiums"][0]["stadium_profile"]["artwork"] = "art/stadium.json";
    const fs::path target = dir / "elsewhere";
    const auto named = named_files(pack, source);
    EXPECT_EQ(carry_files(plan_carry(named.files, target).copy, target), named.files.size());
    const auto again = named_files(pack, target);
    EXPECT_TRUE(again.left_out.empty());
    EXPECT_EQ(places(again.files), places(named.files));
}

TEST_F(NamedFilesFixture, AFileThatCannotBeWrittenNamesItself) {
    write_bmp_file(source / "pics" / "a.bmp");
    pack["teams"][0]["photo"] = "pics/a.bmp";
    const fs::path target = dir / "target";
    write_file(target / "pics", "a file where the folder would be");
    try {
        carry_files(named_files(pack, source).files, target);
        ADD_FAILURE() << "carried";
    } catch (const kavra::Error& e) {
        EXPECT_NE(std::string(e.what()).find((target / "pics").string()), std::string::npos) << e.what();
    }
}
