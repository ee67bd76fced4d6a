// SPDX-License-Identifier: GPL-3.0-or-later
// The manifest cache against a fresh compile: after any change to a file the
// kept result came from, the next request gives what a fresh compile gives.
#include "artwork_fixture.hpp"

#include "base/json.hpp"
#include "profile/manifest_cache.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace kavra::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Everything a compilation yields.
void expect_same(const profile::CompiledAssets& a, const profile::CompiledAssets& b) {
    // These are EXPECT checks, so one differing field does not hide the others: a stale palette
    // and a stale preview show up in the same run.
    EXPECT_EQ(a.geometry.metatiles, b.geometry.metatiles);
    EXPECT_EQ(a.geometry.world_maps, b.geometry.world_maps);
    EXPECT_EQ(a.geometry.page_dimensions, b.geometry.page_dimensions);
    EXPECT_EQ(a.tile_writes, b.tile_writes);
    EXPECT_EQ(a.palette, b.palette);
    EXPECT_EQ(a.hd, b.hd);
    EXPECT_EQ(a.dependencies, b.dependencies);
    EXPECT_TRUE(a.preview == b.preview);
    EXPECT_EQ(a.diagnostics, b.diagnostics);
}

// One differing output is enough. World maps and page dimensions are left out, so a change that
// touches just those has to show through diagnostics, as the removed layer file does: the first
// result had no findings, and any finding then counts as a difference.
bool differ(const profile::CompiledAssets& a, const profile::CompiledAssets& b) {
    return a.geometry.metatiles != b.geometry.metatiles || a.tile_writes != b.tile_writes || a.palette != b.palette ||
           a.hd != b.hd || !(a.preview == b.preview) || a.diagnostics != b.diagnostics;
}

// Overwrites a file in place, keeping its inode.
void overwrite(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed
    // and the file closed before the caller compiles again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A pack on disk with one upload and one HD record, old enough to be kept. The constructor's order
// matters: records go into the manifest object first, then the manifest is written, then its path
// is resolved.
struct Kept {
    Kept() {
        art.add_upload(0, 0, 4);
        art.write("hd/a.bmp", bmp_bytes(16, -16));
        // No record names this picture at first. It lies ready for the change that edits just the
        // manifest.
        art.write("hd/b.bmp", bmp_bytes(8, -8));
        art.manifest["hd"].push_back({{"key", "0123456789abcdef"}, {"file", "hd/a.bmp"}});
        write_manifest();
        // canonical needs an existing file, so this comes after the manifest is written.
        manifest = fs::canonical(art.folder() / "stadium.json");
        folder = manifest.parent_path();
        // Older than the cache's margin, so that the result is kept.
        std::this_thread::sleep_for(60ms);
    }
    // Writes the manifest object as it stands now. An edit to art.manifest reaches the disk, and
    // so the cache, through this call.
    void write_manifest() const { art.write("stadium.json", dump_json(art.manifest, 2, true)); }
    // Goes past the cache and reads from disk at the time of the call, which makes it the
    // reference for whatever state the files are in.
    profile::CompiledAssets fresh() const { return profile::compile_manifest(profile::read_manifest(manifest), folder); }

    ArtworkFolder art;
    fs::path manifest;
    fs::path folder;
};

TEST(ManifestCache, KeepsAnUnchangedResultAndGivesAFreshOneAfterAnyChange) {
    struct Change {
        const char* what;
        std::function<void(Kept&)> apply;
    };
    const Change changes[] = {
        {"upload rewritten in place, same size",
         [](Kept& k) { overwrite(k.folder / "tiles/0.bin", characters(4, 9)); }},
        {"palette rewritten in place", [](Kept& k) {
             // Byte 2 lies in word 1, so bank 0's reserved colour 0 stays as it was and the new
             // palette still compiles.
             std::string pal = palette_bytes(3);
             pal[2] = '\x11';
             overwrite(k.folder / "stadium.pal", pal);
         }},
        {"layer file truncated", [](Kept& k) { overwrite(k.folder / "layers/bg1.meta", std::string(100, '\0')); }},
        {"layer file removed", [](Kept& k) { fs::remove(k.folder / "layers/bg2.map"); }},
        {"HD picture replaced by rename", [](Kept& k) {
             // The rename puts a different file under the old name without writing to the old one.
             // A side of 20 is not a multiple of 8, so the new compile has a finding.
             k.art.write("hd/new.bmp", bmp_bytes(20, -20));
             fs::rename(k.folder / "hd/new.bmp", k.folder / "hd/a.bmp");
         }},
        {"HD picture damaged", [](Kept& k) { overwrite(k.folder / "hd/a.bmp", bmp_bytes(16, -16, 24)); }},
        {"layer file made a link to other content", [](Kept& k) {
             // 8192 bytes is the exact size a metatile file must have, so the difference comes
             // from the content and not from a size finding.
             std::string other(8192, '\0');
             other[0] = '\x05';
             k.art.write("layers/other.meta", other);
             fs::remove(k.folder / "layers/bg1.meta");
             fs::create_symlink(k.folder / "layers/other.meta", k.folder / "layers/bg1.meta");
         }},
        {"uploads folder swapped for a link to a changed copy", [](Kept& k) {
             // The path tiles/0.bin stays the same and the original file is moved aside
             // unmodified. What changes is the folder the path leads through.
             fs::copy(k.folder / "tiles", k.folder / "tiles2", fs::copy_options::recursive);
             overwrite(k.folder / "tiles2/0.bin", characters(4, 7));
             fs::rename(k.folder / "tiles", k.folder / "tiles-old");
             fs::create_directory_symlink(k.folder / "tiles2", k.folder / "tiles");
         }},
        {"manifest names another HD picture", [](Kept& k) {
             k.art.manifest["hd"][0]["file"] = "hd/b.bmp";
             k.write_manifest();
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Kept k;
        // A new cache for each change starts its hit count at zero. Its 20 ms margin is shorter
        // than the 60 ms the pack has already waited.
        profile::ManifestCache cache(20ms);
        const auto first = cache.compile(k.manifest);
        // A result with findings is not kept, so the hit expected below depends on this.
        ASSERT_TRUE(first->compiled.diagnostics.empty());
        expect_same(first->compiled, k.fresh());
        EXPECT_EQ(cache.compile(k.manifest), first);  // kept
        // An equal answer could also come from compiling twice; the count shows that the second
        // request used the kept result.
        EXPECT_EQ(cache.hits(), 1u);
        change.apply(k);
        const auto after = cache.compile(k.manifest);
        expect_same(after->compiled, k.fresh());
        // Guards the test itself: if a change had no effect, a stale result would also match the
        // fresh one.
        EXPECT_TRUE(differ(after->compiled, first->compiled));
        EXPECT_EQ(cache.hits(), 1u);
    }
}

TEST(ManifestCache, NeverKeepsFilesChangedJustBeforeTheyWereLookedAt) {
    ArtworkFolder art;
    art.write("stadium.json", dump_json(art.manifest, 2, true));
    const fs::path manifest = fs::canonical(art.folder() / "stadium.json");
    profile::ManifestCache cache;  // the files are younger than its two seconds
    const auto first = cache.compile(manifest);
    // The default layout's palette is 96 bytes too, so the size does not give the change away, and
    // the time stamps may be very close. Refusing to keep such young files is what makes the
    // second result right.
    overwrite(manifest.parent_path() / "stadium.pal", std::string(96, '\0'));
    const auto second = cache.compile(manifest);
    EXPECT_EQ(cache.hits(), 0u);
    expect_same(second->compiled, profile::compile_manifest(profile::read_manifest(manifest), manifest.parent_path()));
    EXPECT_TRUE(differ(first->compiled, second->compiled));
}

TEST(ManifestCache, AMarginSetLaterDecidesWhatIsKept) {
    ArtworkFolder art;
    art.write("stadium.json", dump_json(art.manifest, 2, true));
    const fs::path manifest = fs::canonical(art.folder() / "stadium.json");
    std::this_thread::sleep_for(60ms);
    profile::ManifestCache cache;  // two seconds: the files are too young to keep
    cache.compile(manifest);
    cache.compile(manifest);
    EXPECT_EQ(cache.hits(), 0u);
    // Of the four requests one is a hit: the first after this call compiles and is kept, the
    // second finds it.
    cache.set_margin(20ms);  // they are older than this one
    cache.compile(manifest);
    cache.compile(manifest);
    EXPECT_EQ(cache.hits(), 1u);
}

TEST(ManifestCache, ResultsWithFindingsAreNotKept) {
    ArtworkFolder art;
    art.manifest["palette"] = "missing.pal";
    art.write("stadium.json", dump_json(art.manifest, 2, true));
    const fs::path manifest = fs::canonical(art.folder() / "stadium.json");
    std::this_thread::sleep_for(60ms);
    profile::ManifestCache cache(20ms);
    EXPECT_FALSE(cache.compile(manifest)->compiled.diagnostics.empty());
    // A kept failure would still report the missing palette here, although the manifest itself has
    // not changed.
    art.write("missing.pal", palette_bytes(3));  // a file the failed compile could not read appears
    EXPECT_TRUE(cache.compile(manifest)->compiled.diagnostics.empty());
    EXPECT_EQ(cache.hits(), 0u);
}

}  // namespace
}  // namespace kavra::test
