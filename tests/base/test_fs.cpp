// SPDX-License-Identifier: GPL-3.0-or-later
// The one atomic file writer.
#include "base/error.hpp"
#include "base/fs.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace kavra;
namespace fs = std::filesystem;

namespace {

using kavra::test::message_of;

// Every name in a folder (not recursive), sorted.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t mode_of(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

}  // namespace

TEST(AtomicWrite, ReplacesTheTargetAndNoOtherFile) {
    test::TempDir dir;
    const auto target = dir / "pack.json";
    write_file_atomic(target, "first");
    EXPECT_EQ(test::read_file(target), "first");
    // Files and folders whose names a fixed temporary name would take are
    // none of the writer's business.
    test::write_file(dir / "pack.json.tmp", "the user's own");
    fs::create_directory(dir / ".pack.json.tmp");
    write_file_atomic(target, "second");
    EXPECT_EQ(test::read_file(target), "second");
    EXPECT_EQ(test::read_file(dir / "pack.json.tmp"), "the user's own");
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{".pack.json.tmp", "pack.json", "pack.json.tmp"}));
}

TEST(AtomicWrite, ReplacesTheFileALinkNamesAndKeepsTheLink) {
    test::TempDir dir;
    fs::create_directory(dir / "real");
    test::write_file(dir / "real" / "p.json", "old");
    fs::create_symlink("real/p.json", dir / "linked.json");        // relative to the link's folder
    fs::create_symlink(dir / "linked.json", dir / "chained.json");  // a link to a link
    fs::create_symlink("real/new.json", dir / "dangling.json");     // names a file not there yet

    write_file_atomic(dir / "linked.json", "through the link");
    EXPECT_TRUE(fs::is_symlink(dir / "linked.json"));
    EXPECT_EQ(test::read_file(dir / "real" / "p.json"), "through the link");
    write_file_atomic(dir / "chained.json", "through two links");
    EXPECT_TRUE(fs::is_symlink(dir / "chained.json"));
    EXPECT_TRUE(fs::is_symlink(dir / "linked.json"));
    EXPECT_EQ(test::read_file(dir / "real" / "p.json"), "through two links");
    write_file_atomic(dir / "dangling.json", "created");
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.json"));
    EXPECT_EQ(test::read_file(dir / "real" / "new.json"), "created");

    EXPECT_EQ(names_in(dir / "real"), (std::vector<std::string>{"new.json", "p.json"}));
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"chained.json", "dangling.json", "linked.json", "real"}));
}

TEST(AtomicWrite, KeepsTheTargetsPermissions) {
    test::TempDir dir;
    for (const mode_t mode : {0600, 0640, 0755, 0444, 0604}) {
        SCOPED_TRACE(mode);
        const auto target = dir / "file";
        test::write_file(target, "old");
        fs::permissions(target, static_cast<fs::perms>(mode));
        write_file_atomic(target, "new");
        EXPECT_EQ(mode_of(target), mode);
        EXPECT_EQ(test::read_file(target), "new");
        fs::remove(target);
    }
    // A new file gets the usual permissions: everyone's read and write, less the umask.
    const mode_t mask = ::umask(022);
    write_file_atomic(dir / "new", "x");
    ::umask(mask);
    EXPECT_EQ(mode_of(dir / "new"), 0644);
}

TEST(AtomicWrite, AFailureLeavesTheTargetAndNoTemporaryFile) {
    test::TempDir dir;
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    test::write_file(dir / "pack.json", "old");
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"folder", "folder: not a regular file"},
        {"pipe", "pipe: not a regular file"},
        {"missing/pack.json", "missing/pack.json: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = message_of([&] { write_file_atomic(dir / c.name, "new"); });
        EXPECT_TRUE(message.ends_with(c.message)) << message;
    }
    // The content cannot be written: the temporary file is removed again.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string too_large = message_of([&] { write_file_atomic(dir / "pack.json", "more than four bytes"); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(too_large.ends_with("pack.json: File too large")) << too_large;

    EXPECT_EQ(test::read_file(dir / "pack.json"), "old");
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"folder", "pack.json", "pipe"}));
}
