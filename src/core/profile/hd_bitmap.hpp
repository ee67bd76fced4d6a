// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks an HD replacement picture must pass before the game loads it: an
// uncompressed 32-bit BMP whose image is a square of at most 512 pixels on the
// 8-pixel grid and whose pixel data is all there.
#include <optional>
#include <string>
#include <string_view>

namespace kavra::profile {

// The first rule `bytes` breaks, as the message to report; nullopt when the
// picture is acceptable.
std::optional<std::string> hd_bitmap_problem(std::string_view bytes);

}  // namespace kavra::profile
