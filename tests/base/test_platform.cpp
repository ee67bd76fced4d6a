// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer, on whichever system the suite runs (Linux, or Windows
// under Wine in the cross-build).
#include "base/bounded_read.hpp"
#include "base/platform_files.hpp"
#include "base/platform_lock.hpp"
#include "base/platform_process.hpp"
#include "base/platform_program.hpp"
#include "base/platform_utf8.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace kavra;
namespace fs = std::filesystem;

namespace {

// Started with KAVRA_ECHO_ARGUMENTS naming a file, this program writes its
// arguments there, one to a line with its length, and ends at once: the child
// of the argument test below.
class EchoArguments : public testing::Environment {
public:
    void SetUp() override {
        // googletest calls this before the first test runs. An unset or empty variable means an
        // ordinary run of the suite, which then goes on unchanged.
        const char* file = std::getenv("KAVRA_ECHO_ARGUMENTS");
        if (!file || !*file) return;
        std::string text;
        // The list starts with the program's own name, so whoever reads the file has to skip one
        // line. The length shows an empty argument as `0:`, which could otherwise pass for a
        // missing one; "two words" becomes `9:two words`.
        for (const std::string& argument : testing::internal::GetArgvs())
            text += std::to_string(argument.size()) + ":" + argument + "\n";
        test::write_file(path_from_utf8(file), text);
        // Leaves before a test can run. Otherwise the child would go through the suite itself,
        // reach the argument test and start a further child.
        std::_Exit(0);
    }
};

// Registered while the globals are initialised, so it is in place before the tests are run.
// googletest owns the object from here on, so nothing else may delete it.
const testing::Environment* const echo = testing::AddGlobalTestEnvironment(new EchoArguments);

// Polls a child until it ends (at most ten seconds).
std::optional<int> wait_for(ChildProcess& child) {
    for (int i = 0; i < 1000; ++i) {
        if (const std::optional<int> code = child.poll()) return code;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The child is left as it is. An empty optional equals no exit code, so a test comparing the
    // result with 3 or 0 fails instead of hanging.
    return std::nullopt;
}

// A shell running `script`, and the environment it needs to start.
ChildProcess::Options shell(const std::string& script) {
    ChildProcess::Options options;
#ifdef _WIN32
    const char* root = std::getenv("SystemRoot");
    options.program = fs::path(root ? root : "C:\\windows") / "system32" / "cmd.exe";
    // /d keeps cmd from running the registry's AutoRun commands first, and /c makes it end after
    // the script.
    options.arguments = {"/d", "/c", script};
    if (root) options.environment.emplace_back("SystemRoot", root);
#else
    options.program = "/bin/sh";
    options.arguments = {"-c", script};
#endif
    return options;
}

}  // namespace

TEST(Platform, TheProgramKnowsItsOwnFile) {
    const fs::path program = own_program_path();
    ASSERT_TRUE(program.is_absolute()) << program;
    // Only the start is compared, because on Windows the name also carries .exe.
    EXPECT_TRUE(program.filename().string().starts_with("test_base")) << program;
    EXPECT_EQ(file_status(program, Links::follow).kind, FileKind::regular);
}

TEST(Platform, StatusTellsFilesFoldersAndMissingOnes) {
    test::TempDir dir;
    test::write_file(dir / "file", "12345");
    const FileStatus file = file_status(dir / "file", Links::as_themselves);
    EXPECT_EQ(file.kind, FileKind::regular);
    EXPECT_EQ(file.size, 5u);
    EXPECT_TRUE(file.owned_by_user);
    EXPECT_TRUE(may_write(dir / "file", file));
    // The identity stays with the file, and another file has another.
    test::write_file(dir / "other", "x");
    // `file` was read with links taken as themselves; for a plain file both ways must lead to the
    // same identity.
    EXPECT_EQ(file_status(dir / "file", Links::follow).inode, file.inode);
    EXPECT_NE(file_status(dir / "other", Links::follow).inode, file.inode);
    EXPECT_EQ(file_status(dir.path(), Links::follow).kind, FileKind::directory);
    const FileStatus missing = file_status(dir / "missing", Links::follow);
    EXPECT_EQ(missing.kind, FileKind::missing);
    EXPECT_EQ(missing.error, std::errc::no_such_file_or_directory);
    // Read-only, as the system marks it.
    fs::permissions(dir / "file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The status is read anew, since `file` dates from before the permissions changed.
    EXPECT_FALSE(may_write(dir / "file", file_status(dir / "file", Links::follow)));
}

TEST(Platform, UTF8NamesReachTheFileSystemIntact) {
    test::TempDir dir;
    const std::string name = "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\x9F.json";  // e acute, euro, stadium
    const fs::path file = dir.path() / path_from_utf8(name);
    // This round trip happens in memory; the folder listing further down shows the name the file
    // system itself gives back.
    EXPECT_EQ(path_to_utf8(file.filename()), name);
    std::error_code error;
    OsFile created = OsFile::create_new(file, 0600, error);
    ASSERT_TRUE(created.is_open()) << error.message();
    ASSERT_FALSE(created.write_all("{}"));
    ASSERT_FALSE(created.close());
    EXPECT_EQ(read_bounded(file, read_limit::TEXT), "{}");
    bool listed = false;
    for (const auto& entry : fs::directory_iterator(dir.path())) listed |= path_to_utf8(entry.path().filename()) == name;
    EXPECT_TRUE(listed);
    // A new file is made exclusively: never over one that is there.
    OsFile again = OsFile::create_new(file, 0600, error);
    EXPECT_FALSE(again.is_open());
    EXPECT_EQ(error, std::errc::file_exists);
}

TEST(Platform, AFileLockIsHeldUntilReleased) {
    test::TempDir dir;
    const fs::path file = dir / "owner.lock";
    std::unique_ptr<FileLock> first = FileLock::try_lock(file);
    ASSERT_TRUE(first);
    // The refusal must hold inside one process too, while `first` is still alive.
    EXPECT_FALSE(FileLock::try_lock(file)) << "taken twice";
    // Destroying the object is what releases the lock, so the next attempt can succeed.
    first.reset();
    std::unique_ptr<FileLock> second = FileLock::try_lock(file);
    ASSERT_TRUE(second);
    // The file is removed while the lock is still held, then the lock is released. That also frees
    // the name for the folder made below.
    second->remove_file();
    second.reset();
    EXPECT_FALSE(fs::exists(file));
    // A folder of that name is no lock file.
    fs::create_directory(file);
    EXPECT_FALSE(FileLock::try_lock(file));
}

TEST(Platform, AChildRunsInItsFolderWithItsEnvironmentAndGivesItsExitCode) {
    test::TempDir dir;
    fs::create_directory(dir / "work");
#ifdef _WIN32
    ChildProcess::Options options = shell("cd & echo %KAVRA_WORD% & exit 3");
#else
    ChildProcess::Options options = shell("pwd; echo \"$KAVRA_WORD\"; exit 3");
#endif
    options.folder = dir / "work";
    options.environment.emplace_back("KAVRA_WORD", "blue sky");
    options.output = dir / "output.txt";
    ChildProcess child;
    ASSERT_FALSE(child.start(options));
    ASSERT_TRUE(child.id());
    // Taken before the wait, so that the same process can be asked about once it has ended.
    const long long id = *child.id();
    EXPECT_EQ(wait_for(child), 3);
    EXPECT_FALSE(child.running());
    EXPECT_FALSE(process_running(id));
    const std::string output = test::read_file(dir / "output.txt");
    // Just the last part of the path is looked for, as the shell prints the whole path in its own
    // form.
    EXPECT_NE(output.find("work"), std::string::npos) << output;
    EXPECT_NE(output.find("blue sky"), std::string::npos) << output;
    // The counterpart to the check on the ended child: a process_running that answered no to
    // everything would fail here.
    EXPECT_TRUE(process_running(process_id()));
}

TEST(Platform, AChildThatWillNotEndIsKilled) {
    test::TempDir dir;
#ifdef _WIN32
    ChildProcess::Options options = shell("ping -n 30 127.0.0.1 > NUL");
#else
    ChildProcess::Options options = shell("sleep 30");
#endif
    options.folder = dir.path();
    options.output = dir / "output.txt";
    ChildProcess child;
    ASSERT_FALSE(child.start(options));
    // The script takes about thirty seconds, so the child is still running now, and wait_for would
    // give up long before it ended by itself.
    EXPECT_FALSE(child.poll());
    child.kill();
    // Killing gives no result here; the exit code is still collected by polling, and it must not
    // look like success.
    const std::optional<int> code = wait_for(child);
    ASSERT_TRUE(code);
    EXPECT_NE(*code, 0);
}

TEST(Platform, AProgramThatCannotBeStartedSaysWhy) {
    test::TempDir dir;
    // The shell is wanted for its environment; its program is replaced on the next line.
    ChildProcess::Options options = shell("");
    options.program = dir / "missing.exe";
    options.folder = dir.path();
    options.output = dir / "output.txt";
    ChildProcess child;
    // The failure must come from start itself, not later as the exit code of a child.
    EXPECT_EQ(child.start(options), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(child.running());
}

TEST(Platform, ArgumentsArriveAsTheyWereGiven) {
    test::TempDir dir;
    // Blanks, quotes, backslashes before a quote and at the end, an empty
    // argument, non-ASCII text: each must reach the child as one argument.
    const std::vector<std::string> arguments = {
        "plain", "two words", "", "say \"hi\"", "C:\\folder\\", "back\\\"slash", "tab\there", "Caf\xC3\xA9 \xE2\x82\xAC",
    };
    ChildProcess::Options options;
    options.program = own_program_path();
    options.arguments = arguments;
    options.folder = dir.path();
    options.output = dir / "output.txt";
    // This variable turns the child, which is this same program, into the echoing one:
    // EchoArguments writes the file and ends with code 0.
    options.environment.emplace_back("KAVRA_ECHO_ARGUMENTS", path_to_utf8(dir / "arguments.txt"));
    if (const char* root = std::getenv("SystemRoot")) options.environment.emplace_back("SystemRoot", root);
    ChildProcess child;
    ASSERT_FALSE(child.start(options));
    EXPECT_EQ(wait_for(child), 0) << test::read_file(dir / "output.txt");
    std::string expected;
    // Must match the format EchoArguments writes. Lengths count bytes, so the last argument, with
    // its two-byte and three-byte letters, is listed as 9.
    for (const std::string& argument : arguments) expected += std::to_string(argument.size()) + ":" + argument + "\n";
    const std::string echoed = test::read_file(dir / "arguments.txt");
    // The first line is the program itself.
    ASSERT_NE(echoed.find('\n'), std::string::npos);
    // The whole remainder is compared, so an argument that was split, joined, dropped or added
    // shows up.
    EXPECT_EQ(echoed.substr(echoed.find('\n') + 1), expected);
}
