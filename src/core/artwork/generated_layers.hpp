// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of the layer files of generated artwork.
#include <string>

namespace kavra::artwork {

// "layer-<n>-metatiles.bin" or "layer-<n>-map.bin".
std::string generated_layer_file(int layer, bool world_map);

}  // namespace kavra::artwork
