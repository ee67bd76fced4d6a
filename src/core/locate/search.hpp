// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The locator's ranking. A query is folded as the names are (locate::fold)
// and matched against every name of every item: an item whose id is the
// query ("t12", "s9") comes first, then names that begin with the query, then
// names with a word that begins with it, then names that hold it anywhere,
// then names that hold its letters in order (a fuzzy match, closer letters
// first). "Dunmark 9" also finds the players with shirt number 9 in the teams
// that "Dunmark" finds, ranked as their team is.
#include "locate/index.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kavra::locate {

enum class Tier { id, prefix, word, infix, fuzzy };

struct Rank {
    Tier tier;
    // Within a tier, lower first: positions and lengths in bytes, weighted,
    // in 64 bits so that no name is too long to rank.
    std::int64_t score;
    bool operator<(const Rank& other) const {
        return tier != other.tier ? tier < other.tier : score < other.score;
    }
};

// How one folded name matches a folded query (both as locate::fold makes
// them): prefix, word, infix or fuzzy; nothing when it does not. Lists other
// than the pack's (the commands) are ranked with it.
std::optional<Rank> rank(std::string_view name, std::string_view query);

struct Match {
    std::size_t item;  // position in Index::items()
    Tier tier;
    std::int64_t score;  // within a tier, lower first
};

// The best matches, at most `limit`, best first; none for an empty query.
std::vector<Match> search(const Index& index, std::string_view query, std::size_t limit = 100);

}  // namespace kavra::locate
