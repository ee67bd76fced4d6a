// SPDX-License-Identifier: GPL-3.0-or-later
// The one atomic file writer.
#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/platform_process.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <filesystem>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace kavra;
namespace fs = std::filesystem;

namespace {

using kavra::test::message_of;

// Every name in a folder (not recursive), sorted.
std::vector<std::string> names_in(const fs::path& folder) {
    // The listing includes hidden names, so a forgotten temporary shows up. Directory order is
    // unspecified, and sorting lets the tests compare with a fixed list.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

#ifndef _WIN32
mode_t mode_of(const fs::path& path) {
    // stat follows links, so for a link this gives the mode of the file it names. The mask keeps
    // the permission and set-id bits and drops the file type.
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}
#endif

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
    // Both occupied names are still there and no new one has appeared, so the save neither used
    // them nor left its own temporary.
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{".pack.json.tmp", "pack.json", "pack.json.tmp"}));
}

#ifndef _WIN32
// Links, modes, FIFOs and resource limits as POSIX has them.
TEST(AtomicWrite, ReplacesTheFileALinkNamesAndKeepsTheLink) {
    test::TempDir dir;
    fs::create_directory(dir / "real");
    test::write_file(dir / "real" / "p.json", "old");
    fs::create_symlink("real/p.json", dir / "linked.json");        // relative to the link's folder
    fs::create_symlink(dir / "linked.json", dir / "chained.json");  // a link to a link
    fs::create_symlink("real/new.json", dir / "dangling.json");     // names a file not there yet

    // A rename onto the link's own path would put a plain file in its place; the is_symlink check
    // would catch that, and real/p.json would still say "old".
    write_file_atomic(dir / "linked.json", "through the link");
    EXPECT_TRUE(fs::is_symlink(dir / "linked.json"));
    EXPECT_EQ(test::read_file(dir / "real" / "p.json"), "through the link");
    // Both links must survive: resolving only the first step would replace linked.json with a
    // file.
    write_file_atomic(dir / "chained.json", "through two links");
    EXPECT_TRUE(fs::is_symlink(dir / "chained.json"));
    EXPECT_TRUE(fs::is_symlink(dir / "linked.json"));
    EXPECT_EQ(test::read_file(dir / "real" / "p.json"), "through two links");
    // The link's target does not exist yet, so the save has to create it in real and not beside
    // the link.
    write_file_atomic(dir / "dangling.json", "created");
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.json"));
    EXPECT_EQ(test::read_file(dir / "real" / "new.json"), "created");

    // Listing both folders shows that no temporary stayed behind, whether it was made next to the
    // link or next to the target.
    EXPECT_EQ(names_in(dir / "real"), (std::vector<std::string>{"new.json", "p.json"}));
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"chained.json", "dangling.json", "linked.json", "real"}));
}

TEST(AtomicWrite, KeepsTheTargetsPermissions) {
    test::TempDir dir;
    // Each of these modes has the owner's write bit, without which the save would be refused.
    // Between them they cover an execute bit, a group with fewer rights than others, and a file
    // its owner may only write.
    for (const mode_t mode : {0600, 0640, 0755, 0604, 0200}) {
        SCOPED_TRACE(mode);
        const auto target = dir / "file";
        test::write_file(target, "old");
        fs::permissions(target, static_cast<fs::perms>(mode));
        write_file_atomic(target, "new");
        EXPECT_EQ(mode_of(target), mode);
        EXPECT_EQ(test::read_file(target), "new");
        // Lets the next mode start from a new file, not from one with the permissions of this
        // round.
        fs::remove(target);
    }
    // A new file gets the usual permissions: everyone's read and write, less the umask.
    const mode_t mask = ::umask(022);
    // With the umask at 022 the expected mode is 0666 less 022, so 0644. A temporary created as
    // 0600 and merely renamed would fail here.
    write_file_atomic(dir / "new", "x");
    ::umask(mask);
    EXPECT_EQ(mode_of(dir / "new"), 0644);
}

TEST(AtomicWrite, AFailureLeavesTheTargetAndNoTemporaryFile) {
    test::TempDir dir;
    fs::create_directory(dir / "folder");
    // Opening a FIFO for writing normally waits for a reader, so the writer must turn it away by
    // its type to return at all.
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
        // Only the end is compared, because the message begins with the path of the temporary
        // folder, which changes from run to run.
        EXPECT_TRUE(message.ends_with(c.message)) << message;
    }
    // The content cannot be written: the temporary file is removed again.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the size limit raises SIGXFSZ, which kills the process by default. Ignored, it lets
    // the write fail with an error that the writer can report and clean up after.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise it again
    // without special rights.
    small.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The 20 bytes do not fit in 4, so the failure comes while the temporary is being filled,
    // before the target is touched.
    const std::string too_large = message_of([&] { write_file_atomic(dir / "pack.json", "more than four bytes"); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The signal and the limit are put back before the next check, since they apply to the whole
    // process, including any file the test's output goes to.
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(too_large.ends_with("pack.json: File too large")) << too_large;

    EXPECT_EQ(test::read_file(dir / "pack.json"), "old");
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    // The three names made by the test are all that is left, so none of the four failures kept a
    // temporary.
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"folder", "pack.json", "pipe"}));
}

#endif

#ifdef _WIN32
TEST(AtomicWrite, RefusesAReadOnlyFile) {
    test::TempDir dir;
    const auto target = dir / "pack.json";
    test::write_file(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(message_of([&] { write_file_atomic(target, "new"); }), target.string() + " is read-only");
    // Makes the file writable again for the second save below, which shows that the refusal came
    // from the attribute alone.
    fs::permissions(target, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(test::read_file(target), "old");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"pack.json"});
    write_file_atomic(target, "new");
    EXPECT_EQ(test::read_file(target), "new");
}
#else
TEST(AtomicWrite, RefusesAFileTheUserMayNotWrite) {
    test::TempDir dir;
    const auto target = dir / "pack.json";
    // The folder lets the user replace any file in it, the superuser any file
    // at all: the file's own mode decides.
    for (const mode_t mode : {0444, 0044, 0000, 0466}) {
        // 0466 is the telling case: group and others may write, but the test owns the file and the
        // owner may not, so the save is refused.
        SCOPED_TRACE(mode);
        test::write_file(target, "old");
        fs::permissions(target, static_cast<fs::perms>(mode));
        EXPECT_EQ(message_of([&] { write_file_atomic(target, "new"); }), target.string() + " is read-only");
        // The refusal must not have loosened the mode on the way.
        EXPECT_EQ(mode_of(target), mode);
        // Modes such as 0000 would keep an ordinary user from reading the file back, so access is
        // restored before the content is checked.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(test::read_file(target), "old");
        EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"pack.json"});
        fs::remove(target);
    }
    // Through a link, the file it names decides.
    test::write_file(dir / "real.json", "old");
    fs::permissions(dir / "real.json", static_cast<fs::perms>(0444));
    fs::create_symlink("real.json", dir / "link.json");
    // The message names the path the caller gave, the link, although the mode of real.json led to
    // the refusal.
    EXPECT_EQ(message_of([&] { write_file_atomic(dir / "link.json", "new"); }), (dir / "link.json").string() + " is read-only");
    // Giving a file to another user takes superuser rights, so for everyone else the test ends
    // here.
    if (::geteuid() != 0) return;
    // Another user's file: the superuser replaces it only when someone may write it.
    const auto theirs = dir / "theirs.json";
    test::write_file(theirs, "old");
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    fs::permissions(theirs, static_cast<fs::perms>(0444));
    EXPECT_EQ(message_of([&] { write_file_atomic(theirs, "new"); }), theirs.string() + " is read-only");
    // 0464 lets only the group write, and that is enough for another user's file. For a file of
    // one's own, 0466 was refused above because the owner's bit was missing.
    fs::permissions(theirs, static_cast<fs::perms>(0464));
    write_file_atomic(theirs, "new");
    EXPECT_EQ(test::read_file(theirs), "new");
}
#endif

TEST(AtomicWrite, ASaveRemovesTheTemporariesOfEndedWritersOnly) {
    test::TempDir dir;
    // A process that has just ended.
    ChildProcess child;
    ChildProcess::Options options;
#ifdef _WIN32
    const char* root = std::getenv("SystemRoot");
    // Falls back to a fixed folder when SystemRoot is not set.
    options.program = fs::path(root ? root : "C:\\windows") / "system32" / "cmd.exe";
    options.arguments = {"/d", "/c", "exit 0"};
#else
    options.program = "/bin/sh";
    options.arguments = {"-c", "exit 0"};
#endif
    options.folder = dir.path();
    options.output = dir / "output.txt";
    // start() gives a value that tests as false on success.
    ASSERT_FALSE(child.start(options));
    // Kept while the child object still has its id, to build the name of a dead writer's file
    // below.
    const long long ended = *child.id();
    // Waits at most 1000 times 10 ms, about ten seconds. The check after the loop tells a child
    // that ended from one that ran out of time.
    for (int i = 0; i < 1000 && !child.poll(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(child.running());
    // The child's output file would otherwise turn up in the folder listing at the end.
    fs::remove(dir / "output.txt");

    // A temporary is named with a dot, the target's name, the writer's process id, eight hex
    // digits and .tmp. The two names here differ only in the id, so nothing else can decide which
    // one goes.
    const std::string stale = ".pack.json." + std::to_string(ended) + ".0123abcd.tmp";
    const std::string own = ".pack.json." + std::to_string(process_id()) + ".0123abcd.tmp";
    test::write_file(dir / stale, "left by a killed save");
    test::write_file(dir / own, "still being written");
    test::write_file(dir / "pack.json", "old");
    write_file_atomic(dir / "pack.json", "new");
    // The file with this process's id stays although this very process did the save: a running
    // writer's temporary is left alone, whoever it is.
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{own, "pack.json"}));
    EXPECT_EQ(test::read_file(dir / "pack.json"), "new");
}

// A name that does not fit the pattern exactly gives no writer, which keeps a user's similar file
// from being taken for a leftover. The target's name may hold dots itself:
// "..json.77.0123abcd.tmp" belongs to ".json" and process 77. Capital hex digits, seven digits
// instead of eight, a leading zero in the id, an id of eleven digits and a trailing ~ all rule a
// name out.
TEST(AtomicWrite, TemporaryNamesCarryTheWritersProcessId) {
    const struct {
        const char* name;
        std::optional<long long> writer;
    } cases[] = {
        {".pack.json.4242.0123abcd.tmp", 4242},
        {".a.1.ffffffff.tmp", 1},
        {"..json.77.0123abcd.tmp", 77},
        {".pack.json.0123abcd.tmp", std::nullopt},      // no process id
        {"pack.json.4242.0123abcd.tmp", std::nullopt},  // not hidden
        {".pack.json.4242.0123ABCD.tmp", std::nullopt},
        {".pack.json.4242.0123abc.tmp", std::nullopt},
        {".pack.json.0042.0123abcd.tmp", std::nullopt},
        {"..4242.0123abcd.tmp", std::nullopt},  // no name
        {".pack.json.12345678901.0123abcd.tmp", std::nullopt},
        {".pack.json.4242.0123abcd.tmp~", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(temporary_writer(c.name), c.writer) << c.name;
}

#ifndef _WIN32
namespace {

// A process id that was just in use and is no longer.
long long ended_process() {
    const pid_t child = ::fork();
    // _exit ends the child at once, without running exit handlers or flushing the output buffers
    // it copied from the test program.
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The id is free only after waitpid has collected the child; until then the ended process
    // still counts as existing.
    return child;
}

}  // namespace

TEST(AtomicWrite, ASaveKilledMidwayLeavesATemporaryTheNextSaveRemoves) {
    test::TempDir dir;
    const auto target = dir / "pack.json";
    test::write_file(target, "old");
    // The child is killed by the file-size signal while writing its content.
    const pid_t child = ::fork();
    if (child == 0) {
        struct rlimit small {};
        // The hard limit can go down too, because this process is meant to die and never needs it
        // raised.
        small.rlim_cur = small.rlim_max = 4;
        ::setrlimit(RLIMIT_FSIZE, &small);
        // An ignored signal is inherited across fork, so the default action is set explicitly. It
        // kills the child in the middle of the write, leaving no chance to tidy up.
        std::signal(SIGXFSZ, SIG_DFL);
        write_file_atomic(target, "more than four bytes");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Proves that the child was killed; had the save returned, the child would have exited
    // normally with 0.
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> left = names_in(dir.path());
    // The dot sorts before "p", so left[0] is the temporary and left[1] is pack.json.
    ASSERT_EQ(left.size(), 2u);
    // The name carries the child's id and not the parent's, so the id is taken at the time of
    // writing, after the fork.
    EXPECT_EQ(temporary_writer(left[0]), child) << left[0];
    EXPECT_EQ(test::read_file(target), "old");

    // The child has been waited for, so its id no longer names a process and this save may clear
    // its file.
    write_file_atomic(target, "new");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"pack.json"});
    EXPECT_EQ(test::read_file(target), "new");
}

TEST(AtomicWrite, OnlyTheWritersOwnLeftoversOfEndedProcessesAreRemoved) {
    test::TempDir dir;
    test::TempDir elsewhere;
    const std::string gone = std::to_string(ended_process());
    const std::string self = std::to_string(static_cast<long long>(::getpid()));
    const std::string stale = ".pack.json." + gone + ".0123abcd.tmp";
    test::write_file(dir / stale, "left by a killed save");
    // Belongs to another target but must go as well: the cleanup works on the folder, not on one
    // file's temporaries.
    test::write_file(dir / (".other.png." + gone + ".89abcdef.tmp"), "another file's");
    const std::vector<std::string> kept = {
        ".pack.json." + self + ".0123abcd.tmp",  // this process is still writing it
        ".pack.json.1.0123abcd.tmp",             // a running process
        ".pack.json.0123abcd.tmp",               // no process id
        "pack.json." + gone + ".0123abcd.tmp",   // not the writer's name
        ".link.json." + gone + ".0123abcd.tmp",  // a link
        ".folder." + gone + ".0123abcd.tmp",     // a folder
    };
    // The first four entries are plain files; entries 4 and 5 are made below as a link and a
    // folder, so the order of the list matters.
    for (std::size_t i = 0; i < 4; ++i) test::write_file(dir / kept[i], "keep");
    test::write_file(elsewhere / "target", "the link's target");
    // The link's name fits the pattern with an ended process, so only its being a link can save
    // it.
    fs::create_symlink(elsewhere / "target", dir / kept[4]);
    fs::create_directory(dir / kept[5]);
    std::vector<std::string> expected = kept;
    if (::geteuid() == 0) {
        // Another user's file of the pattern.
        const std::string theirs = ".theirs.json." + gone + ".0123abcd.tmp";
        test::write_file(dir / theirs, "keep");
        // The superuser could delete this file, so its survival shows that ownership is checked
        // and not just left to the system's permissions.
        ASSERT_EQ(::chown((dir / theirs).c_str(), 65534, 65534), 0);
        expected.push_back(theirs);
    }
    // The two removed are the leftovers of pack.json and other.png, the only plain files of this
    // user that fit the pattern and name an ended process.
    EXPECT_EQ(remove_stale_temporaries(dir.path()), 2);
    // names_in returns sorted names, and the expected list was built in another order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names_in(dir.path()), expected);
    EXPECT_EQ(test::read_file(elsewhere / "target"), "the link's target");
}
#endif
