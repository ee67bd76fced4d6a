// SPDX-License-Identifier: GPL-3.0-or-later
// The pack pane and the two group panes.
#include "panes/pane_texts.hpp"
#include "panes/panes.hpp"
#include "panes/panes_support.hpp"
#include "dialogs/dialogs.hpp"
#include "panes/form_builder.hpp"
#include "panes/pane_host.hpp"
#include "panes/reflow.hpp"
#include "session/document_session.hpp"
#include "shell/style.hpp"

#include "base/text.hpp"
#include "knowledge/constants.hpp"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


namespace kavra::app {

// Lays out its panes on a grid four columns wide, where each helper puts one full-width or
// spanning item at a row the caller names. Row numbers, not the order of calls, decide both the
// place on screen and the Tab order that build_pane derives later. Each helper casts the parent's
// layout to QGridLayout unchecked, so the widget must already carry a grid. Field edits go through
// the form builder and the checkbox through the session, while the group panes only hand clicks to
// the host.
QGridLayout* grid(QWidget* w) { return static_cast<QGridLayout*>(w->layout()); }

// The new widget carries its own grid, so its columns are sized apart from the pane's; callers
// number rows from 0 inside it. The pane owns it through the parent link.
QWidget* box(QWidget* pane, int row) {
    auto* inner = new QWidget(pane);
    spread(panel_grid(inner, 0), 3);
    grid(pane)->addWidget(inner, row, 0, 1, 4);
    return inner;
}

// The style sheet margins give the rule its 12 pixels of air above and below.
QFrame* separator(QWidget* parent, int row) {
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setStyleSheet(QStringLiteral("color: palette(mid); margin-top: 12px; margin-bottom: 12px;"));
    static_cast<QGridLayout*>(parent->layout())->addWidget(rule, row, 0, 1, 4);
    return rule;
}

// Left alignment keeps the label at its own width instead of stretching it. A smaller span leaves
// columns free beside the title, as the player pane does with 3 for its picture.
QLabel* section_title(QWidget* parent, int row, const QString& text, int span) {
    auto* title = new QLabel(text, parent);
    title->setFont(heading_font());
    static_cast<QGridLayout*>(parent->layout())->addWidget(title, row, 0, 1, span, Qt::AlignLeft);
    return title;
}

// Added without an alignment, so the label fills its spanned cells and has their width to wrap in.
QLabel* muted_text(QWidget* parent, int row, const QString& text, int column, int span) {
    auto* label = new FlowLabel(text, parent);
    make_muted(label);
    static_cast<QGridLayout*>(parent->layout())->addWidget(label, row, column, 1, span);
    return label;
}

void editor_pack(PaneHost& studio) {
    QWidget* pane = studio.editor();
    Json& pack = studio.pack();
    studio.forms().head(pane, PaneTexts::tr("Pack"),
                 PaneTexts::tr("What the Mods page shows, and what the saved list remembers. Changing the name loses "
                                "the tick next to it."));
    // The fields in a box of their own: the wider rows below then do not
    // widen its columns. The tree's label follows the name in place, so
    // typing keeps its focus and cursor.
    QWidget* fields = box(pane, 2);
    studio.forms().bind_entry(fields, 0, PaneTexts::tr("Name"), JsonPath{}, "name", 34, std::nullopt, {}, [&studio, &pack] {
        // Reads the name from the pack, not from the field, and falls back to the placeholder when
        // it is missing or not truthy, so the tree item keeps a readable label.
        studio.relabel("pack", truthy_member(pack, "name") ? plain(pack["name"]) : PaneTexts::tr("Untitled Pack").toStdString());
    });
    studio.forms().bind_entry(fields, 1, PaneTexts::tr("Author"), JsonPath{}, "author");
    studio.forms().bind_entry(fields, 2, PaneTexts::tr("Version"), JsonPath{}, "version", 14);
    studio.forms().bind_entry(fields, 3, PaneTexts::tr("Description"), JsonPath{}, "description", 56);
    separator(pane, 6);
    section_title(pane, 7, PaneTexts::tr("Stadium slots"), 4);
    muted_text(pane, 8,
               PaneTexts::tr("The cartridge ships 8. Raise this and its tables are relocated so more "
                             "will fit - up to %1.")
                   .arg(knowledge::STADIUM_MAX),
               0, 4);
    // A row of its own, so its note follows the short field rather than the
    // widest field above (which would push it past the smallest pane).
    studio.forms().bind_int(box(pane, 9), 0, PaneTexts::tr("stadium_count"), JsonPath{}, "stadium_count", 0,
                            knowledge::STADIUM_MAX, PaneTexts::tr("0 leaves the cartridge's eight"));
    auto* unlock = new QCheckBox(PaneTexts::tr("Show the seventh group even if this pack adds no teams"), pane);
    // Set before the toggled signal is connected, so showing the stored value records no edit.
    unlock->setChecked(truthy_member(pack, "unlock_bonus_teams"));
    unlock->setContentsMargins(0, 10, 0, 0);
    // Across the pane's four columns, as every row of the pane is: rows
    // spanning some columns only would add up their widths.
    static_cast<QGridLayout*>(pane->layout())->addWidget(unlock, 10, 0, 1, 4, Qt::AlignLeft);
    // With the checkbox as context, the connection ends when the pane's widgets are destroyed. The
    // ampersand is stripped because in a caption it marks a shortcut key and would show up in the
    // step's name.
    QObject::connect(unlock, &QCheckBox::toggled, unlock, [&studio, unlock](bool on) {
        studio.session().set({"unlock_bonus_teams"}, on,
                             edit_step_name(studio.pack(), {}, unlock->text().remove(QLatin1Char('&'))));
    });
    // Missing or non-array teams leave both at 0. An entry that is not an object counts as
    // replaced: one object with new_team true, one without it and one stray number give 1 added
    // and 2 replaced.
    int added = 0, replaced = 0;
    if (const Json* teams = member(pack, "teams"); teams && teams->is_array())
        for (const Json& team : *teams) (team.is_object() && truthy_member(team, "new_team") ? added : replaced)++;
    // The totals are taken once, while the pane is being built.
    QLabel* counts = muted_text(
        pane, 11, PaneTexts::tr("This pack adds %1 team(s) and replaces %2.").arg(added).arg(replaced), 0, 4);
    counts->setObjectName(QStringLiteral("team_counts"));
    counts->setContentsMargins(0, 14, 0, 0);
}

// Any value other than "teams" gives the stadium pane.
void editor_overview(PaneHost& studio, const std::string& which) {
    QWidget* pane = studio.editor();
    // This local hides the grid function for the rest of the body.
    auto* grid = static_cast<QGridLayout*>(pane->layout());
    const auto button = [&](int row, const QString& text, auto command) {
        auto* b = new QPushButton(text, pane);
        // The command is copied into the connection, so it may outlive this call; the host it
        // refers to must outlive the pane.
        QObject::connect(b, &QPushButton::clicked, pane, command);
        grid->addWidget(b, row, 0, 1, 4, Qt::AlignLeft);
    };
    if (which == "teams") {
        studio.forms().head(pane, PaneTexts::tr("Teams"),
                     PaneTexts::tr("A pack can replace any of the 36 squads, and add up to %1 more. An "
                                   "added team takes one of the seventh group's cells and nothing is "
                                   "replaced.")
                         .arg(knowledge::ADDED_SLOTS));
        // The flag alone tells the two team commands apart: true adds, false replaces.
        button(2, PaneTexts::tr("Add a new team"), [&studio] { studio.on_add_team(true); });
        button(3, PaneTexts::tr("Replace an existing team"), [&studio] { studio.on_add_team(false); });
    } else {
        studio.forms().head(pane, PaneTexts::tr("Stadiums"),
                     PaneTexts::tr("Replace any of the eight, or raise stadium_count on the Pack page and add more. A "
                                    "ground you name gets a plate the game draws for it."));
        button(2, PaneTexts::tr("Add a stadium"), [&studio] { studio.on_add_stadium(); });
    }
}

}  // namespace kavra::app
