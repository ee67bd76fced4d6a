// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod fmt, run as a program.
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace kavra::test {
namespace {

// Appends args as they are, so each test puts the spaces between its arguments itself; an empty
// args leaves the bare subcommand.
std::string fmt_command(const std::string& args) { return (bin_dir() / "kavra-mod").string() + " fmt " + args; }

TEST(FmtCommand, RewritesAPackCanonicallyInPlaceOrToAnotherFile) {
    TempDir dir;
    const std::string messy = "// hand-written\n{\"teams\": [], /* x */ \"name\": \"A\"}";
    const std::string canonical = "{\n  \"name\": \"A\",\n  \"teams\": []\n}\n";
    write_file(dir / "pack.json", messy);
    std::string output;
    EXPECT_EQ(run_command(fmt_command((dir / "pack.json").string() + " -o " + (dir / "out.json").string()), &output), 0)
        << output;
    EXPECT_EQ(read_file(dir / "pack.json"), messy);
    EXPECT_EQ(read_file(dir / "out.json"), canonical);
    // The in-place run comes last because it overwrites the messy text that the -o run takes as
    // input and has to leave alone.
    EXPECT_EQ(run_command(fmt_command((dir / "pack.json").string()), &output), 0) << output;
    EXPECT_EQ(read_file(dir / "pack.json"), canonical);
}

TEST(FmtCommand, ALinkedPackIsRewrittenWhereItReallyLies) {
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    write_file(dir / "real" / "p.json", "{\"teams\": [], \"name\": \"A\"}");
    std::filesystem::permissions(dir / "real" / "p.json", std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_write);
    // The link's target is relative, so it is resolved from the directory that holds the link,
    // whatever directory the program runs in.
    std::filesystem::create_symlink("real/p.json", dir / "linked.json");
    std::string output;
    EXPECT_EQ(run_command(fmt_command((dir / "linked.json").string()), &output), 0) << output;
    // Writing a new file over the link's own name would leave the text right but turn the link
    // into a regular file, so the link, the file behind it and that file's mode are checked
    // separately.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "linked.json"));
    EXPECT_EQ(read_file(dir / "real" / "p.json"), "{\n  \"name\": \"A\",\n  \"teams\": []\n}\n");
    EXPECT_EQ(std::filesystem::status(dir / "real" / "p.json").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(FmtCommand, AnUnreadablePackExitsOneAndTouchesNothing) {
    TempDir dir;
    // The NUL case passes its length, 23, because a plain C string would end at the NUL: 13
    // characters of JSON, the NUL as the 14th, then 9 more. In the accented case the bad token is
    // the 10th character but the 11th byte, since the accented letter takes two bytes in UTF-8.
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"top level not an object", "[]", "a pack must be a JSON object"},
        {"malformed JSON", "{\"name\": }", "line 1"},
        {"NUL byte after the pack", std::string("{\"name\": \"A\"}\0 not json", 23), "line 1, column 14"},
        // at the string's opening quote, not column 0 of the next line
        {"raw line break in a string", "{\"name\": \"A\nB\"}", "line 1, column 10: "},
        // columns count characters
        {"bad token after accented text", "{\"n\xC3\xA4me\": tru}", "line 1, column 10: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(dir / "pack.json", c.text);
        // The output exists beforehand with known text, so a file emptied or half written by the
        // failed run would show.
        write_file(dir / "out.json", "keep");
        std::string output;
        EXPECT_EQ(run_command(fmt_command((dir / "pack.json").string() + " -o " + (dir / "out.json").string()), &output),
                  1);
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
        EXPECT_EQ(read_file(dir / "pack.json"), c.text);
        EXPECT_EQ(read_file(dir / "out.json"), "keep");
        EXPECT_FALSE(std::filesystem::exists(dir / "out.json.tmp"));
    }
    EXPECT_EQ(run_command(fmt_command((dir / "missing.json").string())), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.json"));
    // Exit code 2 tells a wrong call apart from a pack that cannot be loaded, which gives 1.
    EXPECT_EQ(run_command(fmt_command("")), 2) << "no pack named";
}

TEST(FmtCommand, AReadOnlyPackIsNotReplaced) {
    TempDir dir;
    const std::string messy = "{\"teams\": [], \"name\": \"A\"}";
    write_file(dir / "pack.json", messy);
    // Only the file loses its write bits. On POSIX a rename over it depends on the directory's
    // permissions, so the rename alone would not stop a replacement.
    std::filesystem::permissions(dir / "pack.json", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read);
    std::string output;
    EXPECT_EQ(run_command(fmt_command((dir / "pack.json").string()), &output), 1) << output;
    EXPECT_NE(output.find((dir / "pack.json").string() + " is read-only"), std::string::npos) << output;
    EXPECT_EQ(read_file(dir / "pack.json"), messy);
    EXPECT_EQ(std::filesystem::status(dir / "pack.json").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                  std::filesystem::perms::others_read);
}

}  // namespace
}  // namespace kavra::test
