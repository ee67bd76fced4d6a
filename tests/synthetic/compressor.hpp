// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An encoder for the game's resource compression, for building test
// cartridges. It chooses among all six commands (window copy, literal run,
// zero-interleaved run, byte fill, zero fill, long zero fill) greedily.
#include <cstdint>
#include <span>
#include <vector>

namespace kavra::synthetic {

// A complete resource: 16-bit header (total length, bit 15 = interleaved) and
// the command stream. Data of at most 65,536 bytes; the result must stay below
// 32 KiB (throws std::length_error otherwise).
std::vector<std::uint8_t> compress(std::span<const std::uint8_t> data, bool interleaved = false);

}  // namespace kavra::synthetic
