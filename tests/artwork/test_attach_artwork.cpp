// SPDX-License-Identifier: GPL-3.0-or-later
// Where new artwork goes, and pointing a stadium's profile at it: the one
// step the stadium workspace and kavra-mod artwork both take.
#include "artwork/artwork.hpp"
#include "artwork_fixture.hpp"
#include "test_support.hpp"

#include "base/error.hpp"
#include "profile/stadium_profile.hpp"

#include <gtest/gtest.h>

#include <set>

namespace kavra {
namespace {

namespace fs = std::filesystem;

// Names are drawn twenty times from one folder, and after each draw the name is taken in one of
// three ways in turn. The set catches a repeat of any earlier name.
TEST(AttachArtwork, ANewFolderIsAFreshNameOfThePackFolder) {
    test::TempDir dir;
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        const fs::path folder = artwork::new_artwork_folder(dir.path());
        EXPECT_EQ(folder.parent_path(), dir.path());
        const std::string name = folder.filename().string();
        ASSERT_EQ(name.size(), std::string("stadium-art-").size() + 8) << name;
        EXPECT_TRUE(name.starts_with("stadium-art-")) << name;
        // The search starts at 12, the length of the prefix "stadium-art-", so only the eight
        // characters after it have to be lower-case hexadecimal digits.
        EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 12), std::string::npos) << name;
        EXPECT_FALSE(fs::exists(folder)) << "only named, not made";
        // A name taken by a folder, a file or a dangling link is never given again.
        if (i % 3 == 0) fs::create_directory(folder);
        if (i % 3 == 1) test::write_file(folder, "x");
        // fs::exists follows links and reports a dangling one as absent, so this is the case where
        // a name is taken although that call says it is free.
        if (i % 3 == 2) fs::create_symlink(dir / "nowhere", folder);
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    // No such folder was made here: the reference is built from the path alone, as the folder's
    // own name plus the manifest's.
    EXPECT_EQ(artwork::artwork_reference(dir / "stadium-art-0123abcd"), "stadium-art-0123abcd/stadium.json");
}

TEST(AttachArtwork, OnlyArtworkTheProfileRulesAcceptIsAttached) {
    test::TempDir dir;
    const fs::path folder = dir / "stadium-art-00000001";
    // One artwork, for layout 0 at its default length, serves the accepted case and the refusals
    // that need a real folder.
    const auto written = artwork::create_artwork(test::profile_of(0), test::stock_cartridge(0), folder);
    ASSERT_TRUE(written.diagnostics.empty());
    Json stadium = {{"stadium_id", 8}, {"stadium_profile", test::profile_of(0)}};

    // The stadium is changed in place, and the reference stored is relative to the pack folder.
    // validate_profile below therefore needs that same folder to find the files.
    artwork::attach_artwork(stadium, dir.path(), folder);
    EXPECT_EQ(stadium["stadium_profile"]["artwork"], "stadium-art-00000001/stadium.json");
    EXPECT_EQ(stadium["stadium_id"], 8);
    EXPECT_TRUE(profile::validate_profile(stadium, dir.path()).empty());

    // Each case breaks one condition, and its message must appear somewhere in the error text. In
    // the last two there is no usable profile to point at the artwork, so the good folder does not
    // help.
    const struct {
        const char* what;
        Json stadium;
        fs::path folder;
        const char* message;
    } refusals[] = {
        {"no folder there", {{"stadium_profile", test::profile_of(0)}}, dir / "stadium-art-missing",
         "Asset file does not exist"},
        {"another layout's artwork", {{"stadium_profile", test::profile_of(1)}}, folder,
         "Artwork must use the profile base layout"},
        {"a shorter pitch than the artwork's", {{"stadium_profile", test::profile_of(0, 1536)}}, folder,
         "Recompile artwork pitch maps after changing geometry"},
        {"no profile", {{"stadium_id", 8}}, folder, "The stadium has no stadium profile; give it one first"},
        {"a profile that is no object", {{"stadium_profile", 1}}, folder,
         "The stadium has no stadium profile; give it one first"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.what);
        // Working on a copy keeps c.stadium as the reference for the comparison after the catch.
        Json target = c.stadium;
        try {
            artwork::attach_artwork(target, dir.path(), c.folder);
            // This is reached only when nothing was thrown. It is non-fatal, so the comparison
            // below and the remaining cases still run.
            ADD_FAILURE() << "attached";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(target, c.stadium) << "a refusal leaves the stadium as it was";
    }
}

}  // namespace
}  // namespace kavra
