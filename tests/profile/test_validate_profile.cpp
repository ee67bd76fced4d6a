// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork_fixture.hpp"
#include "base/error.hpp"
#include "profile/stadium_profile.hpp"

#include <gtest/gtest.h>

using kavra::Json;
using kavra::test::Findings;
using kavra::test::findings_of;
namespace sp = kavra::profile;

namespace {

// Asks for the JSON integer type, not just a whole value: 1792.0 gets this message although it
// equals the stock length.
constexpr char INTEGER_UNITS[] = "Use an integer number of engine units";
constexpr char UNSIGNED_16[] = "Use an unsigned 16-bit integer";
// Raised for a known camera field whose value is a proper 16-bit integer but differs from the
// chosen layout's.
constexpr char CUSTOM_CAMERA[] = "Custom camera bounds require verified map coverage";
// Independent of the range rule, so a width that is both out of range and changed gets two
// findings.
constexpr char CHANGED_WIDTH[] = "Changed width requires a verified net and scenery envelope";

// The pack directory is an empty temporary one. The stadiums in this file name no artwork, so
// nothing has to be found there.
Findings check(const Json& stadium) {
    kavra::test::TempDir pack;
    return findings_of(sp::validate_profile(stadium, pack.path()));
}

// A stadium whose profile is the stock profile of layout 0 with `patch`
// merged in (null removes a member).
Json stadium_with(const Json& patch) {
    Json profile = sp::template_profile(0);
    // A merge patch goes down into nested objects, so a patch naming one camera value keeps the
    // others. A value that is not an object replaces what was there: an array given as camera
    // removes the whole camera object.
    profile.merge_patch(patch);
    return {{"name", "Test Ground"}, {"stadium_profile", profile}};
}

// Findings are compared as whole lists, so a missing one, an extra one or a changed order fails
// the case.
TEST(ValidateProfile, JudgesEachRuleWithItsPathAndMessage) {
    // A bad base_layout ends the check, since there is no template left to take bounds from:
    // layout 8 with length 1 gives one finding, not two. A bad version does not end it, and
    // geometry is still judged. The lengths test one fault each: 1537 is off the grid, while 1824
    // (57 * 32) and 1504 (47 * 32) are on it but outside the bounds. Camera findings follow the
    // template's field order, not the patch's, and unknown fields come last.
    const struct {
        const char* what;
        // Any JSON value may stand here, because the validator must also report a stadium that is
        // no object.
        Json stadium;
        // Pairs of path and message. The empty path stands for the stadium itself.
        Findings expected;
    } cases[] = {
        {"no profile", {{"name", "Plain"}}, {}},
        {"stock profile", stadium_with(Json::object()), {}},
        {"stadium not an object", 5, {{"", "Stadium must be an object"}}},
        {"profile not an object", {{"stadium_profile", Json::array()}}, {{"stadium_profile", "Profile must be an object"}}},
        {"bad version and text layout stop early",
         stadium_with({{"version", 2}, {"base_layout", "0"}, {"geometry", nullptr}}),
         {{"stadium_profile.version", "Only stadium profile version 1 is supported"},
          {"stadium_profile.base_layout", "Choose an original layout from 0 to 7"}}},
        {"layout true stops", stadium_with({{"base_layout", true}}),
         {{"stadium_profile.base_layout", "Choose an original layout from 0 to 7"}}},
        {"layout 8 stops", stadium_with({{"base_layout", 8}, {"geometry", {{"length_units", 1}}}}),
         {{"stadium_profile.base_layout", "Choose an original layout from 0 to 7"}}},
        {"version 1.0 and missing version",
         stadium_with({{"version", 1.0}}),
         {{"stadium_profile.version", "Only stadium profile version 1 is supported"}}},
        {"geometry not an object", stadium_with({{"version", nullptr}, {"geometry", 3}}),
         {{"stadium_profile.version", "Only stadium profile version 1 is supported"},
          {"stadium_profile.geometry", "Geometry must be an object"}}},
        {"length off the grid", stadium_with({{"geometry", {{"length_units", 1537}}}}),
         {{"stadium_profile.geometry.length_units", "Use a multiple of 32 between 1536 and 1792"}}},
        {"length above the template", stadium_with({{"geometry", {{"length_units", 1824}}}}),
         {{"stadium_profile.geometry.length_units", "Use a multiple of 32 between 1536 and 1792"}}},
        {"length below the minimum", stadium_with({{"geometry", {{"length_units", 1504}}}}),
         {{"stadium_profile.geometry.length_units", "Use a multiple of 32 between 1536 and 1792"}}},
        {"length as text, width missing",
         stadium_with({{"geometry", {{"length_units", "1792"}, {"width_units", nullptr}}}}),
         {{"stadium_profile.geometry.length_units", INTEGER_UNITS},
          {"stadium_profile.geometry.width_units", INTEGER_UNITS}}},
        {"length with a fraction", stadium_with({{"geometry", {{"length_units", 1792.0}}}}),
         {{"stadium_profile.geometry.length_units", INTEGER_UNITS}}},
        {"width on the grid but changed", stadium_with({{"geometry", {{"width_units", 544}}}}),
         {{"stadium_profile.geometry.width_units", CHANGED_WIDTH}}},
        {"width out of range and changed", stadium_with({{"geometry", {{"width_units", 500}}}}),
         {{"stadium_profile.geometry.width_units", "Use a multiple of 32 between 512 and 576"},
          {"stadium_profile.geometry.width_units", CHANGED_WIDTH}}},
        {"camera not an object", stadium_with({{"geometry", {{"camera", Json::array()}}}}),
         {{"stadium_profile.geometry.camera", "Camera must be an object"}}},
        {"camera restating the template", stadium_with({{"geometry", {{"camera", {{"min_y", 96}}}}}}), {}},
        {"camera value changed", stadium_with({{"geometry", {{"camera", {{"min_y", 97}}}}}}),
         {{"stadium_profile.geometry.camera.min_y", CUSTOM_CAMERA}}},
        {"camera values that are not 16-bit integers",
         stadium_with({{"geometry", {{"camera", {{"min_y", -1}, {"max_y", 65536}, {"max_x_cap", true}, {"left_shear_anchor", 256.0}}}}}}),
         {{"stadium_profile.geometry.camera.min_y", UNSIGNED_16},
          {"stadium_profile.geometry.camera.max_y", UNSIGNED_16},
          {"stadium_profile.geometry.camera.left_shear_anchor", UNSIGNED_16},
          {"stadium_profile.geometry.camera.max_x_cap", UNSIGNED_16}}},
        {"unknown camera key, in key order",
         stadium_with({{"geometry", {{"camera", {{"zoom", 1}, {"right_shear_anchor", 2001}}}}}}),
         {{"stadium_profile.geometry.camera.right_shear_anchor", CUSTOM_CAMERA},
          {"stadium_profile.geometry.camera.zoom", "Unknown camera field"}}},
    };
    // The label goes into the failure output, as the table's values alone would not say which rule
    // was meant.
    for (const auto& c : cases) EXPECT_EQ(check(c.stadium), c.expected) << c.what;
}

// The minimum of 1536 is shared by all layouts, while the upper bound moves with the template.
TEST(ValidateProfile, ShortestLengthAndStockProfileAreAcceptedOnEveryLayout) {
    for (int base = 0; base < sp::LAYOUT_COUNT; ++base) {
        Json stadium = {{"stadium_profile", sp::template_profile(base)}};
        EXPECT_EQ(check(stadium), Findings{}) << "layout " << base;
        // Shortens the profile just accepted. Nothing else changes, so a finding here could come
        // from the length alone.
        stadium["stadium_profile"]["geometry"]["length_units"] = 1536;
        EXPECT_EQ(check(stadium), Findings{}) << "layout " << base;
    }
}

// Both values are ones that a check against the wrong layout, or against fixed numbers, would
// misjudge.
TEST(ValidateProfile, BoundsComeFromTheChosenLayout) {
    Json stadium = {{"stadium_profile", sp::template_profile(7)}};
    // 2208 is 69 * 32, on the grid and one step of 32 above layout 7's limit of 2176, so the range
    // alone is broken.
    stadium["stadium_profile"]["geometry"]["length_units"] = 2208;
    // Correct for one layout is still a change on another: camera values are compared with the
    // template of the profile's own base_layout.
    stadium["stadium_profile"]["geometry"]["camera"]["max_x_cap"] = 2368;  // layout 0's cap
    EXPECT_EQ(check(stadium), (Findings{{"stadium_profile.geometry.length_units", "Use a multiple of 32 between 1536 and 2176"},
                                        {"stadium_profile.geometry.camera.max_x_cap", CUSTOM_CAMERA}}));
}

TEST(TemplateProfile, BuildsTheStockProfileInKeyOrder) {
    // Compared as text because the order of the members is part of what is promised. The two raw
    // strings join into one line.
    EXPECT_EQ(kavra::dump_json_line(sp::template_profile(3)),
              R"({"version": 1, "base_layout": 3, "geometry": {"length_units": 2048, "width_units": 640, )"
              R"("camera": {"min_y": 64, "max_y": 736, "left_shear_anchor": 192, "max_x_cap": 2688, "right_shear_anchor": 2304}}})");
    // A layout number held in Json must give the same profile as a plain int.
    EXPECT_EQ(sp::template_profile(Json(5)), sp::template_profile(5));
}

TEST(TemplateProfile, RefusesAnythingButALayoutNumber) {
    // true and 1.0 would both turn into layout 1 if they were converted, so the type has to be
    // checked before the value. -1 and 8 lie just outside the range on either side.
    for (const Json& base : {Json(-1), Json(8), Json("1"), Json(true), Json(1.0), Json(nullptr)}) {
        try {
            sp::template_profile(base);
            // Records the failure without leaving the loop, so the remaining values are still
            // tried.
            ADD_FAILURE() << "accepted " << base.dump();
        } catch (const kavra::Error& e) {
            EXPECT_STREQ(e.what(), "Choose an original layout from 0 to 7") << base.dump();
        }
    }
}

TEST(ValidatePackData, LocatesEachStadiumFindingAndKeepsEarlierEntries) {
    // Entry 0 has no profile and gives nothing, yet it still counts: the number in each path is
    // the position in the array, not a count of faulty stadiums.
    const Json pack = {{"stadiums",
                        {{{"name", "Stock"}},
                         7,
                         stadium_with({{"base_layout", 9}}),
                         stadium_with({{"geometry", {{"camera", {{"zoom", 2}}}}}})}}};
    kavra::Report report;
    // An entry added this way appears in errors but not in diagnostics, which is why four errors
    // stand beside three diagnostics below.
    report.error("teams.0.name", "earlier finding");
    kavra::test::TempDir dir;
    sp::validate_pack_data(pack, dir.path(), report);

    EXPECT_EQ(report.errors, (std::vector<std::string>{
                                 "teams.0.name: earlier finding",
                                 "stadiums.1: Stadium must be an object",
                                 "stadiums.2.stadium_profile.base_layout: Choose an original layout from 0 to 7",
                                 "stadiums.3.stadium_profile.geometry.camera.zoom: Unknown camera field"}));
    ASSERT_EQ(report.diagnostics.size(), 3u);
    // A diagnostic keeps its path as separate steps with the index as a number; the text in errors
    // is the same path joined with dots.
    EXPECT_EQ(report.diagnostics[2],
              kavra::Diagnostic::error({"stadiums", 3, "stadium_profile", "geometry", "camera", "zoom"},
                                       "Unknown camera field"));
    EXPECT_TRUE(report.warnings.empty());
}

TEST(ValidatePackData, LeavesShapesItDoesNotOwnToTheChecker) {
    kavra::test::TempDir dir;
    // A pack that is an array, stadiums that are an object or null, and no stadiums at all: each
    // is passed over without an exception and without a finding.
    for (const Json& pack : {Json::array({1}), Json{{"stadiums", {{"a", 1}}}}, Json{{"stadiums", nullptr}}, Json::object()}) {
        kavra::Report report;
        sp::validate_pack_data(pack, dir.path(), report);
        EXPECT_TRUE(report.errors.empty() && report.diagnostics.empty()) << pack.dump();
    }
}

}  // namespace
