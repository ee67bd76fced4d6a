// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_fixture.hpp"

#include "knowledge/repo.hpp"

namespace kavra::preview::testing {
namespace {

using KitPreview = PreviewTest;
using PitchSizePreview = PreviewTest;
using AppearancePreview = PreviewTest;
using StatBarPreview = PreviewTest;

// Centre of swatch t of part p along the bottom row of the kit picture.
Rgba swatch(const Raster& picture, int part, int tone) { return picture.pixel(8 + 48 * part + 13 * tone + 5, 164); }

TEST_F(KitPreview, SwatchesShowTheStoredShadesAndFallbacks) {
    struct Case {
        Json shirt, shorts, socks;
        int part;
        std::vector<Rgba> tones;
    };
    // The channels in this table are whole steps of 255 / 31, rounded down at both ends: 0xC8 is
    // 200, which lies at step 24.3, and 24 * 255 / 31 = 197.4 gives 197. A string with five
    // digits, a colour name, a null and a number all fall back to greys, and the lightest grey
    // depends on the part: 197 for the shirt, 57 for the shorts, 222 for the socks.
    const Case cases[] = {
        {"#FFFFFF", "#000000", "#000000", 0, {rgb(255, 255, 255), rgb(189, 189, 189), rgb(148, 148, 148)}},
        {"#c8102e", "#000000", "#000000", 0, {rgb(197, 8, 41), rgb(148, 8, 32), rgb(115, 8, 24)}},
        {"#FFFFF", "#000000", "#000000", 0, {rgb(197, 197, 197), rgb(148, 148, 148), rgb(115, 115, 115)}},
        {"red", "#000000", "#000000", 0, {rgb(197, 197, 197), rgb(148, 148, 148), rgb(115, 115, 115)}},
        {nullptr, "#000000", "#000000", 0, {rgb(197, 197, 197), rgb(148, 148, 148), rgb(115, 115, 115)}},
        {"#FFFFFF", "#000000", "nope", 2, {rgb(222, 222, 222), rgb(139, 139, 139)}},
        {"#FFFFFF", 12, "#000000", 1, {rgb(57, 57, 57), rgb(41, 41, 41), rgb(32, 32, 32)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shirt.dump() + " " + c.shorts.dump() + " " + c.socks.dump());
        const Raster picture = kit(c.shirt, c.shorts, c.socks);
        for (std::size_t t = 0; t < c.tones.size(); ++t) EXPECT_EQ(swatch(picture, c.part, int(t)), c.tones[t]);
    }
}

TEST_F(KitPreview, PartsTakeTheirTones) {
    // Three different colours, so that a pixel taken from a neighbouring part does not match.
    const Raster picture = kit("#FFFFFF", "#C8102E", "#00FF00");
    const int cx = 75;
    EXPECT_EQ(picture.pixel(cx, 60), rgb(255, 255, 255));    // shirt body, lit
    EXPECT_EQ(picture.pixel(cx - 27, 35), rgb(189, 189, 189));  // left sleeve, mid
    EXPECT_EQ(picture.pixel(cx + 27, 35), rgb(148, 148, 148));  // right sleeve, dark
    EXPECT_EQ(picture.pixel(cx, 18), rgb(232, 226, 214));    // collar
    EXPECT_EQ(picture.pixel(cx - 10, 110), rgb(197, 8, 41));  // left leg, lit
    EXPECT_EQ(picture.pixel(cx + 10, 110), rgb(148, 8, 32));  // right leg, mid
    EXPECT_EQ(picture.pixel(cx, 110), rgb(115, 8, 24));       // seam covers the legs' inner edges
    EXPECT_EQ(picture.pixel(cx - 2, 110), rgb(115, 8, 24));
    // With 95 and 62 read as percentages, 255 becomes 242.25 and 158.1, which lie in steps 29 and
    // 19 of 31; those steps are 238 and 156 after rounding down.
    EXPECT_EQ(picture.pixel(cx - 12, 140), rgb(0, 238, 0));   // socks at 95
    EXPECT_EQ(picture.pixel(cx + 12, 140), rgb(0, 156, 0));   // socks at 62
    EXPECT_EQ(picture.pixel(cx - 12, 155), INK);              // boots
    EXPECT_EQ(picture.pixel(0, 0), rgb(180, 184, 192));
}

TEST_F(PitchSizePreview, GrassBoxSitsInTheFramesBottomLeftAtScale) {
    struct Case {
        Json length, width;
        Box grass;
        const char* caption;
    };
    // A 70 x 48 pitch is half of 140 x 96 each way and covers 93 x 58 pixels, half of the full 186
    // x 116. The 150 x 100 pitch exceeds the largest size, so its box stops at the full one while
    // the caption keeps the stored numbers. Zero and null count as 1 x 1 and still give a box four
    // pixels wide.
    const Case cases[] = {
        {0, 0, {12, 126, 15, 129}, "1 x 1 yards"},
        {nullptr, nullptr, {12, 126, 15, 129}, "1 x 1 yards"},
        {150, 100, {12, 12, 197, 127}, "150 x 100 yards"},
        {70, 48, {12, 70, 104, 127}, "70 x 48 yards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const Raster picture = pitch_size(c.length, c.width);
        const Box line = box_of(picture, LINE);
        EXPECT_EQ(line.left, c.grass.left);
        EXPECT_EQ(line.top, c.grass.top);
        EXPECT_EQ(line.right, c.grass.right);
        EXPECT_EQ(line.bottom, c.grass.bottom);
        // Holds the background and captions without the grass, so only rows clear of the box are
        // compared. The lower strip starts at 130, although its caption starts at 129, because the
        // smallest box reaches down to row 129.
        Raster expected(210, 140, rgb(238, 240, 244));
        text(expected, {12, 2}, c.caption, rgb(60, 64, 72));
        text(expected, {12, 129}, "against 140 x 96, the largest", rgb(130, 136, 146));
        EXPECT_TRUE(same_region(picture, expected, 0, 8));
        EXPECT_TRUE(same_region(picture, expected, 130, 139));
    }
}

TEST_F(AppearancePreview, LowTwoBitsPickTheCapture) {
    const Rgba colours[4] = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), rgb(255, 255, 0)};
    const char* names[4] = {"00.png", "10.png", "20.png", "30.png"};
    // Each capture is one solid colour, so a single pixel tells which file was drawn, whatever the
    // scaling does.
    for (int i = 0; i < 4; ++i) write_capture("player", names[i], 10, 20, [&](int, int) { return colours[i]; });
    struct Case {
        Json value;
        int capture;
    };
    // 5 is binary 101 and its low two bits give 1; 7.9 is cut to 7, which gives 3. Null and the
    // string "3" are not numbers and count as 0.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 1}, {nullptr, 0}, {"3", 0}, {7.9, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        const Raster picture = player_appearance(c.value);
        // 10 x 20 scaled by 8.8 -> 88 x 176, centred at x 8.
        EXPECT_EQ(picture.pixel(8, 88), colours[c.capture]);
        // Column 95 is the last of the 88 that start at 8, and column 7 is the first one outside
        // the capture.
        EXPECT_EQ(picture.pixel(95, 88), colours[c.capture]);
        EXPECT_EQ(picture.pixel(7, 88), rgb(30, 34, 40));
        EXPECT_EQ(picture.pixel(0, 0), rgb(70, 78, 86));
    }
}

TEST_F(AppearancePreview, MissingCaptureSaysSoAndStaysMissingForTheRun) {
    Raster expected(104, 176, rgb(30, 34, 40));
    text(expected, {8, 84}, "no capture", rgb(150, 150, 160));
    // This call has to come before the file is written: it is the lookup that finds nothing and
    // makes the later one miss too.
    EXPECT_TRUE(player_appearance(0) == expected);
    write_capture("player", "00.png", 4, 4, [](int, int) { return rgb(1, 2, 3); });
    EXPECT_TRUE(player_appearance(0) == expected);  // the absence was cached
    // No earlier call asked for this name, so no absence is remembered for it and the new file is
    // found.
    write_capture("player", "10.png", 4, 4, [](int, int) { return rgb(1, 2, 3); });
    EXPECT_EQ(player_appearance(1).pixel(52, 88), rgb(1, 2, 3));
}

TEST_F(AppearancePreview, UndecodableCaptureCountsAsMissing) {
    std::filesystem::create_directories(captures.path() / "player");
    kavra::test::write_file(captures.path() / "player" / "20.png", "not a picture");
    EXPECT_EQ(_asset({"player", "20.png"}), nullptr);
    EXPECT_EQ(player_appearance(2).pixel(0, 0), rgb(30, 34, 40));  // no border: nothing but the note
}

TEST_F(StatBarPreview, BarColourAndBandFollowTheStoredValue) {
    struct Case {
        int rating;
        Rgba bar;
        int band_lo, band_hi;
    };
    // The bands match (rating + 6) / 14 in whole division: 7 gives 0, 8 gives 1, 99 gives 7. The
    // bar colour moves from the first row to the last in sevenths, rounded down, so band 1 has red
    // 210 - 150 / 7 = 188.6, written as 188.
    const Case cases[] = {
        {0, rgb(210, 90, 90), 0, 7},      {8, rgb(188, 107, 98), 8, 21},   {35, rgb(167, 124, 107), 22, 35},
        {36, rgb(145, 141, 115), 36, 49}, {55, rgb(124, 158, 124), 50, 63}, {60, rgb(124, 158, 124), 50, 63},
        {77, rgb(102, 175, 132), 64, 77}, {78, rgb(81, 192, 141), 78, 91},  {99, rgb(60, 210, 150), 92, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        const Raster picture = stat_bar(c.rating);
        // Column 1, row 6 lies inside even the shortest bar, so it shows the bar colour at any
        // rating.
        EXPECT_EQ(picture.pixel(1, 6), c.bar);
        const Box band = box_of(picture, rgb(206, 216, 234));
        // Band limits are scaled from 0..99 to 150 pixels: the band 8 to 21 spans columns 12 to
        // 32.
        const int lo = static_cast<int>(std::lround(150.0 * c.band_lo / 99));
        const int hi = static_cast<int>(std::lround(150.0 * c.band_hi / 99));
        EXPECT_EQ(band.top, 1);
        // The border hides column 0, so a band that starts at 0 is first seen at 1; at the other
        // end 150 is held to 148.
        EXPECT_EQ(std::max(band.left, 1), std::max(lo, 1));
        EXPECT_EQ(band.right, std::min(hi, 148));
    }
}

TEST_F(StatBarPreview, BarLengthFollowsTheRatingWithAThreePixelFloor) {
    const auto bar_box = [](int rating) { return box_of(stat_bar(rating), stat_bar(rating).pixel(1, 6)); };
    // Both ratings fall in one band and share a colour, so only the length can tell them apart.
    EXPECT_NE(bar_box(55).right, bar_box(60).right);
    EXPECT_EQ(bar_box(60).right, 91);  // 150 * 60 / 99 = 90.9
    const Box zero = bar_box(0);
    EXPECT_EQ(zero.left, 1);  // column 0 is the border
    EXPECT_EQ(zero.right, 2);
    EXPECT_EQ(zero.top, 4);
    EXPECT_EQ(zero.bottom, 9);
}

}  // namespace
}  // namespace kavra::preview::testing
