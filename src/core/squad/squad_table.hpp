// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A team's squad as a table that spreadsheets open and save: one row per
// squad slot, one column per player member. Reading a table back judges every
// value it sets with the checker's player rules.
#include "squad/csv.hpp"

#include "base/bounded_read.hpp"
#include "base/json.hpp"
#include "base/report.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kavra::squad {

// The columns a squad table may have, in the order an export writes them:
// the slot, then the player members in the order a pack is saved in.
inline constexpr std::array<std::string_view, 16> SQUAD_COLUMNS = {
    "slot",         "name",    "shirt_number", "position",  "skin_tone", "hair_style",
    "acceleration", "speed",   "shooting",     "technique", "balance",   "intelligence",
    "dribbling",    "jumping", "stamina",      "goalkeeping"};

// How large a squad table the import reads (twenty rows take a few kilobytes).
inline constexpr ReadLimit SQUAD_TABLE{"squad table", 4 * MIB};

// The squad of `team` as CSV (UTF-8 without a byte-order mark, commas, CR LF):
// the header SQUAD_COLUMNS, then one row for each of the first SQUAD_SLOTS
// entries of "players", a member the player lacks as an empty field. A value
// that is not text is written in its plain form (a number as it was written).
// Throws Error when the team is not an object or its "players" is not a list.
std::string export_squad(const Json& team);

struct SquadProblem {
    Severity severity;
    TextPlace place;
    std::string message;
};

struct SquadImport {
    // Errors and warnings, in the order of their places in the table.
    std::vector<SquadProblem> problems;
    bool has_errors() const;
};

// Sets the values of a squad table into `team`'s players. The table has a
// header row naming its columns (any of SQUAD_COLUMNS, in any order, "slot"
// among them; names compared without case and surrounding blanks) and one row
// per slot it changes. An empty field leaves its member as it is, and so does
// a field that reads as export_squad writes the member's present value; every
// other field replaces the member, as text (name, position) or as a number.
// Each value that stands after the import is judged by the checker's player
// rules; a slot beyond the squad's players adds new players up to it. Members,
// players and slots the table does not name are kept. With any error `team`
// is left as it was.
SquadImport import_squad(Json& team, std::string_view table);

// "FILE:LINE:COLUMN: message", with "warning: " before the message of a warning.
std::string problem_text(const std::string& file, const SquadProblem& problem);

}  // namespace kavra::squad
