// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod links no GUI library: it hands the subcommands that read, draw or
// write pictures on to kavra-mod-pictures, found beside it.
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kavra;
namespace fs = std::filesystem;

TEST(PictureCommands, AreListedAsKavraModsOwnAndNeedTheirHelperBesideIt) {
    const std::string kavra_mod = (test::bin_dir() / "kavra-mod").string();
    std::string help;
    ASSERT_EQ(test::run_command(kavra_mod + " --help", &help), 0) << help;
    for (const char* name : {"artwork", "export", "render", "test-run", "tiles", "fmt", "bake", "cartridge"})
        EXPECT_NE(help.find(std::string("\n  ") + name + " "), std::string::npos) << name << "\n" << help;

    // Handed on: the helper's own usage error comes back with its status.
    std::string output;
    EXPECT_EQ(test::run_command(kavra_mod + " tiles", &output), 2) << output;
    EXPECT_EQ(output.find("kavra-mod-pictures"), std::string::npos) << output;

    // A kavra-mod taken away from its helper says what is missing, and its own
    // subcommands still work.
    test::TempDir dir;
    const fs::path alone = dir / "kavra-mod";
    fs::copy_file(kavra_mod, alone);
    fs::permissions(alone, fs::perms::owner_all);
    EXPECT_EQ(test::run_command(alone.string() + " tiles " + dir.path().string(), &output), 1) << output;
    EXPECT_NE(output.find("'tiles' needs the program kavra-mod-pictures"), std::string::npos) << output;
    const fs::path example = test::source_dir() / "assets" / "examples" / "example_pack.json";
    EXPECT_EQ(test::run_command(alone.string() + " fmt " + example.string() + " -o " + (dir / "pack.json").string(),
                                &output),
              0)
        << output;
    EXPECT_TRUE(fs::is_regular_file(dir / "pack.json"));
}
