// SPDX-License-Identifier: GPL-3.0-or-later
// Free stadium slots.
#include "pack/model.hpp"

#include "base/error.hpp"
#include "base/text.hpp"

#include <set>

namespace kavra::pack {

// Finds the lowest unused id at or above STOCK_STADIUMS by collecting the ids the pack's stadium
// entries already hold and counting up past them, and throws when none is left below STADIUM_MAX.
int free_stadium_id(const Json& pack) {
    std::set<std::int64_t> taken;
    if (const Json* stadiums = member(pack, "stadiums"); stadiums && stadiums->is_array())
        for (const Json& stadium : *stadiums)
            if (const auto id = whole_member(stadium, "stadium_id")) taken.insert(*id);
    for (int id = knowledge::STOCK_STADIUMS; id < knowledge::STADIUM_MAX; ++id)
        if (!taken.count(id)) return id;
    throw Error(format("All %d stadium slots are occupied; delete an added stadium first", knowledge::STADIUM_MAX));
}

}  // namespace kavra::pack
