// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one walk over a pack's entries in the order the editor's tree shows
// them: each team, its players, then each stadium.
#include "base/json.hpp"
#include "pack/item_id.hpp"

#include <functional>

namespace kavra::pack {

// Calls `visit` with the item and the object of every team of "teams", each
// team followed by the players of its "players", then of every stadium of
// "stadiums", in list order. Entries that are not objects are passed over
// (their items keep their positions); a list that is not an array holds none.
void walk_entries(const Json& pack, const std::function<void(const ItemId& item, const Json& entry)>& visit);

}  // namespace kavra::pack
