// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pane handler that waits - for a dialog, a timer - may come back to a pane
// that was rebuilt meanwhile (an undo, a deleted item, a new pack): the
// widgets it captured are then gone, and so are the pack objects the pane was
// built for, as an undo may have taken them out of the pack. Such a handler
// takes a PaneGuard before it waits and asks it afterwards.
#include "base/json.hpp"
#include "base/report.hpp"
#include "pack/item_id.hpp"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <string>

namespace kavra::app {

class PaneHost;

class PaneGuard {
public:
    // Remembers the pane on show and the tree item identifier it was built for.
    explicit PaneGuard(PaneHost& studio);
    // True while that very pane is still on show: its widgets and the pack
    // objects they are bound to can be used.
    bool intact() const;
    const std::string& iid() const { return iid_; }

private:
    PaneHost& studio_;
    QPointer<QWidget> pane_;
    std::string iid_;
};

// The pack object a tree item identifier names in the pack as it is now:
// the pack, a team, a player or a stadium; nullptr when there is none.
Json* item_object(Json& pack, const std::string& iid);

// Where the item an identifier names lies in the pack (the pack itself for
// the pack and the two list items).
JsonPath item_path(const pack::ItemId& id);

// What a waiting handler does once its pane is gone: stores `text` under
// `key` of the item `iid` names now and shows the change, as the field would
// have. When the item is gone nothing is stored and the status says so.
// True when the text was stored.
bool store_in_item(PaneHost& studio, const std::string& iid, const std::string& key, const QString& text);

}  // namespace kavra::app
