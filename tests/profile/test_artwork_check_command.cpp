// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod artwork check MANIFEST
#include "artwork_fixture.hpp"

#include <gtest/gtest.h>

namespace {

// Runs the kavra-mod program as a separate process on manifests written into a temporary artwork
// folder, and checks its exit code and output. The manifest has to be dumped to a file first,
// because the command reads it from disk and finds the layer files beside it. The expected codes
// are 0 without findings, 1 for findings or an unreadable manifest, and 2 when the argument is
// left out.
std::string check_command(const std::filesystem::path& manifest) {
    return (kavra::test::bin_dir() / "kavra-mod").string() + " artwork check '" + manifest.string() + "'";
}

TEST(ArtworkCheckCommand, ListsFindingsAsDottedPathsAndFailsOnAny) {
    kavra::test::ArtworkFolder art(0);
    // Only the second layer changes, so the two layers disagree; with the palette path this makes
    // two findings, expected in this order.
    art.manifest["layers"][1]["pages_y"] = 2;
    art.manifest["palette"] = "../stadium.pal";
    art.write("art.json", kavra::dump_json(art.manifest, 2, true));
    std::string output;
    EXPECT_EQ(kavra::test::run_command(check_command(art.folder() / "art.json"), &output), 1);
    EXPECT_EQ(output,
              "layers.1: Both native layers must use the same page dimensions\n"
              "palette: Asset must stay inside the pack directory\n");
}

TEST(ArtworkCheckCommand, CleanArtworkPrintsNothingAndSucceeds) {
    kavra::test::ArtworkFolder art(6);
    art.write("stadium.json", kavra::dump_json(art.manifest, 2, true));
    std::string output;
    EXPECT_EQ(kavra::test::run_command(check_command(art.folder() / "stadium.json"), &output), 0);
    EXPECT_EQ(output, "");
}

TEST(ArtworkCheckCommand, UnreadableManifestIsRefusedWithTheReason) {
    kavra::test::ArtworkFolder art;
    art.write("stadium.json", "{\"version\": ");
    std::string output;
    EXPECT_EQ(kavra::test::run_command(check_command(art.folder() / "stadium.json"), &output), 1);
    EXPECT_NE(output.find("line 1, column"), std::string::npos) << output;
    EXPECT_EQ(kavra::test::run_command(check_command(art.folder() / "none.json"), &output), 1);
    EXPECT_NE(output.find("none.json"), std::string::npos) << output;
    EXPECT_EQ(kavra::test::run_command((kavra::test::bin_dir() / "kavra-mod").string() + " artwork check", &output), 2);
}

}  // namespace
