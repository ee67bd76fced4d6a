// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_support.hpp"
#include "tiles/bmp.hpp"

#include <gtest/gtest.h>

using namespace kavra;

TEST(TilesCommand, ListsADumpGrassFirst) {
    test::TempDir dir;
    tiles::write_bmp(dir / "00000000000000b1.bmp", Raster(8, 8, {100, 100, 100, 255}));
    tiles::write_bmp(dir / "00000000000000a2.bmp", Raster(8, 8, {0, 200, 0, 255}));
    Raster half(8, 8, {100, 100, 100, 255});
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y) half.set_pixel(x, y, {0, 200, 0, 255});
    tiles::write_bmp(dir / "00000000000000c3.bmp", half);
    std::string output;
    const int status = test::run_command((test::bin_dir() / "kavra-mod").string() + " tiles " + dir.path().string(), &output);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, "00000000000000a2 1.00\n00000000000000c3 0.50\n00000000000000b1 0.00\n");
    EXPECT_EQ(test::run_command((test::bin_dir() / "kavra-mod").string() + " tiles", &output), 2);
}
