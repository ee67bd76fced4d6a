// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork_fixture.hpp"
#include "profile/stadium_profile.hpp"

#include <gtest/gtest.h>

using kavra::Json;
namespace sp = kavra::profile;

namespace {

// Three outcomes are told apart: a profile to compile, nothing to compile without complaint, and
// nothing to compile with findings.
TEST(ProfileToCompile, OwnProfileTemplateOfTheStockGroundOrNothing) {
    kavra::test::TempDir pack;
    Json own = sp::template_profile(3);
    // Makes the profile differ from stock layout 3 while staying valid: 2048 - 64 = 1984, a
    // multiple of 32. Returning the template by mistake would then fail.
    own["geometry"]["length_units"] = own["geometry"]["length_units"].get<int>() - 64;
    // Without a profile the id picks one of the eight layouts by a remainder that is not negative:
    // 13 gives 5, and -1 gives 7, where the plain C++ remainder would be -1.
    const struct {
        const char* what;
        Json stadium;
        std::optional<Json> profile;
        bool findings;
    } cases[] = {
        {"own valid profile", {{"stadium_id", 9}, {"stadium_profile", own}}, own, false},
        {"no profile: stock ground of id 13", {{"stadium_id", 13}}, sp::template_profile(5), false},
        {"no profile, negative id", {{"stadium_id", -1}}, sp::template_profile(7), false},
        {"no profile, no id", {{"name", "X"}}, std::nullopt, false},
        {"no profile, id not whole", {{"stadium_id", 2.5}}, std::nullopt, false},
        {"own profile with findings", {{"stadium_id", 9}, {"stadium_profile", {{"version", 2}}}}, std::nullopt, true},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that one case's findings cannot count for the next.
        std::vector<kavra::Diagnostic> findings;
        EXPECT_EQ(sp::profile_to_compile(c.stadium, pack.path(), findings), c.profile) << c.what;
        EXPECT_EQ(!findings.empty(), c.findings) << c.what;
    }
}

}  // namespace
