// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carrying a team, a player or a stadium from one pack into another, with the
// files it names: a team's photo and flag, a stadium's artwork folder. The
// files are copied beside the target pack under the names they had (a name
// taken by a different file gets "-2", "-3", ... before its extension; one
// taken by an identical file is used as it is), and the entry that joins the
// target points at the copies. Nothing in the source pack or its folder
// changes.
#include "base/json.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace kavra::carry {

// What carrying an entry did.
struct Carried {
    // The entry's place in the target's list ("teams", "stadiums", or the
    // team's "players").
    std::size_t position = 0;
    // What it created beside the target pack, as absolute paths, in the order
    // created: folders before what they hold. remove_created takes them away.
    std::vector<std::filesystem::path> created;
};

// Whether the pack has fewer than knowledge::ADDED_SLOTS added teams.
bool has_free_added_slot(const Json& pack);

// Adds a copy of `team` (from the pack in `source_folder`) to `target` (the
// pack in `target_folder`): as an added team when the target has a free added
// slot, else as the team replacing team slot `replace_team_id` (the target's
// entry for that slot is replaced, or a new one appended). The folders are
// those of the saved packs, or nothing for a pack never saved (which can
// carry only entries that name no files). Throws Error, leaving the target
// and its folder as they were: no slot and no `replace_team_id`, a slot that
// does not exist or is an all-star side for a team with players, a photo or
// flag that cannot be read.
Carried carry_team(const Json& team, const std::optional<std::filesystem::path>& source_folder, Json& target,
                   const std::optional<std::filesystem::path>& target_folder,
                   std::optional<int> replace_team_id = std::nullopt);

// Adds a copy of `stadium` to `target` under the lowest free added stadium id
// (pack::free_stadium_id, raising "stadium_count" to cover it); its artwork
// folder, when it has one, is copied (the manifest and the files it names).
// Throws Error as carry_team does, also when every stadium slot is taken or
// the artwork does not compile.
Carried carry_stadium(const Json& stadium, const std::optional<std::filesystem::path>& source_folder, Json& target,
                      const std::optional<std::filesystem::path>& target_folder);

// Puts a copy of `player` into squad slot `slot` of `team` (a team entry of
// the target pack), new players filling the slots before it that the squad
// lacks. Players name no files. Throws Error for a slot outside the squad or a
// team that is not an object or whose "players" is not a list.
Carried carry_player(const Json& player, Json& team, int slot);

// Removes what a carry created, last first: files, then the folders when they
// are empty. Never throws; for undoing a carry.
void remove_created(const std::vector<std::filesystem::path>& created) noexcept;

}  // namespace kavra::carry
