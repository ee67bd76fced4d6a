// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/artwork.hpp"
#include "artwork_fixture.hpp"
#include "base/error.hpp"
#include "pack/model.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

using namespace kavra;
using namespace kavra::artwork;
using namespace kavra::profile;
namespace fs = std::filesystem;

namespace {

using kavra::test::message_of;

// Artwork in pack/art with an unknown manifest key and a stray file it does not name.
fs::path pack_with_artwork(const test::TempDir& dir) {
    const fs::path manifest = test::make_artwork(dir / "art");
    Json m = parse_json(test::read_file(manifest));
    m["author_note"] = "keep me";
    // The manifest is written back with the added key, so a clone that rebuilt it from known
    // members instead of copying it would lose the note and differ from this file.
    test::write_file(manifest, dump_json(m, 2, false));
    test::write_file(dir / "art" / "notes.txt", "not named");
    return manifest;
}

}  // namespace

TEST(CloneArtwork, PicksTheNextFreeNameAndCopiesOnlyNamedFiles) {
    test::TempDir dir;
    const fs::path manifest = pack_with_artwork(dir);
    // The plain name is tried first, then suffixes from 1 up. The empty folder made below blocks
    // -2 although it holds no artwork, so the last clone gets -3.
    EXPECT_EQ(clone_artwork("art/stadium.json", dir.path(), 9), "stadium-9-art/stadium.json");
    EXPECT_EQ(clone_artwork("art/stadium.json", dir.path(), 9), "stadium-9-art-1/stadium.json");
    fs::create_directory(dir / "stadium-9-art-2");
    EXPECT_EQ(clone_artwork("art/stadium.json", dir.path(), 9), "stadium-9-art-3/stadium.json");

    // notes.txt lies in the source folder but is missing from this list, because the manifest does
    // not name it.
    EXPECT_EQ(test::tree(dir / "stadium-9-art"),
              (std::vector<std::string>{"layer-0-map.bin", "layer-0-metatiles.bin", "layer-1-map.bin",
                                        "layer-1-metatiles.bin", "palette.bin", "stadium.json"}));
    // The comparison is byte for byte, so the unknown author_note key has to survive too.
    EXPECT_EQ(test::read_file(dir / "stadium-9-art/stadium.json"), test::read_file(manifest));
    EXPECT_EQ(test::read_file(dir / "stadium-9-art/layer-0-map.bin"), test::read_file(dir / "art/layer-0-map.bin"));
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".studio-art-"));
}

TEST(CloneArtwork, LinkedFilesAreCopiedUnderTheNamesTheManifestUses) {
    test::TempDir dir;
    const fs::path manifest = pack_with_artwork(dir);
    // palette.bin links to real/palette.bin (relative), layer-0-map.bin to an
    // absolute path, both inside the artwork folder.
    fs::create_directory(dir / "art" / "real");
    // The files are moved away first, which frees their names for the links. The real folder is
    // not named by the manifest, so it must not show up in the clone.
    for (const char* name : {"palette.bin", "layer-0-map.bin"}) fs::rename(dir / "art" / name, dir / "art" / "real" / name);
    // A relative target is resolved from the folder that holds the link, here art, not from the
    // working directory.
    fs::create_symlink("real/palette.bin", dir / "art" / "palette.bin");
    fs::create_symlink(dir / "art" / "real" / "layer-0-map.bin", dir / "art" / "layer-0-map.bin");

    EXPECT_EQ(clone_artwork("art/stadium.json", dir.path(), 9), "stadium-9-art/stadium.json");
    EXPECT_EQ(test::tree(dir / "stadium-9-art"),
              (std::vector<std::string>{"layer-0-map.bin", "layer-0-metatiles.bin", "layer-1-map.bin",
                                        "layer-1-metatiles.bin", "palette.bin", "stadium.json"}));
    for (const char* name : {"palette.bin", "layer-0-map.bin"}) {
        // Copying the links themselves would not do: the relative one would dangle, since the
        // clone has no real folder, and the absolute one would leave the clone sharing a file with
        // the original.
        EXPECT_FALSE(fs::is_symlink(dir / "stadium-9-art" / name)) << name;
        EXPECT_EQ(test::read_file(dir / "stadium-9-art" / name), test::read_file(dir / "art" / "real" / name)) << name;
    }
    // The manifest is read from the original but its file names are resolved in the clone's
    // folder, so this compiles only if each file it names is there and readable.
    EXPECT_TRUE(compile_manifest(parse_json(test::read_file(manifest)), dir / "stadium-9-art").diagnostics.empty());
}

TEST(CloneArtwork, RefusesWithMessages) {
    test::TempDir dir;
    pack_with_artwork(dir);
    test::write_file(dir / "broken" / "stadium.json", R"({"version": 2})");
    // A pack that was never saved has no folder, so there is nothing to resolve the reference
    // against and nowhere to put the copy.
    EXPECT_EQ(message_of([&] { clone_artwork("art/stadium.json", std::nullopt, 9); }),
              "Save the pack before duplicating its artwork");
    EXPECT_EQ(message_of([&] { clone_artwork("broken/stadium.json", dir.path(), 9); }),
              "Fix artwork validation errors before duplicating it");
    // A path that climbs out of the pack folder gets its own message, distinct from the one for a
    // file that is merely absent.
    EXPECT_EQ(message_of([&] { clone_artwork("../art/stadium.json", dir.path(), 9); }),
              "Asset must stay inside the pack directory");
    EXPECT_EQ(message_of([&] { clone_artwork("missing/stadium.json", dir.path(), 9); }), "Asset file does not exist");
    EXPECT_EQ(test::tree(dir.path()).size(), 10u);  // art (6 files + notes), broken (1), and the two folders
}

// A pack whose stadiums take the given ids.
static Json pack_with_stadium_ids(std::initializer_list<int> ids) {
    Json pack = pack::new_pack();
    for (int id : ids) pack["stadiums"].push_back(pack::new_stadium(id));
    return pack;
}

TEST(PackClone, CloneStadiumTakesAFreeIdAndLeavesThePackAlone) {
    Json pack = pack_with_stadium_ids({8});
    // With this stadium added, ids 8 and 3 are taken. The copy must get 9, the first free id from
    // 8 upwards, and not 4, the one after its own.
    Json stadium = pack::new_stadium(3);
    stadium["stadium_profile"] = Json{{"version", 1}, {"base_layout", 2}, {"artwork", ""}};
    pack["stadiums"].push_back(stadium);
    const Json before = pack;
    Json copy = artwork::clone_stadium(stadium, pack, std::nullopt);
    EXPECT_EQ(pack, before);
    EXPECT_EQ(copy["stadium_id"], 9);
    // Putting the old id back lets one comparison cover the whole stadium instead of checking it
    // member by member.
    copy["stadium_id"] = 3;
    EXPECT_EQ(copy, stadium) << "only the id differs";
}

TEST(PackClone, CloneStadiumRefusesToShareArtworkAndFailsWhenFull) {
    Json stadium = pack::new_stadium(8);
    stadium["stadium_profile"] = Json{{"version", 1}, {"artwork", "art/stadium.json"}};
    // When the artwork cannot be duplicated the whole clone fails; it must not return a stadium
    // that still points at the original's files.
    EXPECT_THROW(artwork::clone_stadium(stadium, pack_with_stadium_ids({8}), std::filesystem::path("/tmp")), Error);

    Json full = pack::new_pack();
    // Ids 8 to 31, 24 in all, use up the range a clone can take its id from, so the call below has
    // none left to give.
    for (int id = 8; id < 32; ++id) full["stadiums"].push_back(Json{{"stadium_id", id}});
    EXPECT_THROW(artwork::clone_stadium(pack::new_stadium(8), full, std::nullopt), Error);
}

TEST(CloneStadium, GivesTheCopyItsOwnArtwork) {
    test::TempDir dir;
    pack_with_artwork(dir);
    Json pack = pack::new_pack();
    Json stadium = pack::new_stadium(8);
    stadium["stadium_profile"] = test::profile_of(0);
    stadium["stadium_profile"]["artwork"] = "art/stadium.json";
    pack["stadiums"].push_back(stadium);

    const Json copy = artwork::clone_stadium(stadium, pack, dir.path());
    // The new id also names the artwork folder: 9 leads to stadium-9-art. The stadium passed in
    // keeps its own reference.
    EXPECT_EQ(copy["stadium_id"], 9);
    EXPECT_EQ(copy["stadium_profile"]["artwork"], "stadium-9-art/stadium.json");
    EXPECT_EQ(stadium["stadium_profile"]["artwork"], "art/stadium.json");
    EXPECT_TRUE(fs::exists(dir / "stadium-9-art/palette.bin"));

    EXPECT_EQ(message_of([&] { artwork::clone_stadium(stadium, pack, std::nullopt); }),
              "Save the pack before duplicating its artwork");
    // Without an artwork reference no files have to be copied, so the missing pack folder is no
    // obstacle, and the clone must not gain an artwork member.
    Json plain = pack::new_stadium(8);
    plain["stadium_profile"] = test::profile_of(0);
    EXPECT_FALSE(artwork::clone_stadium(plain, pack, std::nullopt)["stadium_profile"].contains("artwork"));
}
