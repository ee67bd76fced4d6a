// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The largest pack the game takes: 42 replaced and 6 added teams of 20 players,
// 32 stadiums each with a stadium profile (no artwork), and members the editor
// does not know at every level.
#include "base/json.hpp"

namespace kavra::bench {

Json maximal_pack();

}  // namespace kavra::bench
