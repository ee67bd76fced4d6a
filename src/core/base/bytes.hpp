// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Raw bytes: cartridge images, compressed resources, native tile data.
#include <cstdint>
#include <vector>

namespace kavra {

using Bytes = std::vector<std::uint8_t>;

}  // namespace kavra
