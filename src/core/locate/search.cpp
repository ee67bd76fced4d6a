// SPDX-License-Identifier: GPL-3.0-or-later
#include "locate/search.hpp"

#include "locate/fold.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

namespace kavra::locate {

namespace {

using Found = Rank;

// Strictly better: of two equal ranks neither wins, so match_item keeps the one it found first.
bool better(const Found& a, const Found& b) { return a < b; }

// The gap a fuzzy match leaves: the letters of `query` (spaces skipped) in
// order in `name`, scored by how far they spread and how late they start.
std::optional<std::int64_t> fuzzy(std::string_view name, std::string_view query) {
    // Where the next letter may be looked for, one past the last hit. Taking the earliest hit each
    // time finds a match whenever there is one, though not always the tightest.
    std::size_t at = 0;
    std::optional<std::size_t> first;
    for (const char c : query) {
        if (c == ' ') continue;
        const std::size_t found = name.find(c, at);
        if (found == std::string_view::npos) return std::nullopt;
        if (!first) first = found;
        at = found + 1;
    }
    // A query of spaces alone has matched no letter, and there is no start to score.
    if (!first) return std::nullopt;
    // The spread weighs four times the start. For "dm" in "dunmark", d is at 0 and m at 3, so at
    // is 4 and the gap is 4 * 4 + 0 = 16.
    return static_cast<std::int64_t>(at - *first) * 4 + static_cast<std::int64_t>(*first);
}

}  // namespace

std::optional<Rank> rank(std::string_view name, std::string_view query) {
    if (query.empty()) return std::nullopt;
    const auto length = static_cast<std::int64_t>(name.size());
    if (name.starts_with(query)) return Found{Tier::prefix, length};
    // A hit at 0 has already returned as a prefix, so inside is at least 1 here and name[at - 1]
    // below stays within the name.
    const std::size_t inside = name.find(query);
    if (inside != std::string_view::npos) {
        // The earliest word start that holds the query; any place otherwise.
        for (std::size_t at = inside; at != std::string_view::npos; at = name.find(query, at + 1))
            if (name[at - 1] == ' ') return Found{Tier::word, static_cast<std::int64_t>(at) * 64 + length};
        // Position weighs 64 times length, so length mostly settles ties: "mark" in "dunmark"
        // scores 3 * 64 + 7 = 199. The word tier is weighted alike: "park" in "roker park" scores
        // 6 * 64 + 10 = 394.
        return Found{Tier::infix, static_cast<std::int64_t>(inside) * 64 + length};
    }
    if (const auto gap = fuzzy(name, query)) return Found{Tier::fuzzy, *gap * 64 + length};
    return std::nullopt;
}

namespace {

std::optional<Found> match_item(const Item& item, std::string_view query) {
    std::optional<Found> best;
    // An id has to equal the whole query; "t1" does not find "t12" by its id.
    if (!item.id.empty() && item.id == query) return Found{Tier::id, 0};
    for (const std::string& name : item.names)
        if (const auto found = rank(name, query); found && (!best || better(*found, *best))) best = found;
    return best;
}

// "team words N": the team part and the shirt number.
std::optional<std::pair<std::string_view, long long>> team_and_shirt(std::string_view query) {
    // The last space splits the query, so a team name may have several words: "roker park 9" gives
    // "roker park" and 9.
    const std::size_t space = query.rfind(' ');
    if (space == std::string_view::npos || space == 0) return std::nullopt;
    const std::string_view number = query.substr(space + 1);
    long long shirt = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), shirt);
    // The number has to take up the whole last word: "9a" stops early, and a word without digits
    // or a number too large for long long reports an error.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return std::pair{query.substr(0, space), shirt};
}

int kind_rank(Kind kind) { return kind == Kind::team ? 0 : kind == Kind::stadium ? 1 : 2; }

}  // namespace

std::vector<Match> search(const Index& index, std::string_view raw_query, std::size_t limit) {
    const std::string query = fold(raw_query);
    std::vector<Match> matches;
    if (query.empty() || limit == 0) return matches;
    const std::vector<Item>& items = index.items();
    // Runs parallel to items, so a player found both by name and by team still makes one match.
    std::vector<std::optional<Found>> found(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) found[i] = match_item(items[i], query);
    if (const auto split = team_and_shirt(query)) {
        const auto& [team_words, shirt] = *split;
        std::optional<Found> team;
        std::size_t team_at = items.size();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& item = items[i];
            if (item.kind == Kind::team) {
                // Overwritten for every team, also with nothing, so that a match never carries
                // over to the next team's players.
                team = match_item(item, team_words);
                team_at = i;
            } else if (item.kind == Kind::player && team && item.team == team_at && item.shirt == shirt &&
                       (!found[i] || better(*team, *found[i]))) {
                // The player takes over its team's rank: for "dunmark 9", that is the prefix tier
                // with score 7, the length of "dunmark".
                found[i] = team;
            }
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        if (found[i]) matches.push_back({i, found[i]->tier, found[i]->score});
    // The position decides last, so no two matches compare equal and the result does not depend on
    // std::sort keeping ties in order.
    const auto order = [&items](const Match& a, const Match& b) {
        if (a.tier != b.tier) return a.tier < b.tier;
        if (a.score != b.score) return a.score < b.score;
        const int ka = kind_rank(items[a.item].kind);
        const int kb = kind_rank(items[b.item].kind);
        if (ka != kb) return ka < kb;
        return a.item < b.item;
    };
    if (matches.size() > limit) {
        // Sorts no more than the part that is kept; the rest is in no particular order and is cut
        // off.
        std::partial_sort(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(limit), matches.end(), order);
        matches.resize(limit);
    } else {
        std::sort(matches.begin(), matches.end(), order);
    }
    return matches;
}

}  // namespace kavra::locate
