// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of an artwork's uploaded characters, coloured with the stadium
// banks its metatiles draw them with.
#include "base/raster.hpp"
#include "profile/stadium_assets.hpp"

#include <optional>
#include <vector>

namespace kavra::profile {

// `layer_metatiles`: the metatile definitions of the recorded layers, in record
// order; `palette`: the stadium palette file, if any.
Raster build_preview_atlas(int base_layout, const std::vector<const Bytes*>& layer_metatiles,
                           const std::optional<Bytes>& palette, const std::vector<TileWrite>& writes);

}  // namespace kavra::profile
