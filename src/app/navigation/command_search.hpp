// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command search: every command of the command table found by its text (its
// menu text, or its button's for a toolbar-only command), and whether each
// can run now, with the reason when it cannot (Undo with nothing to undo).
#include "shell/commands.hpp"

#include <QString>

#include <vector>

namespace kavra::app {

class Studio;

struct RankedCommand {
    const Command* command;
    bool available;
};

// A command's menu text (or button text) without the "..." that says a dialog follows.
QString command_text(const Command& command);
// Whether the command would do anything now: its menu entry is enabled, and
// the history, selection or pack gives it something to act on.
bool command_available(Studio& studio, CommandId id);
// Why the command cannot run now ("Select a stadium first"), or nothing when it can.
QString command_unavailable_reason(Studio& studio, CommandId id);
// The commands whose text begins with `query`, has a word that begins with
// it or holds it (all of them, in the table's order, for an empty query),
// best first, as the locator ranks names; never by scattered letters.
std::vector<RankedCommand> find_commands(Studio& studio, const QString& query);
// Runs the command when it is available; true when it ran.
bool run_command(Studio& studio, CommandId id);

}  // namespace kavra::app
