// SPDX-License-Identifier: GPL-3.0-or-later
// The stadium palette and the HD replacement records.
#include "artwork_fixture.hpp"

#include <gtest/gtest.h>

#include "base/text.hpp"

#include <algorithm>
#include <filesystem>

using kavra::Json;
using kavra::test::ArtworkFolder;
using kavra::test::bmp_bytes;
using kavra::test::Findings;
using kavra::test::palette_bytes;
using kavra::test::word_bytes;

namespace {

// The texts are part of what is tested, since findings are compared whole.
constexpr char BIT15[] = "BGR555 colors must not set bit 15";
constexpr char TRANSPARENT_ZERO[] = "Each palette bank reserves index 0 for transparency";
constexpr char NOT_32_BIT[] = "Runtime HD replacements must be uncompressed 32-bit BMP files";
constexpr char HD_SIZE[] = "HD tile size must be square, a multiple of 8, and at most 512";

// A palette of `banks` banks with word `index` replaced.
std::string palette_with(int banks, int index, std::uint16_t word) {
    std::string bytes = palette_bytes(banks);
    // The index counts words over the whole palette, 16 to a bank. Colour 0 of bank 2 is word 32
    // and begins at byte 64.
    bytes.replace(static_cast<std::size_t>(index) * 2, 2, word_bytes(word));
    return bytes;
}

// Layouts 2 and 6 own two banks, which is 32 words or 64 bytes; layouts 0 and 4 own three, 96
// bytes, with word 47 the last. The word 0x8000 at index 0 has bit 15 set and is also nonzero, so
// it gives two findings, bit 15 first.
TEST(ManifestPalette, WordsAndSizeFollowTheLayout) {
    const struct {
        const char* what;
        int base;
        std::string bytes;
        Findings expected;
    } cases[] = {
        {"three banks", 0, palette_bytes(3), {}},
        {"two banks", 6, palette_bytes(2), {}},
        {"three banks where two are owned", 2, palette_bytes(3), {{"palette", "Resource must contain exactly 64 bytes"}}},
        {"two banks where three are owned", 4, palette_bytes(2), {{"palette", "Resource must contain exactly 96 bytes"}}},
        {"colour 0 of bank 1 set", 0, palette_with(3, 16, 0x0001), {{"palette", TRANSPARENT_ZERO}}},
        {"colour 0 of bank 2 set", 0, palette_with(3, 32, 0x7FFF), {{"palette", TRANSPARENT_ZERO}}},
        {"colour 1 of bank 1 may be anything", 0, palette_with(3, 17, 0x7FFF), {}},
        {"bit 15 in the last word", 0, palette_with(3, 47, 0x8000), {{"palette", BIT15}}},
        {"bit 15 in colour 0 breaks both rules", 2, palette_with(2, 0, 0x8000), {{"palette", BIT15}, {"palette", TRANSPARENT_ZERO}}},
    };
    for (const auto& c : cases) {
        ArtworkFolder art(c.base);
        // Replaces the palette the fixture wrote for the layout, under the name the manifest
        // already uses.
        art.write("stadium.pal", c.bytes);
        const auto compiled = art.compile();
        EXPECT_EQ(kavra::test::findings_of(compiled.diagnostics), c.expected) << c.what;
        // A palette that read is kept even when its words break a rule.
        const bool size_ok = c.bytes.size() == (c.base == 2 || c.base == 6 ? 64u : 96u);
        // A palette of the wrong size is dropped, so its absence tells a size failure from a
        // broken colour rule.
        EXPECT_EQ(compiled.palette.has_value(), size_ok) << c.what;
    }
}

TEST(ManifestPalette, WithoutPaletteNoneIsCompiled) {
    ArtworkFolder art;
    // The palette is optional: without the key there is no finding, and the result is an empty
    // optional rather than a palette of zeros.
    art.manifest.erase("palette");
    const auto compiled = art.compile();
    EXPECT_TRUE(compiled.diagnostics.empty());
    EXPECT_FALSE(compiled.palette.has_value());
}

// Gives the HD tests a pack with one valid picture. Records are numbered in the order they are
// added, and that number is the N in a finding's "hd.N".
class ManifestHd : public ::testing::Test {
protected:
    // A negative height in a BMP header means rows stored from the top down. The larger picture in
    // the duplicate test has a positive one, so both orders are accepted.
    void SetUp() override { art_.write("hd/ok.bmp", bmp_bytes(16, -16)); }
    // Adds the record alone and writes no file. The key is taken as Json so that a test can pass
    // something other than text.
    void add(const Json& key, const std::string& file) { art_.manifest["hd"].push_back({{"key", key}, {"file", file}}); }
    ArtworkFolder art_;
};

// A bad key is reported at hd.0.key, a bad file at hd.0. The sizes break one part of the rule
// each: 520 is 65 times 8 but above 512, 24 x 16 is not square, and 12 is not a multiple of 8. The
// two BMP headers take 14 + 40 = 54 bytes, so 53 is one short.
TEST_F(ManifestHd, EachRecordIsJudgedWithTheFirstRuleItBreaks) {
    const struct {
        const char* what;
        // Empty means that no file is written for the case, as for the missing file and for those
        // that use hd/ok.bmp.
        std::string file_bytes;
        std::string name;
        Json key;
        std::string path;
        std::string message;
    } cases[] = {
        {"15-digit key", "", "hd/ok.bmp", "0123456789abcde", "hd.0.key", "Use the full 16-digit native tile key"},
        {"key with a non-hex digit", "", "hd/ok.bmp", "0123456789abcdeg", "hd.0.key", "Use the full 16-digit native tile key"},
        {"key as a number", "", "hd/ok.bmp", 12345, "hd.0.key", "Use the full 16-digit native tile key"},
        {"file outside", "", "../ok.bmp", "0123456789abcdef", "hd.0", "Asset must stay inside the pack directory"},
        {"file missing", "", "hd/none.bmp", "0123456789abcdef", "hd.0", "Asset file does not exist"},
        {"not named .bmp", bmp_bytes(16, 16), "hd/tile.png", "0123456789abcdef", "hd.0", "Runtime HD replacements must be BMP files"},
        {"24-bit", bmp_bytes(16, 16, 24), "hd/t.bmp", "0123456789abcdef", "hd.0", NOT_32_BIT},
        {"compressed 32-bit", bmp_bytes(16, 16, 32, 3), "hd/t.bmp", "0123456789abcdef", "hd.0", NOT_32_BIT},
        {"shorter than its headers", bmp_bytes(16, 16).substr(0, 53), "hd/t.bmp", "0123456789abcdef", "hd.0", NOT_32_BIT},
        {"not BM", "XM" + bmp_bytes(16, 16).substr(2), "hd/t.bmp", "0123456789abcdef", "hd.0", NOT_32_BIT},
        {"520 x 520", bmp_bytes(520, 520, 32, 0, 0), "hd/t.bmp", "0123456789abcdef", "hd.0", HD_SIZE},
        {"24 x 16", bmp_bytes(24, 16), "hd/t.bmp", "0123456789abcdef", "hd.0", HD_SIZE},
        {"12 x 12", bmp_bytes(12, 12), "hd/t.bmp", "0123456789abcdef", "hd.0", HD_SIZE},
        {"pixel data cut short", bmp_bytes(16, 16, 32, 0, 15), "hd/t.bmp", "0123456789abcdef", "hd.0",
         "BMP pixel data is truncated"},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps the record at index 0, where the expected paths look
        // for it.
        ArtworkFolder art;
        if (!c.file_bytes.empty()) art.write(c.name, c.file_bytes);
        art.write("hd/ok.bmp", bmp_bytes(16, 16));
        art.manifest["hd"].push_back({{"key", c.key}, {"file", c.name}});
        const auto compiled = art.compile();
        EXPECT_EQ(kavra::test::findings_of(compiled.diagnostics), (Findings{{c.path, c.message}})) << c.what;
        // A refused record leaves no entry behind, not even when its key was valid.
        EXPECT_TRUE(compiled.hd.empty()) << c.what;
    }
}

// The first and third keys differ in letter case but both are 0xAB, so the third is a duplicate
// and the first keeps its picture. Sixteen F digits give the largest 64-bit value, which must be
// read without overflow.
TEST_F(ManifestHd, KeysAreComparedAsNumbersAndAcceptedOnesRecorded) {
    art_.write("hd/big.bmp", bmp_bytes(512, 512));  // bottom-up rows, the largest side
    add("00000000000000AB", "hd/ok.bmp");
    add("FFFFFFFFFFFFFFFF", "hd/big.bmp");
    add("00000000000000ab", "hd/big.bmp");
    art_.manifest["hd"].push_back("not a record");
    const auto compiled = art_.compile();
    EXPECT_EQ(kavra::test::findings_of(compiled.diagnostics),
              (Findings{{"hd.2", "Duplicate HD tile key"}, {"hd.3", "HD replacement must be an object"}}));
    const auto root = std::filesystem::canonical(art_.folder());
    EXPECT_EQ(compiled.hd, (std::map<std::uint64_t, std::filesystem::path>{{0xABu, root / "hd/ok.bmp"},
                                                                            {~std::uint64_t{0}, root / "hd/big.bmp"}}));
    // Two records name this picture and one of them was refused, yet it is listed once.
    EXPECT_EQ(std::count(compiled.dependencies.begin(), compiled.dependencies.end(), root / "hd/big.bmp"), 1);
}

TEST_F(ManifestHd, OnlyTheFirst512RecordsAreExamined) {
    // The keys run from 0 to 512 in 16 hex digits, so record and key have the same number and the
    // one beyond the limit has key 512.
    for (int i = 0; i < 513; ++i) add(kavra::format("%016x", i), "hd/ok.bmp");
    auto compiled = art_.compile();
    EXPECT_EQ(kavra::test::findings_of(compiled.diagnostics),
              (Findings{{"hd", "A stadium supports at most 512 local HD replacements"}}));
    EXPECT_EQ(compiled.hd.size(), 512u);
    // The excess gives one finding for the whole list, and the first 512 records are still
    // accepted.
    EXPECT_FALSE(compiled.hd.contains(512));

    art_.manifest["hd"] = Json::object();
    EXPECT_EQ(art_.findings(), (Findings{{"hd", "HD replacements must be an array"}}));
}

}  // namespace
