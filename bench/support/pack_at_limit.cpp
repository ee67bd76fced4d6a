// SPDX-License-Identifier: GPL-3.0-or-later
#include "maximal_pack.hpp"

#include "base/bounded_read.hpp"
#include "pack/model.hpp"

namespace kavra::bench {

// The maximal pack with its teams repeated until its file comes just under
// the limit: the largest pack the editor opens, in the shape of real ones.
const Json& pack_at_limit() {
    static const Json pack = [] {
        Json grown = maximal_pack();
        const Json teams = grown["teams"];
        const std::size_t base = pack::canonical_text(grown).size();
        Json one = grown;
        one["teams"].push_back(teams[0]);
        const std::size_t per_team = pack::canonical_text(one).size() - base;
        const std::size_t room = read_limit::PACK.bytes - base;
        std::size_t added = 0;
        for (; added + 1 < room / per_team; ++added) grown["teams"].push_back(teams[added % teams.size()]);
        // Teams differ in size: fill the rest with the average team.
        const std::size_t size = pack::canonical_text(grown).size();
        const std::size_t average = (size - base) / added + 1;
        for (std::size_t more = (read_limit::PACK.bytes - size) * 98 / 100 / average; more > 0; --more, ++added)
            grown["teams"].push_back(teams[added % teams.size()]);
        return grown;
    }();
    return pack;
}

}  // namespace kavra::bench
