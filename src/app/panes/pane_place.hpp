// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the user is in the pane on show: how far the pane area is scrolled
// and which page each tab widget of the pane shows. Panes are built from
// scratch for every refresh; a pane built again for the same item goes back
// to this place, while another item starts at the top.
#include <QPoint>
#include <QString>

#include <optional>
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

// The field of a pane that held the keyboard focus when the pane went, known
// by what it is (its class, object name and accessible name, and which of
// the pane's widgets alike it was) rather than by its address, so that the
// same field can be found in the pane built next for the same item.
class PaneFocus {
public:
    // `field` must lie inside `pane`, built for the tree item `iid`.
    PaneFocus(const QWidget& pane, const QWidget& field, std::string iid);

    const std::string& iid() const { return iid_; }
    // The same field in `pane`, when it has one that can take the focus.
    QWidget* find_in(const QWidget& pane) const;
    // Gives `field` the focus; a text field found again gets its insertion point back.
    void give_to(QWidget& field) const;

private:
    std::string iid_;
    QString class_name_;
    QString object_name_;
    QString accessible_name_;
    int ordinal_ = 0;             // among the pane's widgets of the same three names
    std::optional<int> cursor_;  // a text field's insertion point
};

// The first widget of `pane`, in the order Tab visits them, that takes the
// focus from the keyboard (enabled, shown with its pane); nullptr when none.
QWidget* first_field(const QWidget& pane);

// Lays out a pane just built in `area` at once, rather than at the next turn
// of the event loop, so that its widgets have their places and the area its
// scroll range.
void lay_out_pane(QScrollArea& area, QWidget& pane);

// Scrolls `area` so that `widget` (in the pane it holds) is in view.
void scroll_into_view(QScrollArea& area, QWidget& widget);

}  // namespace kavra::app
