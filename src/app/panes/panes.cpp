// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/panes.hpp"

#include "panes/panes_support.hpp"
#include "shell/studio.hpp"

#include "image/qimage.hpp"
#include "pack/item_id.hpp"
#include "pack/model.hpp"

#include <QLabel>
#include <QPixmap>

namespace kavra::app {

void show_picture(QLabel* label, const Raster& picture) {
    label->setPixmap(QPixmap::fromImage(image::to_qimage(picture)));
    const QMargins margins = label->contentsMargins();
    label->setMinimumSize(label->pixmap().size() +
                          QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
}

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
