// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery store: names, records, listing, damaged copies and age pruning.
#include "recovery/recovery.hpp"

#include "base/error.hpp"
#include "base/text.hpp"
#include "pack/model.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>

namespace kavra::recovery {
namespace {

namespace fs = std::filesystem;
using kavra::test::read_file;
using kavra::test::write_file;

constexpr double DAY = 24 * 60 * 60;

struct RecoveryTest : ::testing::Test {
    kavra::test::TempDir dir;
    fs::path folder = dir / "recovery";
    double now = 1.8e9;
    Store store{folder, [this] { return now; }};
    fs::path pack_file = dir / "cup.json";

    RecoveryTest() { pack::save(pack(), pack_file); }

    static Json pack() {
        Json p = pack::new_pack();
        p["name"] = "Cup \xc3\xbc";
        p["zz_unknown"] = {{"b", 1}, {"a", {true, nullptr}}};
        p["teams"].push_back(pack::new_team());
        p["teams"][0]["team_extra"] = "kept";
        p["teams"][0]["players"][0]["player_extra"] = 7;
        return p;
    }
    std::vector<fs::path> files() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(RecoveryTest, CopyIsTheRecordThenTheCanonicalSaveByteForByte) {
    const Json p = pack();
    const fs::path file = store.write(p, pack_file, stamp_of(pack_file));
    const std::string text = read_file(file);
    const std::string canonical = pack::canonical_text(p);
    ASSERT_GT(text.size(), canonical.size());
    EXPECT_EQ(text.substr(text.size() - canonical.size()), canonical);
    EXPECT_EQ(text.find('\n'), text.size() - canonical.size() - 1) << "the record is one line";

    const Copy copy = read_copy(file);
    EXPECT_EQ(pack::canonical_text(copy.pack), canonical) << "unknown members at every level survive";
    EXPECT_EQ(copy.record.pack_path, normal_path(pack_file));
    EXPECT_EQ(copy.record.time, now);
    EXPECT_EQ(copy.record.pid, ::getpid());
    EXPECT_EQ(copy.record.stamp, stamp_of(pack_file));
    EXPECT_FALSE(file_changed(copy.record));

    const Copy untitled = read_copy(store.write(p, std::nullopt, std::nullopt));
    EXPECT_FALSE(untitled.record.pack_path);
    EXPECT_FALSE(untitled.record.stamp);
}

TEST_F(RecoveryTest, NamesCarryThePacksPathHashAndTheWriter) {
    const std::string key = key_of(pack_file);
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(key_of(dir.path() / "." / "sub" / ".." / "cup.json"), key) << "one pack, however its path is spelled";
    fs::create_directory_symlink(dir.path(), dir / "link");
    EXPECT_EQ(key_of(dir / "link" / "cup.json"), key) << "links are followed";
    EXPECT_NE(key_of(dir / "other.json"), key);
    EXPECT_EQ(key_of(std::nullopt), "untitled");

    Store second{folder, [this] { return now; }};  // another editor on the same pack
    const fs::path mine = store.write(pack(), pack_file, std::nullopt);
    const fs::path theirs = second.write(pack(), pack_file, std::nullopt);
    EXPECT_NE(mine, theirs) << "two editors never overwrite each other's copy";
    const std::string name = mine.filename().string();
    EXPECT_TRUE(name.starts_with(key + "-" + std::to_string(::getpid()) + "-")) << name;
    EXPECT_TRUE(name.ends_with(SUFFIX)) << name;
    EXPECT_TRUE(store.copy_file(std::nullopt).filename().string().starts_with("untitled-"));
}

TEST_F(RecoveryTest, FindOffersOtherCopiesOfThatPackNewestFirst) {
    Store older{folder, [this] { return now - 60; }};
    Store newer{folder, [this] { return now + 60; }};
    store.write(pack(), pack_file, std::nullopt);  // the asker's own copy is never offered to it
    const fs::path a = older.write(pack(), pack_file, std::nullopt);
    const fs::path b = newer.write(pack(), pack_file, std::nullopt);
    const fs::path u = older.write(pack(), std::nullopt, std::nullopt);
    older.write(pack(), dir / "other.json", std::nullopt);
    // A copy of another pack whose path happens to hash alike is not this pack's.
    Record stranger{dir / "stranger.json", now, 1, std::nullopt};
    write_file(folder / (key_of(pack_file) + "-1-feedbeef" + SUFFIX), copy_text(pack(), stranger));

    const Found found = store.find(pack_file);
    ASSERT_EQ(found.copies.size(), 2u);
    EXPECT_EQ(found.copies[0].file, b);
    EXPECT_EQ(found.copies[1].file, a);
    EXPECT_TRUE(found.damaged.empty());
    const Found untitled = store.find(std::nullopt);
    ASSERT_EQ(untitled.copies.size(), 1u);
    EXPECT_EQ(untitled.copies[0].file, u);
    EXPECT_TRUE(Store(dir / "none").find(pack_file).copies.empty()) << "no folder, no copies";
}

TEST_F(RecoveryTest, DamagedCopiesAreRefusedWithAReasonAndLeftInPlace) {
    const std::string good = copy_text(pack(), Record{normal_path(pack_file), now, 1, std::nullopt});
    const std::size_t line = good.find('\n');
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "cut off"},
        {"record only", good.substr(0, line), "cut off"},
        {"record not JSON", "{\"kavra_recovery\": 1,\n{}", "damaged"},
        {"not a copy", "{\"a\": 1}\n{}", "not a recovery copy"},
        {"record lacks time",
         R"({"kavra_recovery": 1, "pack_path": null, "pid": 1, "file_size": null, )"
         R"("file_modified_ns": null, "pack_bytes": 2})"
         "\n{}",
         "\"time\""},
        {"pack cut off", good.substr(0, good.size() - 40), "cut off"},
        {"pack cut off at a closing brace", good.substr(0, good.size() - 1), "cut off"},
        {"bytes after the pack", good + "}", "more than its pack"},
        {"pack damaged", good.substr(0, line + 1) + std::string(good.size() - line - 1, '{'), "damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path file = folder / (key_of(pack_file) + "-9-00000000" + SUFFIX);
        write_file(file, c.text);
        try {
            read_copy(file);
            ADD_FAILURE() << "read";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        const Found found = store.find(pack_file);
        EXPECT_TRUE(found.copies.empty());
        ASSERT_EQ(found.damaged.size(), 1u);
        EXPECT_EQ(found.damaged[0].file, file);
        EXPECT_EQ(read_file(file), c.text) << "left as it was";
    }
}

TEST_F(RecoveryTest, FileChangedComparesSizeAndTimeWithTheRecord) {
    const std::optional<FileStamp> loaded = stamp_of(pack_file);
    ASSERT_TRUE(loaded);
    const auto changed = [&](const std::function<void()>& touch, std::optional<FileStamp> stamp) {
        pack::save(pack(), pack_file);
        fs::last_write_time(pack_file, fs::file_time_type(std::chrono::nanoseconds(loaded->modified_ns)));
        touch();
        return file_changed(Record{pack_file, now, 1, stamp});
    };
    EXPECT_FALSE(changed([] {}, loaded));
    EXPECT_TRUE(changed([&] { write_file(pack_file, read_file(pack_file) + " "); }, loaded)) << "size";
    EXPECT_TRUE(changed(
        [&] { fs::last_write_time(pack_file, fs::last_write_time(pack_file) + std::chrono::seconds(1)); }, loaded))
        << "time";
    EXPECT_TRUE(changed([&] { fs::remove(pack_file); }, loaded)) << "gone";
    EXPECT_TRUE(changed([] {}, std::nullopt)) << "there when the copy's pack had no file yet";
    EXPECT_FALSE(file_changed(Record{std::nullopt, now, 1, std::nullopt})) << "never saved";
}

TEST_F(RecoveryTest, PruneRemovesCopiesOlderThanThirtyDays) {
    now = Store::system_seconds();  // unreadable copies go by their file's time, which is on the system clock
    const auto written_at = [&](double when, const std::optional<fs::path>& path) {
        return Store(folder, [when] { return when; }).write(pack(), path, std::nullopt);
    };
    // Readable copies go by their recorded time, whatever the file's own.
    const fs::path old_copy = written_at(now - 31 * DAY, pack_file);
    const fs::path young_copy = written_at(now - 29 * DAY, std::nullopt);
    const auto file_aged = [&](const std::string& name, int days) {
        const fs::path file = folder / name;
        write_file(file, "{");
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(24 * days));
        return file;
    };
    const fs::path old_damaged = file_aged(std::string("untitled-1-a") + SUFFIX, 40);
    const fs::path young_damaged = file_aged(std::string("untitled-1-b") + SUFFIX, 2);
    const fs::path old_tmp = file_aged(std::string("untitled-1-c") + SUFFIX + ".tmp", 40);
    const fs::path stranger = file_aged("notes.txt", 400);

    std::vector<fs::path> removed = store.prune();
    std::sort(removed.begin(), removed.end());
    std::vector<fs::path> expected = {old_copy, old_damaged, old_tmp};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    for (const fs::path& kept : {young_copy, young_damaged, stranger}) EXPECT_TRUE(fs::exists(kept)) << kept;
}

TEST_F(RecoveryTest, AWriteThatCannotReachTheFolderThrowsAndLeavesNoCopy) {
    write_file(dir / "blocked", "a file where the folder's parent should be");
    Store blocked{dir / "blocked" / "recovery", [this] { return now; }};
    EXPECT_THROW(blocked.write(pack(), pack_file, std::nullopt), Error);
    EXPECT_TRUE(blocked.find(pack_file).copies.empty());
}

}  // namespace
}  // namespace kavra::recovery
