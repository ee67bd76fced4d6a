// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The largest pack the game takes: 42 replaced and 6 added teams of 20 players,
// 32 stadiums each with a stadium profile (no artwork), and members the editor
// does not know at every level.
#include "base/json.hpp"

namespace kavra::bench {

Json maximal_pack();
// The maximal pack with its teams repeated until its file comes just under
// the editor's size limit (16 MiB): the largest pack the editor opens.
const Json& pack_at_limit();

}  // namespace kavra::bench
