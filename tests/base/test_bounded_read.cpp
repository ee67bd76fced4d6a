// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of outside files: regular files within their limit only,
// and never held up by a FIFO or a device.
#include "base/bounded_read.hpp"
#include "base/text.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace kavra;
namespace fs = std::filesystem;

namespace {

constexpr ReadLimit SMALL{"test file", 64};

// Reads `file` on another thread: a reader blocked in open() fails the test
// instead of hanging it, and is let go by opening the FIFO's other end.
std::string read_within_seconds(const fs::path& file, const ReadLimit& limit) {
    auto reading = std::async(std::launch::async, [&] {
        std::string outcome;
        try {
            outcome = "read " + std::to_string(read_bounded(file, limit).size()) + " bytes";
        } catch (const FileReadError& e) {
            outcome = e.what();
        }
        return outcome;
    });
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
#ifndef _WIN32
        const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
        reading.wait();
        if (writer >= 0) ::close(writer);
#endif
        return "blocked in open";
    }
    return reading.get();
}

}  // namespace

TEST(BoundedRead, ReadsRegularFilesWithinTheLimitAndRefusesEverythingElse) {
    test::TempDir dir;
    test::write_file(dir / "plain.json", "{\"teams\": []}");
    test::write_file(dir / "at_limit", std::string(SMALL.bytes, 'x'));
    test::write_file(dir / "past_limit", std::string(SMALL.bytes + 1, 'x'));
    fs::create_directory(dir / "folder.json");
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((dir / "pipe.kavra-recovery").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.bmp");
    fs::create_symlink(dir / "pipe.kavra-recovery", dir / "linked_pipe.json");
#endif
    const struct {
        fs::path file;
        std::string outcome;  // after "<path>: " when the file is refused
    } cases[] = {
        {dir / "plain.json", "read 13 bytes"},
        {dir / "at_limit", "read 64 bytes"},
        {dir / "past_limit", "the file is larger than 64 bytes, the limit for a test file"},
        {dir / "folder.json", "Is a directory"},
        {dir / "missing.json", "No such file or directory"},
#ifdef _WIN32
        // Devices open without waiting and are refused by their type.
        {"NUL", "not a regular file"},
#else
        {dir / "pipe.kavra-recovery", "not a regular file"},
        {dir / "linked_pipe.json", "not a regular file"},
        {dir / "zero.bmp", "not a regular file"},
#endif
    };
    for (const auto& c : cases) {
        const std::string outcome = read_within_seconds(c.file, SMALL);
        if (c.outcome.starts_with("read "))
            EXPECT_EQ(outcome, c.outcome) << c.file;
        else
            EXPECT_EQ(outcome, c.file.string() + ": " + c.outcome) << c.file;
    }
}

TEST(BoundedRead, ANamedLimitTakesAFileOfExactlyItsSizeAndNoMore) {
    test::TempDir dir;
    const auto limit = read_limit::TILE;
    test::write_file(dir / "just_under.bmp", std::string(limit.bytes, '\0'));
    test::write_file(dir / "just_over.bmp", std::string(limit.bytes + 1, '\0'));
    EXPECT_EQ(read_bounded(dir / "just_under.bmp", limit).size(), limit.bytes);
    EXPECT_EQ(test::message_of([&] { read_bounded(dir / "just_over.bmp", limit); }),
              (dir / "just_over.bmp").string() + ": the file is larger than 2 MiB, the limit for a tile");
}

#ifndef _WIN32
TEST(BoundedRead, AFileThatGrowsPastTheLimitWhileReadIsRefused) {
    // Files under /proc say they are empty and then give their text: the size
    // checked at opening is no promise about what a read brings.
    const fs::path status = "/proc/self/status";
    BoundedFile file(status, SMALL);
    EXPECT_EQ(file.size(), 0u);
    EXPECT_EQ(test::message_of([&] { file.read_all(); }),
              "/proc/self/status: the file is larger than 64 bytes, the limit for a test file");
    EXPECT_GT(read_bounded(status, read_limit::TEXT).size(), SMALL.bytes);
}
#endif

TEST(BoundedRead, TextIsCheckedAndItsLineEndsNormalised) {
    test::TempDir dir;
    test::write_file(dir / "crlf.txt", "\xEF\xBB\xBF" "a\r\nb\rc");
    test::write_file(dir / "latin1.txt", "caf\xE9");
    EXPECT_EQ(read_bounded_text(dir / "crlf.txt", SMALL), "a\nb\nc");
    EXPECT_EQ(test::message_of([&] { read_bounded_text(dir / "latin1.txt", SMALL); }),
              (dir / "latin1.txt").string() + ": the file is not valid UTF-8 text");
    // The older text readers go through the same reader.
    EXPECT_EQ(test::message_of([&] { read_text_strict(dir / "zero"); }),
              (dir / "zero").string() + ": No such file or directory");
#ifdef _WIN32
    EXPECT_EQ(test::message_of([&] { read_text_lenient("NUL"); }), "NUL: not a regular file");
#else
    fs::create_symlink("/dev/zero", dir / "zero");
    EXPECT_EQ(test::message_of([&] { read_text_lenient(dir / "zero"); }), (dir / "zero").string() + ": not a regular file");
#endif
}

TEST(BoundedRead, SizesAreDescribedInTheirLargestWholeUnit) {
    EXPECT_EQ(describe_size(16 * MIB), "16 MiB");
    EXPECT_EQ(describe_size(512 * KIB), "512 KiB");
    EXPECT_EQ(describe_size(MIB + 1), "1048577 bytes");
    EXPECT_EQ(describe_size(1), "1 byte");
}

TEST(BoundedRead, TheStartOfAFileIsReadWithItsSize) {
    kavra::test::TempDir dir;
    kavra::test::write_file(dir / "ten", "0123456789");
    kavra::BoundedFile file(dir / "ten", kavra::read_limit::PICTURE);
    EXPECT_EQ(file.size(), 10u);
    EXPECT_EQ(file.read_start(4), "0123");
    kavra::BoundedFile again(dir / "ten", kavra::read_limit::PICTURE);
    EXPECT_EQ(again.read_start(100), "0123456789");
}
