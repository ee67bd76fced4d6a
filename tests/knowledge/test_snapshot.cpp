// SPDX-License-Identifier: GPL-3.0-or-later
// The committed snapshot and the bake command.
#include "repo_fixture.hpp"

#include "base/text.hpp"

namespace kavra::test {
namespace {

// Holds three things to the same port fixture: the committed JSON, the record that gather returns
// and the file that the bake command writes. The comparisons are made on text, so indentation and
// member order count as much as the values. The command tests run the built program as a process
// of its own and check its exit status, its output and the file it leaves. A change to the fixture
// or to gather therefore needs a new bake.
TEST(Snapshot, CommittedSnapshotMatchesTheFixtureTree) {
    const std::string expected = dump_json(knowledge::gather(fixture("port")), 1, true);
    const std::string committed = read_file(source_dir() / "assets" / "baked.json");
    EXPECT_EQ(committed, expected) << "assets/baked.json is out of date: run "
                                      "kavra-mod bake --root tests/fixtures/port --out assets/baked.json";
}

TEST(Snapshot, SnapshotHasTheFourMembersInOrder) {
    const Json record = parse_json(read_file(source_dir() / "assets" / "baked.json"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) keys.push_back(key);
    // Comparing vectors makes the order of the members count, not just their presence.
    EXPECT_EQ(keys, (std::vector<std::string>{"formations", "team_names", "stock_stadiums", "cartridge"}));
    EXPECT_EQ(record["cartridge"]["charset"]["0"], " ");
    EXPECT_EQ(record["cartridge"]["charset"]["1"], "A");
}

TEST(BakeCommand, WritesTheSnapshotAndReportsCounts) {
    TempDir temp;
    const auto out = temp / "baked.json";
    std::string output;
    const int status = run_command((bin_dir() / "kavra-mod").string() + " bake --root " +
                                       fixture("port").string() + " --out " + out.string(),
                                   &output);
    EXPECT_EQ(status, 0) << output;
    const Json record = knowledge::gather(fixture("port"));
    // The offsets figure is the number of direct members of "cartridge", so the nested charset
    // adds one however many codes it holds.
    EXPECT_EQ(output, format("baked 14 formations, 42 teams, 8 stadiums, %d offsets -> %s\n",
                             static_cast<int>(record["cartridge"].size()), out.string().c_str()));
    EXPECT_EQ(read_file(out), dump_json(record, 1, true));
}

TEST(BakeCommand, RefusesAFolderThatIsNoPortTree) {
    TempDir temp;
    std::string output;
    const int status = run_command((bin_dir() / "kavra-mod").string() + " bake --root " + temp.path().string() +
                                       " --out " + (temp / "baked.json").string(),
                                   &output);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(output, "not inside the repository\n");
    // A refused root must not leave an output file that could pass for a snapshot.
    EXPECT_FALSE(std::filesystem::exists(temp / "baked.json"));
}

}  // namespace
}  // namespace kavra::test
