// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_export/registry.hpp"

#include "base/error.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kavra::pack_export::Registry;
using kavra::test::TempDir;
using kavra::test::write_file;

namespace {

std::string refusal(Registry& registry, const fs::path& file) {
    try {
        registry.add(file);
    } catch (const kavra::Error& e) {
        return e.what();
    }
    return "<accepted>";
}

}  // namespace

TEST(Registry, RecordsEachFileOnceByItsPlace) {
    TempDir dir;
    const fs::path root = fs::weakly_canonical(dir.path());
    write_file(root / "art" / "a.bin", "a");
    fs::create_symlink(root / "art", root / "alias");
    Registry registry(root);
    EXPECT_EQ(registry.add(root / "art" / "a.bin"), "art/a.bin");
    EXPECT_EQ(registry.add(root / "alias" / "a.bin"), "art/a.bin");  // links followed
    EXPECT_EQ(registry.add(root / "art" / "." / "a.bin"), "art/a.bin");
    ASSERT_EQ(registry.files().size(), 1u);

    registry.replace_content("art/a.bin", kavra::Json{{"b", 1}});
    registry.write_into(root / "staged", root / "exported");
    EXPECT_EQ(kavra::test::read_file(root / "staged" / "art" / "a.bin"), "{\n  \"b\": 1\n}");
}

TEST(Registry, RefusesFilesOutsideTheSourceAndTheTopModJson) {
    TempDir dir;
    TempDir elsewhere;
    const fs::path root = fs::weakly_canonical(dir.path());
    write_file(root / "mod.json", "{}");
    write_file(root / "sub" / "mod.json", "{}");
    write_file(elsewhere / "x.bin", "x");
    Registry registry(root);
    EXPECT_EQ(refusal(registry, elsewhere / "x.bin"), "An export dependency escapes the source pack");
    EXPECT_EQ(refusal(registry, root), "An export dependency escapes the source pack");
    EXPECT_EQ(refusal(registry, root / "mod.json"), "A resource collides with the exported mod.json");
    EXPECT_EQ(refusal(registry, root / "sub" / "mod.json"), "<accepted>");
}
