// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged manifests, profiles and artwork files: the rules and the compiler
// report findings and never throw or crash; the manifest reader refuses bad
// text with kavra::Error.
#include "artwork_fixture.hpp"
#include "base/error.hpp"
#include "profile/hd_bitmap.hpp"
#include "profile/stadium_profile.hpp"

#include "damage_support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <typeinfo>

using kavra::Json;
using kavra::test::ArtworkFolder;
using kavra::test::bmp_bytes;
using kavra::test::Findings;
namespace fs = std::filesystem;
namespace sp = kavra::profile;

namespace {

using Pointer = Json::json_pointer;

// Values of every JSON type, numbers at and beyond every limit the rules know.
const std::vector<Json>& wrong_values() {
    // Built on the first call and kept, so the returned reference stays valid. Values are picked
    // by index from a seeded generator, so adding or moving one changes the damage made in later
    // rounds. 1 << 63 is one more than the largest signed value and fits only the unsigned type.
    static const std::vector<Json> values = {
        nullptr, true, false, 0, 1, -1, 2, 7, 8, 31, 32, 511, 512, 513, 65535, 65536,
        std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::uint64_t>::max(), std::uint64_t{1} << 63, 1.0, 1.5, -0.0, 1e300, -1e300,
        "", "x", "../stadium.pal", "/etc/hostname", "C:/x", "a\\b", "stadium.pal", "hd/ok.bmp", "layers",
        Json::array(), Json::array({1, 2}), Json::object(), Json::object({{"layer", 0}, {"x", 0}, {"y", 0}})};
    return values;
}

// One random damage of the tree: a value replaced, a member or element
// removed, or an element repeated. `what` says which.
void mutate(Json& document, std::mt19937& random, std::string& what) {
    // Collected anew on each call, because an earlier damage may have removed or replaced the
    // places found before.
    std::vector<Pointer> all;
    kavra::test::json_places(document, Pointer(), all);
    const Pointer at = all[random() % all.size()];
    const auto& values = wrong_values();
    // The root has no parent to be removed from or repeated in, so it can only be replaced.
    // Elsewhere two of the four draws replace, which makes that twice as likely as a removal or a
    // repetition.
    switch (at.empty() ? 0 : random() % 4) {
        case 0:
        case 1: {
            const Json& value = values[random() % values.size()];
            document[at] = value;
            what += " " + at.to_string() + "=" + value.dump();
            break;
        }
        case 2: {
            Json& parent = document[at.parent_pointer()];
            // An object is erased by key; an array needs the last part of the pointer turned back
            // into an index.
            if (parent.is_object()) parent.erase(at.back());
            else parent.erase(static_cast<std::size_t>(std::stoul(at.back())));
            what += " -" + at.to_string();
            break;
        }
        default: {
            Json& parent = document[at.parent_pointer()];
            // Only array elements can be repeated. For a member of an object the document stays as
            // it was, though the note still records the attempt.
            if (parent.is_array()) parent.push_back(document[at]);
            what += " +" + at.to_string();
            break;
        }
    }
}

// Artwork of base 0 that uses every part of the manifest: both layers, an
// upload with a placement and a palette bank, a second upload, the palette
// and an HD replacement. It compiles without findings.
class RichArtwork : public ::testing::Test {
protected:
    void SetUp() override {
        // This reference is used up before the second add_upload, which may move the array's
        // elements. The 16 x 16 image matches the four characters uploaded: two by two tiles of 8
        // x 8 pixels.
        Json& placed = art_.add_upload(0, 0, 4);
        placed["palette_bank"] = 1;
        placed["placement"] = {{"layer", 1}, {"x", 16}, {"y", 8}};
        placed["image_width"] = 16;
        placed["image_height"] = 16;
        art_.add_upload(2, 3, 2);
        art_.write("hd/ok.bmp", bmp_bytes(16, -16));
        art_.manifest["hd"].push_back({{"key", "0123456789abcdef"}, {"file", "hd/ok.bmp"}});
        art_.manifest["generated_geometry"] = true;
        // A fatal failure here keeps the test body from running, so later findings can be put down
        // to the damage and not to the baseline.
        ASSERT_EQ(art_.findings(), Findings{});
    }

    // Compiles `manifest` in the artwork folder; fails the test on any exception.
    std::optional<kavra::profile::CompiledAssets> compile(const Json& manifest, const std::string& what) const {
        // An exception becomes a recorded failure and an empty result, so a loop can go on with
        // its next round; callers have to test the result before using it.
        try {
            return kavra::profile::compile_manifest(manifest, art_.folder());
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << ": compile_manifest threw " << typeid(e).name() << ": " << e.what();
        }
        return std::nullopt;
    }

    ArtworkFolder art_{0};
};

TEST_F(RichArtwork, MutatedManifestsCompileToFindings) {
    // The seed is fixed and mt19937 gives the same sequence on every platform, so a failing round
    // can be repeated from its number.
    std::mt19937 random(1901);
    for (int round = 0; round < 1000; ++round) {
        Json manifest = art_.manifest;
        std::string what = "round " + std::to_string(round) + ":";
        // Each round starts from a fresh copy of the intact manifest and takes one to three
        // damages, whose notes gather in `what`.
        for (int d = 1 + static_cast<int>(random() % 3); d > 0; --d) mutate(manifest, random, what);
        const auto compiled = compile(manifest, what);
        if (!compiled) continue;
        for (const auto& d : compiled->diagnostics) EXPECT_TRUE(d.is_error()) << what;
        // An upload is accepted only with all of its characters.
        for (const auto& write : compiled->tile_writes) EXPECT_EQ(write.data.size() % 32, 0u) << what;
    }
}

TEST_F(RichArtwork, MutatedProfilesAndManifestTextGiveFindings) {
    art_.write("stadium.json", kavra::dump_json(art_.manifest, 2, true));
    // Read back as raw text, so that the odd rounds below can damage bytes that no JSON tree could
    // express.
    const std::string text = kavra::test::read_file(art_.folder() / "stadium.json");
    Json stadium = {{"stadium_profile", sp::template_profile(0)}};
    stadium["stadium_profile"]["artwork"] = "stadium.json";
    ASSERT_EQ(kavra::test::findings_of(sp::validate_profile(stadium, art_.folder())), Findings{});

    std::mt19937 random(77);
    for (int round = 0; round < 400; ++round) {
        std::string what = "round " + std::to_string(round) + ":";
        Json damaged = stadium;
        std::string damaged_text = text;
        // Even rounds damage the stadium record and leave the manifest text whole; odd rounds do
        // the reverse.
        if (round % 2 == 0) {
            for (int d = 1 + static_cast<int>(random() % 3); d > 0; --d) mutate(damaged, random, what);
        } else {
            // Bytes of the manifest file flipped, removed or cut.
            const std::size_t at = random() % damaged_text.size();
            switch (random() % 3) {
                case 0: damaged_text[at] = static_cast<char>(random()); break;
                // Takes out one to eight bytes; erase stops at the end of the string when fewer
                // are left.
                case 1: damaged_text.erase(at, 1 + random() % 8); break;
                // Keeps only the bytes before `at`, which may be 0 and then leaves an empty file.
                default: damaged_text.resize(at); break;
            }
            what += " text@" + std::to_string(at);
        }
        // Written in even rounds too, because the file still holds the damaged text of the round
        // before.
        art_.write("stadium.json", damaged_text);
        try {
            for (const auto& d : sp::validate_profile(damaged, art_.folder())) EXPECT_TRUE(d.is_error()) << what;
            kavra::Report report;
            // The same record is listed twice, so the pack rules run over more than one stadium,
            // both with the same damage.
            sp::validate_pack_data({{"stadiums", {damaged, damaged}}}, art_.folder(), report);
            EXPECT_EQ(report.errors.size(), report.diagnostics.size()) << what;
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << ": " << typeid(e).name() << ": " << e.what();
        }
        try {
            // Only the way it ends matters: returning or throwing kavra::Error is accepted, while
            // another standard exception fails the round.
            kavra::profile::read_manifest(art_.folder() / "stadium.json");
        } catch (const kavra::Error&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << ": read_manifest threw " << typeid(e).name() << ": " << e.what();
        }
    }
}

TEST_F(RichArtwork, NestingBeyondAThousandLevelsIsRefused) {
    // The manifest object is the first level; strings do not count.
    const auto nested = [&](std::size_t levels) {
        Json manifest = art_.manifest;
        // If brackets inside strings were counted, these six would push limit.json past the limit,
        // since the note stands before the deep member.
        manifest["note"] = "[[[{{{";
        const std::string text = kavra::dump_json_line(manifest);
        // Drops the closing brace, adds the deep member and closes the object again. The object is
        // one level and the arrays are levels - 1, so nested(1000) holds 999 arrays.
        return text.substr(0, text.size() - 1) + ", \"deep\": " + std::string(levels - 1, '[') +
               std::string(levels - 1, ']') + "}";
    };
    art_.write("limit.json", nested(1000));
    art_.write("deeper.json", nested(1001));
    // A hundred times the limit, where a parser that recursed once per level could run out of
    // stack.
    art_.write("far.json", nested(100000));
    Json stadium = {{"stadium_profile", sp::template_profile(0)}};
    for (const char* name : {"limit.json", "deeper.json", "far.json"}) {
        stadium["stadium_profile"]["artwork"] = name;
        try {
            const Findings found = kavra::test::findings_of(sp::validate_profile(stadium, art_.folder()));
            if (std::string(name) == "limit.json") {
                // A manifest at exactly 1000 levels passes, which also shows that the extra
                // members note and deep raise no finding.
                EXPECT_EQ(found, Findings{});
                continue;
            }
            // Stops the test here unless there is one finding, since the next lines read found[0].
            ASSERT_EQ(found.size(), 1u) << name;
            EXPECT_EQ(found[0].first, "stadium_profile.artwork");
            // Only the end is compared, which leaves open what stands before the file name.
            EXPECT_TRUE(found[0].second.ends_with(std::string(name) + ": the JSON text is nested more than 1000 levels deep"))
                << found[0].second;
        } catch (const std::exception& e) {
            ADD_FAILURE() << name << ": validate_profile threw " << e.what();
        }
    }
}

TEST_F(RichArtwork, NamedFilesOfTheWrongSizeOrKind) {
    // Several cases name this folder where a file is expected, so it must exist for them to test
    // more than a missing path.
    fs::create_directories(art_.folder() / "a-folder");
    // The sizes follow from the baseline: the uploads have 4 and 2 characters of 32 bytes, so 128
    // and 64, and the palette has 3 banks of 32 bytes, so 96. HD problems are reported on the
    // entry, hd.0, and not on its file member.
    const struct {
        const char* what;
        std::string pointer;
        std::string name;
        std::string bytes;  // written to `name` unless the name is a folder
        Findings expected;
    } cases[] = {
        {"empty metatiles", "/layers/0/metatiles", "m0.bin", "", {{"layers.0.metatiles", "Resource must contain exactly 8192 bytes"}}},
        {"metatiles one byte short", "/layers/1/metatiles", "m1.bin", std::string(8191, '\0'),
         {{"layers.1.metatiles", "Resource must contain exactly 8192 bytes"}}},
        {"world map one byte long", "/layers/0/world_map", "w0.bin", std::string(4097, '\0'),
         {{"layers.0.world_map", "Resource must contain exactly 4096 bytes"}}},
        {"world map as a folder", "/layers/1/world_map", "a-folder", "", {{"layers.1.world_map", "Asset file does not exist"}}},
        {"upload one character short", "/tiles/1/file", "t1.bin", std::string(32, '\1'),
         {{"tiles.1.file", "Resource must contain exactly 64 bytes"}}},
        {"upload with a stray byte", "/tiles/0/file", "t0.bin", std::string(129, '\1'),
         {{"tiles.0.file", "Resource must contain exactly 128 bytes"}}},
        {"empty palette", "/palette", "p.bin", "", {{"palette", "Resource must contain exactly 96 bytes"}}},
        {"palette as a folder", "/palette", "a-folder", "", {{"palette", "Asset file does not exist"}}},
        {"HD file as a folder", "/hd/0/file", "a-folder", "", {{"hd.0", "Asset file does not exist"}}},
        {"HD file of a 24-bit picture", "/hd/0/file", "hd/rgb.bmp", bmp_bytes(16, 16, 24),
         {{"hd.0", "Runtime HD replacements must be uncompressed 32-bit BMP files"}}},
    };
    for (const auto& c : cases) {
        Json manifest = art_.manifest;
        // One path is changed in a fresh copy, so the expected list holds just the finding for
        // that file.
        manifest[Pointer(c.pointer)] = c.name;
        if (c.name != "a-folder") art_.write(c.name, c.bytes);
        const auto compiled = compile(manifest, c.what);
        // Ends the test if compiling threw, because the next line dereferences the result.
        ASSERT_TRUE(compiled) << c.what;
        EXPECT_EQ(kavra::test::findings_of(compiled->diagnostics), c.expected) << c.what;
    }
}

std::string with_u32(std::string bytes, std::size_t at, std::uint32_t value) {
    // Copies the value in the machine's byte order, which matches the file format on a
    // little-endian machine. The four bytes from `at` on must lie inside the string.
    std::memcpy(bytes.data() + at, &value, 4);
    return bytes;
}

TEST(DamagedHdBitmap, ImpossibleHeadersAreRefusedWithTheirMessages) {
    constexpr char NOT_32_BIT[] = "Runtime HD replacements must be uncompressed 32-bit BMP files";
    constexpr char SIZE[] = "HD tile size must be square, a multiple of 8, and at most 512";
    const std::string good = bmp_bytes(16, -16);
    ASSERT_EQ(kavra::profile::hd_bitmap_problem(good), std::nullopt);
    // The patched offsets are 10 for the start of the pixels, 14 for the information header's
    // size, 18 for the width, 22 for the height and 26 for the planes. 0x80000000 is the lowest
    // int32, which has no positive counterpart, so a plain negation would overflow. The last case
    // has the largest allowed side and lacks one row, 512 * 4 = 2048 bytes.
    const struct {
        const char* what;
        std::string bytes;
        std::optional<std::string> problem;
    } cases[] = {
        {"empty", "", NOT_32_BIT},
        {"height of the lowest int32", with_u32(good, 22, 0x80000000u), SIZE},
        {"width of the lowest int32", with_u32(good, 18, 0x80000000u), SIZE},
        {"negative width and height", with_u32(with_u32(good, 18, static_cast<std::uint32_t>(-16)), 22,
                                                static_cast<std::uint32_t>(-16)), SIZE},
        {"zero sides", with_u32(with_u32(good, 18, 0), 22, 0), SIZE},
        {"information header of 4 GiB", with_u32(good, 14, 0xFFFFFFFFu), "BMP information header is not supported"},
        {"information header of 12 bytes", with_u32(good, 14, 12), "BMP information header is not supported"},
        {"pixel data at 4 GiB", with_u32(good, 10, 0xFFFFFFFFu), "BMP pixel data is truncated"},
        {"pixel data inside the headers", with_u32(good, 10, 20), "BMP pixel data overlaps its headers"},
        {"no planes", good.substr(0, 26) + std::string(2, '\0') + good.substr(28), "BMP image must have exactly one plane"},
        {"512 x 512 without its pixels", bmp_bytes(512, 512, 32, 0, 511), "BMP pixel data is truncated"},
    };
    for (const auto& c : cases) EXPECT_EQ(kavra::profile::hd_bitmap_problem(c.bytes), c.problem) << c.what;
}

TEST(DamagedHdBitmap, MutatedBitmapsGiveAnAnswerWithoutReadingPastTheEnd) {
    const std::string good = bmp_bytes(16, 16);
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        const std::size_t at = random() % 64;  // the headers and the first pixels
        // One round in four, on average, cuts the file to between 0 and 63 bytes; the others
        // overwrite one byte and keep the full length.
        if (random() % 4 == 0) bytes.resize(at);
        else bytes[at] = static_cast<char>(random());
        // A copy of exactly the damaged size, so that a read past it is caught.
        const std::unique_ptr<char[]> exact(new char[bytes.size()]);
        std::memcpy(exact.get(), bytes.data(), bytes.size());
        const auto problem = kavra::profile::hd_bitmap_problem(std::string_view(exact.get(), bytes.size()));
        if (!problem) {
            // The whole file is 54 + 1024 = 1078 bytes and a cut one has at most 63, so an
            // accepted picture must be one that was not cut.
            EXPECT_GE(bytes.size(), 54u + 16 * 16 * 4) << "round " << round;
        }
    }
}

}  // namespace
