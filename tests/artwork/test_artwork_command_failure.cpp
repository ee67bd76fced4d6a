// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod artwork create whose pack cannot be saved: the command fails, the
// pack file stays as it was, and the new artwork folder, which nothing would
// name, is gone. The save fails for real: the command runs with a limit on
// the size of the files it may write (RLIMIT_FSIZE), which the artwork's
// files stay under and the pack, carrying a large member of its own, does not.
#include "cartridge/cartridge.hpp"
#include "import_helpers.hpp"
#include "pack/model.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kavra;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> art_folders(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("stadium-art-")) names.push_back(entry.path().filename());
    return names;
}

std::uintmax_t largest_file(const fs::path& folder) {
    std::uintmax_t largest = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) largest = std::max(largest, entry.file_size());
    return largest;
}

}  // namespace

TEST(ArtworkCommandFailure, APackThatCannotBeSavedLeavesNoNewFolder) {
    test::TempDir dir;
    // The stadium fixture plus a first stock player name that starts with a letter.
    Bytes cartridge = test::stock_cartridge(0);
    const auto& layout = cartridge::constants();
    const auto letter = std::find_if(layout.charset.begin(), layout.charset.end(),
                                     [](const auto& entry) { return entry.second == "A"; });
    ASSERT_NE(letter, layout.charset.end());
    cartridge[static_cast<std::size_t>(layout.need("ROM_NAME_BASE"))] = static_cast<std::uint8_t>(letter->first);
    test::write_file(dir / "game.sfc", std::string(cartridge.begin(), cartridge.end()));
    Json pack = pack::new_pack();
    Json stadium = pack::new_stadium(8);
    stadium["stadium_profile"] = test::profile_of(0);
    pack["stadiums"].push_back(stadium);
    pack["notes"] = std::string(4 << 20, 'n');  // 4 MiB, carried through
    pack::save(pack, dir / "pack.json");
    const std::string saved = test::read_file(dir / "pack.json");
    const std::string command = (test::bin_dir() / "kavra-mod").string() + " artwork create " +
                                (dir / "pack.json").string() + " 0 " + (dir / "game.sfc").string();

    // Files of at most 1 MiB (the shell's blocks are 512 or 1024 bytes: 1 or 2 MiB);
    // a process over it is refused the write rather than stopped.
    std::string out;
    const int status = test::run_command("trap '' XFSZ; ulimit -f 2048; exec " + command, &out);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("pack.json"), std::string::npos) << out;
    EXPECT_EQ(test::read_file(dir / "pack.json"), saved);
    EXPECT_TRUE(art_folders(dir.path()).empty()) << out;
    EXPECT_TRUE(test::no_staging_left(dir.path()));

    // Without the limit the same command writes the folder, whose files are
    // all under it: the limit was what stopped the save.
    ASSERT_EQ(test::run_command(command, &out), 0) << out;
    const std::vector<std::string> made = art_folders(dir.path());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_LT(largest_file(dir / made.front()), std::uintmax_t{1} << 20);
}
