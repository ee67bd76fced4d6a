// SPDX-License-Identifier: GPL-3.0-or-later
// The stadium pane: slot, names, the display pitch size with its picture, the
// embedded stadium workspace and the launch row.
#include "panes/pane_texts.hpp"
#include "panes/panes.hpp"
#include "panes/panes_support.hpp"
#include "stadium/stadium_workspace.hpp"
#include "dialogs/dialogs.hpp"
#include "panes/form_builder.hpp"
#include "panes/pane_host.hpp"
#include "session/document_session.hpp"
#include "shell/style.hpp"
#include "panes/whole_spin_box.hpp"

#include "base/text.hpp"
#include "image/qimage.hpp"
#include "knowledge/constants.hpp"
#include "knowledge/repo.hpp"
#include "pack/item_id.hpp"
#include "pack/model.hpp"
#include "preview/preview.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <climits>

namespace kavra::app {
namespace {

QString heading_text(const Json& stadium) {
    for (const char* key : {"display_name", "name"})
        if (truthy_member(stadium, key)) return PaneTexts::tr("Stadium - %1").arg(QString::fromStdString(plain(stadium[key])));
    return PaneTexts::tr("Stadium - %1").arg(PaneTexts::tr("unnamed"));
}

// A pitch size as the picture takes it: 0 for a missing or empty value.
Json yards(const Json& stadium, const char* key) {
    const Json* value = member(stadium, key);
    if (!value || (value->is_string() && value->get<std::string>().empty())) return 0;
    return *value;
}

}  // namespace

QString slot_note(const Json& stadium) {
    const auto id = whole_member(stadium, "stadium_id");
    if (!id) return {};
    for (const Json& record : knowledge::load()["stock_stadiums"]) {
        const Json* number = member(record, "id");
        if (!number || whole_value(*number) != *id) continue;
        return PaneTexts::tr("Replaces %1 (%2 x %3 yards).")
            .arg(QString::fromStdString(plain(record["name"])), QString::fromStdString(plain(record["length"])),
                 QString::fromStdString(plain(record["width"])));
    }
    if (*id >= knowledge::STOCK_STADIUMS)
        return PaneTexts::tr("An added slot. Raise stadium_count on the Pack page to at least %1 or this ground is "
                             "refused.")
            .arg(static_cast<long long>(*id < LLONG_MAX ? *id + 1 : *id));
    return {};
}

draft::StadiumDraft& stadium_draft(PaneHost& studio, std::size_t index) {
    DocumentSession& session = studio.session();
    // A list shorter than the drafts know was changed by no command: forget
    // the drafts past its end, so a later entry never meets one of them.
    session.drafts().trim(session.pack()["stadiums"].size());
    return session.drafts().at(session.document(), index, session.folder());
}

void editor_stadium(PaneHost& studio, std::size_t index) {
    QWidget* pane = studio.editor();
    const Json& stadium = studio.pack()["stadiums"].at(index);
    const JsonPath at = {"stadiums", static_cast<int>(index)};
    const std::string iid = pack::ItemId::for_stadium(index).text();
    studio.forms().head(pane, heading_text(stadium));
    QLabel* heading = pane->findChild<QLabel*>(QStringLiteral("heading"));

    // Slot, names: the tree label, the heading and the slot note follow in
    // place, so typing keeps its focus and insertion point. They have a box
    // of their own: the wider rows below then do not widen its columns.
    QWidget* fields = box(pane, 2);
    QLabel* note = muted_text(fields, 0, slot_note(stadium), 2, 2);
    note->setObjectName(QStringLiteral("slot_note"));
    note->setContentsMargins(8, 0, 8, 0);
    grid(fields)->setAlignment(note, Qt::AlignVCenter);
    const auto relabel = [&studio, &stadium, iid, heading] {
        studio.relabel(iid, pack::stadium_label(stadium));
        heading->setText(heading_text(stadium));
    };
    studio.forms().bind_int(fields, 0, PaneTexts::tr("Slot"), at, "stadium_id", 0, knowledge::STADIUM_MAX - 1, {},
                     [&stadium, note, relabel] {
                         note->setText(slot_note(stadium));
                         relabel();
                     })
        ->setObjectName(QStringLiteral("stadium_id"));
    studio
        .forms().bind_entry(fields, 1, PaneTexts::tr("Name"), at, "name", 12, knowledge::STADIUM_NAME_CHARS,
                     PaneTexts::tr("what the pre-match screen prints (%1 characters)").arg(knowledge::STADIUM_NAME_CHARS),
                     relabel)
        .field->setObjectName(QStringLiteral("name"));
    studio
        .forms().bind_entry(fields, 2, PaneTexts::tr("Plate name"), at, "display_name", 18, knowledge::DISPLAY_NAME_CHARS,
                     PaneTexts::tr("what the select screen's plate reads (%1)").arg(knowledge::DISPLAY_NAME_CHARS),
                     relabel)
        .field->setObjectName(QStringLiteral("display_name"));
    separator(pane, 5);

    // The display pitch size with its picture.
    QWidget* pitch = box(pane, 6);
    section_title(pitch, 0, PaneTexts::tr("Pitch"), 4);
    muted_text(pitch, 1,
               PaneTexts::tr("Display yards shown on the game screens. Use the independent geometry controls below to "
                              "change the playable pitch in engine units."),
               0, 4);
    auto* picture = new QLabel(pitch);
    picture->setObjectName(QStringLiteral("pitch_picture"));
    picture->setAccessibleName(QCoreApplication::translate("kavra::app::Panes", "Pitch size"));
    picture->setContentsMargins(0, 10, 0, 0);
    const auto redraw = [&stadium, picture] {
        picture->setPixmap(sharp_pixmap(
            image::to_qimage(preview::pitch_size(yards(stadium, "pitch_length"), yards(stadium, "pitch_width"))),
            picture));
        picture->setAccessibleDescription(PaneTexts::tr("The pitch drawn %1 yards long and %2 wide")
                                              .arg(QString::fromStdString(plain(yards(stadium, "pitch_length"))),
                                                   QString::fromStdString(plain(yards(stadium, "pitch_width")))));
    };
    const auto [length_low, length_high] = knowledge::PITCH_LENGTH;
    const auto [width_low, width_high] = knowledge::PITCH_WIDTH;
    studio.forms().bind_int(pitch, 2, PaneTexts::tr("Length"), at, "pitch_length", 0, 140,
                     PaneTexts::tr("%1-%2 yards; 0 keeps the cartridge's").arg(length_low).arg(length_high),
                     redraw)
        ->setObjectName(QStringLiteral("pitch_length"));
    studio.forms().bind_int(pitch, 3, PaneTexts::tr("Width"), at, "pitch_width", 0, 96,
                     PaneTexts::tr("%1-%2 yards; 0 keeps the cartridge's").arg(width_low).arg(width_high),
                     redraw)
        ->setObjectName(QStringLiteral("pitch_width"));
    grid(pitch)->addWidget(picture, 4, 0, 1, 4, Qt::AlignLeft);
    redraw();

    // The workspace, on this stadium's draft.
    draft::StadiumDraft& draft = stadium_draft(studio, index);
    auto* workspace = new StadiumWorkspace(
        pane, studio.document(), static_cast<int>(index), [&studio] { studio.session().changed(); }, draft.pack_dir, &draft,
        [&studio] { return studio.cartridge_bytes(); }, studio.dialogs(),
        [&studio](QAbstractButton* button, CommandId id) { studio.bind_command_button(button, id); });
    workspace->setContentsMargins(0, 12, 0, 12);
    // The workspace spans the pane's width, however long the notes above are:
    // they wrap in the room the grid gives them and ask for none of their own.
    grid(pane)->addWidget(workspace, 7, 0, 1, 4);
    // Typed texts that the pack cannot take are findings too: check them.
    QObject::connect(workspace, &StadiumWorkspace::text_typed, pane, [&studio] { studio.schedule_live_check(); });
    studio.show_workspace(workspace);
    // Names a screen reader gives the workspace's notebook, and the second
    // field of the placed image's row, whose label is only its letter.
    workspace->widgets().notebook->setAccessibleName(PaneTexts::tr("Stadium pages"));
    if (auto* place_y = workspace->findChild<QLineEdit*>(QStringLiteral("place_y")); place_y && place_y->accessibleName().isEmpty())
        place_y->setAccessibleName(PaneTexts::tr("Native y"));

    // The launch row.
    auto* launch = new QWidget(pane);
    launch->setObjectName(QStringLiteral("launch_row"));
    auto* row = new QHBoxLayout(launch);
    row->setContentsMargins(0, 6, 0, 6);
    row->setSpacing(0);
    const auto launch_button = [&studio, launch, row](const char* name, CommandId id) {
        auto* button = new QPushButton(launch);
        button->setObjectName(QString::fromLatin1(name));
        studio.bind_command_button(button, id);
        if (row->count() > 0) row->addSpacing(8);
        row->addWidget(button);
    };
    // Test in game follows the workspace's validation, Stop test the test run.
    launch_button("test_in_game", CommandId::test_in_game);
    launch_button("stop_test", CommandId::stop_test);
    launch_button("export_pack", CommandId::export_pack);
    row->addStretch(1);
    grid(pane)->addWidget(launch, 8, 0, 1, 4, Qt::AlignLeft);

    // A cancelled drag restored the pack from a copy, so every entry in it is
    // new and the fields above would edit a record the pack no longer holds:
    // build the pane again. The drafts stay, as the entries keep their places.
    QObject::connect(workspace, &StadiumWorkspace::drag_cancelled, pane,
                     [&studio, iid] { studio.refresh_tree(false, iid); });
}

}  // namespace kavra::app
