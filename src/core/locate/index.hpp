// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the locator finds in a pack: its teams, players and stadiums, each
// with the names it answers to (name, plate name, short name), its id
// ("t12" for team 12, "s9" for stadium 9) and its path in the tree below
// the group item, which the editor names in the user's language.
#include "base/json.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kavra::locate {

enum class Kind { team, player, stadium };

struct Item {
    Kind kind = Kind::team;
    std::string iid;    // the tree item identifier: "team:3", "player:3:9", "stadium:8"
    std::string title;  // as the list shows it: "Dunmark", "9 Roberts", "Roker Park"
    std::string path;   // within its group (teams or stadiums): "Dunmark › 9 Roberts"
    std::vector<std::string> names;  // folded (locate::fold), the first the main name
    std::string id;     // "t12", "s9", or empty
    std::optional<long long> shirt;  // a player's shirt number
    std::size_t team = 0;  // a player's team: its position in items()
};

class Index {
public:
    explicit Index(const Json& pack);
    const std::vector<Item>& items() const { return items_; }

private:
    std::vector<Item> items_;
};

}  // namespace kavra::locate
