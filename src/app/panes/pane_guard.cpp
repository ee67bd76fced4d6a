// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/pane_guard.hpp"
#include "panes/pane_texts.hpp"

#include "panes/form_builder.hpp"
#include "panes/pane_host.hpp"
#include "session/document_session.hpp"

#include "pack/item_id.hpp"

namespace kavra::app {

PaneGuard::PaneGuard(PaneHost& studio) : studio_(studio), pane_(studio.editor()), iid_(studio.selection()) {}

// The QPointer turns null when its widget is destroyed, so a new pane at the same address is not
// mistaken for the old one. Testing it first also keeps two null pointers from counting as a
// match.
bool PaneGuard::intact() const { return pane_ && pane_.data() == studio_.editor(); }

Json* item_object(Json& pack, const std::string& iid) {
    const std::optional<pack::ItemId> id = pack::ItemId::parse(iid);
    return id ? pack::item_object(pack, *id) : nullptr;
}

// Player 5 of team 2 gives {"teams", 2, "players", 5}; the cast is there because path steps hold
// int positions.
JsonPath item_path(const pack::ItemId& id) {
    using Kind = pack::ItemId::Kind;
    const auto position = [](std::size_t i) { return static_cast<int>(i); };
    switch (id.kind) {
        case Kind::team: return {"teams", position(id.index)};
        case Kind::player: return {"teams", position(id.index), "players", position(id.player)};
        case Kind::stadium: return {"stadiums", position(id.index)};
        default: return {};
    }
}

bool store_in_item(PaneHost& studio, const std::string& iid, const std::string& key, const QString& text) {
    Json* object = item_object(studio.pack(), iid);
    if (!object) {
        studio.set_status(PaneTexts::tr("What that dialog was for is gone from the pack; nothing was changed."));
        return false;
    }
    const std::optional<pack::ItemId> id = pack::ItemId::parse(iid);
    // Dereferencing is sound: item_object returned an object, so this same identifier has already
    // parsed.
    JsonPath at = item_path(*id);
    // Copied before the key is appended, since the step name describes the item while set needs
    // the member's path.
    const JsonPath item = at;
    at.emplace_back(key);
    // The name is worked out before set runs, so a step that renames an item carries its old
    // label.
    studio.session().set(at, text.toStdString(), edit_step_name(studio.pack(), item, QString::fromStdString(key)));
    studio.show_item(studio.selection());  // the pane on show, whichever it is, shows the pack as it is now
    return true;
}

}  // namespace kavra::app
