// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one path rule for files named by a pack or an artwork manifest, with the
// folder resolved once for callers that resolve many names against it.
#include "base/json.hpp"

#include <filesystem>

namespace kavra::profile {

class AssetResolver {
public:
    explicit AssetResolver(const std::filesystem::path& directory);

    // See resolve_asset (stadium_profile.hpp); throws kavra::Error.
    std::filesystem::path resolve(const Json& name) const;

private:
    std::filesystem::path root_;  // absolute, links followed
    bool root_resolved_ = false;
};

}  // namespace kavra::profile
