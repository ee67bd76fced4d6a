// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the user is in the pane on show: how far the pane area is scrolled
// and which page each tab widget of the pane shows. Panes are built from
// scratch for every refresh; a pane built again for the same item goes back
// to this place, while another item starts at the top.
#include <QPoint>

#include <string>
#include <vector>

class QScrollArea;
class QWidget;

namespace kavra::app {

class PanePlace {
public:
    PanePlace() = default;
    // The place in `pane`, shown in `area` for the tree item `iid`.
    PanePlace(const QScrollArea& area, const QWidget& pane, std::string iid);

    const std::string& iid() const { return iid_; }
    // Gives `pane`, just built again for the same item, the same tab pages,
    // lays it out and scrolls `area` back to the same offsets.
    void restore(QScrollArea& area, QWidget& pane) const;

private:
    std::string iid_;
    QPoint scrolled_;
    std::vector<int> tabs_;  // each tab widget's page, in the order findChildren lists them
};

// Lays out a pane just built in `area` at once, rather than at the next turn
// of the event loop, so that its widgets have their places and the area its
// scroll range.
void lay_out_pane(QScrollArea& area, QWidget& pane);

// Scrolls `area` so that `widget` (in the pane it holds) is in view.
void scroll_into_view(QScrollArea& area, QWidget& widget);

}  // namespace kavra::app
