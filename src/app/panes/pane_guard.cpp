// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/pane_guard.hpp"
#include "panes/pane_texts.hpp"

#include "panes/pane_host.hpp"

#include "pack/item_id.hpp"

namespace kavra::app {

PaneGuard::PaneGuard(PaneHost& studio) : studio_(studio), pane_(studio.editor()), iid_(studio.selection()) {}

bool PaneGuard::intact() const { return pane_ && pane_.data() == studio_.editor(); }

Json* item_object(Json& pack, const std::string& iid) {
    const std::optional<pack::ItemId> id = pack::ItemId::parse(iid);
    return id ? pack::item_object(pack, *id) : nullptr;
}

bool store_in_item(PaneHost& studio, const std::string& iid, const std::string& key, const QString& text) {
    Json* object = item_object(studio.pack(), iid);
    if (!object) {
        studio.set_status(PaneTexts::tr("What that dialog was for is gone from the pack; nothing was changed."));
        return false;
    }
    (*object)[key] = text.toStdString();
    studio.mark_dirty();
    studio.refresh_tree();  // the pane on show, whichever it is, shows the pack as it is now
    return true;
}

}  // namespace kavra::app
