// SPDX-License-Identifier: GPL-3.0-or-later
// The range a pitch drag may reach is the one the profile rules accept, for
// every layout, at both ends: its least and most values pass validation, one
// grid step beyond either does not (for the width, only the template's own
// passes).
#include "draft/stadium_draft.hpp"

#include "profile/stadium_profile.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using kavra::Json;
using kavra::draft::StadiumDraft;
using kavra::profile::template_profile;

namespace {

// Compares two answers to the same question: the range drag_range offers and the values
// validate_profile lets through. The first test goes through every layout and tries both ends of
// the range and one step past them. The second covers profiles for which there is no range.
Json pack_of(const Json& profile) {
    Json pack = Json::object();
    pack["stadiums"] = Json::array({Json{{"stadium_id", 8}}});
    // A null profile leaves the key out, so the draft meets a stadium without a profile rather
    // than one set to null.
    if (!profile.is_null()) pack["stadiums"][0]["stadium_profile"] = profile;
    return pack;
}

// Puts one value into a copy of the profile and asks the rules about it. Only a finding whose path
// ends in that field counts as a refusal, so findings elsewhere in the profile do not disturb the
// answer.
bool accepted(const Json& profile, const char* field, int value) {
    Json stadium = Json::object();
    stadium["stadium_profile"] = profile;
    stadium["stadium_profile"]["geometry"][field] = value;
    for (const auto& d : kavra::profile::validate_profile(stadium, std::filesystem::current_path()))
        if (d.path().back() == kavra::PathStep(std::string(field))) return false;
    return true;
}

}  // namespace

TEST(DragRange, IsWhatTheRulesAcceptForEveryLayout) {
    for (int base = 0; base < kavra::profile::LAYOUT_COUNT; ++base) {
        Json pack = pack_of(template_profile(base));
        kavra::pack::Document document(pack);
        const StadiumDraft draft(document, 0);
        const auto& layout = kavra::profile::TEMPLATES[static_cast<std::size_t>(base)];
        // A template's width is the least width and its length the greatest length, so a pitch can
        // be made shorter but not longer.
        EXPECT_EQ(draft.drag_range("width_units")->least, layout.width_units);
        EXPECT_EQ(draft.drag_range("length_units")->most, layout.length_units);
        for (const char* field : {"length_units", "width_units"}) {
            const auto range = draft.drag_range(field);
            ASSERT_TRUE(range) << base << field;
            EXPECT_EQ(range->least % kavra::profile::UNIT_GRID, 0);
            EXPECT_EQ(range->most % kavra::profile::UNIT_GRID, 0);
            EXPECT_TRUE(accepted(template_profile(base), field, range->least)) << base << field;
            EXPECT_TRUE(accepted(template_profile(base), field, range->most)) << base << field;
            // 32 is the grid step, so this value is still on the grid and must fail for being out
            // of range.
            EXPECT_FALSE(accepted(template_profile(base), field, range->least - 32)) << base << field;
            EXPECT_FALSE(accepted(template_profile(base), field, range->most + 32)) << base << field;
        }
        // Camera bounds cannot be dragged, so they have no range.
        EXPECT_FALSE(draft.drag_range("min_y"));
    }
}

TEST(DragRange, NothingWithoutAProfileOnAKnownLayout) {
    // No profile at all, a layout number past the last one, and a layout given as text instead of
    // a number.
    for (const Json& profile : {Json(), Json{{"version", 1}, {"base_layout", 9}}, Json{{"base_layout", "1"}}}) {
        Json pack = pack_of(profile);
        kavra::pack::Document document(pack);
        EXPECT_FALSE(StadiumDraft(document, 0).drag_range("length_units")) << profile.dump();
    }
}
