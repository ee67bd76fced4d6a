// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/compiled_geometry.hpp"

namespace kavra::profile {

// Finds single values by scanning the pair lists in order; the first match wins, and an absent
// entry, as in an empty list, gives nullopt.
std::optional<int> CompiledGeometry::derived(int variable) const {
    for (const auto& [name, value] : derived_fields)
        if (name == variable) return value;
    return std::nullopt;
}

std::optional<int> CompiledGeometry::camera_value(std::string_view name) const {
    for (const auto& [field, value] : camera)
        if (field == name) return value;
    return std::nullopt;
}

}  // namespace kavra::profile
