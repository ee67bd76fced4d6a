// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/error.hpp"
#include "profile/stadium_profile.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kavra::Json;
using kavra::profile::resolve_asset;

namespace {

// INSIDE is judged from the text of the name alone, OUTSIDE from where its links lead. MISSING
// also covers things that exist but are no regular file.
constexpr char SLASHES[] = "Use a nonempty relative path with forward slashes";
constexpr char INSIDE[] = "Asset must stay inside the pack directory";
constexpr char OUTSIDE[] = "Asset resolves outside the pack directory";
constexpr char MISSING[] = "Asset file does not exist";

// pack/ holds art/a.json, an empty folder, links that stay inside and links
// that leave it; outside.json lies beside pack/.
class ResolveAsset : public ::testing::Test {
protected:
    // The targets outside the pack really exist, so a link to them cannot be refused merely
    // because nothing is there.
    void SetUp() override {
        kavra::test::write_file(root_ / "outside.json", "{}");
        kavra::test::write_file(pack() / "art" / "a.json", "{}");
        fs::create_directories(pack() / "folder");
        fs::create_directories(root_.path() / "elsewhere");
        kavra::test::write_file(root_.path() / "elsewhere" / "b.json", "{}");
        fs::create_symlink(root_.path() / "outside.json", pack() / "escape.json");
        fs::create_symlink(root_.path() / "elsewhere", pack() / "linked_dir");
        // A relative link target is read from the link's own folder, so this leads to
        // pack/art/a.json.
        fs::create_symlink("art/a.json", pack() / "alias.json");
        // This link points at itself, so following it never reaches a file.
        fs::create_symlink("loop", pack() / "loop");
    }
    fs::path pack() const { return root_.path() / "pack"; }
    // Returns the message of the refusal. Leaving the directory out means pack(). Just
    // kavra::Error is caught: a filesystem exception that escaped resolve_asset would fail the
    // test.
    std::string failure(const Json& name, const fs::path& directory = {}) const {
        try {
            resolve_asset(directory.empty() ? pack() : directory, name);
        } catch (const kavra::Error& e) {
            return e.what();
        }
        return "";
    }

    kavra::test::TempDir root_;
};

TEST_F(ResolveAsset, RefusesEachKindOfBadNameWithItsMessage) {
    // "art/../art/a.json" would end at a real file in the pack and is still refused for its "..".
    // Drive prefixes are refused on every platform, in either letter case.
    const struct {
        Json name;
        const char* message;
    } cases[] = {
        {"", SLASHES},
        {"art\\a.json", SLASHES},
        {5, SLASHES},
        {nullptr, SLASHES},
        {Json::array({"art/a.json"}), SLASHES},
        {"/etc/passwd", INSIDE},
        {"C:art/a.json", INSIDE},
        {"c:/a.json", INSIDE},
        {"../outside.json", INSIDE},
        {"art/../art/a.json", INSIDE},
        {"art/..", INSIDE},
        {"escape.json", OUTSIDE},
        {"linked_dir/b.json", OUTSIDE},
        {"art/missing.json", MISSING},
        {"folder", MISSING},
        {"loop", MISSING},
    };
    for (const auto& c : cases) EXPECT_EQ(failure(c.name), c.message) << c.name.dump();
}

TEST_F(ResolveAsset, ReturnsTheResolvedFileInsideThePack) {
    // The result is compared in canonical form because the temporary folder may itself be reached
    // through a link.
    const fs::path expected = fs::canonical(pack() / "art" / "a.json");
    EXPECT_EQ(resolve_asset(pack(), "art/a.json"), expected);
    // A "." step and a doubled slash are harmless and collapse, unlike "..".
    EXPECT_EQ(resolve_asset(pack(), "./art//a.json"), expected);
    // Links that stay inside resolve to their targets.
    EXPECT_EQ(resolve_asset(pack(), "alias.json"), expected);
    // Here a folder in the middle of the path is the link, where alias.json above is a link as the
    // last step.
    fs::create_directory_symlink("art", pack() / "art_link");
    EXPECT_EQ(resolve_asset(pack(), "art_link/a.json"), expected);
}

TEST_F(ResolveAsset, FollowsALinkedPackDirectoryBeforeComparing) {
    // The pack folder itself reached through a link: its files are inside.
    fs::create_symlink(pack(), root_.path() / "pack_link");
    // Both sides must be resolved before they are compared. With the file alone resolved, it would
    // lie under pack while the folder still read pack_link, and a good asset would seem to be
    // outside.
    EXPECT_EQ(resolve_asset(root_.path() / "pack_link", "art/a.json"), fs::canonical(pack() / "art" / "a.json"));
    // Following the pack's own link must not loosen the rule for links that leave it.
    EXPECT_EQ(failure("escape.json", root_.path() / "pack_link"), OUTSIDE);
}

}  // namespace
