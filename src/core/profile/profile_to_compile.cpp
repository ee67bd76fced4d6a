// SPDX-License-Identifier: GPL-3.0-or-later
// The profile a stadium is drawn and compiled with.
#include "profile/stadium_profile.hpp"

#include "knowledge/repo.hpp"

namespace kavra::profile {

std::optional<Json> profile_to_compile(const Json& stadium, const std::filesystem::path& directory,
                                       std::vector<Diagnostic>& findings) {
    if (const Json* own = member(stadium, "stadium_profile")) {
        findings = validate_profile(stadium, directory);
        if (!findings.empty()) return std::nullopt;
        return *own;
    }
    // A stadium without a profile stands on its stock ground.
    const Json* id = member(stadium, "stadium_id");
    if (!id || !is_whole(*id)) return std::nullopt;
    return template_profile(knowledge::stock_layout(*id));
}

}  // namespace kavra::profile
