// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/command_search.hpp"

#include "shell/studio.hpp"

#include "locate/fold.hpp"
#include "locate/search.hpp"
#include "pack/item_id.hpp"

#include <QAction>

#include <algorithm>

namespace kavra::app {

QString command_text(const Command& command) {
    QString text = without_mnemonic(command.menu_text);
    if (text.endsWith(QStringLiteral("..."))) text.chop(3);
    return text;
}

bool command_available(Studio& studio, CommandId id) {
    const Command& c = command(id);
    if (const QAction* entry = studio.action(c.menu_text); entry && !entry->isEnabled()) return false;
    using Kind = pack::ItemId::Kind;
    const auto selected = pack::ItemId::parse(studio.selection());
    const auto selected_is = [&selected](std::initializer_list<Kind> kinds) {
        return selected && std::find(kinds.begin(), kinds.end(), selected->kind) != kinds.end();
    };
    switch (id) {
        case CommandId::undo: return studio.document().undo_steps() > 0 || studio.document().in_edit();
        case CommandId::redo: return studio.document().redo_steps() > 0;
        case CommandId::duplicate: return selected_is({Kind::team, Kind::stadium});
        case CommandId::delete_selection: return selected_is({Kind::team, Kind::stadium, Kind::player});
        default: return true;
    }
}

std::vector<RankedCommand> find_commands(Studio& studio, const QString& query) {
    const std::string wanted = locate::fold(query.toStdString());
    struct Found {
        RankedCommand command;
        locate::Rank rank;
    };
    std::vector<Found> found;
    for (const MenuLayout& menu : menu_layout()) {
        for (const Entry& entry : menu.entries) {
            if (entry.kind != Entry::command) continue;
            const Command& c = command(entry.id);
            if (c.menu_text.isEmpty()) continue;
            locate::Rank rank{locate::Tier::prefix, 0};
            if (!wanted.empty()) {
                const auto matched = locate::rank(locate::fold(command_text(c).toStdString()), wanted);
                if (!matched) continue;
                rank = *matched;
            }
            found.push_back({{&c, command_available(studio, c.id)}, rank});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.rank < b.rank; });
    std::vector<RankedCommand> ranked;
    ranked.reserve(found.size());
    for (const Found& f : found) ranked.push_back(f.command);
    return ranked;
}

bool run_command(Studio& studio, CommandId id) {
    if (!command_available(studio, id)) return false;
    command(id).run(studio);
    return true;
}

}  // namespace kavra::app
