// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/command_search.hpp"

#include "shell/studio.hpp"
#include "stadium/stadium_workspace.hpp"
#include "test_runs/test_run_controller.hpp"

#include "locate/fold.hpp"
#include "locate/search.hpp"
#include "pack/item_id.hpp"

#include <QAction>
#include <QCoreApplication>

#include <algorithm>

namespace kavra::app {
namespace {

// Finds commands by name and decides whether each can run at the moment.
// command_unavailable_reason() is the single source for that: an empty reason means available, and
// the listing and run_command() both rely on it. find_commands() folds the query and each
// command's name, ranks the matches and sorts them. This class only lends the free functions a
// tr() with a fixed translation context.
class CommandSearchTexts {
    Q_DECLARE_TR_FUNCTIONS(kavra::app::CommandSearch)
};

}  // namespace

// The menu text is preferred and the button text is the fallback. The mnemonic and a trailing
// ellipsis, as three dots or as one character, are dropped, so "&Open..." is shown and searched as
// "Open".
QString command_text(const Command& command) {
    QString text = without_mnemonic(command.menu_text.isEmpty() ? command.button_text : command.menu_text);
    if (text.endsWith(QStringLiteral("..."))) text.chop(3);
    if (text.endsWith(QChar(0x2026))) text.chop(1);
    return text;
}

QString command_unavailable_reason(Studio& studio, CommandId id) {
    const Command& c = command(id);
    using Kind = pack::ItemId::Kind;
    const auto selected = pack::ItemId::parse(studio.selection());
    // False for every kind when the selection does not parse as an item id, so commands that need
    // a selection are then refused.
    const auto selected_is = [&selected](std::initializer_list<Kind> kinds) {
        return selected && std::find(kinds.begin(), kinds.end(), selected->kind) != kinds.end();
    };
    switch (id) {
        case CommandId::undo:
            // An edit still in progress can be undone although no finished step is counted yet.
            if (studio.document().undo_steps() == 0 && !studio.document().in_edit()) return CommandSearchTexts::tr("Nothing to undo");
            break;
        case CommandId::redo:
            if (studio.document().redo_steps() == 0) return CommandSearchTexts::tr("Nothing to redo");
            break;
        case CommandId::duplicate:
            if (!selected_is({Kind::team, Kind::stadium})) return CommandSearchTexts::tr("Select a team or a stadium first");
            break;
        case CommandId::delete_selection:
            if (!selected_is({Kind::team, Kind::stadium, Kind::player}))
                return CommandSearchTexts::tr("Select a team, a player or a stadium first");
            break;
        case CommandId::test_in_game:
            if (!selected_is({Kind::stadium})) return CommandSearchTexts::tr("Select a stadium first");
            // Without an open workspace there is no readiness to ask about, and the command is not
            // held back on that account.
            if (const StadiumWorkspace* shown = studio.stadium_workspace(); shown && !shown->last_ready())
                return CommandSearchTexts::tr("Correct the stadium's errors first");
            break;
        case CommandId::create_artwork:
        case CommandId::recompile_artwork:
        case CommandId::attach_artwork:
        case CommandId::import_atlas:
            // The workspace is tested here because the next check dereferences it; keep this
            // order.
            if (!selected_is({Kind::stadium}) || !studio.stadium_workspace())
                return CommandSearchTexts::tr("Select a stadium first");
            if (!studio.stadium_workspace()->stadium_draft()->profile())
                return CommandSearchTexts::tr("Create an independent profile first");
            break;
        case CommandId::preview_stadium:
            if (!selected_is({Kind::stadium}) || !studio.stadium_workspace())
                return CommandSearchTexts::tr("Select a stadium first");
            break;
        case CommandId::stop_test:
            if (!studio.test_runs().busy()) return CommandSearchTexts::tr("No test is running");
            break;
        default: break;
    }
    // Reached only when no case above gave a reason, so a specific message wins over this general
    // one. Commands without a menu text have no entry to look at and pass.
    if (const QAction* entry = c.menu_text.isEmpty() ? nullptr : studio.action(c.menu_text); entry && !entry->isEnabled())
        return CommandSearchTexts::tr("Not available now");
    return {};
}

bool command_available(Studio& studio, CommandId id) { return command_unavailable_reason(studio, id).isEmpty(); }

std::vector<RankedCommand> find_commands(Studio& studio, const QString& query) {
    // Query and names are folded the same way, otherwise they would not compare equal.
    const std::string wanted = locate::fold(query.toStdString());
    struct Found {
        RankedCommand command;
        locate::Rank rank;
    };
    std::vector<Found> found;
    // Every command of the table, menu or toolbar, in the table's order. Only
    // a name that begins with the query, has a word that begins with it or
    // holds it whole matches: scattered letters would let a short query run
    // an unrelated command.
    for (const Command& c : commands()) {
        if (command_text(c).isEmpty()) continue;
        // An empty query skips the matching, so every named command gets this same rank and the
        // list stays in table order.
        locate::Rank rank{locate::Tier::prefix, 0};
        if (!wanted.empty()) {
            const auto matched = locate::rank(locate::fold(command_text(c).toStdString()), wanted);
            if (!matched || matched->tier == locate::Tier::fuzzy) continue;
            rank = *matched;
        }
        // Commands that cannot run now are listed too, with their availability beside them. The
        // result holds a pointer to the table's entry, not a copy.
        found.push_back({{&c, command_available(studio, c.id)}, rank});
    }
    // The sort must be stable so that equally ranked commands keep the table's order.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.rank < b.rank; });
    std::vector<RankedCommand> ranked;
    ranked.reserve(found.size());
    for (const Found& f : found) ranked.push_back(f.command);
    return ranked;
}

bool run_command(Studio& studio, CommandId id) {
    // Asks again at the moment of running, as the selection or undo state may have changed since
    // the list was built. False means nothing was run.
    if (!command_available(studio, id)) return false;
    command(id).run(studio);
    return true;
}

}  // namespace kavra::app
