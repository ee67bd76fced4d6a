// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_export/export.hpp"

#include "../bitmap/bmp_writer.hpp"
#include "base/error.hpp"
#include "damage_support.hpp"
#include "pack_export/team_picture.hpp"
#include "pack_fixture.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <set>

namespace fs = std::filesystem;
using kavra::Json;
using kavra::pack_export::export_pack;
using kavra::test::read_file;
using kavra::test::TempDir;
using kavra::test::write_bmp_file;
using kavra::test::write_file;

namespace {

// Every file below `folder`, as relative paths with "/".
std::set<std::string> files_below(const fs::path& folder) {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory()) found.insert(fs::relative(entry.path(), folder).generic_string());
    return found;
}

// Names in `folder` of leftover staging folders.
std::set<std::string> staging_left_in(const fs::path& folder) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(".studio-export-", 0) == 0)
            found.insert(entry.path().filename().string());
    return found;
}

struct ExportFixture : ::testing::Test {
    TempDir dir;
    fs::path source = dir / "source";
    fs::path out = dir / "out";
    Json pack = kavra::test::minimal_pack();

    void SetUp() override {
        fs::create_directories(source);
        fs::create_directories(out);
    }

    // Exports and expects a refusal with `message`, leaving nothing behind.
    void expect_refused(const std::string& message) {
        const Json before = pack;
        try {
            export_pack(pack, source, out / "pack");
            ADD_FAILURE() << "exported";
        } catch (const kavra::Error& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
        EXPECT_FALSE(fs::exists(out / "pack"));
        EXPECT_TRUE(staging_left_in(out).empty());
        EXPECT_EQ(pack, before);
    }
};

}  // namespace

TEST_F(ExportFixture, CarriesOnlyReferencedFilesAtTheirPlaces) {
    write_bmp_file(source / "pics" / "rovers.bmp");
    write_bmp_file(source / "flags" / "rovers.bmp", 16);
    write_bmp_file(source / "pics" / "unused.bmp");
    write_file(source / "notes.txt", "working notes");
    const Json manifest = kavra::test::write_artwork(source / "art");
    write_file(source / "art" / "old-layer.bin", "left behind");
    pack["teams"][0]["photo"] = "pics/rovers.bmp";
    pack["teams"][0]["flag"] = "./flags/rovers.bmp";
    pack["stadiums"][0]["stadium_profile"]["artwork"] = "./art/stadium.json";
    pack["unknown_member"] = {{"kept", true}};
    const Json before = pack;

    const fs::path mod = export_pack(pack, source, out / "pack");
    EXPECT_EQ(mod, fs::weakly_canonical(out / "pack" / "mod.json"));
    EXPECT_EQ(pack, before);
    EXPECT_TRUE(staging_left_in(out).empty());

    EXPECT_EQ(files_below(out / "pack"),
              (std::set<std::string>{"mod.json", "pics/rovers.bmp", "flags/rovers.bmp", "art/stadium.json",
                                     "art/layer0.metatiles", "art/layer0.map", "art/layer1.metatiles",
                                     "art/layer1.map", "art/tiles/slot0.chr", "art/stadium.pal",
                                     "art/hd/tile.bmp"}));
    for (const char* copied : {"pics/rovers.bmp", "flags/rovers.bmp", "art/layer0.map", "art/tiles/slot0.chr",
                               "art/hd/tile.bmp", "art/stadium.pal"})
        EXPECT_EQ(read_file(out / "pack" / copied), read_file(source / copied)) << copied;

    Json expected = before;
    expected["teams"][0]["flag"] = "flags/rovers.bmp";
    expected["stadiums"][0]["stadium_profile"]["artwork"] = "art/stadium.json";
    const std::string written = read_file(mod);
    EXPECT_EQ(written, kavra::dump_json(expected, 2, false));
    EXPECT_EQ(kavra::parse_json(read_file(out / "pack" / "art" / "stadium.json")), manifest);
}

TEST_F(ExportFixture, ManifestReferencesAreRewrittenClean) {
    kavra::test::write_artwork(source / "art", "./");
    pack["stadiums"][0]["stadium_profile"]["artwork"] = "art/./stadium.json";
    export_pack(pack, source, out / "pack");

    const Json mod = kavra::parse_json(read_file(out / "pack" / "mod.json"));
    EXPECT_EQ(mod["stadiums"][0]["stadium_profile"]["artwork"], "art/stadium.json");
    const std::string manifest_text = read_file(out / "pack" / "art" / "stadium.json");
    EXPECT_NE(manifest_text.back(), '\n');
    const Json manifest = kavra::parse_json(manifest_text);
    EXPECT_EQ(manifest["layers"][0]["metatiles"], "layer0.metatiles");
    EXPECT_EQ(manifest["layers"][1]["world_map"], "layer1.map");
    EXPECT_EQ(manifest["tiles"][0]["file"], "tiles/slot0.chr");
    EXPECT_EQ(manifest["hd"][0]["file"], "hd/tile.bmp");
    EXPECT_EQ(manifest["palette"], "stadium.pal");
    EXPECT_EQ(manifest["author_note"], "carried through");
}

TEST_F(ExportFixture, SharedFilesAreCopiedOnce) {
    write_bmp_file(source / "shared.bmp");
    Json second = pack["teams"][0];
    second["name"] = "United";
    second["photo"] = "./shared.bmp";
    second["flag"] = "shared.bmp";
    pack["teams"][0]["photo"] = "shared.bmp";
    pack["teams"].push_back(second);
    kavra::test::write_artwork(source / "art");
    pack["stadiums"].push_back({{"stadium_id", 3}, {"name", "Twin"}, {"stadium_profile", pack["stadiums"][0]["stadium_profile"]}});
    pack["stadiums"][0]["stadium_profile"]["artwork"] = "art/stadium.json";
    pack["stadiums"][1]["stadium_profile"]["artwork"] = "./art/stadium.json";

    export_pack(pack, source, out / "pack");
    const Json mod = kavra::parse_json(read_file(out / "pack" / "mod.json"));
    for (const Json& team : mod["teams"]) EXPECT_EQ(team["photo"], "shared.bmp");
    EXPECT_EQ(mod["teams"][1]["flag"], "shared.bmp");
    for (const Json& stadium : mod["stadiums"]) EXPECT_EQ(stadium["stadium_profile"]["artwork"], "art/stadium.json");
    EXPECT_EQ(files_below(out / "pack").size(), 10u);  // mod.json, one picture, the artwork's eight files
}

TEST_F(ExportFixture, ExistingDestinationIsRefusedBeforeAnythingIsRead) {
    fs::create_directories(out / "pack");
    pack = Json::array();  // not even a pack
    try {
        export_pack(pack, source, out / "pack");
        ADD_FAILURE() << "exported";
    } catch (const kavra::Error& e) {
        EXPECT_STREQ(e.what(), "Choose a new export directory");
    }
    EXPECT_TRUE(fs::is_empty(out / "pack"));
}

TEST_F(ExportFixture, CheckerErrorsStopTheExportWarningsDoNot) {
    pack["stadium_count"] = 10;  // an added slot never named: a warning
    EXPECT_NO_THROW(export_pack(pack, source, out / "warned"));

    pack.erase("name");
    pack["stadiums"][0]["stadium_profile"]["geometry"]["length_units"] = 1601;
    expect_refused(
        "<export>: no \"name\"; it is how the menu lists the pack and how the saved selection finds it again\n"
        "stadiums.0.stadium_profile.geometry.length_units: Use a multiple of 32 between 1536 and 1792");
}

TEST_F(ExportFixture, TeamPicturesMustBe32BitBmp) {
    struct Case {
        std::string key;
        std::string content;
        std::string message;
    };
    const std::string bmp32 = kavra::test::bmp_bytes(8, 32);
    std::string broken = bmp32;
    broken.replace(14, 4, std::string("\x07\x00\x00\x00", 4));  // no known header size
    const std::string team = "added team 'Rovers': ";
    const std::vector<Case> cases = {
        {"photo", kavra::test::bmp_bytes(8, 24), team + "photo must be a 32-bit BMP file: picture.bmp has 24 bits per pixel"},
        {"flag", kavra::test::bmp_bytes(8, 8), team + "flag must be a 32-bit BMP file: picture.bmp has 8 bits per pixel"},
        {"photo", bmp32.substr(0, 53), team + "photo must be a BMP file: picture.bmp: the BMP file is cut short: it "
                                              "ends inside its headers"},
        {"flag", "PK" + bmp32.substr(2), team + "flag must be a 32-bit BMP file: picture.bmp is not a BMP file"},
        {"photo", broken, team + "photo must be a BMP file: picture.bmp: its information header is 7 bytes long; a "
                                 "BMP's is 12, 16, 40, 52, 56, 64, 108 or 124"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        pack = kavra::test::minimal_pack();
        write_file(source / "picture.bmp", c.content);
        pack["teams"][0][c.key] = "picture.bmp";
        expect_refused(c.message);
    }
}

TEST_F(ExportFixture, TeamPicturesOfEvery32BitLayoutAreCarried) {
    const struct {
        std::uint32_t header, compression;
        bool top_down;
    } layouts[] = {{40, 0, false}, {40, 3, true}, {52, 3, false}, {56, 6, false}, {108, 3, true}, {124, 3, false}};
    pack = kavra::test::minimal_pack();
    for (std::size_t i = 0; i < std::size(layouts); ++i) {
        kavra::test::BmpLayout layout;
        layout.header = layouts[i].header;
        layout.compression = layouts[i].compression;
        layout.top_down = layouts[i].top_down;
        layout.red = 0xFF0000;
        layout.green = 0xFF00;
        layout.blue = 0xFF;
        layout.alpha = 0xFF000000;
        const std::string name = "photo-" + std::to_string(i) + ".bmp";
        write_file(source / name, kavra::test::encode_bmp_layout(layout, 4, 4, std::vector(4, std::vector<std::uint32_t>(4, 0xFF20C020)), {}));
        pack["teams"].push_back({{"team_id", static_cast<int>(i)}, {"photo", name}, {"formation", "4-4-2"}});
    }
    export_pack(pack, source, out / "pack");
    for (std::size_t i = 0; i < std::size(layouts); ++i) {
        const std::string name = "photo-" + std::to_string(i) + ".bmp";
        EXPECT_EQ(read_file(out / "pack" / name), read_file(source / name)) << name;
    }
}

TEST_F(ExportFixture, DamagedTeamPicturesAreRefused) {
    for (const auto& [what, bytes] : kavra::test::damaged_bmps(kavra::test::bmp_bytes(16, 32))) {
        SCOPED_TRACE(what);
        pack = kavra::test::minimal_pack();
        write_file(source / "picture.bmp", bytes);
        pack["teams"][0]["flag"] = "picture.bmp";
        expect_refused("added team 'Rovers': flag must be a BMP file: picture.bmp: the BMP file is cut short: it ends "
                       "before the pixels its header declares");
    }
}

TEST(TeamPicture, AFileThatCannotBeReadIsNamedWithTheReason) {
    TempDir dir;
    fs::create_directory(dir / "folder.bmp");
    write_bmp_file(dir / "locked.bmp");
    fs::permissions(dir / "locked.bmp", fs::perms::none);
    struct Case {
        fs::path file;
        std::string reason;
    };
    std::vector<Case> cases = {
        {dir / "missing.bmp", ": Asset file does not exist"},
        {dir / "folder.bmp", ": Asset file does not exist"},
    };
    // Whoever may read every file (root) reads this one too.
    if (::geteuid() != 0) cases.push_back({dir / "locked.bmp", " cannot be read: Permission denied"});
    for (const auto& c : cases) {
        const Json team = {{"team_id", 3}, {"name", "Ulmstad"}, {"photo", c.file.filename().string()}};
        try {
            kavra::pack_export::check_team_picture(team, 0, "photo", dir.path());
            ADD_FAILURE() << c.file << " accepted";
        } catch (const kavra::Error& e) {
            EXPECT_EQ(std::string(e.what()), "team 3 (Ulmstad): photo " + c.file.filename().string() + c.reason);
        }
    }
}

TEST_F(ExportFixture, FilesNamedLikeTemporaryFilesAreCarried) {
    // The export writes mod.json and the rewritten stadium.json into its
    // staging folder; artwork files named after them plus ".tmp" are its own.
    for (const char* folder : {"", "art"}) {
        SCOPED_TRACE(folder);
        fs::remove_all(source);
        const fs::path art = source / folder;
        kavra::test::write_artwork(art);
        const std::string palette = std::string(folder).empty() ? "mod.json.tmp" : "stadium.json.tmp";
        fs::rename(art / "stadium.pal", art / palette);
        Json manifest = kavra::parse_json(read_file(art / "stadium.json"));
        manifest["palette"] = palette;
        write_file(art / "stadium.json", kavra::dump_json(manifest, 2, false));
        pack = kavra::test::minimal_pack();
        pack["stadiums"][0]["stadium_profile"]["artwork"] = (fs::path(folder) / "stadium.json").generic_string();

        const fs::path destination = out / (std::string("pack-") + (*folder ? folder : "top"));
        export_pack(pack, source, destination);
        EXPECT_EQ(read_file(destination / folder / palette), read_file(art / palette));
        EXPECT_EQ(kavra::parse_json(read_file(destination / folder / "stadium.json"))["palette"], palette);
        EXPECT_EQ(kavra::parse_json(read_file(destination / "mod.json"))["name"], pack["name"]);
        EXPECT_TRUE(staging_left_in(out).empty());
    }
}

TEST_F(ExportFixture, PathRefusals) {
    TempDir elsewhere;
    write_bmp_file(elsewhere / "outside.bmp");
    fs::create_symlink(elsewhere / "outside.bmp", source / "linked.bmp");
    write_bmp_file(source / "pics" / "a.bmp");

    struct Case {
        std::function<void(Json&)> change;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[](Json& p) { p["teams"][0]["photo"] = "linked.bmp"; },
         "added team 'Rovers': photo linked.bmp: Asset resolves outside the pack directory"},
        {[](Json& p) { p["teams"][0]["photo"] = "pics/../pics/a.bmp"; },
         "added team 'Rovers': photo pics/../pics/a.bmp: Asset must stay inside the pack directory"},
        {[](Json& p) { p["teams"][0]["flag"] = "missing.bmp"; },
         "added team 'Rovers': flag missing.bmp: Asset file does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        pack = kavra::test::minimal_pack();
        c.change(pack);
        expect_refused(c.message);
    }
}

TEST_F(ExportFixture, ArtworkNamedModJsonCollides) {
    kavra::test::write_artwork(source);
    fs::rename(source / "stadium.json", source / "mod.json");
    pack["stadiums"][0]["stadium_profile"]["artwork"] = "mod.json";
    expect_refused("A resource collides with the exported mod.json");
}

TEST_F(ExportFixture, FailedPublicationRemovesTheStagingFolder) {
    write_bmp_file(source / "pics" / "rovers.bmp");
    pack["teams"][0]["photo"] = "pics/rovers.bmp";
    // The staging folder can be written, but no folder can take this name.
    const fs::path destination = out / std::string(300, 'x');
    EXPECT_THROW(export_pack(pack, source, destination), kavra::Error);
    EXPECT_TRUE(fs::is_empty(out));
}
