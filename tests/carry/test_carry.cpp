// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying teams, players and stadiums between packs, with their files.
#include "carry/carry.hpp"
#include "pack_fixture.hpp"
#include "test_support.hpp"

#include "base/error.hpp"
#include "pack/model.hpp"
#include "profile/stadium_assets.hpp"
#include "profile/stadium_profile.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace kavra::test {
namespace {

namespace fs = std::filesystem;

// Two pack folders side by side: the source and the target.
struct TwoPacks {
    // Members are initialised in the order they are declared, so dir has to stay first: source and
    // target are both built from its path.
    TempDir dir;
    // canonical needs a path that exists, so it is applied to the temporary folder and the last
    // part is added afterwards. With links resolved here, the paths the tests expect can be
    // compared directly with those a carry reports.
    fs::path source = fs::canonical(dir.path()) / "source";
    fs::path target = fs::canonical(dir.path()) / "target";
    Json target_pack = pack::new_pack();
    TwoPacks() {
        fs::create_directory(source);
        fs::create_directory(target);
    }
};

// The team names one picture in a subfolder and one at the top of the pack, so both kinds of path
// are exercised. No file is written here; each test writes the pictures it wants present and can
// leave one out.
Json team_with_pictures() {
    Json team = pack::new_team(false);
    team["team_id"] = 12;
    team["name"] = "Ulmstad";
    team["photo"] = "photos/ulm.bmp";
    team["flag"] = "flag.bmp";
    return team;
}

// Every file and folder below `folder`, relative, sorted.
std::vector<std::string> listing(const fs::path& folder) {
    std::vector<std::string> names;
    // The iterator does not follow links to folders by default, so such a link is listed as a
    // single name without what lies behind it.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).generic_string());
    // The order in which a folder is iterated is unspecified; without the sort the comparisons
    // with fixed lists could fail at random.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CarryTeam, APhotoWhoseNameIsTakenByAnotherPictureGetsANewNameAndAnIdenticalOneIsReused) {
    TwoPacks packs;
    // The last argument is what makes two pictures differ: 8 against 16 for the photos, 4 on both
    // sides for the flag.
    write_bmp_file(packs.source / "photos" / "ulm.bmp", 8);
    write_bmp_file(packs.source / "flag.bmp", 4);
    write_bmp_file(packs.target / "photos" / "ulm.bmp", 16);  // another team's photo
    write_bmp_file(packs.target / "flag.bmp", 4);             // the same flag
    const std::string theirs = read_file(packs.target / "photos" / "ulm.bmp");

    const Json team = team_with_pictures();
    const carry::Carried first = carry::carry_team(team, packs.source, packs.target_pack, packs.target);
    // An ASSERT, because the next line indexes element 0 and must not run on an empty array.
    ASSERT_EQ(packs.target_pack["teams"].size(), 1u);
    // This refers into the teams array, and the second carry appends to that array and may move
    // its elements. It is therefore not used after that call; the later check indexes the pack
    // afresh.
    const Json& carried = packs.target_pack["teams"][0];
    EXPECT_EQ(first.position, 0u);
    // The number goes before the extension and the subfolder is kept. The flag keeps its name
    // because the file already there is identical.
    EXPECT_EQ(carried["photo"], "photos/ulm-2.bmp");
    EXPECT_EQ(carried["flag"], "flag.bmp");
    EXPECT_TRUE(truthy_member(carried, "new_team"));
    EXPECT_FALSE(carried.contains("team_id")) << "an added team replaces nobody";
    EXPECT_EQ(carried["players"], team["players"]);
    // Only the new photo is listed. The reused flag and the photos folder were there before, so
    // undoing the carry must not touch them.
    EXPECT_EQ(first.created, (std::vector<fs::path>{packs.target / "photos" / "ulm-2.bmp"}));
    EXPECT_EQ(read_file(packs.target / "photos" / "ulm-2.bmp"), read_file(packs.source / "photos" / "ulm.bmp"));
    EXPECT_EQ(read_file(packs.target / "photos" / "ulm.bmp"), theirs);

    // Carried again, the copies already there are used and nothing is made.
    const carry::Carried second = carry::carry_team(team, packs.source, packs.target_pack, packs.target);
    // Carrying the same team twice appends a second entry; it is not merged with the first.
    EXPECT_EQ(second.position, 1u);
    // The name ulm.bmp is still taken by a different picture, but ulm-2.bmp now equals the source
    // photo, so the search for a name stops there instead of making ulm-3.bmp.
    EXPECT_TRUE(second.created.empty());
    EXPECT_EQ(packs.target_pack["teams"][1]["photo"], "photos/ulm-2.bmp");
    EXPECT_EQ(listing(packs.target), (std::vector<std::string>{"flag.bmp", "photos", "photos/ulm-2.bmp", "photos/ulm.bmp"}));

    // Undoing the first carry takes away only what it made.
    carry::remove_created(first.created);
    EXPECT_EQ(listing(packs.target), (std::vector<std::string>{"flag.bmp", "photos", "photos/ulm.bmp"}));
    // The source pack's folder is as it was.
    EXPECT_EQ(listing(packs.source), (std::vector<std::string>{"flag.bmp", "photos", "photos/ulm.bmp"}));
}

TEST(CarryTeam, FoldersMadeForAPictureAreListedAndRemovedWithIt) {
    TwoPacks packs;
    write_bmp_file(packs.source / "photos" / "ulm.bmp", 8);
    write_bmp_file(packs.source / "flag.bmp", 4);
    const carry::Carried carried =
        carry::carry_team(team_with_pictures(), packs.source, packs.target_pack, packs.target);
    // Comparing vectors fixes the order as well: the folder comes before the picture made in it,
    // and the photo before the flag.
    EXPECT_EQ(carried.created, (std::vector<fs::path>{packs.target / "photos", packs.target / "photos" / "ulm.bmp",
                                                      packs.target / "flag.bmp"}));
    EXPECT_EQ(packs.target_pack["teams"][0]["photo"], "photos/ulm.bmp");
    carry::remove_created(carried.created);
    EXPECT_TRUE(listing(packs.target).empty());
}

TEST(CarryTeam, WithoutAFreeAddedSlotItReplacesTheTeamTheCallerNames) {
    TwoPacks packs;
    // Six added teams use up every added slot and occupy positions 0 to 5, so the stock team
    // pushed after them sits at position 6.
    for (int i = 0; i < 6; ++i) packs.target_pack["teams"].push_back(pack::new_team(true));
    Json stock = pack::new_team(false);
    stock["team_id"] = 5;
    stock["name"] = "Old Five";
    packs.target_pack["teams"].push_back(stock);
    Json team = pack::new_team(true);
    team["name"] = "Ulmstad";
    // A full copy, compared after the three refused calls to show that none of them changed the
    // pack.
    const Json before = packs.target_pack;
    ASSERT_FALSE(carry::has_free_added_slot(packs.target_pack));

    EXPECT_EQ(message_of([&] { carry::carry_team(team, packs.source, packs.target_pack, packs.target); }),
              "All 6 added team slots are taken; choose a team for it to replace");
    // The team carried here has a squad, which is why slot 40 is refused; the end of this test
    // carries one without players into the same slot.
    EXPECT_EQ(message_of([&] { carry::carry_team(team, packs.source, packs.target_pack, packs.target, 40); }),
              "Team 40 is an all-star side, which picks its players from its group; choose a team from 0 to 35");
    // 42 is the first number past the last slot, 41.
    EXPECT_EQ(message_of([&] { carry::carry_team(team, packs.source, packs.target_pack, packs.target, 42); }),
              "Team 42 does not exist; the team slots are 0 to 41");
    EXPECT_EQ(packs.target_pack, before);

    // The entry for team 5 is replaced where it stands.
    const carry::Carried five = carry::carry_team(team, packs.source, packs.target_pack, packs.target, 5);
    // The position is an index into the teams array, not a team id: team 5 stands at index 6,
    // behind the six added teams.
    EXPECT_EQ(five.position, 6u);
    ASSERT_EQ(packs.target_pack["teams"].size(), 7u);
    EXPECT_EQ(packs.target_pack["teams"][6]["name"], "Ulmstad");
    EXPECT_EQ(packs.target_pack["teams"][6]["team_id"], 5);
    // The carried team came from new_team(true), so replacing a stock team has to drop that mark
    // as well as set the id.
    EXPECT_FALSE(packs.target_pack["teams"][6].contains("new_team"));
    // A slot without an entry gets one.
    const carry::Carried seven = carry::carry_team(team, packs.source, packs.target_pack, packs.target, 7);
    // No entry has id 7, so one is appended to the seven already there. Its index is also 7 only
    // by coincidence.
    EXPECT_EQ(seven.position, 7u);
    EXPECT_EQ(packs.target_pack["teams"][7]["team_id"], 7);
    // An all-star side may be replaced by a team without a squad.
    Json colours = {{"name", "Stars"}, {"shirt", "#FF0000"}};
    // This entry has no players and names no files, so neither pack needs a folder.
    EXPECT_NO_THROW(carry::carry_team(colours, std::nullopt, packs.target_pack, std::nullopt, 40));
}

TEST(CarryTeam, AFailureLeavesTheTargetAndItsFolderAsTheyWere) {
    TwoPacks packs;
    write_bmp_file(packs.source / "photos" / "ulm.bmp", 8);  // the flag is missing
    const Json before = packs.target_pack;
    const std::string message =
        message_of([&] { carry::carry_team(team_with_pictures(), packs.source, packs.target_pack, packs.target); });
    EXPECT_EQ(message, "The team's flag 'flag.bmp': Asset file does not exist");
    EXPECT_EQ(packs.target_pack, before);
    // The photos folder made for the copy has to go too, since the listing would show an empty
    // folder.
    EXPECT_TRUE(listing(packs.target).empty()) << "the photo copied first is gone again";

    // A folder of the target that leads out of it is never written through.
    write_bmp_file(packs.source / "flag.bmp", 4);
    TempDir elsewhere;
    // The link takes the name of the folder the photo would be copied into, so a plain write to
    // photos/ulm.bmp would land in elsewhere.
    fs::create_directory_symlink(elsewhere.path(), packs.target / "photos");
    EXPECT_NE(message_of([&] { carry::carry_team(team_with_pictures(), packs.source, packs.target_pack, packs.target); })
                  .find("not a folder inside the pack's folder"),
              std::string::npos);
    EXPECT_TRUE(listing(elsewhere.path()).empty());
    // The link itself must survive the failed carry, as it was there beforehand.
    EXPECT_EQ(listing(packs.target), (std::vector<std::string>{"photos"}));
    EXPECT_EQ(packs.target_pack, before);
}

TEST(CarryTeam, APackNeverSavedCarriesOnlyEntriesWithoutFiles) {
    TwoPacks packs;
    write_bmp_file(packs.source / "photos" / "ulm.bmp", 8);
    write_bmp_file(packs.source / "flag.bmp", 4);
    // An absent source folder means there is nowhere to read the picture from, even though the
    // target could take it.
    EXPECT_EQ(message_of([&] { carry::carry_team(team_with_pictures(), std::nullopt, packs.target_pack, packs.target); }),
              "The team's photo 'photos/ulm.bmp' lies beside a pack that was never saved, so it cannot be copied");
    EXPECT_EQ(message_of([&] { carry::carry_team(team_with_pictures(), packs.source, packs.target_pack, std::nullopt); }),
              "Save the pack before bringing in entries that name files");
    EXPECT_TRUE(listing(packs.target).empty());
    const carry::Carried plain = carry::carry_team(pack::new_team(true), std::nullopt, packs.target_pack, std::nullopt);
    EXPECT_TRUE(plain.created.empty());
    EXPECT_EQ(packs.target_pack["teams"].size(), 1u);
}

// A stadium of layout 0 whose artwork lies in `folder` of the source pack.
Json stadium_with_artwork(const fs::path& source, const std::string& folder) {
    write_artwork(source / folder);
    Json profile = profile::template_profile(0);
    // The manifest path is relative to the pack's folder, not to the artwork folder.
    profile["artwork"] = folder + "/stadium.json";
    return {{"stadium_id", 9}, {"name", "Arena"}, {"stadium_profile", profile}};
}

TEST(CarryStadium, TheArtworkFolderIsCopiedUnderAFreeNameAndTheStadiumTakesTheLowestFreeSlot) {
    TwoPacks packs;
    const Json stadium = stadium_with_artwork(packs.source, "stadium-9-art");
    // Added stadiums start at id 8 and the count is one more than the highest id in use. A count
    // of 9 with stadium 8 present leaves 9 as the lowest free slot.
    packs.target_pack["stadium_count"] = 9;
    packs.target_pack["stadiums"].push_back(pack::new_stadium(8));
    write_file(packs.target / "stadium-9-art" / "stadium.json", "{}");  // another stadium's folder

    const carry::Carried carried = carry::carry_stadium(stadium, packs.source, packs.target_pack, packs.target);
    ASSERT_EQ(packs.target_pack["stadiums"].size(), 2u);
    const Json& entry = packs.target_pack["stadiums"][1];
    EXPECT_EQ(carried.position, 1u);
    EXPECT_EQ(entry["stadium_id"], 9);
    EXPECT_EQ(packs.target_pack["stadium_count"], 10);
    // The number is added to the folder's name, while the manifest inside keeps its own.
    EXPECT_EQ(entry["stadium_profile"]["artwork"], "stadium-9-art-2/stadium.json");
    EXPECT_EQ(entry["name"], "Arena");
    EXPECT_EQ(read_file(packs.target / "stadium-9-art" / "stadium.json"), "{}");

    // The copy holds the manifest and every file it names, and compiles where it lies.
    const fs::path copy = packs.target / "stadium-9-art-2";
    EXPECT_EQ(listing(copy), listing(packs.source / "stadium-9-art"));
    for (const std::string& name : listing(copy))
        if (fs::is_regular_file(copy / name)) {
            EXPECT_EQ(read_file(copy / name), read_file(packs.source / "stadium-9-art" / name)) << name;
        }
    const profile::CompiledAssets compiled =
        profile::compile_manifest(profile::read_manifest(copy / "stadium.json"), copy);
    EXPECT_TRUE(compiled.diagnostics.empty());
    EXPECT_TRUE(profile::validate_profile(entry, packs.target).empty());
    // front() on an empty vector is undefined, so the test has to stop here if nothing was listed.
    ASSERT_FALSE(carried.created.empty());
    EXPECT_EQ(carried.created.front(), copy);
    std::vector<std::string> created;
    for (const fs::path& path : carried.created) created.push_back(path.lexically_relative(copy).generic_string());
    // The first path is the copy's own folder, which becomes "." relative to itself. listing
    // leaves out the folder it starts from, so this element is dropped before comparing.
    created.erase(created.begin());
    std::sort(created.begin(), created.end());
    EXPECT_EQ(created, listing(copy)) << "every file and folder of the copy is listed";
    // No staging folder is left behind.
    EXPECT_EQ(listing(packs.target).size(), listing(copy).size() + 3);

    // Carried again: the identical folder is used, the next slot taken.
    const carry::Carried again = carry::carry_stadium(stadium, packs.source, packs.target_pack, packs.target);
    EXPECT_TRUE(again.created.empty());
    // The id the stadium had in its source pack, 9, is not kept: slots 8 and 9 are taken by now,
    // so it gets 10.
    EXPECT_EQ(packs.target_pack["stadiums"][2]["stadium_id"], 10);
    EXPECT_EQ(packs.target_pack["stadiums"][2]["stadium_profile"]["artwork"], "stadium-9-art-2/stadium.json");

    carry::remove_created(carried.created);
    EXPECT_EQ(listing(packs.target), (std::vector<std::string>{"stadium-9-art", "stadium-9-art/stadium.json"}));
}

TEST(CarryStadium, AManifestAtTheTopOfItsPackGetsAFolderOfItsOwn) {
    TwoPacks packs;
    write_artwork(packs.source);
    Json profile = profile::template_profile(0);
    profile["artwork"] = "stadium.json";
    const Json stadium = {{"stadium_id", 12}, {"stadium_profile", profile}};
    const carry::Carried carried = carry::carry_stadium(stadium, packs.source, packs.target_pack, packs.target);
    const Json& entry = packs.target_pack["stadiums"][0];
    EXPECT_EQ(entry["stadium_id"], 8);
    EXPECT_EQ(packs.target_pack["stadium_count"], 9);
    // There is no folder name to take over, so one is built from the slot the stadium receives
    // here, 8, and not from its old id, 12.
    EXPECT_EQ(entry["stadium_profile"]["artwork"], "stadium-8-art/stadium.json");
    EXPECT_TRUE(profile::validate_profile(entry, packs.target).empty());
    EXPECT_EQ(carried.created.front(), packs.target / "stadium-8-art");
}

TEST(CarryStadium, WithoutAFreeSlotOrWithBrokenArtworkNothingIsCopied) {
    TwoPacks packs;
    const Json stadium = stadium_with_artwork(packs.source, "art");
    // The full pack is a separate copy, so packs.target_pack still has free slots for the checks
    // further down.
    Json full = packs.target_pack;
    full["stadium_count"] = 32;
    // Ids 8 to 31 are 24 added stadiums, which together with the count of 32 leave no slot free.
    for (int id = 8; id < 32; ++id) full["stadiums"].push_back(pack::new_stadium(id));
    const Json before = full;
    EXPECT_EQ(message_of([&] { carry::carry_stadium(stadium, packs.source, full, packs.target); }),
              "All 32 stadium slots are occupied; delete an added stadium first");
    EXPECT_EQ(full, before);
    EXPECT_TRUE(listing(packs.target).empty());

    // With this file gone the artwork no longer compiles. The target has room this time, so the
    // refusal can only come from the artwork.
    fs::remove(packs.source / "art" / "layer0.map");
    EXPECT_EQ(message_of([&] { carry::carry_stadium(stadium, packs.source, packs.target_pack, packs.target); }),
              "Fix the stadium's artwork errors before copying it to another pack");
    EXPECT_TRUE(listing(packs.target).empty());
    EXPECT_TRUE(packs.target_pack["stadiums"].empty());

    // A stadium without artwork touches no file, saved pack or not.
    const carry::Carried plain = carry::carry_stadium(pack::new_stadium(3), std::nullopt, packs.target_pack, std::nullopt);
    EXPECT_TRUE(plain.created.empty());
    EXPECT_EQ(packs.target_pack["stadiums"][0]["stadium_id"], 8);
    EXPECT_EQ(packs.target_pack["stadium_count"], 9);
}

TEST(CarryPlayer, APlayerReplacesItsSlotAndFillsTheSlotsBeforeIt) {
    Json team = pack::new_team(true);
    Json player = pack::new_player(4);
    player["name"] = "Newman";
    // The player is built with new_player(4) but goes into slot 3: the slot argument decides the
    // place, and the entry is stored unchanged.
    EXPECT_EQ(carry::carry_player(player, team, 3).position, 3u);
    EXPECT_EQ(team["players"][3], player);
    EXPECT_EQ(team["players"].size(), 20u);

    Json short_squad = {{"team_id", 2}, {"players", Json::array({pack::new_player(0)})}};
    carry::carry_player(player, short_squad, 3);
    ASSERT_EQ(short_squad["players"].size(), 4u);
    // The squad had only slot 0, so carrying into slot 3 fills slots 1 and 2 with the default
    // player for each index and ends with four entries.
    EXPECT_EQ(short_squad["players"][2], pack::new_player(2));
    EXPECT_EQ(short_squad["players"][3], player);

    EXPECT_EQ(message_of([&] { carry::carry_player(player, team, 20); }), "Slot 20 is not a squad slot; the slots are 0 to 19");
    // Here players is a string instead of an array, which has to be reported as an Error.
    Json odd = {{"players", "none"}};
    EXPECT_THROW(carry::carry_player(player, odd, 0), Error);
}

}  // namespace
}  // namespace kavra::test
