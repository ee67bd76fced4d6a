// SPDX-License-Identifier: GPL-3.0-or-later
// What a dump folder may hold besides tiles: FIFOs, links to devices, files
// far too large and run-length BMPs that claim pictures of millions of pixels.
// The reader refuses them without blocking and without decoding them, and the
// dump lists the real tiles beside them.
#include "base/error.hpp"
#include "bmp_files.hpp"
#include "bmp_bomb.hpp"
#include "image/decode.hpp"
#include "test_support.hpp"
#include "tiles/bmp.hpp"
#include "tiles/tiles.hpp"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace kavra;
namespace fs = std::filesystem;

namespace {

using test::as_24_bit_bmp;

using test::rle8_bmp;

// Runs `action` on another thread; a call blocked in open() on a FIFO of
// `folder` fails the test instead of hanging it, and is let go.
template <typename Action>
bool finishes(const fs::path& folder, Action action) {
    auto running = std::async(std::launch::async, action);
    if (running.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return true;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_fifo()) {
            const int writer = ::open(entry.path().c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
    running.wait();
    return false;
}

}  // namespace

TEST(TileLimits, EdgesPastTheLargestTileAreRefusedFromTheHeader) {
    test::TempDir dir;
    const struct {
        const char* what;
        std::string bytes;
        bool read;
    } cases[] = {
        {"a run-length bomb claiming 5700 x 5700", rle8_bmp(5700, 5700, 500), false},
        {"a run-length bomb stored top-down", rle8_bmp(5700, -5700, 500), false},
        {"a run-length picture of 513 x 8", rle8_bmp(513, 8, 20), false},
        {"a run-length tile of 512 x 512", rle8_bmp(512, 512, 500), true},
        {"a 24-bit tile of 512 x 512", as_24_bit_bmp(Raster(512, 512, {0, 200, 0, 255})), true},
        {"a 24-bit picture of 520 x 8", as_24_bit_bmp(Raster(520, 8, {0, 200, 0, 255})), false},
        {"a 32-bit tile of 512 x 512", tiles::encode_bmp(Raster(512, 512, {0, 200, 0, 255})), true},
        {"a 32-bit picture of 8 x 513", tiles::encode_bmp(Raster(8, 513, {0, 200, 0, 255})), false},
    };
    for (const auto& c : cases) {
        test::write_file(dir / "tile.bmp", c.bytes);
        const std::optional<Raster> picture = tiles::read_bmp(dir / "tile.bmp");
        EXPECT_EQ(picture.has_value(), c.read) << c.what;
    }
}

TEST(TileLimits, TheDecoderRefusesAPictureTooLargeForItsAllocationLimit) {
    // Past the header check, the decoder itself is held to what a tile needs.
    EXPECT_THROW(image::decode_bytes(rle8_bmp(2048, 2048, 20), 2), Error);
    EXPECT_EQ(image::decode_bytes(rle8_bmp(512, 512, 20), 2).width(), 512);
}

TEST(TileLimits, ADumpListsItsTilesBesideFifosDevicesBombsAndHugeFiles) {
    test::TempDir dir;
    tiles::write_bmp(dir / "00000000000000a1.bmp", Raster(8, 8, {0, 200, 0, 255}));
    ASSERT_EQ(::mkfifo((dir / "00000000000000f1.bmp").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "00000000000000d1.bmp");
    test::write_file(dir / "00000000000000b1.bmp", rle8_bmp(5700, 5700, 500));
    // A square tile whose file passes the size a tile file may have.
    const std::uint32_t side = 1024;
    test::write_file(dir / "00000000000000e1.bmp", tiles::encode_bmp(Raster(side, side, {0, 200, 0, 255})));

    std::vector<std::string> names;
    EXPECT_TRUE(finishes(dir.path(), [&] {
        const tiles::Dump dump(dir.path());
        for (const tiles::DumpTile& t : dump.tiles()) names.push_back(t.name);
    }));
    EXPECT_EQ(names, std::vector<std::string>{"00000000000000a1"});
}

TEST(TileLimits, TheTilesCommandListsTheDumpBesideAFifoAndABomb) {
    test::TempDir dir;
    tiles::write_bmp(dir / "00000000000000a2.bmp", Raster(8, 8, {0, 200, 0, 255}));
    ASSERT_EQ(::mkfifo((dir / "00000000000000f2.bmp").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "00000000000000d2.bmp");
    test::write_file(dir / "00000000000000b2.bmp", rle8_bmp(5700, 5700, 500));
    std::string output;
    int status = -1;
    EXPECT_TRUE(finishes(dir.path(), [&] {
        status = test::run_command((test::bin_dir() / "kavra-mod").string() + " tiles " + dir.path().string(), &output);
    }));
    EXPECT_EQ(status, 0);
    // Each file left out is named, with the reason, on standard error.
    EXPECT_EQ(output,
              "kavra-mod tiles: skipped 00000000000000b2.bmp: 5700 x 5700 pixels is larger than the studio reads (at "
              "most 512 pixels a side and 262144 in all)\n"
              "kavra-mod tiles: skipped 00000000000000d2.bmp: not a regular file\n"
              "kavra-mod tiles: skipped 00000000000000f2.bmp: not a regular file\n"
              "00000000000000a2 1.00\n");
}
