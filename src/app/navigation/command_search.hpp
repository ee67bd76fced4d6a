// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command search: the menu commands of the command table found by their text,
// and whether each can run now (Undo with nothing to undo cannot).
#include "shell/commands.hpp"

#include <QString>

#include <vector>

namespace kavra::app {

class Studio;

struct RankedCommand {
    const Command* command;
    bool available;
};

// A command's menu text without the "..." that says a dialog follows.
QString command_text(const Command& command);
// Whether the command would do anything now: its menu entry is enabled, and
// the history, selection or pack gives it something to act on.
bool command_available(Studio& studio, CommandId id);
// The menu commands whose text matches `query` (all of them, in menu order,
// for an empty query), best first, as the locator ranks names.
std::vector<RankedCommand> find_commands(Studio& studio, const QString& query);
// Runs the command when it is available; true when it ran.
bool run_command(Studio& studio, CommandId id);

}  // namespace kavra::app
