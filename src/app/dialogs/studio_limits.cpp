// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/studio.hpp"

#include "base/text.hpp"
#include "knowledge/constants.hpp"

namespace kavra::app {

// Shows an information box that lists what a pack can and cannot hold. Added teams, stadiums and
// name length come from the knowledge constants and follow them; the other figures, such as 36
// squads and 20 players, are written into the text and must be edited there.
void Studio::on_about_limits() {
    // Each arg() fills the lowest place number left, so the calls must keep the order %1, %2, %3.
    const QString text = tr(
        "What a pack can do:\n"
        "\n"
        "  - replace any of the 36 squads, completely\n"
        "  - add up to %1 teams, replacing nobody\n"
        "  - up to %2 stadiums\n"
        "  - kit colours, name plates and squad photographs\n"
        "\n"
        "What it cannot:\n"
        "\n"
        "  - more than 20 players in a squad\n"
        "  - names longer than %3 characters, or with digits or accents\n"
        "  - a squad for one of the all-star sides: they pick their players from their group when the match loads\n"
        "  - striped or hooped shirts - a kit is one colour per part\n"
        "  - per-player hair colour: the cartridge has no such field\n"
        "  - the team name in the match HUD, or the flag beside it")
                             .arg(knowledge::ADDED_SLOTS)
                             .arg(knowledge::STADIUM_MAX)
                             .arg(knowledge::NAME_MAX);
    dialogs().info(this, text);
}

}  // namespace kavra::app
