// SPDX-License-Identifier: GPL-3.0-or-later
// PngSuite (outside the repository, see CMakeLists.txt): every PNG colour
// type, depth and interlace decodes to its reference pixels, and every
// corrupt file is refused with the reader's reason.
#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/json.hpp"
#include "image/decode.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using namespace kavra;

namespace {

fs::path suite_dir() { return fs::path(KAVRA_TESTDATA_DIR) / "pngsuite"; }

std::vector<fs::path> pictures() {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(suite_dir() / "png", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".png") out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(PngSuite, EveryPictureDecodesToItsReferencePixels) {
    if (!fs::is_directory(suite_dir() / "png")) GTEST_SKIP() << "PngSuite is not at " << suite_dir() << "; skipped";
    int compared = 0;
    for (const fs::path& file : pictures()) {
        const std::string stem = file.stem().string();
        if (stem[0] == 'x') continue;
        SCOPED_TRACE(stem);
        // 16-bit pictures are compared with their 8-bit reduction, within one step of rounding.
        fs::path reference = suite_dir() / "json" / (stem + "_to8.json");
        const bool reduced = fs::exists(reference);
        // The 16-bit pictures with alpha have no 8-bit reduction; their file
        // in json/ holds no RGBA bytes (see the suite's README).
        if (!reduced && stem.ends_with("16")) continue;
        if (!reduced) reference = suite_dir() / "json" / (stem + ".json");
        if (!fs::exists(reference)) continue;
        const Json expected = parse_json(read_bounded_text(reference, read_limit::TEXT));
        const Raster read = image::decode_file(file);
        ASSERT_EQ(expected.size(), read.bytes().size());
        int differing = 0;
        for (std::size_t i = 0; i < read.bytes().size(); ++i) {
            const int want = expected[i].get<int>(), got = read.bytes()[i];
            if (reduced ? std::abs(want - got) > 1 : want != got) ++differing;
        }
        EXPECT_EQ(differing, 0);
        ++compared;
    }
    EXPECT_GT(compared, 150);
}

TEST(PngSuite, CorruptFilesAreRefusedWithTheReadersReason) {
    if (!fs::is_directory(suite_dir() / "png")) GTEST_SKIP() << "PngSuite is not at " << suite_dir() << "; skipped";
    int refused = 0;
    for (const fs::path& file : pictures()) {
        if (file.stem().string()[0] != 'x') continue;
        SCOPED_TRACE(file.filename().string());
        try {
            image::decode_file(file);
            ADD_FAILURE() << "decoded";
        } catch (const Error& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
            EXPECT_EQ(message.find("Unable to read image data"), std::string::npos) << message;
            ++refused;
        }
    }
    EXPECT_GT(refused, 10);
    // A broken checksum is named as libpng names it.
    try {
        image::decode_file(suite_dir() / "png" / "xcsn0g01.png");
        ADD_FAILURE() << "decoded";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  (suite_dir() / "png" / "xcsn0g01.png").string() + ": the PNG data is damaged (IDAT: CRC error)");
    }
}
