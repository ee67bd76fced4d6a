// SPDX-License-Identifier: GPL-3.0-or-later
// Where the one knowledge record comes from, and how it is shared.
#include "repo_fixture.hpp"

#include "base/error.hpp"
#include "base/platform_process.hpp"

#include <thread>

namespace kavra::test {
namespace {

// A snapshot whose content shows that it, not a tree, was read.
const char* const kMarkerSnapshot =
    R"({"formations": [{"name": "Snap", "blurb": "", "label": "4-4-2", "slots": []},)"
    R"( {"name": "Snap", "blurb": "second", "label": "3-5-2", "slots": []}],)"
    R"( "team_names": ["From snapshot"], "stock_stadiums": [], "cartridge": {}})";

TEST_F(RepoTest, TreeAboveTheDataFolderIsParsed) {
    const auto root = copy_port_tree();
    knowledge::_set_data_dir_for_tests(root / "mod_studio");
    // A readable snapshot lies beside the tree, so the test also shows that the tree is preferred.
    // The marker holds one team name, while the tree has one at index 36.
    write_file(root / "mod_studio" / "baked.json", kMarkerSnapshot);
    ASSERT_EQ(knowledge::_repo_root(), root);
    EXPECT_EQ(knowledge::load(), knowledge::gather(root));
    EXPECT_EQ(knowledge::team_names()[36], "North Stars");
}

TEST_F(RepoTest, TreeIsFoundUpToFiveFoldersAbove) {
    const auto root = copy_port_tree();
    // Counting up from mod_studio, d is the first folder and root the fifth, the last one
    // searched. With e added, root becomes the sixth and is not found.
    knowledge::_set_data_dir_for_tests(root / "a" / "b" / "c" / "d" / "mod_studio");
    EXPECT_EQ(knowledge::_repo_root(), root);
    knowledge::_set_data_dir_for_tests(root / "a" / "b" / "c" / "d" / "e" / "mod_studio");
    EXPECT_EQ(knowledge::_repo_root(), std::nullopt);
}

TEST_F(RepoTest, BrokenTreeFallsBackToTheSnapshotSilently) {
    const auto root = copy_port_tree();
    // One missing file discards the whole tree: the team name source is still intact, yet the
    // names come from the snapshot, so the two sources are not mixed.
    std::filesystem::remove(root / "docs" / "MODDING.md");
    write_file(root / "mod_studio" / "baked.json", kMarkerSnapshot);
    knowledge::_set_data_dir_for_tests(root / "mod_studio");
    EXPECT_EQ(knowledge::team_names(), Json::parse(R"(["From snapshot"])"));
}

TEST_F(RepoTest, PackagedEditorIgnoresATreeAboveIt) {
    const auto root = copy_port_tree();
    write_file(root / "mod_studio" / "baked.json", kMarkerSnapshot);
    knowledge::_set_data_dir_for_tests(root / "mod_studio");
    knowledge::_set_packaged_for_tests(true);
    EXPECT_EQ(knowledge::_repo_root(), std::nullopt);
    // Both records named Snap are listed; duplicates are not merged.
    EXPECT_EQ(knowledge::formation_names(), (std::vector<std::string>{"Snap", "Snap"}));
}

TEST_F(RepoTest, FormationLookupTakesTheFirstRecordOfAName) {
    write_file(temp_ / "baked.json", kMarkerSnapshot);
    knowledge::_set_data_dir_for_tests(temp_.path());
    const Json* found = knowledge::formation("Snap");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ((*found)["label"], "4-4-2");
    // Equal pointers show that lookup hands out a place in the shared record, not a fresh copy.
    EXPECT_EQ(found, knowledge::formation("Snap"));
    // Lookup is case-sensitive, and the next check shows that it does not search labels.
    EXPECT_EQ(knowledge::formation("snap"), nullptr);
    EXPECT_EQ(knowledge::formation("4-4-2"), nullptr);
}

TEST_F(RepoTest, MissingOrBrokenSnapshotRaisesAndCachesNothing) {
    knowledge::_set_data_dir_for_tests(temp_.path());
    // The cache is not reset between these steps, so each new outcome proves that the failure
    // before it left nothing behind. The accessors vary because any of them may be the first to
    // trigger the load.
    EXPECT_THROW(knowledge::load(), Error);  // missing
    write_file(temp_ / "baked.json", "{\"formations\": [");
    EXPECT_THROW(knowledge::formation_names(), JsonSyntaxError);
    // Valid JSON, but an array where the record must be an object, so the failure comes from the
    // shape and not the syntax.
    write_file(temp_ / "baked.json", "[1, 2]");
    EXPECT_THROW(knowledge::team_names(), Error);
    write_file(temp_ / "baked.json", kMarkerSnapshot);
    EXPECT_EQ(knowledge::team_names()[0], "From snapshot");
    // Once built, the record stays even if the file goes.
    std::filesystem::remove(temp_ / "baked.json");
    EXPECT_EQ(knowledge::team_names()[0], "From snapshot");
}

TEST_F(RepoTest, TwoThreadsAskingFirstGetTheSameRecord) {
    const auto root = copy_port_tree();
    knowledge::_set_data_dir_for_tests(root / "mod_studio");
    // The overlap of the two threads cannot be forced, so the first load is raced three times,
    // each with an empty cache.
    for (int round = 0; round < 3; ++round) {
        knowledge::_reset_cache_for_tests();
        const Json* seen[2] = {nullptr, nullptr};
        std::thread other([&] { seen[1] = &knowledge::load(); });
        seen[0] = &knowledge::load();
        // The join must come before seen[1] is read; it makes the other thread's write visible and
        // ends the race on that element.
        other.join();
        EXPECT_EQ(seen[0], seen[1]);
        EXPECT_EQ((*seen[0])["formations"].size(), 14u);
    }
}

TEST_F(RepoTest, EnvironmentNamesTheDataFolder) {
    const char* before = std::getenv("KAVRA_DATA_DIR");
    // Copied at once, because a later change to the environment may invalidate the pointer from
    // getenv. `before` still tells an unset variable from an empty one when it is put back.
    const std::string saved = before ? before : "";
    set_environment("KAVRA_DATA_DIR", temp_.path().string());
    const auto seen = knowledge::snapshot_path();
    if (before)
        set_environment("KAVRA_DATA_DIR", saved);
    else
        unset_environment("KAVRA_DATA_DIR");
    EXPECT_EQ(seen, temp_ / "baked.json");
}

// The packaged programs look beside their own folder, wherever the tree was
// installed or unpacked; the environment still names another folder.
TEST_F(RepoTest, PackagedDataFolderLiesBesideTheProgram) {
    // The folder is found by going up from the program's bin to its parent and down into share, so
    // /opt/kavra/bin leads to /opt/kavra/share.
    EXPECT_EQ(knowledge::installed_data_dir("/opt/kavra/bin/kavra-mod-studio"), "/opt/kavra/share/kavra-mod-studio");
    EXPECT_EQ(knowledge::installed_data_dir("/tmp/stage/usr/bin/validate_mod"), "/tmp/stage/usr/share/kavra-mod-studio");
    // An empty program path still has to give an absolute folder, not one that depends on the
    // current directory.
    const std::filesystem::path fallback = knowledge::installed_data_dir({});
    EXPECT_TRUE(fallback.is_absolute());
    EXPECT_EQ(fallback.filename(), "kavra-mod-studio");

    const char* before = std::getenv("KAVRA_DATA_DIR");
    const std::string saved = before ? before : "";
    // The variable takes precedence even when packaged, so it must be gone before the folder
    // beside the program can be observed.
    unset_environment("KAVRA_DATA_DIR");
    knowledge::_set_packaged_for_tests(true);
    const auto packaged = knowledge::data_dir();
    set_environment("KAVRA_DATA_DIR", temp_.path().string());
    const auto named = knowledge::data_dir();
    if (before)
        set_environment("KAVRA_DATA_DIR", saved);
    else
        unset_environment("KAVRA_DATA_DIR");
    // This test program lies in the build's bin/.
    EXPECT_EQ(packaged, std::filesystem::canonical(bin_dir()).parent_path() / "share" / "kavra-mod-studio");
    EXPECT_EQ(named, temp_.path());
}

}  // namespace
}  // namespace kavra::test
