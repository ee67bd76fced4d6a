// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery store: names, records, listing, damaged copies and age pruning.
#include "recovery/recovery.hpp"

#include "base/error.hpp"
#include "base/platform_process.hpp"
#include "base/text.hpp"
#include "pack/model.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>

namespace kavra::recovery {
namespace {

namespace fs = std::filesystem;
using kavra::test::read_file;
using kavra::test::write_file;

// In seconds, the unit of the clock handed to Store.
constexpr double DAY = 24 * 60 * 60;

// Members are initialised in the order they are declared, and folder, store and pack_file are
// built from the ones above them, so the order must stay.
struct RecoveryTest : ::testing::Test {
    kavra::test::TempDir dir;
    fs::path folder = dir / "recovery";
    // The store asks for the time through a function that reads this member, so a test moves the
    // clock by assigning to it. The value is whole, so a record's integer seconds compare equal to
    // it.
    double now = 1.8e9;
    Store store{folder, [this] { return now; }};
    fs::path pack_file = dir / "cup.json";

    // A real file has to exist at pack_file, otherwise stamp_of would have no size and time to
    // report.
    RecoveryTest() { pack::save(pack(), pack_file); }

    // A pack that is hard to copy faithfully: a name beyond ASCII, and unknown members in the
    // pack, in a team and in a player, one of them with its keys out of alphabetical order.
    static Json pack() {
        Json p = pack::new_pack();
        p["name"] = "Cup \xc3\xbc";
        p["zz_unknown"] = {{"b", 1}, {"a", {true, nullptr}}};
        p["teams"].push_back(pack::new_team());
        p["teams"][0]["team_extra"] = "kept";
        p["teams"][0]["players"][0]["player_extra"] = 7;
        return p;
    }
    // Sorted because a directory is listed in no fixed order. The folder must exist, or the
    // iterator throws.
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
    // The first newline must sit directly before the pack. With a record of 200 bytes and a pack
    // of 1000, the text has 1201 bytes and the newline is at 1201 - 1000 - 1 = 200.
    EXPECT_EQ(text.find('\n'), text.size() - canonical.size() - 1) << "the record is one line";

    const Copy copy = read_copy(file, now);
    EXPECT_EQ(pack::canonical_text(copy.pack), canonical) << "unknown members at every level survive";
    EXPECT_EQ(copy.record.pack_path, normal_path(pack_file));
    EXPECT_EQ(copy.record.time, now);
    EXPECT_EQ(copy.record.pid, process_id());
    EXPECT_EQ(copy.record.stamp, stamp_of(pack_file));
    // Nothing has touched the file since its stamp was taken, so it counts as unchanged.
    EXPECT_FALSE(file_changed(copy.record));

    // A pack that was never saved has neither path nor stamp, and both must read back as absent
    // rather than as empty values.
    const Copy untitled = read_copy(store.write(p, std::nullopt, std::nullopt), now);
    EXPECT_FALSE(untitled.record.pack_path);
    EXPECT_FALSE(untitled.record.stamp);
}

#ifndef _WIN32
TEST_F(RecoveryTest, NamesCarryThePacksPathHashAndTheWriter) {
    const std::string key = key_of(pack_file);
    EXPECT_EQ(key.size(), 16u);
    // The folder "sub" does not exist, so the key cannot depend on each step of the spelling being
    // there.
    EXPECT_EQ(key_of(dir.path() / "." / "sub" / ".." / "cup.json"), key) << "one pack, however its path is spelled";
    fs::create_directory_symlink(dir.path(), dir / "link");
    EXPECT_EQ(key_of(dir / "link" / "cup.json"), key) << "links are followed";
    EXPECT_NE(key_of(dir / "other.json"), key);
    EXPECT_EQ(key_of(std::nullopt), "untitled");

    // Both stores run in this process and share its id, so the last part of the name has to tell
    // them apart.
    Store second{folder, [this] { return now; }};  // another editor on the same pack
    const fs::path mine = store.write(pack(), pack_file, std::nullopt);
    const fs::path theirs = second.write(pack(), pack_file, std::nullopt);
    EXPECT_NE(mine, theirs) << "two editors never overwrite each other's copy";
    const std::string name = mine.filename().string();
    // The name is the key, the process id and a part of the store's own, joined by dashes and
    // closed by SUFFIX.
    EXPECT_TRUE(name.starts_with(key + "-" + std::to_string(::getpid()) + "-")) << name;
    EXPECT_TRUE(name.ends_with(SUFFIX)) << name;
    EXPECT_TRUE(store.copy_file(std::nullopt).filename().string().starts_with("untitled-"));
}
#endif

TEST_F(RecoveryTest, FindOffersOtherCopiesOfThatPackNewestFirst) {
    fs::path a, b, u;
    {  // editors that have ended
        // The times lie a minute to either side of now, so newest first means b before a, which is
        // also the reverse of the order they would have by age.
        Store older{folder, [this] { return now - 60; }};
        Store newer{folder, [this] { return now + 60; }};
        a = older.write(pack(), pack_file, std::nullopt);
        b = newer.write(pack(), pack_file, std::nullopt);
        u = older.write(pack(), std::nullopt, std::nullopt);
        // A copy that must not turn up in either search below.
        older.write(pack(), dir / "other.json", std::nullopt);
    }
    // This store stays alive, so the copy would be the middle one of three by time if it were
    // offered.
    store.write(pack(), pack_file, std::nullopt);  // the asker's own copy is never offered to it
    // A copy of another pack whose path happens to hash alike is not this pack's.
    Record stranger{dir / "stranger.json", std::int64_t(now), 1, std::nullopt};
    // The file name carries this pack's key but the record names stranger.json. It must be missing
    // from the copies and from the damaged list as well, since nothing is wrong with it.
    write_file(folder / (key_of(pack_file) + "-1-feedbeef" + SUFFIX), copy_text(pack(), stranger));

    const Found found = store.find(pack_file);
    ASSERT_EQ(found.copies.size(), 2u);
    EXPECT_EQ(found.copies[0].file, b);
    EXPECT_EQ(found.copies[1].file, a);
    EXPECT_TRUE(found.damaged.empty());
    // `found` is still alive and holds a, written by the same store as u. That does not keep this
    // store from being given u.
    const Found untitled = store.find(std::nullopt);
    ASSERT_EQ(untitled.copies.size(), 1u);
    EXPECT_EQ(untitled.copies[0].file, u);
    EXPECT_TRUE(Store(dir / "none").find(pack_file).copies.empty()) << "no folder, no copies";
}

TEST_F(RecoveryTest, DamagedCopiesAreRefusedWithAReasonAndLeftInPlace) {
    // One sound copy from which most cases are cut, so each differs from a readable file in a
    // single way.
    const std::string good = copy_text(pack(), Record{normal_path(pack_file), std::int64_t(now), 1, std::nullopt});
    const std::size_t line = good.find('\n');
    // The record states the pack's length in pack_bytes, which tells a short file from a long one
    // before the pack is parsed. The last case keeps the length right and fills it with braces, so
    // the parser has to catch it. In the case without a time, pack_bytes is 2 and matches "{}",
    // leaving the time as the one thing missing.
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
        // Cleared for each case, so the single damaged entry expected below is this case's file.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The name must carry the pack's key: with an unreadable record it is all that connects
        // the file with this pack.
        const fs::path file = folder / (key_of(pack_file) + "-9-00000000" + SUFFIX);
        write_file(file, c.text);
        try {
            read_copy(file, now);
            ADD_FAILURE() << "read";
        } catch (const Error& e) {
            // Looks for a part of the message, so the rest of the wording is free to change.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        const Found found = store.find(pack_file);
        EXPECT_TRUE(found.copies.empty());
        ASSERT_EQ(found.damaged.size(), 1u);
        EXPECT_EQ(found.damaged[0].file, file);
        // Finding and refusing a copy must not alter it; what is left may still be of use to its
        // owner.
        EXPECT_EQ(read_file(file), c.text) << "left as it was";
    }
}

TEST_F(RecoveryTest, FileChangedComparesSizeAndTimeWithTheRecord) {
    const std::optional<FileStamp> loaded = stamp_of(pack_file);
    ASSERT_TRUE(loaded);
    // Puts the file back to its first size and time before each change, so a case shows the effect
    // of touch alone and not of the one before it.
    const auto changed = [&](const std::function<void()>& touch, std::optional<FileStamp> stamp) {
        pack::save(pack(), pack_file);
        fs::last_write_time(pack_file, fs::file_time_type(std::chrono::nanoseconds(loaded->modified_ns)));
        touch();
        return file_changed(Record{pack_file, std::int64_t(now), 1, stamp});
    };
    // The file was written again, but with the same size and the old time, and so counts as
    // unchanged: the contents are not compared.
    EXPECT_FALSE(changed([] {}, loaded));
    EXPECT_TRUE(changed([&] { write_file(pack_file, read_file(pack_file) + " "); }, loaded)) << "size";
    // One second more with the size untouched, so the time by itself must be enough.
    EXPECT_TRUE(changed(
        [&] { fs::last_write_time(pack_file, fs::last_write_time(pack_file) + std::chrono::seconds(1)); }, loaded))
        << "time";
    // A missing file has no stamp, which differs from the one recorded.
    EXPECT_TRUE(changed([&] { fs::remove(pack_file); }, loaded)) << "gone";
    EXPECT_TRUE(changed([] {}, std::nullopt)) << "there when the copy's pack had no file yet";
    // Without a path there is no file that could have changed.
    EXPECT_FALSE(file_changed(Record{std::nullopt, std::int64_t(now), 1, std::nullopt})) << "never saved";
}

TEST_F(RecoveryTest, PruneRemovesCopiesOlderThanThirtyDays) {
    now = Store::system_seconds();  // unreadable copies go by their file's time, which is on the system clock
    // The Store is a temporary that ends with the statement, so its copies belong to a writer that
    // is gone and may be pruned. Its clock is fixed at `when`, which becomes the recorded time.
    const auto written_at = [&](double when, const std::optional<fs::path>& path) {
        return Store(folder, [when] { return when; }).write(pack(), path, std::nullopt);
    };
    // Readable copies go by their recorded time, whatever the file's own.
    const fs::path old_copy = written_at(now - 31 * DAY, pack_file);
    // 29 and 31 days lie on either side of the limit. Both files were written just now, so going
    // by file time would keep both.
    const fs::path young_copy = written_at(now - 29 * DAY, std::nullopt);
    // A lone brace is no readable record, which leaves the file's own time, moved back here by
    // whole days.
    const auto file_aged = [&](const std::string& name, int days) {
        const fs::path file = folder / name;
        write_file(file, "{");
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(24 * days));
        return file;
    };
    const fs::path old_damaged = file_aged(std::string("untitled-1-a") + SUFFIX, 40);
    const fs::path young_damaged = file_aged(std::string("untitled-1-b") + SUFFIX, 2);
    // A temporary file left by an unfinished write is cleared by age like a copy.
    const fs::path old_tmp = file_aged(std::string("untitled-1-c") + SUFFIX + ".tmp", 40);
    // Far past the limit, but not named like a copy, so it is not the store's to delete.
    const fs::path stranger = file_aged("notes.txt", 400);

    // The files removed are returned, so the result can be compared exactly once both lists are
    // sorted.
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
    // The failure must arrive as the program's own Error, not as a filesystem exception.
    EXPECT_THROW(blocked.write(pack(), pack_file, std::nullopt), Error);
    // Searching a folder that cannot exist finds nothing and does not throw.
    EXPECT_TRUE(blocked.find(pack_file).copies.empty());
}

// A record whose time is not a plausible whole number of seconds is damage:
// it is never offered (where its time would be shown), and it is pruned by its
// file's age, so a time far ahead cannot keep it for ever.
TEST_F(RecoveryTest, ImplausibleRecordedTimesAreDamage) {
    const std::string body = pack::canonical_text(pack());
    // The record is put together as text so that a time can have any form, even one the writer
    // would not produce. pack_bytes is the true length, so the time is the sole thing that can be
    // wrong.
    const auto copy_at = [&](const std::string& time) {
        return R"({"kavra_recovery": 1, "pack_path": null, "time": )" + time +
               R"(, "pid": 5, "file_size": null, "file_modified_ns": null, "pack_bytes": )" +
               std::to_string(body.size()) + "}\n" + body;
    };
    // The upper limit is one day ahead of the reader's clock and includes the day itself:
    // 1800000000 + 86400 = 1800086400 is accepted. 1.8e9 is accepted because its value is whole,
    // however it is written, while a number in quotes is refused. 18446744073709551615 is the
    // largest unsigned 64-bit value and does not fit the signed time of a record.
    const struct {
        std::string time;
        bool plausible;
    } cases[] = {
        {"1e300", false},        {"-1e300", false},       {"-5", false},
        {"0", false},            {"1800000000.5", false}, {"18446744073709551615", false},
        {"1800172801", false},  // a day and a second ahead of the reader's clock
        {"\"1800000000\"", false},
        {"1800000000", true},    {"1.8e9", true},         {"1800086400", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path file = folder / (std::string("untitled-5-00000000") + SUFFIX);
        write_file(file, copy_at(c.time));
        const Found found = store.find(std::nullopt);
        // Each file lands in exactly one of the two lists: offered, or listed as damaged.
        EXPECT_EQ(found.copies.size(), c.plausible ? 1u : 0u);
        ASSERT_EQ(found.damaged.size(), c.plausible ? 0u : 1u);
        if (!c.plausible) {
            // The reason must name the member at fault.
            EXPECT_NE(found.damaged[0].reason.find("\"time\""), std::string::npos) << found.damaged[0].reason;
        }
    }

    // Far ahead, with a file written long ago: pruned by the file's age.
    now = Store::system_seconds();
    const fs::path ahead = folder / (std::string("untitled-5-11111111") + SUFFIX);
    write_file(ahead, copy_at("9000000000"));
    // Set back by 40 days, past the limit of 30, while the recorded time lies far in the future.
    fs::last_write_time(ahead, fs::last_write_time(ahead) - std::chrono::hours(24 * 40));
    EXPECT_EQ(store.prune(), std::vector<fs::path>{ahead});
}

#ifndef _WIN32
// With a usual umask of 022 (or none), the folder is 0700 and every copy 0600;
// a folder the user left open is closed again.
TEST_F(RecoveryTest, FolderAndCopiesArePrivateWhateverTheUmask) {
    // Keeps just the permission bits, leaving the file type out.
    const auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; };
    // Neither mask takes away any bit of 0700 or 0600, and neither is strict enough to produce
    // those modes, so they have to come from the store.
    for (const mode_t mask : {mode_t{022}, mode_t{0}}) {
        SCOPED_TRACE(mask);
        fs::remove_all(folder);
        // The umask belongs to the whole process, so it is put back before the checks and before
        // later tests create files.
        const mode_t old_mask = ::umask(mask);
        Store writer{folder, [this] { return now; }};
        const fs::path first = writer.write(pack(), pack_file, std::nullopt);
        // A second write replaces the copy, so the new file needs the private mode as much as the
        // first one did.
        const fs::path again = writer.write(pack(), pack_file, std::nullopt);  // replaced in place
        const fs::path untitled = writer.write(pack(), std::nullopt, std::nullopt);
        ::umask(old_mask);
        EXPECT_EQ(first, again);
        EXPECT_EQ(mode(folder), fs::perms::owner_all);
        for (const fs::path& file : {again, untitled})
            EXPECT_EQ(mode(file), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
    // Opens the folder to 0755, as if it had been made without care for its mode.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    Store(folder, [this] { return now; }).write(pack(), std::nullopt, std::nullopt);
    EXPECT_EQ(mode(folder), fs::perms::owner_all) << "an existing folder of the user's is mended";
}
#endif

#ifndef _WIN32
// A pipe, a link to a device and a folder named like copies are listed as
// damaged without being opened (opening the pipe would wait for ever, reading
// the device would never end), and pruning passes them by the same way.
TEST_F(RecoveryTest, EntriesThatAreNoRegularFilesAreNeverOpened) {
    fs::create_directories(folder);
    // The names carry this pack's key, so the search has to consider the entries and cannot skip
    // them by name.
    const std::string key = key_of(pack_file);
    const fs::path pipe = folder / (key + "-7-aaaaaaaa" + SUFFIX);
    const fs::path zero = folder / (key + "-7-bbbbbbbb" + SUFFIX);
    const fs::path sub = folder / (key + "-7-cccccccc" + SUFFIX);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The link is judged by what it leads to: a device is no regular file, though a link to one
    // can look like an ordinary entry.
    fs::create_symlink("/dev/zero", zero);
    fs::create_directory(sub);
    const Found found = store.find(pack_file);
    EXPECT_TRUE(found.copies.empty());
    std::vector<fs::path> damaged;
    for (const Damaged& d : found.damaged) {
        damaged.push_back(d.file);
        EXPECT_NE(d.reason.find("not a regular file"), std::string::npos) << d.reason;
    }
    std::sort(damaged.begin(), damaged.end());
    // The names differ first in the letters a, b and c, so this list is already in sorted order.
    EXPECT_EQ(damaged, (std::vector<fs::path>{pipe, zero, sub}));
    now = Store::system_seconds();  // they age by their own time, on the system clock
    EXPECT_TRUE(store.prune().empty()) << "young, so kept";
    // Asks about the link itself, without following it to the device.
    EXPECT_TRUE(fs::is_symlink(zero));
}
#endif

#ifndef _WIN32
// Two processes: a writer that still runs keeps its copies from every other
// editor (not found, not pruned however old), and once it is killed its
// copies are found, each with the lock that keeps a third editor off them.
TEST_F(RecoveryTest, ACopyIsTakenOnlyOnceItsWriterHasEnded) {
    // The pipe lets the parent wait until the copies exist, with no guess at how long the child
    // needs.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The child gets a copy of the whole fixture, including the temporary folder's owner, so it
    // must not leave by the normal way out.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::close(ready[0]);
        // Passed to _exit, which runs no destructors: the child would otherwise clear away the
        // folder the parent is still testing.
        int status = 1;
        try {
            // Made after the fork, so this store belongs to the child's process and its lock ends
            // with it.
            Store own{folder, [this] { return now; }};
            own.write(pack(), pack_file, std::nullopt);
            own.write(pack(), std::nullopt, std::nullopt);
            status = 0;
            (void)!::write(ready[1], "w", 1);
            for (;;) ::pause();  // until killed, holding its lock
        } catch (...) {
        }
        ::_exit(status);
    }
    ::close(ready[1]);
    char said = 0;
    // The parent has closed its own writing end, so a child that fails gives end of file and a
    // result of 0 here instead of a wait without end.
    ASSERT_EQ(::read(ready[0], &said, 1), 1) << "the writer wrote its copies";
    ::close(ready[0]);
    ASSERT_EQ(files().size(), 3u) << "two copies and the writer's lock";

    EXPECT_TRUE(store.find(pack_file).copies.empty()) << "its writer still runs";
    EXPECT_TRUE(store.find(std::nullopt).copies.empty());
    EXPECT_TRUE(store.find(pack_file).damaged.empty());
    // A year is far beyond the thirty days, so the running writer is the one thing that can save
    // the copies.
    now += 365 * DAY;
    EXPECT_TRUE(store.prune().empty()) << "a running editor's copies are never pruned";
    now -= 365 * DAY;

    ::kill(writer, SIGKILL);
    int status = 0;
    // Waiting until the child has been collected makes sure that its lock is gone before the next
    // search.
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status));

    // Not const, because emptying it further down is what gives the lock back.
    Found found = store.find(pack_file);
    ASSERT_EQ(found.copies.size(), 1u);
    ASSERT_TRUE(found.copies[0].lock);
    Store third{folder, [this] { return now; }};
    EXPECT_TRUE(third.find(pack_file).copies.empty()) << "held by the editor that found it";
    // A writer has one lock for all its copies, so holding the found copy also withholds the
    // untitled one from others.
    EXPECT_TRUE(third.find(std::nullopt).copies.empty()) << "and with it the writer's other copy";
    // Removed while the lock is still held, so no other editor can take the copy in between.
    ASSERT_TRUE(remove_copy(found.copies[0].file));
    // Dropping the copies drops their lock, which frees the writer's remaining copy.
    found = {};
    EXPECT_TRUE(third.find(pack_file).copies.empty());
    // This result is a temporary, so the lock it took is released again before the pruning below.
    ASSERT_EQ(third.find(std::nullopt).copies.size(), 1u) << "released";
    now += 31 * DAY;
    // The count covers the untitled copy; the lock file goes too but is not reported.
    EXPECT_EQ(third.prune().size(), 1u);
    EXPECT_TRUE(files().empty()) << "the ended writer's lock file goes with its last copy";
}
#endif

}  // namespace
}  // namespace kavra::recovery
