// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The synthetic cartridge's stadium tables and resources alone in a 2 MiB
// image, with every compressed resource placed; built once for the suite.
#include "stadium_resources_builder.hpp"

#include <cstdint>
#include <vector>

namespace kavra::test {

struct ListedStadiums {
    std::vector<std::uint8_t> image = std::vector<std::uint8_t>(2 * 1024 * 1024, 0);
    std::vector<synthetic::PlacedResource> placed;
    ListedStadiums() { placed = synthetic::place_stadium_resources_listed(image); }
};

inline const ListedStadiums& listed_stadiums() {
    static const ListedStadiums built;
    return built;
}

}  // namespace kavra::test
