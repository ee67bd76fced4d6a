// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes.hpp"

#include "studio.hpp"

#include "pack/item_id.hpp"
#include "pack/model.hpp"

namespace kavra::app {
void build_pane(Studio& studio, const std::string& iid) {
    using Kind = pack::ItemId::Kind;
    const std::optional<pack::ItemId> id = pack::ItemId::parse(iid);
    switch (id ? id->kind : Kind::pack) {
        case Kind::player: return editor_player(studio, id->index, id->player);
        case Kind::team: return editor_team(studio, id->index);
        case Kind::stadium: return editor_stadium(studio, id->index);
        case Kind::teams:
        case Kind::stadiums: return editor_overview(studio, iid);
        case Kind::pack: break;
    }
    editor_pack(studio);
}

}  // namespace kavra::app
