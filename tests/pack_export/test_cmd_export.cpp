// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_fixture.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kavra::test::read_file;
using kavra::test::run_command;
using kavra::test::TempDir;
using kavra::test::write_file;

namespace {

std::string export_command(const fs::path& pack, const fs::path& destination) {
    return "'" + (kavra::test::bin_dir() / "kavra-mod").string() + "' export '" + pack.string() + "' '" +
           destination.string() + "'";
}

}  // namespace

TEST(ExportCommand, ExportsAPortableFolder) {
    TempDir dir;
    kavra::Json pack = kavra::test::minimal_pack();
    kavra::test::write_bmp_file(dir / "src" / "pics" / "team.bmp");
    pack["teams"][0]["photo"] = "pics/team.bmp";
    write_file(dir / "src" / "pack.json", kavra::dump_json(pack, 2, true));
    std::string output;
    EXPECT_EQ(run_command(export_command(dir / "src" / "pack.json", dir / "out" / "portable"), &output), 0);
    EXPECT_EQ(output, "Portable pack exported: " + (dir / "out" / "portable").string() + "\n");
    EXPECT_EQ(kavra::parse_json(read_file(dir / "out" / "portable" / "mod.json")), pack);
    EXPECT_TRUE(fs::exists(dir / "out" / "portable" / "pics" / "team.bmp"));
}

TEST(ExportCommand, RefusalsPrintTheMessageAndLeaveNothing) {
    TempDir dir;
    kavra::Json pack = kavra::test::minimal_pack();
    write_file(dir / "src" / "good.json", kavra::dump_json(pack, 2, true));
    pack.erase("name");
    write_file(dir / "src" / "nameless.json", kavra::dump_json(pack, 2, true));
    fs::create_directories(dir / "out" / "taken");

    struct Case {
        std::string pack;
        std::string destination;
        std::string output;
    };
    const std::vector<Case> cases = {
        {"good.json", "taken", "Choose a new export directory\n"},
        {"nameless.json", "fresh",
         "<export>: no \"name\"; it is how the menu lists the pack and how the saved selection finds it again\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        std::string output;
        EXPECT_EQ(run_command(export_command(dir / "src" / c.pack, dir / "out" / c.destination), &output), 1);
        EXPECT_EQ(output, c.output);
    }
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir / "out")) left.insert(entry.path().filename().string());
    EXPECT_EQ(left, std::set<std::string>{"taken"});
    EXPECT_TRUE(fs::is_empty(dir / "out" / "taken"));
}
