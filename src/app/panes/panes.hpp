// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editing panes shown on the right of the main window, one per kind of
// tree item; each is built from scratch every time its item is selected.
#include "base/json.hpp"
#include "draft/stadium_draft.hpp"

#include <QList>
#include <QString>

class QWidget;

#include <string>

namespace kavra::app {

class PaneHost;

// Builds the pane for a tree item identifier into studio.editor() and
// returns its Tab stops in reading order (see order_tabs_by_reading).
QList<QWidget*> build_pane(PaneHost& studio, const std::string& iid);
// Chains the Tab stops of `pane` in reading order, as its layouts place them:
// a grid row by row and left to right, a row or column in its order, a tab
// widget's tab bar and then each page. Returns them in that order.
QList<QWidget*> order_tabs_by_reading(QWidget* pane);
// Makes each label in a grid or row of `pane` the buddy of the field right of
// it (a field without a name of its own), so screen readers name the field;
// further fields of a grid row, or one inside a cell's own widget, take the
// label's text as their name.
void name_fields_by_their_labels(QWidget* pane);

void editor_pack(PaneHost& studio);
void editor_overview(PaneHost& studio, const std::string& which);
void editor_team(PaneHost& studio, std::size_t team);
void editor_player(PaneHost& studio, std::size_t team, std::size_t slot);
void editor_stadium(PaneHost& studio, std::size_t stadium);

// What the stadium pane says about a stadium's slot: the stock ground it
// replaces, or that an added slot needs a large enough stadium_count.
QString slot_note(const Json& stadium);
// The stadium's draft for the current history, made when there is none, with
// its position and the pack's folder brought up to date.
draft::StadiumDraft& stadium_draft(PaneHost& studio, std::size_t index);

}  // namespace kavra::app
