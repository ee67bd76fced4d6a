// SPDX-License-Identifier: GPL-3.0-or-later
// The workspace's artwork tab: every operation writes a complete new artwork
// folder "stadium-art-<8 hex>" in the pack folder and then points the profile
// at its manifest through the draft, so undo simply points back. Folders of
// earlier artwork stay on disk.
#include "stadium/stadium_workspace.hpp"
#include "panes/named_combo_box.hpp"
#include "panes/reflow.hpp"

#include "dialogs/dialogs.hpp"
#include "shell/style.hpp"

#include "artwork/artwork.hpp"
#include "base/error.hpp"
#include "base/text.hpp"
#include "geometry/artwork_preview.hpp"
#include "image/qimage.hpp"
#include "profile/stadium_assets.hpp"
#include "profile/stadium_profile.hpp"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kavra::app {

namespace fs = std::filesystem;
using geometry::Region;
using geometry::RegionChoice;

namespace {

// A caption and the field after it, kept together on a line of `row`.
QHBoxLayout* captioned(QWidget* parent, FlowRow* row, const QString& text) {
    // The pair joins the row before it is complete. The caller adds the field, or several fields,
    // to the returned layout, and they wrap as one group with the caption.
    auto* pair = new QHBoxLayout;
    row->add_group(pair);
    pair->addWidget(new QLabel(text, parent));
    return pair;
}

// A combo box's text; a value left over from an earlier list of choices shows
// as the placeholder and still counts.
QString choice_text(const QComboBox* combo) {
    // An index of -1 means that no listed item is chosen. set_numbers leaves a combo box in that
    // state when its old value is missing from the new choices.
    return combo->currentIndex() >= 0 ? combo->currentText() : combo->placeholderText();
}

// Replaces a combo box's choices with 0 .. count - 1 without correcting its value.
void set_numbers(QComboBox* combo, int count) {
    QStringList values;
    for (int i = 0; i < count; ++i) values << QString::number(i);
    QStringList current;
    for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
    // With the same choices the box is left alone, including a leftover value in its placeholder.
    // refresh_artwork can therefore call this on each refresh without disturbing the user's
    // choice.
    if (current == values) return;
    // Must be read before clear(), which drops the current text.
    const QString keep = choice_text(combo);
    // Clearing, refilling and reselecting would each emit currentIndexChanged. Blocked, the
    // rebuild does not look like a choice made by the user.
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(values);
    // indexOf gives -1 for a missing value, which setCurrentIndex takes as "nothing chosen". If
    // "2" is chosen and the count drops to 2, the list is 0 and 1 and "2" moves to the
    // placeholder. When the count returns to 3, choice_text still yields "2", so it is selected
    // again and the placeholder is emptied.
    const int at = values.indexOf(keep);
    combo->setCurrentIndex(at);
    combo->setPlaceholderText(at < 0 ? keep : QString());
}

// A whole number as typed: blanks around it and a sign allowed.
std::optional<long long> whole(const QString& text) {
    // " -12 " gives -12. Empty text, "1.5", "12px" and numbers too large for a long long give
    // nullopt, so a caller can tell bad input from a real 0.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    bool ok = false;
    const long long value = trimmed.toLongLong(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

// Room for the scene picture before it scrolls: the tab's width, this high.
constexpr int SCENE_ROOM_HEIGHT = 260;
constexpr int SCENE_ROOM_WIDTH = 620;  // until the tab is laid out
// The largest enlargement that Fit picks by itself. The fixed choices end at 4:1, so Fit can go
// beyond them for a very small region.
constexpr int MOST_FIT_FACTOR = 8;

// Each picture pixel the average of a `down` by `down` block of the scene (the
// blocks at the right and bottom edges may be cut): every line of the scene
// stays visible, fainter, rather than some being dropped.
QImage shrunk(const QImage& scene, int down) {
    // One 32-bit ARGB value per pixel lets the loops below read each scan line as an array of
    // QRgb, whatever format the scene came in.
    const QImage source = scene.convertToFormat(QImage::Format_ARGB32);
    // Rounded up so that the remainder gets a pixel of its own. 1000 pixels at down = 3 give (1000
    // + 2) / 3 = 334, and the last block is a single column, since 333 * 3 = 999. `down` must be
    // at least 1.
    const int w = (source.width() + down - 1) / down;
    const int h = (source.height() + down - 1) / down;
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const int y1 = std::min(source.height(), (y + 1) * down);
        for (int x = 0; x < w; ++x) {
            const int x1 = std::min(source.width(), (x + 1) * down);
            // n counts the pixels really summed, so a block cut at the edge is divided by its own
            // size and does not turn darker. The rounded-up size gives each block at least one
            // pixel, so n is not 0 at the division.
            long long r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int sy = y * down; sy < y1; ++sy) {
                const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
                for (int sx = x * down; sx < x1; ++sx) {
                    r += qRed(in[sx]);
                    g += qGreen(in[sx]);
                    b += qBlue(in[sx]);
                    a += qAlpha(in[sx]);
                    ++n;
                }
            }
            // Adding n / 2 rounds to the nearest value instead of downwards: a sum of 10 over 4
            // pixels gives (10 + 2) / 4 = 3, where plain division would give 2.
            line[x] = qRgba(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n), int((a + n / 2) / n));
        }
    }
    return out;
}

// With errors_only false, errors are included along with the rest. An empty result means that no
// diagnostic matched, and import_artwork uses it as that test.
QString joined(const std::vector<Diagnostic>& diagnostics, bool errors_only) {
    QStringList lines;
    for (const Diagnostic& d : diagnostics)
        if (!errors_only || d.is_error()) lines << QString::fromStdString(d.message());
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Uses artwork_tab as the parent, so build_artwork_tab creates the tab before its first call to
// this.
void StadiumWorkspace::command_button(QLayout* row, CommandId id) {
    auto* button = new QPushButton(artwork_tab);
    bind_command_(button, id);
    row->addWidget(button);
}

void StadiumWorkspace::build_artwork_tab() {
    // Created without a parent. The addTab call at the end hands it to the notebook, which must
    // exist by then.
    artwork_tab = new QWidget;
    paint_panel(artwork_tab);
    artwork_tab->setObjectName(QStringLiteral("artwork_tab"));
    auto* column = new QVBoxLayout(artwork_tab);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    artwork = new QLabel(artwork_tab);
    artwork->setObjectName(QStringLiteral("artwork"));
    artwork->setWordWrap(true);
    artwork->setMaximumWidth(620);
    column->addWidget(artwork);

    // Rows of controls wrap onto further lines rather than widen the pane.
    auto* actions = new FlowRow;
    command_button(actions, CommandId::create_artwork);
    command_button(actions, CommandId::recompile_artwork);
    command_button(actions, CommandId::attach_artwork);
    column->addLayout(actions);

    auto* upload = new FlowRow;
    slot = new NamedComboBox(artwork_tab);
    slot->setObjectName(QStringLiteral("slot"));
    slot->setAccessibleName(tr("Upload slot"));
    // These choices only serve until refresh_artwork knows the base layout and replaces them, and
    // those of the palette bank, with the numbers that layout has.
    slot->addItems({"0", "1", "2"});
    captioned(artwork_tab, upload, tr("Upload slot"))->addWidget(slot);
    bank = new NamedComboBox(artwork_tab);
    bank->setObjectName(QStringLiteral("bank"));
    bank->setAccessibleName(tr("Palette bank"));
    bank->addItems({"0", "1", "2"});
    captioned(artwork_tab, upload, tr("Palette bank"))->addWidget(bank);
    hd_scale = new NamedComboBox(artwork_tab);
    hd_scale->setObjectName(QStringLiteral("hd_scale"));
    hd_scale->setAccessibleName(tr("Image scale"));
    hd_scale->addItems({"1", "2", "4", "8"});
    captioned(artwork_tab, upload, tr("Image scale"))->addWidget(hd_scale);
    command_button(upload, CommandId::import_atlas);
    column->addLayout(upload);

    auto* placement = new FlowRow;
    auto* place = new QHBoxLayout;
    placement->add_group(place);
    place_image = new QCheckBox(tr("Place imported image"), artwork_tab);
    place_image->setObjectName(QStringLiteral("place_image"));
    place->addWidget(place_image);
    place_layer = new NamedComboBox(artwork_tab);
    place_layer->setObjectName(QStringLiteral("place_layer"));
    place_layer->setAccessibleName(tr("Layer of the placed image"));
    place_layer->addItems({"0", "1"});
    // Placement starts on layer 1. The choice also matters to pick_art_position, which shifts a
    // click in the combined picture when layer 0 is selected.
    place_layer->setCurrentIndex(1);
    place->addWidget(place_layer);
    // Room for six digits in the current font plus 12 pixels for the field's own borders, so both
    // coordinate fields have the same width.
    const int six = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')) * 6 + 12;
    place_x = new QLineEdit(QStringLiteral("0"), artwork_tab);
    place_x->setObjectName(QStringLiteral("place_x"));
    place_x->setFixedWidth(six);
    place_x->setAccessibleName(tr("Native x"));
    // The y caption and field go into this same group, so a narrow pane cannot wrap y onto another
    // line than x.
    QHBoxLayout* at = captioned(artwork_tab, placement, tr("Native x"));
    at->addWidget(place_x);
    place_y = new QLineEdit(QStringLiteral("0"), artwork_tab);
    place_y->setObjectName(QStringLiteral("place_y"));
    place_y->setFixedWidth(six);
    place_y->setAccessibleName(tr("Native y"));
    at->addWidget(new QLabel(tr("y"), artwork_tab));
    at->addWidget(place_y);
    column->addLayout(placement);

    art_preview = new QLabel(artwork_tab);
    art_preview->setObjectName(QStringLiteral("art_preview"));
    art_preview->setAccessibleName(tr("Upload atlas"));
    art_preview->setAccessibleDescription(tr("The decoded tiles the artwork uploads into the cartridge's slots."));
    art_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(art_preview);
    art_usage = new QLabel(artwork_tab);
    art_usage->setObjectName(QStringLiteral("art_usage"));
    art_usage->setWordWrap(true);
    art_usage->setMaximumWidth(620);
    make_muted(art_usage);
    column->addWidget(art_usage);

    auto* preview = new FlowRow;
    command_button(preview, CommandId::preview_stadium);
    preview_layer = new NamedComboBox(artwork_tab);
    preview_layer->setObjectName(QStringLiteral("preview_layer"));
    preview_layer->setAccessibleName(tr("Preview layer"));
    // preview_scene recognizes the layers by the texts "BG1" and "BG2", which therefore stay
    // untranslated. Whatever else is chosen counts as combined, so that entry may be translated.
    preview_layer->addItems({tr("Combined"), QStringLiteral("BG1"), QStringLiteral("BG2")});
    preview->addWidget(preview_layer);
    preview_region = new NamedComboBox(artwork_tab);
    preview_region->setObjectName(QStringLiteral("preview_region"));
    preview_region->setAccessibleName(tr("Preview region"));
    // The order must match the REGIONS table in preview_scene, which is indexed by the position in
    // this list. Reordering one without the other would render the wrong region under a
    // right-looking name.
    preview_region->addItems(
        {tr("Whole stadium"), tr("Initial native camera"), tr("Left goal"), tr("Center"), tr("Right goal")});
    preview->addWidget(preview_region);
    auto* zoom_pair = captioned(artwork_tab, preview, tr("Zoom"));
    preview_zoom = new NamedComboBox(artwork_tab);
    preview_zoom->setObjectName(QStringLiteral("preview_zoom"));
    preview_zoom->setAccessibleName(tr("Preview zoom"));
    preview_zoom->setToolTip(tr("Ctrl+wheel over the picture zooms; Ctrl+0 fits it"));
    // zoom() and set_zoom() cast between the index and the Zoom enumeration, so these entries must
    // stay in the order of its values.
    preview_zoom->addItems({tr("Fit"), QStringLiteral("1:1"), QStringLiteral("2:1"), QStringLiteral("4:1")});
    zoom_pair->addWidget(preview_zoom);
    column->addLayout(preview);
    // A new layer or region is shown at once when a picture is up; a new zoom
    // shows the same picture again.
    connect(preview_layer, &QComboBox::currentIndexChanged, this, [this] {
        if (preview_mapping_) preview_scene();
    });
    connect(preview_region, &QComboBox::currentIndexChanged, this, [this] {
        if (preview_mapping_) preview_scene();
    });
    // Scaling works on the rendered image kept in scene_image_, so a new zoom compiles nothing and
    // needs no cartridge.
    connect(preview_zoom, &QComboBox::currentIndexChanged, this, [this] { show_scene(); });

    scene_area = new QScrollArea(artwork_tab);
    scene_area->setObjectName(QStringLiteral("scene_area"));
    scene_area->setAccessibleName(tr("Scene preview area"));
    scene_area->setFrameShape(QFrame::NoFrame);
    // show_scene gives the label the exact size of the picture. A resizable area would stretch the
    // label to the viewport instead.
    scene_area->setWidgetResizable(false);
    scene_area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scene_area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    scene_area->setFocusPolicy(Qt::NoFocus);  // a Tab stop only while there is something to scroll
    // Takes no space until show_scene has a picture and sets the real height.
    scene_area->setFixedHeight(0);
    // Its wheel scrolls the picture, and zooms it with Ctrl, rather than the pane.
    scene_area->setProperty("kavra_own_wheel", true);
    // A filter sees only the events sent to the object it is installed on, so the area, its
    // viewport and the picture label are each watched separately.
    scene_area->installEventFilter(this);
    scene_area->viewport()->installEventFilter(this);
    scene_preview = new QLabel;
    scene_preview->setObjectName(QStringLiteral("scene_preview"));
    scene_preview->setAccessibleName(tr("Scene preview"));
    scene_preview->setAccessibleDescription(tr("No compiled scene shown yet."));
    // Top-left alignment and zero margins make a point in the label the same point in the picture.
    // pick_art_position depends on this, as it compares the point with the picture's size
    // directly.
    scene_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scene_preview->setContentsMargins(0, 0, 0, 0);
    scene_preview->setCursor(Qt::CrossCursor);
    scene_preview->installEventFilter(this);
    scene_area->setWidget(scene_preview);
    column->addWidget(scene_area);
    // Ctrl+0 fits the picture from anywhere on the tab.
    auto* fit = new QAction(tr("Fit the scene preview"), artwork_tab);
    fit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    fit->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(fit, &QAction::triggered, this, [this] { set_zoom(Zoom::fit); });
    artwork_tab->addAction(fit);
    scene_status = new QLabel(artwork_tab);
    scene_status->setObjectName(QStringLiteral("scene_status"));
    scene_status->setWordWrap(true);
    scene_status->setMaximumWidth(620);
    make_muted(scene_status);
    column->addWidget(scene_status);
    column->addStretch(1);
    notebook->addTab(artwork_tab, tr("Artwork"));
}

// Throws instead of returning an empty path, with messages worded for the user. art_source_or_say
// shows them as validation text, refresh_artwork in the note below the atlas.
fs::path StadiumWorkspace::art_source() const {
    const Json* profile = draft->profile();
    if (!profile || !draft->pack_dir) throw Error(tr("Save the pack and create an independent profile first").toStdString());
    const Json* reference = member(*profile, "artwork");
    if (!reference) throw Error(tr("Attach an authored artwork manifest first").toStdString());
    return profile::resolve_asset(*draft->pack_dir, *reference);
}

std::optional<fs::path> StadiumWorkspace::art_source_or_say() {
    try {
        // On failure the message is already on display when nullopt is returned, so a caller only
        // has to stop.
        return art_source();
    } catch (const std::exception& e) {
        set_validation_text(QString::fromStdString(e.what()));
        return std::nullopt;
    }
}

std::optional<fs::path> StadiumWorkspace::new_art_folder() const {
    // Empty only without a pack folder. write_artwork and import_artwork dereference the result at
    // once, so the pack folder has to be checked before they get that far.
    if (!draft->pack_dir) return std::nullopt;
    return artwork::new_artwork_folder(*draft->pack_dir);
}

// Points the profile at the manifest of a folder just written; the draft's
// refusal is thrown for the caller to show.
void StadiumWorkspace::after_attach(const fs::path& folder) {
    // A refusal leaves this function before the change callback and the refresh run, so nobody is
    // told of a change that did not happen. The folder just written is not removed here.
    draft->attach_artwork(artwork::artwork_reference(folder));
    if (on_change_) on_change_();
    refresh();
}

void StadiumWorkspace::create_artwork() {
    if (!draft->profile() || !draft->pack_dir) {
        set_validation_text(tr("Save the pack and create an independent profile first."));
        return;
    }
    // Creating is only for a profile that has no artwork yet. Checking here keeps existing artwork
    // from being replaced in the profile by an empty start.
    if (member(*draft->profile(), "artwork")) {
        set_validation_text(tr("This stadium already has artwork. Import an atlas to edit it."));
        return;
    }
    // The workspace may be destroyed while get_rom_ runs. `alive` turns null in that case and is
    // tested before any member is touched again.
    const QPointer<StadiumWorkspace> alive(this);
    const cartridge::Image* rom = get_rom_ ? get_rom_() : nullptr;
    if (!alive) return;
    if (!rom) {
        set_validation_text(tr("Choose your cartridge to initialize template map references."));
        return;
    }
    // Checked a second time because the draft may have changed during get_rom_, and write_artwork
    // dereferences the profile without a test of its own.
    if (!draft->profile()) return;
    // Capturing by reference is fine here because write_artwork calls the writer before it returns
    // and does not keep it.
    write_artwork([&](const Json& profile, const fs::path& folder) {
        return artwork::create_artwork(profile, *rom, folder);
    });
}

void StadiumWorkspace::write_artwork(
    const std::function<profile::ImportResult(const Json& profile, const fs::path& folder)>& writer) {
    try {
        // A copy, so the writer works from one fixed state of the profile whatever happens to the
        // draft meanwhile.
        const Json profile = *draft->profile();
        const fs::path folder = *new_art_folder();
        const profile::ImportResult made = writer(profile, folder);
        // A diagnostic of whatever severity stops the work before the profile is changed.
        // import_artwork is more lenient and attaches in spite of warnings.
        if (!made.diagnostics.empty()) {
            show_messages(made.diagnostics);
            return;
        }
        after_attach(folder);
    } catch (const draft::ArtworkRefused& refused) {
        // The refusal thrown through after_attach brings its own list of diagnostics, shown as
        // such. Other exceptions have only their what() text.
        show_messages(refused.diagnostics);
    } catch (const std::exception& e) {
        set_validation_text(QString::fromStdString(e.what()));
    }
}

void StadiumWorkspace::attach_artwork() {
    if (!draft->pack_dir || !draft->profile()) {
        set_validation_text(tr("Save the pack and create an independent profile first."));
        return;
    }
    // Copied before the dialog opens, so the check below uses the folder the user was shown even
    // if the draft changes while the dialog is up.
    const fs::path folder = *draft->pack_dir;
    const QPointer<StadiumWorkspace> alive(this);
    const auto chosen = dialogs_.open_file(this, tr("Choose authored manifest inside the pack folder"),
                                           {tr("Artwork manifest (*.json)")},
                                           QString::fromStdString(folder.string()));
    // A cancelled dialog ends the command without a message.
    if (!alive || !chosen) return;
    try {
        // Resolving both paths removes links and ".." parts, so the test below compares real
        // locations. canonical throws for a path that does not exist, which the filesystem_error
        // handler reports together with that path.
        const fs::path root = fs::canonical(folder);
        const fs::path file = fs::canonical(*chosen);
        const fs::path relative = file.lexically_relative(root);
        // With root /packs/a, the file /packs/a/art/m.json gives "art/m.json" and is accepted,
        // while /packs/b/m.json gives "../b/m.json" and is refused. The path is empty when no
        // relative one exists, as between two drives. Comparing the whole first component still
        // admits a folder named "..art".
        if (relative.empty() || *relative.begin() == ".." || relative.is_absolute())
            throw Error(tr("Choose a manifest inside the pack folder: %1 lies outside %2")
                            .arg(QString::fromStdString(file.string()), QString::fromStdString(root.string()))
                            .toStdString());
        // The manifest is referenced where it lies; no new folder is written here. generic_string
        // stores forward slashes on every platform, so the profile does not depend on the system
        // it was made on.
        draft->attach_artwork(relative.generic_string());
    } catch (const draft::ArtworkRefused& refused) {
        show_messages(refused.diagnostics);
        return;
    } catch (const fs::filesystem_error& e) {
        set_validation_text(QString::fromStdString(e.code().message() + ": " + e.path1().string()));
        return;
    } catch (const std::exception& e) {
        set_validation_text(QString::fromStdString(e.what()));
        return;
    }
    if (on_change_) on_change_();
    refresh();
}

void StadiumWorkspace::recompile_artwork() {
    const std::optional<fs::path> source = art_source_or_say();
    if (!source) return;
    const QPointer<StadiumWorkspace> alive(this);
    const cartridge::Image* rom = get_rom_ ? get_rom_() : nullptr;
    if (!alive || !rom || !draft->profile()) return;
    // `source` is the manifest attached now, resolved before the cartridge was asked for. `folder`
    // is the new one that write_artwork attaches if no diagnostics come back.
    write_artwork([&](const Json& profile, const fs::path& folder) {
        return artwork::recompile_artwork(profile, *rom, *source, folder);
    });
}

void StadiumWorkspace::import_artwork() {
    const std::optional<fs::path> source = art_source_or_say();
    if (!source) return;
    const QPointer<StadiumWorkspace> alive(this);
    const auto image = dialogs_.open_file(this, tr("Import an 8px tile atlas"),
                                          {tr("Images (*.png *.bmp *.jpg *.jpeg *.webp)")});
    if (!alive || !image) return;
    // Stays a JSON null unless the box is ticked, so the coordinate fields may hold anything while
    // placement is off.
    Json placement = nullptr;
    if (place_image->isChecked()) {
        const auto layer = whole(choice_text(place_layer));
        const auto x = whole(place_x->text());
        const auto y = whole(place_y->text());
        // Only the form of the input is checked here: negative and very large whole numbers pass
        // on to import_image. The check comes before a folder name is made, so a typing mistake
        // leaves nothing behind.
        if (!layer || !x || !y) {
            set_validation_text(tr("Enter whole native-pixel coordinates for image placement."));
            return;
        }
        placement = Json::object();
        placement["layer"] = *layer;
        placement["x"] = *x;
        placement["y"] = *y;
    }
    // Goes through choice_text, so a value no longer on the list is passed on as it stands and not
    // quietly swapped for a listed one. Text that is no whole number becomes 0.
    const auto number = [](const QComboBox* combo) { return Json(whole(choice_text(combo)).value_or(0)); };
    try {
        const fs::path folder = *new_art_folder();
        const profile::ImportResult made =
            artwork::import_image(*image, *source, folder, number(slot), number(bank), placement, number(hd_scale));
        // Errors stop the import before the profile is pointed at the new folder; warnings are
        // kept for after the attachment.
        const QString errors = joined(made.diagnostics, true);
        if (!errors.isEmpty()) {
            set_validation_text(errors);
            return;
        }
        after_attach(folder);
        // No errors are left at this point, so this collects only the milder diagnostics. They are
        // set after after_attach, so the refresh it runs comes before this text and not after it.
        const QString warnings = joined(made.diagnostics, false);
        if (!warnings.isEmpty()) set_validation_text(warnings);
    } catch (const draft::ArtworkRefused& refused) {
        show_messages(refused.diagnostics);
    } catch (const std::exception& e) {
        set_validation_text(QString::fromStdString(e.what()));
    }
}

void StadiumWorkspace::refresh_artwork() {
    const std::optional<int> layout = base_layout();
    // Without a base layout the number of slots and banks is unknown, and the tab keeps what it
    // shows.
    if (!layout) return;
    const auto& layout_slots = profile::SLOTS[static_cast<std::size_t>(*layout)];
    set_numbers(slot, static_cast<int>(layout_slots.size()));
    set_numbers(bank, profile::stadium_banks(*layout));
    try {
        // `result` has to stay alive as long as `compiled`, which refers into it. art_source
        // throws when no artwork is attached, and the handler below turns its message into the
        // usage note.
        const auto result = draft->artwork_cache->compile(art_source());
        const profile::CompiledAssets& compiled = result->compiled;
        if (!compiled.diagnostics.empty()) throw Error(tr("Correct artwork resource errors to preview it").toStdString());
        QStringList writes;
        for (const profile::TileWrite& write : compiled.tile_writes) {
            // A write may name a slot that the layout lacks. It is listed with capacity 0, and the
            // slot table is not read out of bounds.
            const int capacity = write.slot >= 0 && static_cast<std::size_t>(write.slot) < layout_slots.size()
                                     ? layout_slots[static_cast<std::size_t>(write.slot)].capacity
                                     : 0;
            writes << tr("slot%1: %2 tiles / %3")
                          .arg(write.slot)
                          .arg(write.data.size() / profile::CHARACTER_BYTES)
                          .arg(capacity);
        }
        // Drawn at twice its size with unsmoothed scaling, so single tile pixels stay distinct. An
        // empty preview gives a null pixmap, which leaves the label blank.
        atlas_pixmap_ = compiled.preview.empty()
                            ? QPixmap()
                            : sharp_pixmap(image::to_qimage(compiled.preview).scaled(
                                               compiled.preview.width() * 2, compiled.preview.height() * 2,
                                               Qt::IgnoreAspectRatio, Qt::FastTransformation),
                                           art_preview);
        art_preview->setPixmap(atlas_pixmap_);
        // Fresh artwork writes no tile yet: say so rather than leave a gap.
        const QString written = writes.isEmpty() ? tr("no tiles written yet") : writes.join(QStringLiteral(", "));
        set_wrapped_text(art_usage, tr("Decoded native upload atlas · %1 · %2 local HD tiles")
                                        .arg(written)
                                        .arg(compiled.hd.size()));
    } catch (const std::exception& e) {
        // The old atlas is dropped so that it does not stand beside an error message as if it were
        // current.
        atlas_pixmap_ = QPixmap();
        art_preview->clear();
        set_wrapped_text(art_usage, QString::fromStdString(e.what()));
    }
}

void StadiumWorkspace::preview_scene() {
    // Every early return and the handler below write only to scene_status or nothing, so a picture
    // from an earlier preview stays up when a new one fails.
    if (!draft->profile() || !draft->ready_for_test()) {
        set_wrapped_text(scene_status, tr("Correct the stadium diagnostics before previewing."));
        return;
    }
    const QPointer<StadiumWorkspace> alive(this);
    const cartridge::Image* rom = get_rom_ ? get_rom_() : nullptr;
    if (!alive) return;
    if (!rom) {
        set_wrapped_text(scene_status, tr("Choose your cartridge to preview template graphics."));
        return;
    }
    // Fetched again after get_rom_, during which the draft may have changed, and then copied so
    // that the whole rendering uses one state.
    const Json* live = draft->profile();
    if (!live) return;
    const Json profile = *live;
    try {
        std::optional<profile::CompiledAssets> compiled;
        // A profile without artwork is still previewed: `compiled` stays empty and the renderer is
        // passed a null pointer.
        if (member(profile, "artwork")) {
            const fs::path source = art_source();
            compiled = profile::compile_manifest(profile::read_manifest(source), source.parent_path());
        }
        const QString layer_text = preview_layer->currentText();
        // An empty LayerChoice stands for both layers together.
        const geometry::LayerChoice layer =
            layer_text == QStringLiteral("BG1")   ? geometry::LayerChoice(0)
            : layer_text == QStringLiteral("BG2") ? geometry::LayerChoice(1)
                                                  : std::nullopt;
        static const RegionChoice REGIONS[] = {RegionChoice::whole, RegionChoice::initial_camera,
                                               RegionChoice::left_goal, RegionChoice::center, RegionChoice::right_goal};
        const Json& geometry = profile.at("geometry");
        // A profile ready for a test holds both dimensions as small whole numbers.
        const auto dimension = [&geometry](const char* key) {
            // A missing or fractional dimension becomes 0, and the upper limit of 1 << 20 =
            // 1048576 keeps the cast to int from overflowing.
            return static_cast<int>(std::clamp<std::int64_t>(
                whole_member(geometry, key).value_or(0), 0, 1 << 20));
        };
        const int length = dimension("length_units");
        const int width = dimension("width_units");
        // An index of -1, when nothing is chosen, is raised to 0 and means the whole stadium.
        const std::optional<Region> region =
            geometry::preview_region(REGIONS[std::max(0, preview_region->currentIndex())], length, width);
        const Raster rendered =
            geometry::preview_artwork_scene(*rom, profile, compiled ? &*compiled : nullptr, layer, region);
        scene_image_ = image::to_qimage(rendered);
        // Kept as text because show_scene also runs on later zoom changes and must describe the
        // picture on display, whatever the box says by then.
        scene_region_ = preview_region->currentText();
        // The region gives the native coordinates of the picture's top left corner; without one
        // the raster starts at 0, 0. The shown size is left invalid, so clicks are ignored until
        // show_scene fills it in.
        preview_mapping_ = PreviewMapping{region.value_or(Region{0, 0, rendered.width(), rendered.height()}),
                                          QSize(rendered.width(), rendered.height()), QSize(), layer_text};
        // A null pixmap forces show_scene to draw. Otherwise a new scene at an unchanged zoom
        // factor could be taken for the one already shown. Image, region and mapping must all be
        // set before that call.
        scene_pixmap_ = QPixmap();
        show_scene();
        set_wrapped_text(scene_status, tr("Compiled %1 · %2 · %3×%4 native pixels. Day/fine static "
                                                      "backgrounds.")
                                           .arg(layer_text, preview_region->currentText())
                                           .arg(rendered.width())
                                           .arg(rendered.height()));
    } catch (const std::exception& e) {
        set_wrapped_text(scene_status, QString::fromStdString(e.what()));
    }
}

void StadiumWorkspace::pick_art_position(QPoint at) {
    if (!preview_mapping_) return;
    const PreviewMapping& m = *preview_mapping_;
    if (at.x() < 0 || at.y() < 0 || at.x() >= m.shown.width() || at.y() >= m.shown.height()) return;
    // In the combined picture a position on layer 0 counts 16 native pixels more than the point
    // clicked. In a picture of a single layer, or for layer 1, there is no shift.
    const int offset = m.layer == tr("Combined") && choice_text(place_layer) == QStringLiteral("0") ? 16 : 0;
    // Undoes the zoom and adds the region's origin. With the left edge at 100 and a zoom of 2:1, a
    // click at 45 gives 100 + 45 * 1 / 2 = 122. At 1:3 the same click gives 100 + 135 = 235.
    // Multiplying before dividing keeps the precision.
    const long long x = m.region.left + static_cast<long long>(at.x()) * m.down / m.up + offset;
    const long long y = m.region.top + static_cast<long long>(at.y()) * m.down / m.up + offset;
    // Integer division snaps the position to the 8-pixel tile grid: 122 becomes 120, and with the
    // shift of 16 added, 138 becomes 136.
    place_x->setText(QString::number(x / 8 * 8));
    place_y->setText(QString::number(y / 8 * 8));
    // Ticks the box so that the next import uses the picked position.
    place_image->setChecked(true);
}

StadiumWorkspace::Zoom StadiumWorkspace::zoom() const {
    // The clamp turns -1, when nothing is chosen, into the first entry, Fit.
    return static_cast<Zoom>(std::clamp(preview_zoom->currentIndex(), 0, 3));
}

// Goes through the combo box, so its signal redraws the scene and the box always agrees with the
// picture. Choosing the current zoom again emits nothing.
void StadiumWorkspace::set_zoom(Zoom chosen) { preview_zoom->setCurrentIndex(static_cast<int>(chosen)); }

void StadiumWorkspace::step_zoom(bool in) {
    if (!preview_mapping_) return;
    // The factor really on display, also under Fit. From a fit of 3:1 a step in goes to 4:1 and a
    // step out to 2:1; from a fit of 1:3 a step in goes to 1:1.
    const double now = double(preview_mapping_->up) / preview_mapping_->down;
    static constexpr std::pair<Zoom, int> FIXED[] = {{Zoom::one, 1}, {Zoom::two, 2}, {Zoom::four, 4}};
    if (in) {
        for (const auto& [choice, factor] : FIXED)
            if (factor > now) return set_zoom(choice);
        return;
    }
    // Searched from the largest factor down, so the first one below the current scale is also the
    // nearest. Below 1:1 there is no fixed factor, and Fit is the last step.
    for (auto it = std::rbegin(FIXED); it != std::rend(FIXED); ++it)
        if (it->second < now) return set_zoom(it->first);
    if (zoom() != Zoom::fit) set_zoom(Zoom::fit);
}

int StadiumWorkspace::room_width() const {
    // The area's width inside its frame once it is laid out; until then the width the tab is built for.
    const int inside = scene_area->width() - 2 * scene_area->frameWidth();
    // A hidden area, or one of 64 pixels or less, has no meaningful width yet, and fitting to it
    // would shrink the picture to almost nothing.
    return scene_area->isVisible() && inside > 64 ? inside : SCENE_ROOM_WIDTH;
}

void StadiumWorkspace::show_scene() {
    if (!preview_mapping_ || scene_image_.isNull()) return;
    PreviewMapping& m = *preview_mapping_;
    const int w = scene_image_.width();
    const int h = scene_image_.height();
    int up = 1;
    int down = 1;
    switch (zoom()) {
        case Zoom::one: break;
        case Zoom::two: up = 2; break;
        case Zoom::four: up = 4; break;
        case Zoom::fit: {
            // The tab's width once it is laid out; the height the area keeps.
            const int room_w = room_width();
            const int room_h = SCENE_ROOM_HEIGHT;
            // Fit uses whole factors only, so all pixels are enlarged alike. A scene of 200 by 60
            // in a room of 620 by 260 goes to 400 by 120 and 600 by 180, then stops at 3 because
            // 800 is too wide.
            if (w <= room_w && h <= room_h) {
                while (up < MOST_FIT_FACTOR && w * (up + 1) <= room_w && h * (up + 1) <= room_h) ++up;
            } else {
                // Both divisions round up, and the tighter direction decides. For 1000 by 700 in
                // 620 by 260 they give 2 and 3, so 3 is used and the picture is 334 by 234. A
                // factor of 2 would leave it 350 high.
                down = std::max((w + room_w - 1) / room_w, (h + room_h - 1) / room_h);
            }
            break;
        }
    }
    // A new room that keeps the factor (the window resized a little) keeps the picture.
    if (scene_pixmap_.isNull() || m.shown.isEmpty() || up != m.up || down != m.down) {
        const QImage picture =
            down > 1 ? shrunk(scene_image_, down)
            : up > 1 ? scene_image_.scaled(w * up, h * up, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     : scene_image_;
        m.up = up;
        m.down = down;
        m.shown = picture.size();
        scene_pixmap_ = sharp_pixmap(picture, scene_preview);
        scene_preview->setPixmap(scene_pixmap_);
        // The label must be exactly as large as the picture, so that the area scrolls the right
        // distance and clicks map to the right pixels.
        scene_preview->setFixedSize(picture.size());
    }
    // Read from the mapping because the drawing step may have been skipped, in which case this is
    // the size of the picture kept.
    const QSize picture = m.shown;
    // The area is as high as the picture, up to its room, and scrolls beyond.
    const bool wide = picture.width() > room_width();
    // A horizontal scroll bar takes its height from inside the area. Without this extra room it
    // would cover the lowest rows of a picture that otherwise fits.
    const int bar = wide ? scene_area->horizontalScrollBar()->sizeHint().height() : 0;
    scene_area->setFixedHeight(std::min(picture.height(), SCENE_ROOM_HEIGHT) + bar + 2 * scene_area->frameWidth());
    const bool scrolls = wide || picture.height() > SCENE_ROOM_HEIGHT;
    scene_area->setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::NoFocus);
    // `up` and `down` are never both above 1, so one number is enough: "3:1" when enlarged, "1:3"
    // when shrunk, "1:1" when neither.
    const QString zoom_text = up > 1 || down == 1 ? QStringLiteral("%1:1").arg(up) : QStringLiteral("1:%1").arg(down);
    const QString zoom_name = zoom() == Zoom::fit ? tr("%1, fitted").arg(zoom_text) : zoom_text;
    // Updated even when the picture was kept: going from a fit of 1:1 to the fixed 1:1 changes no
    // pixel, but the text loses its "fitted".
    scene_preview->setAccessibleDescription(
        tr("The compiled %1 scene of %2, %3×%4 native pixels, shown at %5. A click picks the artwork position.")
            .arg(m.layer, scene_region_)
            .arg(w)
            .arg(h)
            .arg(zoom_name));
}

}  // namespace kavra::app
