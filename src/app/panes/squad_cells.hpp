// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of one cell of the squad table: which member a column shows, how
// a typed or pasted text becomes its value (with the player pane's limits and
// clamping, then the checker's rule for that member), what a cleared cell
// holds, and what the cell warns about.
#include "base/json.hpp"

#include <QString>

#include <optional>
#include <string_view>

namespace kavra::app {

// The columns, in the order of squad::SQUAD_COLUMNS: the slot, name, shirt
// number, position, hair colour, the unused byte and the ten ratings.
inline constexpr int SQUAD_COLUMN_COUNT = 16;
inline constexpr int SLOT_COLUMN = 0;
inline constexpr int NAME_COLUMN = 1;
inline constexpr int FIRST_RATING_COLUMN = 6;

// The player member a column shows ("slot" for the slot column).
std::string_view column_key(int column);
// The column's title as the table's header shows it ("Speed", "Hair colour").
QString column_title(int column);
// The column a header text names: its member ("shirt_number") or its title
// ("Shirt number"), without case or surrounding blanks; nothing otherwise.
std::optional<int> column_named(const QString& text);

// The role of a squad slot: "the goalkeeper", "one of the starting eleven",
// "the reserve keeper", "a substitute".
QString slot_role(int slot);

// What a text becomes in a cell of slot `slot`: the value to store, or why it
// is refused; a warning the stored value keeps (the checker's, or the
// characters of a name the cartridge cannot draw).
struct CellJudgement {
    std::optional<Json> value;
    QString refusal;
    QString warning;
};
CellJudgement judge_cell(int column, int slot, const QString& text);

// The value a cleared cell takes: the member of a new player in that slot.
Json cell_default(int column, int slot);

// The text a cell shows of `player` (nullptr: a slot the squad lacks), as the
// squad's CSV writes it.
QString cell_text(const Json* player, int column, int slot);
// The warnings of the value the cell holds now: the checker's for the member,
// and for a name the characters the cartridge cannot draw; empty when none.
QString cell_warning(const Json* player, int column, int slot);
// The characters of `name` the cartridge cannot draw, once each in code
// order, or empty.
QString undrawable_characters(const QString& name);

}  // namespace kavra::app
