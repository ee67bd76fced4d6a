// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name the edit history gives a step: what changed between two states of
// a pack, in words where the place has a name ("Edit team 3 name", "Add
// stadium 9", "Delete team 4 slot 2") and as the field path where it has none.
#include "base/json.hpp"
#include "base/report.hpp"

#include <string>

namespace kavra::pack {

std::string step_name(const Json& before, const Json& after);
// The same when all that differs lies within `within`: only that part is
// compared, so naming a field's edit costs the same in a pack of any size.
std::string step_name(const Json& before, const Json& after, const JsonPath& within);
// The name of one entry added to or deleted from the list at `list`, with
// `holder` the pack that holds it ("Add stadium 9", "Delete team 4 slot 2").
std::string entry_step_name(bool added, const Json& holder, const JsonPath& list, std::size_t at);

// The names of steps whose command knows better than the difference:
// "Drag length of stadium 9" (`dimension` "length_units" or "width_units"),
// "Import 12 teams", "Import 2 teams and 1 stadium".
std::string drag_step_name(std::string_view dimension, const Json& stadium, std::size_t position);
std::string import_step_name(std::size_t teams, std::size_t stadiums);

}  // namespace kavra::pack
