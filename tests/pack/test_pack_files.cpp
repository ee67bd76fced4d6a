// SPDX-License-Identifier: GPL-3.0-or-later
// Pack files that are no packs: FIFOs, devices and files past the size any
// pack may have are refused at once, before a byte is parsed.
#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "pack/model.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace kavra::pack {
namespace {

namespace fs = std::filesystem;

// The message pack::load gives for `file`, on another thread: a load blocked
// in open() fails the test and is let go by opening the FIFO's other end.
std::string load_message(const fs::path& file) {
    auto loading = std::async(std::launch::async, [&] { return test::message_of([&] { load(file); }); });
    if (loading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
        loading.wait();
        if (writer >= 0) ::close(writer);
        return "blocked in open";
    }
    return loading.get();
}

// A valid pack padded with white space to exactly `size` bytes.
std::string padded_pack(std::size_t size) {
    const std::string pack = "{\"name\": \"Big\", \"teams\": []}";
    return pack + std::string(size - pack.size(), ' ');
}

TEST(PackFiles, FifosDevicesAndOversizedFilesAreRefusedBeforeParsing) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.json");
    fs::create_symlink("/dev/urandom", dir / "random.json");
    test::write_file(dir / "over.json", padded_pack(read_limit::PACK.bytes + 1));
    // Text that is no JSON at all: only a reader that parses would say so.
    test::write_file(dir / "over_and_broken.json", std::string(read_limit::PACK.bytes + 1, '{'));
    const std::string too_large = ": the file is larger than 16 MiB, the limit for a pack";
    const struct {
        const char* file;
        std::string message;
    } cases[] = {
        {"fifo.json", "not a regular file"},
        {"zero.json", "not a regular file"},
        {"random.json", "not a regular file"},
        {"over.json", too_large.substr(2)},
        {"over_and_broken.json", too_large.substr(2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(load_message(dir / c.file), (dir / c.file).string() + ": " + c.message) << c.file;
}

TEST(PackFiles, APackOfExactlyTheLimitOpens) {
    test::TempDir dir;
    test::write_file(dir / "at.json", padded_pack(read_limit::PACK.bytes));
    EXPECT_EQ(load(dir / "at.json")["name"], "Big");
}

}  // namespace
}  // namespace kavra::pack
