// SPDX-License-Identifier: GPL-3.0-or-later
// Pack files that are no packs: FIFOs, devices and packs past the size any
// pack may have are refused at once, before a byte is parsed; what the studio
// saves, it opens again.
#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "pack/model.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <chrono>
#ifndef _WIN32
#include <fcntl.h>
#endif
#include <future>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kavra::pack {
namespace {

namespace fs = std::filesystem;

// The message pack::load gives for `file`, on another thread: a load blocked
// in open() fails the test and is let go by opening the FIFO's other end.
std::string load_message(const fs::path& file) {
    auto loading = std::async(std::launch::async, [&] { return test::message_of([&] { load(file); }); });
    if (loading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
#ifndef _WIN32
        const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
        loading.wait();
        if (writer >= 0) ::close(writer);
#endif
        return "blocked in open";
    }
    return loading.get();
}

// A valid pack padded with white space to exactly `size` bytes.
std::string padded_pack(std::size_t size) {
    const std::string pack = "{\"name\": \"Big\", \"teams\": []}";
    return pack + std::string(size - pack.size(), ' ');
}

#ifndef _WIN32
TEST(PackFiles, FifosDevicesAndOversizedPacksAreRefusedBeforeParsing) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.json");
    fs::create_symlink("/dev/urandom", dir / "random.json");
    // Text that is no JSON at all: only a reader that parses would say so.
    test::write_file(dir / "over_and_broken.json", std::string(read_limit::PACK.bytes + 1, '{'));
    const struct {
        const char* file;
        std::string message;
    } cases[] = {
        {"fifo.json", "not a regular file"},
        {"zero.json", "not a regular file"},
        {"random.json", "not a regular file"},
        {"over_and_broken.json",
         "the pack holds more than 16 MiB of JSON text (spacing and comments not counted), the limit for a pack"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(load_message(dir / c.file), (dir / c.file).string() + ": " + c.message) << c.file;
}
#endif

TEST(PackFiles, SpacingAndCommentsDoNotCountTowardsTheLimit) {
    test::TempDir dir;
    test::write_file(dir / "at.json", padded_pack(read_limit::PACK.bytes));
    EXPECT_EQ(load(dir / "at.json")["name"], "Big");
    // Twice the limit in spaces and a comment: the pack is still a few bytes.
    test::write_file(dir / "spaced.json",
                     "// " + std::string(read_limit::PACK.bytes, '-') + "\n" + padded_pack(read_limit::PACK.bytes));
    EXPECT_EQ(load(dir / "spaced.json")["name"], "Big");
}

// A compact pack (no white space at all) of exactly `size` bytes: teams of
// players with non-ASCII names, which the studio writes indented and escaped,
// in a file more than twice the size.
std::string compact_pack(std::size_t size) {
    std::string text = "{\"name\":\"Big\",\"teams\":[";
    std::string name;
    for (int i = 0; i < 24; ++i) name += "\xc3\xa9\xe2\x82\xac";  // e acute and the euro sign
    const std::string player = "{\"name\":\"" + name + "\",\"rating\":50}";
    const std::string tail = "]}]}";
    for (int team = 1; text.size() + 20000 < size; ++team) {
        if (team > 1) text += ',';
        text += "{\"team_id\":" + std::to_string(team) + ",\"players\":[";
        for (int slot = 0; slot < 16; ++slot) text += (slot ? "," : "") + player;
        text += "]}";
    }
    text += ",{\"team_id\":0,\"players\":[{\"name\":\"";
    // The last name fills the pack to the byte.
    text += std::string(size - text.size() - std::string("\"}").size() - tail.size(), 'x');
    text += "\"}" + tail;
    return text;
}

TEST(PackFiles, ACompactPackAtTheLimitIsSavedAndOpensAgain) {
    test::TempDir dir;
    const std::string text = compact_pack(read_limit::PACK.bytes);
    ASSERT_EQ(text.size(), read_limit::PACK.bytes);
    test::write_file(dir / "compact.json", text);
    const Json pack = load(dir / "compact.json");
    save(pack, dir / "saved.json");
    // Indented and escaped, the file is well past the pack limit in bytes ...
    EXPECT_GT(fs::file_size(dir / "saved.json"), 2 * read_limit::PACK.bytes);
    // ... and opens as the same pack.
    EXPECT_EQ(load(dir / "saved.json"), pack);

    // One byte more and the pack is refused, compact or indented.
    test::write_file(dir / "over.json", compact_pack(read_limit::PACK.bytes + 1));
    EXPECT_EQ(load_message(dir / "over.json"),
              (dir / "over.json").string() +
                  ": the pack holds more than 16 MiB of JSON text (spacing and comments not counted), the limit for a "
                  "pack");
}

TEST(PackFiles, APackTheStudioCouldNotOpenAgainIsNotSaved) {
    test::TempDir dir;
    Json pack = Json::object();
    pack["name"] = std::string(read_limit::PACK.bytes, 'x');
    pack["teams"] = Json::array();
    EXPECT_EQ(test::message_of([&] { save(pack, dir / "big.json"); }),
              (dir / "big.json").string() +
                  ": cannot save the pack: it would hold more than 16 MiB of JSON text (spacing and comments not "
                  "counted), the limit for a pack");
    EXPECT_FALSE(fs::exists(dir / "big.json"));
}

#ifndef _WIN32
TEST(PackFiles, OpeningAPackClearsTheLeftoversOfAKilledSave) {
    test::TempDir dir;
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string leftover = ".pack.json." + std::to_string(child) + ".0123abcd.tmp";
    test::write_file(dir / leftover, "half a pack");
    test::write_file(dir / "pack.json", "{\"name\": \"P\"}");
    EXPECT_EQ(load(dir / "pack.json")["name"], "P");
    EXPECT_FALSE(fs::exists(dir / leftover));
}
#endif

}  // namespace
}  // namespace kavra::pack
