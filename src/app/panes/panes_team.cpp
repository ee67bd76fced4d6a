// SPDX-License-Identifier: GPL-3.0-or-later
// The team pane: mode, replaced slot, names, shape with its formation picture,
// strip with its kit picture, and the squad photograph.
#include "panes/pane_guard.hpp"
#include "panes/pane_texts.hpp"
#include "panes/panes.hpp"
#include "panes/panes_support.hpp"
#include "dialogs/dialogs.hpp"
#include "panes/form_builder.hpp"
#include "panes/pane_host.hpp"
#include "panes/reflow.hpp"
#include "panes/squad_table.hpp"
#include "session/document_session.hpp"
#include "shell/style.hpp"
#include "panes/whole_spin_box.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/text.hpp"
#include "checker/team_files.hpp"
#include "image/decode.hpp"
#include "image/qimage.hpp"
#include "knowledge/repo.hpp"
#include "pack/item_id.hpp"
#include "pack/model.hpp"
#include "preview/preview.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace kavra::app {
namespace {


// Builds the team page of the pack editor on top of one team record. editor_team fills fixed rows
// of the pane and leaves the strip to _colour_row and the photograph to _photo_row. The redraw
// callbacks take no values: they read the record again, so an edit must be stored before they run.
// Changing the mode or the replaced team, or loading a team from the cartridge, shows the item
// again instead of patching the widgets. Buttons that open a dialog write through their field, or
// straight to the item when the pane was rebuilt in the meantime.
std::string text_or(const Json& record, std::string_view key, const std::string& fallback) {
    const Json* value = member(record, key);
    // A value that is present but not truthy is treated like a missing one, so callers get their
    // fallback in both cases.
    return value && truthy(*value) ? plain(*value) : fallback;
}

// The team's name for its heading, or "unnamed".
QString team_name(const Json& team) {
    // The empty fallback lets one test cover a missing name and an empty one.
    const std::string name = text_or(team, "name", "");
    return name.empty() ? PaneTexts::tr("unnamed") : QString::fromStdString(name);
}

// Looks the number up among the ids of the stock stadiums, skipping records whose id is missing or
// not whole. A number that matches no record is shown as the number itself, so the button and the
// picture's description always have something to name.
std::string ground_name(const Json& number) {
    for (const Json& record : knowledge::load()["stock_stadiums"])
        if (const Json* id = member(record, "id"); id && is_whole(*id) && *id == number) return plain(record["name"]);
    return plain(number);
}

// The folder that photo paths are relative to: the one holding the pack file, or the working
// directory while the document has no path. The preview, the Browse dialog and photo_inside_pack
// all use it, so they agree on where a relative path starts.
std::filesystem::path base_folder(const PaneHost& studio) {
    return studio.path() ? studio.path()->parent_path() : std::filesystem::current_path();
}

// Fills the note under the team choice. The two tests are independent, so a team that meets both
// gets two lines, and a record without a whole team_id gets none.
void _team_slot_note(const Json& team, QLabel* note) {
    const auto id = whole_member(team, "team_id");
    QStringList lines;
    if (id && *id >= knowledge::STOCK_TEAMS)
        lines << PaneTexts::tr("This is an all-star side: it picks its players from its group when the match loads, "
                                "so a squad here is refused. Use 'Add as a new team' instead.");
    if (id && std::find(knowledge::SHARED_KIT_TEAMS.begin(), knowledge::SHARED_KIT_TEAMS.end(), *id) != knowledge::SHARED_KIT_TEAMS.end())
        lines << PaneTexts::tr("This team shares its strip with others, so recolouring it recolours them too.");
    note->setText(lines.join('\n'));
    // A hidden label takes no room in the grid, so a team without remarks leaves no gap above the
    // load button.
    note->setHidden(lines.isEmpty());
}

// What a screen reader calls the widgets of a strip row.
struct ColourNames {
    QString field, swatch, pick;
};

// Keys other than "shirt" and "shorts" fall through to the socks texts, so a further strip part
// needs a branch of its own here.
ColourNames colour_names(const std::string& key) {
    if (key == "shirt")
        return {PaneTexts::tr("Shirt colour"), PaneTexts::tr("Shirt colour sample"), PaneTexts::tr("Pick the shirt colour")};
    if (key == "shorts")
        return {PaneTexts::tr("Shorts colour"), PaneTexts::tr("Shorts colour sample"),
                PaneTexts::tr("Pick the shorts colour")};
    return {PaneTexts::tr("Socks colour"), PaneTexts::tr("Socks colour sample"), PaneTexts::tr("Pick the socks colour")};
}

// One strip row over four grid columns: label, text field, swatch, Pick button. The field's
// textChanged handler is the row's normal way into the pack, and the button goes through it by
// setting the field's text. `on_change` may be empty; it runs after the new text is stored.
QLineEdit* _colour_row(PaneHost& studio, QWidget* parent, int row, const QString& label, const JsonPath& item,
                       const std::string& key, std::function<void()> on_change) {
    // `item` must lead to an existing record, because the result is dereferenced at once. The
    // reference is used only while the row is built; the handlers keep the path instead.
    const Json& target = *pack::value_at(studio.pack(), item);
    auto* name = new QLabel(label, parent);
    name->setContentsMargins(0, 3, 12, 3);
    grid(parent)->addWidget(name, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // A stored value that is not a string shows as an empty field. It stays in the pack untouched
    // until the user types, as no handler is connected yet.
    const Json* stored = member(target, key);
    auto* field = new QLineEdit(stored && stored->is_string() ? QString::fromStdString(stored->get<std::string>())
                                                              : QString(),
                                parent);
    field->setObjectName(QString::fromStdString(key));
    // Room for twelve digits plus 12 pixels for the frame: with a digit 7 pixels wide that is 7 *
    // 12 + 12 = 96 pixels.
    field->setFixedWidth(QFontMetrics(field->font()).horizontalAdvance(QLatin1Char('0')) * 12 + 12);
    grid(parent)->addWidget(field, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    auto* swatch = new QLabel(parent);
    swatch->setObjectName(QString::fromStdString(key) + QStringLiteral("_swatch"));
    swatch->setFixedSize(QFontMetrics(swatch->font()).horizontalAdvance(QLatin1Char('0')) * 4, 18);
    // The swatch has a fixed size, so the 6 pixels on either side come from a cell around it and
    // do not eat into the coloured area.
    auto* swatch_cell = new QWidget(parent);
    auto* swatch_layout = new QHBoxLayout(swatch_cell);
    swatch_layout->setContentsMargins(6, 0, 6, 0);
    swatch_layout->addWidget(swatch);
    grid(parent)->addWidget(swatch_cell, row, 2, Qt::AlignLeft | Qt::AlignVCenter);
    auto* pick = new QPushButton(PaneTexts::tr("Pick..."), parent);
    const ColourNames names = colour_names(key);
    field->setAccessibleName(names.field);
    swatch->setAccessibleName(names.swatch);
    pick->setAccessibleName(names.pick);
    grid(parent)->addWidget(pick, row, 3, Qt::AlignLeft | Qt::AlignVCenter);

    // Colours the swatch from the typed text, wrapped in Json because that is what parse_colour is
    // given. Parts 255, 128, 0 become "#FF8000"; text that is no colour gives white, and the
    // accessible description tells that white apart from a real one. The fill is also kept as the
    // "colour" property, readable without taking the style sheet apart.
    const auto repaint = [swatch](const QString& text) {
        const auto colour = pack::parse_colour(Json(text.toStdString()));
        const QString fill = colour ? QString::fromStdString(format("#%02X%02X%02X", (*colour)[0], (*colour)[1],
                                                                    (*colour)[2]))
                                    : QStringLiteral("#ffffff");
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #6b7280;").arg(fill));
        swatch->setProperty("colour", fill);
        swatch->setAccessibleDescription(colour ? PaneTexts::tr("Shows %1").arg(fill)
                                                : PaneTexts::tr("Shows white: the field holds no colour"));
    };
    // The field got its text before the handler was connected, so the first swatch has to be
    // painted by hand.
    repaint(field->text());
    // Stores the text as typed, even when it is not a colour yet, so a half-typed value is kept
    // too. While the session is suspended nothing is stored or repainted. The order matters:
    // `on_change` draws the kit from the record, so running it before the store would show the
    // previous colour.
    QObject::connect(field, &QLineEdit::textChanged, field, [&studio, item, key, label, repaint, on_change](const QString& text) {
        if (studio.session().suspended()) return;
        JsonPath at = item;
        at.emplace_back(key);
        studio.session().set(at, text.toStdString(), edit_step_name(studio.pack(), item, label));
        repaint(text);
        if (on_change) on_change();
    });
    // The guard is taken before the dialog opens, to tell afterwards whether this pane still
    // stands. The QPointer turns null if the field is deleted in that time, where a plain pointer
    // would dangle.
    QObject::connect(pick, &QPushButton::clicked, field, [&studio, field = QPointer<QLineEdit>(field), label, key] {
        const PaneGuard guard(studio);
        const auto parsed = pack::parse_colour(Json(field->text().toStdString()));
        // The dialog starts at the colour in the field, or at white when the text does not parse,
        // which matches what the swatch shows.
        const QColor start = parsed ? QColor((*parsed)[0], (*parsed)[1], (*parsed)[2]) : QColor(Qt::white);
        const auto chosen = studio.dialogs().choose_colour(studio.editor()->window(), start, label);
        if (!chosen) return;
        // HexRgb leaves out any alpha, and upper case gives the spelling the swatch uses:
        // "#ff8000" is stored as "#FF8000".
        const QString text = chosen->name(QColor::HexRgb).toUpper();
        if (guard.intact() && field)
            field->setText(text);  // stored by the field's own handler
        else
            store_in_item(studio, guard.iid(), key, text);  // the pane was rebuilt while the dialog was open
    });
    return field;
}

// The File text for a picture the user chose: its path relative to the pack's
// folder. A picture outside that folder, where the game cannot load it, is
// copied into the folder when the user agrees; nothing when they do not or
// the copy fails.
std::optional<QString> photo_inside_pack(PaneHost& studio, const std::filesystem::path& chosen) {
    namespace fs = std::filesystem;
    // With the pack in /packs/a, the choice /packs/a/img/p.bmp gives img/p.bmp and is taken as it
    // is, while /packs/b/p.bmp gives ../b/p.bmp and must be copied. An empty result, as for a
    // picture on another Windows drive, also counts as outside.
    const fs::path folder = base_folder(studio);
    std::error_code error;
    const fs::path relative = fs::relative(chosen, folder, error);
    // generic_string writes forward slashes on every platform, so the stored path does not depend
    // on the system the pack was edited on.
    if (!error && !relative.empty() && *relative.begin() != ".." && relative.is_relative())
        return QString::fromStdString(relative.generic_string());
    QWidget* window = studio.editor()->window();
    // Only the file name is kept, so the copy lands directly in the pack's folder whatever folders
    // the picture came from.
    const fs::path target = folder / chosen.filename();
    if (!studio.dialogs().ask_yes_no(
            window, PaneTexts::tr("%1 lies outside the pack's folder, where the game cannot load it. Copy it into "
                                  "the pack's folder as %2?")
                        .arg(QString::fromStdString(chosen.string()), QString::fromStdString(target.string()))))
        return std::nullopt;
    // The source is read whole, up to the picture limit, before the folder is touched. An Error
    // from reading or writing is shown to the user and leaves the File text unchanged.
    try {
        const std::string bytes = read_bounded(chosen, read_limit::PICTURE);
        // A file of the same name is never overwritten here. If its bytes equal the chosen picture
        // it is simply used; if they differ the user is told to rename and nothing is stored.
        if (fs::exists(target, error) && read_bounded(target, read_limit::PICTURE) != bytes) {
            studio.dialogs().error(window, PaneTexts::tr("The pack's folder already holds another %1; rename the "
                                                         "picture and choose it again.")
                                               .arg(QString::fromStdString(chosen.filename().string())));
            return std::nullopt;
        }
        // Reached with an existing target only when the contents are equal, so there is nothing to
        // write then.
        if (!fs::exists(target, error)) write_file_atomic(target, bytes);
    } catch (const Error& e) {
        studio.dialogs().error(window, QString::fromStdString(e.what()));
        return std::nullopt;
    }
    // The copy sits directly in the pack's folder, so its bare name is already the relative path.
    return QString::fromStdString(chosen.filename().generic_string());
}

// Takes four rows of `parent` from `first_row`: title, hint, File row and preview. With
// `first_row` 0 these are rows 0 to 3, so whatever shares the box must start at 4.
void _photo_row(PaneHost& studio, QWidget* parent, int first_row, const Json& team, const JsonPath& at) {
    section_title(parent, first_row, PaneTexts::tr("Squad photograph"), 4);
    muted_text(parent, first_row + 1,
               PaneTexts::tr("A 32-bit .bmp beside the pack. Any size; it is sampled into the 96x72 the frame leaves."),
               0, 4);
    auto* preview = new QLabel(parent);
    preview->setObjectName(QStringLiteral("photo_preview"));
    preview->setAccessibleName(PaneTexts::tr("Team photograph"));
    preview->setContentsMargins(0, 6, 0, 6);
    make_muted(preview);
    // Ends in one of four states: no photo named, file not found, file unreadable, or picture
    // drawn. The old picture, text and description are cleared first, because the first three
    // return early and would otherwise leave a stale picture or description behind.
    const auto redraw = [&studio, &team, preview] {
        const std::string text = text_or(team, "photo", "");
        preview->setPixmap(QPixmap());
        preview->clear();
        preview->setAccessibleDescription({});  // the text it shows instead says it
        if (text.empty()) {
            preview->setText(PaneTexts::tr("(none - the cartridge's own photograph stands)"));
            return;
        }
        // A relative name is looked up from the same folder that photo_inside_pack made it
        // relative to.
        const std::optional<std::filesystem::path> full = checker::team_picture_file(base_folder(studio), Json(text));
        if (!full) {
            preview->setText(PaneTexts::tr("(not found beside the pack yet)"));
            return;
        }
        QImage image;
        try {
            image = image::to_qimage(image::decode_file(*full));  // a cut-off BMP is refused, not painted black
        } catch (const Error& e) {
            preview->setText(PaneTexts::tr("cannot read it: %1").arg(QString::fromStdString(e.what())));
            return;
        }
        // 192 by 144 is the 96x72 frame at twice its size. The aspect ratio is ignored, so a
        // 320x200 picture is stretched to fill it, and the fast transformation takes nearest
        // pixels without smoothing.
        preview->setPixmap(sharp_pixmap(
            image.convertToFormat(QImage::Format_RGB888).scaled(192, 144, Qt::IgnoreAspectRatio, Qt::FastTransformation),
            preview));
        // Gives the size of the decoded file, not that of the scaled preview.
        preview->setAccessibleDescription(PaneTexts::tr("%1 (%2 x %3) as the game will show it")
                                              .arg(QString::fromStdString(text))
                                              .arg(image.width())
                                              .arg(image.height()));
    };
    EntryRow file = studio.forms().bind_entry(parent, first_row + 2, PaneTexts::tr("File"), at, "photo", 44, std::nullopt,
                                       {}, redraw);
    file.field->setObjectName(QStringLiteral("photo"));
    auto* browse_cell = new QWidget(parent);
    auto* browse_layout = new QHBoxLayout(browse_cell);
    browse_layout->setContentsMargins(8, 0, 0, 0);  // apart from its field
    auto* browse = new QPushButton(PaneTexts::tr("Browse..."), browse_cell);
    browse_layout->addWidget(browse);
    grid(parent)->addWidget(browse_cell, first_row + 2, 2, Qt::AlignLeft | Qt::AlignVCenter);
    file.note->hide();
    grid(parent)->addWidget(preview, first_row + 3, 1, 1, 3, Qt::AlignLeft);
    QLineEdit* field = file.field;
    // Two dialogs can follow one another here, the file choice and then the question or error from
    // photo_inside_pack. The guard therefore covers both and is asked only after the last one.
    // Cancelling either leaves the record as it was.
    QObject::connect(browse, &QPushButton::clicked, field, [&studio, field = QPointer<QLineEdit>(field)] {
        const PaneGuard guard(studio);
        const auto chosen = studio.dialogs().open_file(studio.editor()->window(), PaneTexts::tr("Squad photograph"),
                                                       {PaneTexts::tr("32-bit bitmap (*.bmp)")},
                                                       QString::fromStdString(base_folder(studio).string()));
        if (!chosen) return;
        const std::optional<QString> text = photo_inside_pack(studio, *chosen);
        if (!text) return;
        if (guard.intact() && field)
            field->setText(*text);  // stored and drawn by the field's own handler
        else
            store_in_item(studio, guard.iid(), "photo", *text);  // the pane was rebuilt while the dialog was open
    });
    redraw();
}

}  // namespace

// `index` must be a valid place in the pack's "teams"; at() throws otherwise. Sections go into
// boxes at fixed pane rows, so a new section needs a row that no other uses.
void editor_team(PaneHost& studio, std::size_t index) {
    QWidget* pane = studio.editor();
    // The callbacks below keep this reference rather than a copy, so that they see later edits. It
    // holds only while the entry stays where it is in the pack; code that replaces or moves
    // entries must have the pane built again.
    const Json& team = studio.pack()["teams"].at(index);
    const JsonPath at = {"teams", static_cast<int>(index)};
    const std::string iid = pack::ItemId::for_team(index).text();
    studio.forms().head(pane, PaneTexts::tr("Team - %1").arg(team_name(team)));
    // head() has to run first, as it makes the label that is looked up by name here and rewritten
    // when the team name changes.
    auto* heading = pane->findChild<QLabel*>(QStringLiteral("heading"));

    // Mode.
    const bool added = truthy_member(team, "new_team");
    QWidget* mode = box(pane, 2);
    auto* add_mode = new QRadioButton(PaneTexts::tr("Add as a new team - replaces nobody"), mode);
    auto* replace_mode = new QRadioButton(PaneTexts::tr("Replace an existing team"), mode);
    add_mode->setObjectName(QStringLiteral("mode_add"));
    replace_mode->setObjectName(QStringLiteral("mode_replace"));
    auto* modes = new QButtonGroup(mode);
    modes->addButton(add_mode);
    modes->addButton(replace_mode);
    (added ? add_mode : replace_mode)->setChecked(true);
    grid(mode)->addWidget(add_mode, 0, 0);
    grid(mode)->addWidget(replace_mode, 0, 1);
    // Keeps the two modes exclusive in the record. Adding turns a team_id of 5 into new_team true
    // with no team_id; replacing removes new_team and supplies team_id 0 only if there is none.
    const auto set_mode = [&studio, &team, at, iid](bool to_added) {
        if (studio.session().suspended()) return;
        const auto member_at = [&at](const char* key) {
            JsonPath path = at;
            path.emplace_back(key);
            return path;
        };
        DocumentSession& session = studio.session();
        // The two changes belong to one named step, which is why the calls inside pass an empty
        // name. An early return added between begin_step and end_step would leave the step open.
        session.begin_step(edit_step_name(studio.pack(), at, PaneTexts::tr("mode")));
        if (to_added) {
            session.set(member_at("new_team"), true, {});
            session.erase(member_at("team_id"), {});
        } else {
            session.erase(member_at("new_team"), {});
            if (!team.contains("team_id")) session.set(member_at("team_id"), 0, {});
        }
        session.end_step();
        // Done after the step is closed. The team choice and the load button exist only in a pane
        // built for replace mode, so the item must be shown afresh.
        studio.show_item(iid);
    };
    // Connected after setChecked, so building the pane stores nothing. One click toggles both
    // buttons, one on and one off; acting only on `on` makes set_mode run once.
    QObject::connect(add_mode, &QRadioButton::toggled, add_mode, [set_mode](bool on) {
        if (on) set_mode(true);
    });
    QObject::connect(replace_mode, &QRadioButton::toggled, replace_mode, [set_mode](bool on) {
        if (on) set_mode(false);
    });

    // The replaced team and the names, in a box of their own: the wider rows
    // above and below then do not widen its columns.
    QWidget* fields = box(pane, 3);
    // These widgets fill rows 0 to 2 of the box. The names keep rows 3 and 4 in both modes, so the
    // rows above are simply empty for an added team.
    if (!added) {
        auto* which_label = new QLabel(PaneTexts::tr("Which team"), fields);
        which_label->setContentsMargins(0, 3, 12, 3);
        grid(fields)->addWidget(which_label, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
        // The choice, its note and the cartridge button one under the other:
        // side by side they would not fit the smallest window. The note wraps
        // in the width the pane has right of the label.
        auto* which = new Narrowing<QComboBox>({30, 16, 20}, fields);
        which->setObjectName(QStringLiteral("which_team"));
        // Entries are added in the order of the name list, so an entry's index is also its team
        // number. Sorting or filtering the list would break both the selection below and the
        // stored team_id.
        const Json& names = knowledge::team_names();
        for (std::size_t i = 0; i < names.size(); ++i)
            which->addItem(QString::fromStdString(format("%zu - %s", i, plain(names[i]).c_str())));
        const auto id = whole_member(team, "team_id");
        // A missing id, or one outside the list such as -1, selects entry 0. That is display only:
        // the handler is connected further down, so the record keeps its value.
        which->setCurrentIndex(id && *id >= 0 && *id < static_cast<long long>(names.size()) ? static_cast<int>(*id) : 0);
        grid(fields)->addWidget(which, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
        QLabel* note = muted_text(fields, 1, {}, 1, 3);
        note->setObjectName(QStringLiteral("slot_note"));
        note->setContentsMargins(0, 4, 0, 0);
        _team_slot_note(team, note);
        auto* load_cell = new QWidget(fields);
        auto* load_layout = new QHBoxLayout(load_cell);
        load_layout->setContentsMargins(0, 4, 0, 4);  // apart from the choice and the name
        auto* load = new QPushButton(PaneTexts::tr("Load this team from the cartridge"), load_cell);
        load_layout->addWidget(load);
        grid(fields)->addWidget(load_cell, 2, 1, 1, 3, Qt::AlignLeft | Qt::AlignVCenter);
        // Qt reports -1 when a combo box has no current entry; storing that would write a
        // meaningless team number.
        QObject::connect(which, &QComboBox::currentIndexChanged, which, [&studio, &team, at, note, iid](int chosen) {
            if (studio.session().suspended() || chosen < 0) return;
            JsonPath id_at = at;
            id_at.emplace_back("team_id");
            studio.session().set(id_at, chosen, edit_step_name(studio.pack(), at, PaneTexts::tr("Which team")));
            _team_slot_note(team, note);
            studio.show_item(iid);
        });
        // Without a whole team_id slot 0 is loaded, the same one the choice shows then. Larger
        // numbers are clamped before the cast to int: 3000000000 becomes INT_MAX rather than
        // wrapping to some other slot.
        QObject::connect(load, &QPushButton::clicked, load, [&studio, &team] {
            const long long number = whole_member(team, "team_id").value_or(0);
            std::optional<std::size_t> imported;
            try {
                imported = studio.import_team(static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX)));
            } catch (const std::exception& e) {
                studio.set_status(QString::fromStdString(e.what()));  // a slot the cartridge does not hold
                return;
            }
            // No result means nothing was imported, so no step is recorded and the selection
            // stays.
            if (!imported) return;
            // Nothing here went through session.set, so the import is recorded as one step of its
            // own afterwards. The label comes from the returned index, not from `team`, because
            // the imported entry need not be the one this pane shows.
            studio.session().record_direct_changes(
                PaneTexts::tr("Load %1 from the cartridge")
                    .arg(QString::fromStdString(pack::team_label(studio.pack()["teams"].at(*imported))).simplified()));
            studio.show_item(pack::ItemId::for_team(*imported).text());
            studio.set_status(PaneTexts::tr("Loaded this team from the cartridge."));
        });
    }

    // Names. The tree label and the heading follow the name in place, so
    // typing keeps its focus and cursor.
    const EntryRow name_row = studio.forms().bind_entry(fields, 3, PaneTexts::tr("Name"), at, "name", 34, std::nullopt,
                       PaneTexts::tr("for the log and this editor"), [&studio, &team, iid, heading] {
                           studio.relabel(iid, pack::team_label(team));
                           heading->setText(PaneTexts::tr("Team - %1").arg(team_name(team)));
                       });
    name_row.field->setObjectName(QStringLiteral("name"));
    const EntryRow plate = studio.forms().bind_entry(
        fields, 4, PaneTexts::tr("Plate name"), at, "plate_name", 18, knowledge::PLATE_CHARS,
        PaneTexts::tr("what the select screen's plate reads (%1 max)").arg(knowledge::PLATE_CHARS));
    plate.field->setObjectName(QStringLiteral("plate_name"));
    add_squad_table(studio, pane, 4, index);
    separator(pane, 6);

    // Shape.
    QWidget* shape = box(pane, 7);
    QLabel* shape_title = section_title(shape, 0, PaneTexts::tr("Shape"), 4);
    shape_title->setContentsMargins(0, 0, 0, 6);
    auto* shape_picture = new QLabel(shape);
    shape_picture->setObjectName(QStringLiteral("formation_picture"));
    shape_picture->setAccessibleName(PaneTexts::tr("Formation picture"));
    auto* blurb = new FlowLabel({}, shape);
    blurb->setObjectName(QStringLiteral("blurb"));
    // The ground number as stored, kept whole so that its label names it exactly.
    const Json* stored_ground = member(team, "_preview_stadium");
    // Shared, because the redraw callback is copied into several handlers while the ground button
    // changes the number. With a plain captured value those copies would go on drawing the old
    // pitch. A missing or fractional stored value starts at 0.
    const auto ground = std::make_shared<Json>(stored_ground && is_whole(*stored_ground) ? *stored_ground : Json(0));
    // A record without formation or tactics is drawn as 4-4-2, balanced, and the description uses
    // the same fallbacks so that it matches the picture. These defaults are not written to the
    // record.
    const auto redraw_shape = [&studio, &team, shape_picture, ground] {
        show_picture(shape_picture,
             preview::formation(text_or(team, "formation", "4-4-2"), text_or(team, "tactics", "balanced"), {210, 260},
                                knowledge::stock_layout(*ground)));
        shape_picture->setAccessibleDescription(
            PaneTexts::tr("The %1 formation playing %2 on the pitch of %3, one number per player")
                .arg(QString::fromStdString(text_or(team, "formation", "4-4-2")),
                     QString::fromStdString(text_or(team, "tactics", "balanced")),
                     QString::fromStdString(ground_name(*ground))));
    };
    // Unlike the picture, this does not fall back to 4-4-2: with no matching formation record the
    // line is left blank.
    const auto rewrite_blurb = [&team, blurb] {
        const Json* record = knowledge::formation(text_or(team, "formation", ""));
        blurb->setText(record ? PaneTexts::tr("%1   printed on screen as %2")
                                    .arg(QString::fromStdString(plain((*record)["blurb"])),
                                         QString::fromStdString(plain((*record)["label"])))
                              : QString());
    };
    QStringList formations;
    for (const std::string& name : knowledge::formation_names()) formations << QString::fromStdString(name);
    // Changing the formation renews picture and blurb. The tactics row below passes only the
    // redraw, as the blurb depends on the formation alone.
    studio.forms().bind_combo(shape, 1, PaneTexts::tr("Formation"), at, "formation", formations, {},
                       [redraw_shape, rewrite_blurb] {
                           redraw_shape();
                           rewrite_blurb();
                       })
        ->setObjectName(QStringLiteral("formation"));
    QStringList tactics;
    // A string_view need not end in a null character, so its length is passed along.
    for (const std::string_view word : knowledge::TACTICS) tactics << QString::fromUtf8(word.data(), int(word.size()));
    studio.forms().bind_combo(shape, 2, PaneTexts::tr("Tactics"), at, "tactics", tactics,
                       PaneTexts::tr("shifts every line by six"), redraw_shape, 14)
        ->setObjectName(QStringLiteral("tactics"));
    make_muted(blurb);
    grid(shape)->addWidget(blurb, 3, 0, 1, 4);
    rewrite_blurb();
    auto* pitch = new QPushButton(shape);
    pitch->setObjectName(QStringLiteral("ground"));
    pitch->setMinimumWidth(QFontMetrics(pitch->font()).horizontalAdvance(QLatin1Char('0')) * 18);
    pitch->setText(PaneTexts::tr("Pitch: %1").arg(QString::fromStdString(ground_name(*ground))));
    grid(shape)->addWidget(pitch, 4, 0, 1, 2, Qt::AlignLeft);
    // Each click moves to the next of eight layouts: layout 3 leads to 4, and 7 wraps to 0. The
    // step starts from the layout of the current ground, so a stored number above 7 is replaced by
    // one from 0 to 7. The shared number changes first, since the stored value, the button text
    // and the picture are all taken from it.
    QObject::connect(pitch, &QPushButton::clicked, pitch, [&studio, at, ground, pitch, redraw_shape] {
        *ground = (knowledge::stock_layout(*ground) + 1) % 8;
        JsonPath ground_at = at;
        ground_at.emplace_back("_preview_stadium");
        studio.session().set(ground_at, *ground, edit_step_name(studio.pack(), at, PaneTexts::tr("preview pitch")));
        pitch->setText(PaneTexts::tr("Pitch: %1").arg(QString::fromStdString(ground_name(*ground))));
        redraw_shape();
    });
    shape_picture->setContentsMargins(0, 10, 0, 0);
    grid(shape)->addWidget(shape_picture, 5, 0, 1, 4, Qt::AlignLeft);
    redraw_shape();
    separator(pane, 8);

    // Strip.
    QWidget* strip = box(pane, 9);
    section_title(strip, 0, PaneTexts::tr("Strip"), 4);
    muted_text(strip, 1,
               PaneTexts::tr("One colour per part - the cartridge derives the other two shades. It cannot draw stripes "
                              "or hoops; those are in the sprite graphics."),
               0, 4);
    auto* kit_picture = new QLabel(strip);
    kit_picture->setObjectName(QStringLiteral("kit_picture"));
    kit_picture->setAccessibleName(PaneTexts::tr("Strip picture"));
    // Draws the whole player from the three stored colours, so the three rows can share this one
    // callback.
    const auto redraw_kit = [&studio, &team, kit_picture] {
        // The contains test is needed: reading a missing key from a const Json is not allowed. A
        // missing part is passed on as null.
        const auto part = [&team](const char* key) { return team.contains(key) ? team[key] : Json(); };
        show_picture(kit_picture, preview::kit(part("shirt"), part("shorts"), part("socks")));
        // Anything but a non-empty string is read out as "none". Text that is not a valid colour
        // is still read out as typed.
        const auto shown = [&part](const char* key) {
            const Json value = part(key);
            return value.is_string() && !value.get<std::string>().empty() ? QString::fromStdString(value.get<std::string>())
                                                                           : PaneTexts::tr("none");
        };
        kit_picture->setAccessibleDescription(PaneTexts::tr("A player in shirt %1, shorts %2 and socks %3")
                                                  .arg(shown("shirt"), shown("shorts"), shown("socks")));
    };
    _colour_row(studio, strip, 2, PaneTexts::tr("Shirt"), at, "shirt", redraw_kit);
    _colour_row(studio, strip, 3, PaneTexts::tr("Shorts"), at, "shorts", redraw_kit);
    _colour_row(studio, strip, 4, PaneTexts::tr("Socks"), at, "socks", redraw_kit);
    // Needs no redraw, as the strip picture is made from the three colours only. The range ends
    // one below KIT_RECORDS because records count from 0, and -1 stands for no choice.
    studio.forms().bind_int(strip, 5, PaneTexts::tr("kit_record"), at, "kit_record", -1, knowledge::KIT_RECORDS - 1)
        ->setObjectName(QStringLiteral("kit_record"));
    // The note spans the swatch and button columns, so the "Pick..." buttons stay beside their swatches.
    QLabel* kit_note = muted_text(
        strip, 5, PaneTexts::tr("-1 uses the measured table; only needed for a team it does not cover"), 2, 2);
    kit_note->setContentsMargins(8, 0, 8, 0);
    grid(strip)->setAlignment(kit_note, Qt::AlignVCenter);
    kit_picture->setContentsMargins(0, 10, 0, 0);
    grid(strip)->addWidget(kit_picture, 6, 0, 1, 4, Qt::AlignLeft);
    redraw_kit();
    separator(pane, 10);

    // The photograph gets a box to itself, which is why its rows can start at 0.
    _photo_row(studio, box(pane, 11), 0, team, at);
}

}  // namespace kavra::app
