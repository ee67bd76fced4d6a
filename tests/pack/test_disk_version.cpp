// SPDX-License-Identifier: GPL-3.0-or-later
// Telling whether a pack file is still what was last read or written.
#include "pack/disk_version.hpp"

#include "base/fs.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using kavra::pack::check_disk;
using kavra::pack::DiskChange;
using kavra::pack::load_with_version;
using kavra::pack::version_after_write;
using kavra::pack::version_of;
using kavra::test::TempDir;
using kavra::test::write_file;

namespace {

const char* PLAIN = "{\"name\": \"Cup\", \"teams\": []}\n";

// Sets the file's modification time back to what `was` says, as a tool that
// keeps times would.
// (Windows: nothing to set it with here; the check there rests on the hash.)
void set_mtime([[maybe_unused]] const fs::path& file, [[maybe_unused]] const kavra::FileStamp& was) {
#ifndef _WIN32
    const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(was.mtime / 1'000'000'000), was.mtime % 1'000'000'000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
#endif
}

}  // namespace

TEST(DiskVersion, LoadingNamesTheBytesReadAndWhetherTheyHeldComments) {
    TempDir dir;
    const struct {
        const char* text;
        bool comments;
    } cases[] = {
        {PLAIN, false},
        {"// a note\n{\"name\": \"Cup\"}", true},
        {"{\"name\": /* inline */ \"Cup\"}", true},
        {"{\"homepage\": \"https://example.org//x\", \"note\": \"/* not one */\"}", false},
    };
    for (const auto& c : cases) {
        write_file(dir / "p.json", c.text);
        const auto loaded = load_with_version(dir / "p.json");
        EXPECT_EQ(loaded.had_comments, c.comments) << c.text;
        EXPECT_TRUE(loaded.pack.contains("teams"));
        EXPECT_EQ(loaded.version.hash, kavra::pack::content_hash(c.text));
        EXPECT_EQ(loaded.version, version_of(dir / "p.json"));
        EXPECT_EQ(check_disk(loaded.version).change, DiskChange::same);
    }
}

TEST(DiskVersion, OtherBytesAreAChangeAndTheSameBytesAreNot) {
    TempDir dir;
    const fs::path file = dir / "p.json";
    write_file(file, PLAIN);
    const auto known = load_with_version(file).version;

    // Replaced atomically with the same text (another inode, another time): the same.
    kavra::write_file_atomic(file, PLAIN);
    auto check = check_disk(known);
    EXPECT_EQ(check.change, DiskChange::same);
    EXPECT_NE(check.now.stamp, known.stamp);
    EXPECT_EQ(check.now.hash, known.hash);

    // One letter more: changed; the same size with another letter and the old
    // modification time: changed all the same.
    write_file(file, "{\"name\": \"Cups\", \"teams\": []}\n");
    EXPECT_EQ(check_disk(known).change, DiskChange::changed);
    write_file(file, "{\"name\": \"Cap\", \"teams\": []}\n");
    set_mtime(file, known.stamp);
    EXPECT_EQ(check_disk(known).change, DiskChange::changed);

    // Gone; and back where nothing was known.
    fs::remove(file);
    check = check_disk(known);
    EXPECT_EQ(check.change, DiskChange::missing);
    EXPECT_FALSE(check.now.exists());
    EXPECT_EQ(check_disk(check.now).change, DiskChange::same);  // still gone
    write_file(file, PLAIN);
    EXPECT_EQ(check_disk(check.now).change, DiskChange::changed);
}

TEST(DiskVersion, AFileJustWrittenIsKnownWithoutReadingItBack) {
    TempDir dir;
    const fs::path file = dir / "p.json";
    kavra::write_file_atomic(file, PLAIN);
    const auto written = version_after_write(file, PLAIN);
    EXPECT_EQ(written, version_of(file));
    EXPECT_EQ(check_disk(written).change, DiskChange::same);
}

TEST(DiskVersion, AFileThatCannotBeReadCountsAsChanged) {
    TempDir dir;
    const fs::path file = dir / "p.json";
    write_file(file, PLAIN);
    const auto known = version_of(file);
    fs::remove(file);
    fs::create_directory(file);  // no regular file: the reader refuses it
    const auto check = check_disk(known);
    EXPECT_EQ(check.change, DiskChange::changed);
    EXPECT_TRUE(check.now.exists());
    EXPECT_FALSE(check.now.hash);
    EXPECT_EQ(check_disk(check.now).change, DiskChange::same);  // unchanged since: its stamp tells
}
