// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_fixture.hpp"

namespace kavra::preview::testing {
namespace {

constexpr Rgba MIDFIELD = rgb(250, 214, 92);
constexpr Rgba KEEPER = rgb(120, 230, 140);

using FormationPreview = PreviewTest;

TEST_F(FormationPreview, TacticsWordShiftsOutfieldDotsInAnyCase) {
    struct Case {
        const char* tactics;
        int fill_top;  // first row of the midfielder's fill: dot top + 1
    };
    // Line 1 at the default size lies at y = 142.13; a tactics shift of six
    // units is 5.4 pixels.
    const Case cases[] = {{"balanced", 136}, {"attacking", 131}, {"ATTACKING", 131}, {"Attacking", 131},
                          {"defensive", 142}, {"DeFensive", 142},  {"", 136},          {"sideways", 136}};
    const Box keeper = box_of(formation("one-mid"), KEEPER);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tactics);
        const Raster picture = formation("one-mid", c.tactics);
        const Box dot = box_of(picture, MIDFIELD);
        EXPECT_EQ(dot.top, c.fill_top);
        EXPECT_EQ(dot.left, 99);
        EXPECT_EQ(dot.right, 111);
        const Box k = box_of(picture, KEEPER);
        EXPECT_EQ(k.top, keeper.top);
        EXPECT_EQ(k.bottom, keeper.bottom);
    }
    EXPECT_EQ(keeper.top, 231);
    EXPECT_EQ(keeper.bottom, 243);
    EXPECT_TRUE(formation("one-mid", "attacking") == formation("one-mid", "ATTACKING"));
}

TEST_F(FormationPreview, DotsOutsideThePictureAreHeldByTheClamps) {
    const Raster picture = formation("edges", "balanced");
    EXPECT_EQ(box_of(picture, rgb(86, 152, 240)).right, 202);   // width +100: x held at w - 14
    EXPECT_EQ(box_of(picture, rgb(120, 180, 250)).left, 8);     // width -100: x held at 14
    EXPECT_EQ(box_of(picture, rgb(240, 96, 96)).top, 18);       // far forward: y held at 24
    EXPECT_EQ(box_of(picture, rgb(252, 232, 150)).bottom, 226);  // far back: y held at h - 40
    // A dot held by the clamp stays where it is under attacking tactics.
    EXPECT_EQ(box_of(formation("edges", "attacking"), rgb(240, 96, 96)).top, 18);
}

TEST_F(FormationPreview, UnknownRoleIsGreyOnTheMidfieldLine) {
    const Box dot = box_of(formation("odd-role"), rgb(220, 220, 220));
    EXPECT_EQ(dot.top, 136);
}

TEST_F(FormationPreview, UnknownShapeDrawsGroundAndTextOnly) {
    const Raster picture = formation("9-9-9");
    EXPECT_TRUE(box_of(picture, KEEPER).empty());
    EXPECT_EQ(picture.pixel(0, 0), GRASS_DARK);  // no border
    Raster expected = _pitch({210, 260});
    text(expected, {10, 130}, "unknown shape", LINE);
    EXPECT_TRUE(picture == expected);
}

TEST_F(FormationPreview, BorderAndDrawnGroundWithoutCaptures) {
    const Raster picture = formation("one-mid");
    EXPECT_EQ(picture.pixel(0, 0), rgb(70, 78, 86));
    EXPECT_EQ(picture.pixel(209, 259), rgb(70, 78, 86));
    EXPECT_EQ(picture.pixel(8, 40), LINE);            // left touchline
    EXPECT_EQ(picture.pixel(3, 30), GRASS_LIGHT);     // stripe 1 covers rows 26..51
    EXPECT_EQ(picture.pixel(3, 10), GRASS_DARK);
}

TEST_F(FormationPreview, GroundCaptureIsTurnedUprightForEveryStadiumNumberOfItsSlot) {
    // Slot 1: left half red, right half blue. Turned a quarter counter-clockwise
    // the right (blue) half comes on top.
    write_capture("pitch", "slot1.png", 62, 46, [](int x, int) { return x < 31 ? rgb(200, 0, 0) : rgb(0, 0, 200); });
    for (const int stadium : {1, 9, -7}) {
        SCOPED_TRACE(stadium);
        const Raster picture = formation("9-9-9", "balanced", {210, 260}, stadium);
        EXPECT_EQ(picture.pixel(100, 20), rgb(0, 0, 200));
        EXPECT_EQ(picture.pixel(100, 240), rgb(200, 0, 0));
    }
    EXPECT_EQ(formation("9-9-9", "balanced", {210, 260}, 2).pixel(100, 20), GRASS_DARK);
}

}  // namespace
}  // namespace kavra::preview::testing
