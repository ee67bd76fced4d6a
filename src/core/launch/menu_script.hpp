// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/json.hpp"

#include <string>

namespace kavra::launch {

// The scripted input that takes the game's menus from the title screen into a
// match at `stadium_id`: lines "FRAME BUTTON", in ascending frame order. Both
// arguments must be whole numbers, the count 8..32 and the id below it;
// otherwise throws Error "Choose a stadium within this pack's 8–32 slots".
std::string menu_script(const Json& stadium_id, const Json& stadium_count);

}  // namespace kavra::launch
