// SPDX-License-Identifier: GPL-3.0-or-later
// The workspace's construction, its geometry tab and the refresh cycle that
// keeps every widget in step with the draft.
#include "stadium/stadium_workspace.hpp"

#include "stadium/stadium_canvas.hpp"
#include "panes/named_combo_box.hpp"
#include "panes/reflow.hpp"
#include "shell/style.hpp"

#include "base/error.hpp"
#include "pack/step_name.hpp"
#include "profile/stadium_profile.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QWheelEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kavra::app {

namespace fs = std::filesystem;
using profile::CAMERA_FIELDS;
using profile::TEMPLATES;

namespace {

// Cap on the width of the message lines, and the width at which the geometry caption's minimum
// height is worked out.
constexpr int WRAP = 620;

// A drop-down of fixed width. The width comes from a character count plus 24 pixels, not from the
// items, so a long entry does not widen the row.
QComboBox* choice(QWidget* parent, const QStringList& values, int width, const char* name) {
    auto* combo = new NamedComboBox(parent);
    combo->setObjectName(QString::fromUtf8(name));
    combo->addItems(values);
    combo->setFixedWidth(chars_wide(combo, width) + 24);
    return combo;
}

// A wrapping line whose text the mouse can select and copy. The maximum width makes long findings
// grow downwards instead of widening the pane.
QLabel* message_line(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setWordWrap(true);
    label->setMaximumWidth(WRAP);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// "length_units" -> "Length units".
QString field_label(const std::string& field) {
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools; the lookup happens in
    // the loop below. The context given here has to stay the class that tr is called on, or the
    // translations are not found.
    static constexpr std::pair<std::string_view, const char*> LABELS[] = {
        {"length_units", QT_TRANSLATE_NOOP("kavra::app::StadiumWorkspace", "Length units")},
        {"width_units", QT_TRANSLATE_NOOP("kavra::app::StadiumWorkspace", "Width units")},
        {"min_y", QT_TRANSLATE_NOOP("kavra::app::StadiumWorkspace", "Min y")},
        {"max_y", QT_TRANSLATE_NOOP("kavra::app::StadiumWorkspace", "Max y")},
        {"left_shear_anchor", QT_TRANSLATE_NOOP("kavra::app::StadiumWorkspace", "Left shear anchor")},
        {"max_x_cap", QT_TRANSLATE_NOOP("kavra::app::StadiumWorkspace", "Max x cap")},
        {"right_shear_anchor", QT_TRANSLATE_NOOP("kavra::app::StadiumWorkspace", "Right shear anchor")},
    };
    for (const auto& [known, label] : LABELS)
        if (known == field) return StadiumWorkspace::tr(label);
    // A name outside the table is shown untranslated, made from the key itself: "base_layout"
    // becomes "Base layout". The empty check guards the access to text[0].
    QString text = QString::fromStdString(field).replace(QLatin1Char('_'), QLatin1Char(' '));
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// What a finding of the profile is about, as the workspace names it: the
// geometry field, the camera, the artwork...; empty for a finding outside the
// profile (an artwork writer's), which its message names itself.
QString finding_subject(const JsonPath& path) {
    // The search lets the profile sit at any depth of the pack; only the steps after
    // "stadium_profile" decide the subject.
    const auto profile_at = std::find(path.begin(), path.end(), PathStep(std::string("stadium_profile")));
    if (profile_at == path.end()) return {};
    const JsonPath tail(profile_at + 1, path.end());
    // Reads a step as a name. A step past the end and a step that is not a string both give an
    // empty string, so the tests below need no bounds checks.
    const auto name_at = [&tail](std::size_t i) -> std::string {
        const auto* name = i < tail.size() ? std::get_if<std::string>(&tail[i]) : nullptr;
        return name ? *name : std::string();
    };
    const std::string first = name_at(0);
    // Reached when the finding is about the profile as a whole, with no named step after it.
    if (first.empty()) return StadiumWorkspace::tr("Profile");
    if (first == "geometry") {
        const std::string field = name_at(1);
        if (field == "length_units") return StadiumWorkspace::tr("Length");
        if (field == "width_units") return StadiumWorkspace::tr("Width");
        // A finding of the camera object itself is called "Camera"; one of a member below it takes
        // that field's own label, so a path ending in camera, min_y gives "Min y".
        if (field == "camera") return name_at(2).empty() ? StadiumWorkspace::tr("Camera") : field_label(name_at(2));
        return StadiumWorkspace::tr("Geometry");
    }
    if (first == "artwork") return StadiumWorkspace::tr("Artwork");
    if (first == "base_layout") return StadiumWorkspace::tr("Original layout");
    if (first == "version") return StadiumWorkspace::tr("Version");
    return field_label(first);
}

// "Length: use a multiple of 32 ..." for a finding of the length.
QString named_message(const Diagnostic& d) {
    QString message = QString::fromStdString(d.message());
    const QString subject = finding_subject(d.path());
    if (subject.isEmpty()) return message;
    // The message goes on after the name: its first word in lower case, unless
    // it is a name of its own ("HD").
    if (message.size() > 1 && message[0].isUpper() && !message[1].isUpper()) message[0] = message[0].toLower();
    // Both parts go in with a single arg call, so a "%2" that happens to stand in the subject is
    // not taken for a placeholder.
    return StadiumWorkspace::tr("%1: %2").arg(subject, message);
}

// The geometry field a finding is about, when it is one of the seven (not the
// artwork's record of the geometry it was made for).
std::optional<std::string> finding_field(const JsonPath& path) {
    // At least three steps are needed: the profile, "geometry" and a field. The step right after
    // the profile must be "geometry", so stadium_profile, artwork, geometry, length_units is
    // turned down although it ends in a field name.
    const auto profile_at = std::find(path.begin(), path.end(), PathStep(std::string("stadium_profile")));
    if (profile_at == path.end() || path.end() - profile_at < 3 || *(profile_at + 1) != PathStep(std::string("geometry")))
        return std::nullopt;
    const auto* name = std::get_if<std::string>(&path.back());
    if (!name || !draft::is_geometry_field(*name)) return std::nullopt;
    return *name;
}

// A finite number member, else nothing.
std::optional<double> number_member(const Json* object, std::string_view key) {
    // A null object is accepted and gives nothing, so callers can pass on a geometry that may not
    // be there.
    const Json* value = object ? member(*object, key) : nullptr;
    if (!value || !value->is_number()) return std::nullopt;
    const double number = value->get<double>();
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

// Validation and refresh send the same lines again and again; a label that already shows the text
// is left alone.
void set_wrapped_text(QLabel* label, const QString& text) {
    // The label wraps at its maximum width; its layout asks it for the height.
    if (label->text() != text) label->setText(text);
}

// Built once, on the first call. The order matters: refresh treats the first two names as direct
// members of the geometry and uses the position less two as the index into a template's camera
// values.
const std::vector<std::string>& StadiumWorkspace::fields() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> names = {"length_units", "width_units"};
        for (std::string_view camera : CAMERA_FIELDS) names.emplace_back(camera);
        return names;
    }();
    return all;
}

// The order of the steps matters. The draft is settled first because the tool row reads it, the
// column layout must be in place before the tool row adds itself to it, and refresh comes last
// because it writes to widgets of both tabs and to the validation line without checking that they
// exist.
StadiumWorkspace::StadiumWorkspace(QWidget* parent, pack::Document& document, int index, std::function<void()> on_change,
                                   std::optional<fs::path> pack_dir, draft::StadiumDraft* given, GetRom get_rom,
                                   Dialogs& dialogs, BindCommand bind_command)
    : QWidget(parent), draft(given), on_change_(std::move(on_change)), get_rom_(std::move(get_rom)),
      dialogs_(dialogs), bind_command_(std::move(bind_command)) {
    // A draft that was handed in stays its owner's; only one made here is held by own_draft_ and
    // goes with the workspace. document, index and pack_dir are used in this case alone.
    if (!draft) {
        own_draft_ = std::make_unique<draft::StadiumDraft>(document, index, std::move(pack_dir));
        draft = own_draft_.get();
    }
    setObjectName(QStringLiteral("stadium_workspace"));
    paint_panel(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    build_tool_row(this);
    notebook = new QTabWidget(this);
    notebook->setObjectName(QStringLiteral("notebook"));
    column->addWidget(notebook);
    build_geometry_tab();
    build_artwork_tab();
    validation = message_line(this, "validation");
    column->addWidget(validation);
    refresh();
}

StadiumWorkspace::~StadiumWorkspace() = default;

void StadiumWorkspace::build_tool_row(QWidget* parent) {
    // The buttons go under the choice when the pane is too narrow for one line.
    auto* row = new FlowRow;
    auto* original = new QHBoxLayout;
    original->setSpacing(8);
    row->add_group(original);
    original->addWidget(new QLabel(tr("Original layout"), parent));
    base = choice(parent, {"0", "1", "2", "3", "4", "5", "6", "7"}, 4, "base");
    base->setAccessibleName(tr("Original layout"));
    long long start = 0;
    // The first choice is the profile's layout, else the stadium's own id, else 0. A profile
    // without a readable base_layout gives 0 and does not fall back to the id.
    if (const Json* profile = draft->profile()) {
        start = whole_member(*profile, "base_layout").value_or(0);
    } else if (const Json* stadium = draft->stadium()) {
        start = whole_member(*stadium, "stadium_id").value_or(0);
    }
    // Wraps any whole number into the eight choices. The second remainder is for negative values,
    // as C++ keeps the sign: 11 gives 3, and -1 gives -1 + 8 = 7.
    base->setCurrentIndex(static_cast<int>(((start % 8) + 8) % 8));
    original->addWidget(base);
    auto* create = new QPushButton(tr("Create independent profile"), parent);
    auto* reset = new QPushButton(tr("Reset geometry"), parent);
    row->addWidget(create);
    row->addWidget(reset);
    connect(create, &QPushButton::clicked, this, [this] { enable_controls(); });
    connect(reset, &QPushButton::clicked, this, [this] { reset_geometry(); });
    // The cast holds only because the constructor has already installed a QVBoxLayout on the
    // workspace.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void StadiumWorkspace::build_geometry_tab() {
    // Made without a parent; addTab at the end hands the page to the notebook, which then owns it
    // and its children.
    geometry_tab = new QWidget;
    paint_panel(geometry_tab);  // the page, not the tab frame, behind its captions
    geometry_tab->setObjectName(QStringLiteral("geometry_tab"));
    auto* column = new QVBoxLayout(geometry_tab);
    column->setContentsMargins(8, 8, 8, 8);
    canvas = new StadiumCanvas(*this, geometry_tab);
    column->addWidget(canvas);
    auto* caption = new QLabel(
        tr("Geometry overlay · drag an edge · 32 engine units per step · dashed box: initial native camera"),
        geometry_tab);
    make_muted(caption);
    // A longer translation wraps rather than widening the pane; the tab
    // keeps the height of the lines it needs.
    caption->setWordWrap(true);
    caption->setMinimumHeight(caption->heightForWidth(WRAP));
    column->addWidget(caption);
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(12);
    rows->setVerticalSpacing(4);
    int row = 0;
    for (const std::string& field : fields()) {
        rows->addWidget(new QLabel(field_label(field), geometry_tab), row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        auto* entry = new QLineEdit(geometry_tab);
        entry->setObjectName(QString::fromStdString(field));
        entry->setAccessibleName(field_label(field));
        entry->setFixedWidth(chars_wide(entry, 12));
        rows->addWidget(entry, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
        // Both maps point at the same entry, which belongs to the tab, so neither map may delete
        // it.
        controls[field] = entry;
        variables[field] = entry;
        // textChanged also fires when refresh writes the text; typed tells the two apart by
        // syncing_. The field name is captured by copy for the life of the connection.
        connect(entry, &QLineEdit::textChanged, this, [this, field] { typed(field); });
        ++row;
    }
    // An empty third column takes the spare width, which keeps labels and entries together on the
    // left.
    rows->setColumnStretch(2, 1);
    column->addLayout(rows);
    column->addStretch(1);
    notebook->addTab(geometry_tab, tr("Geometry"));
}

// Gives a value only from 0 to 7, so a result can index TEMPLATES without another check. A missing
// profile, a missing member and a number out of range all give nothing.
std::optional<int> StadiumWorkspace::base_layout() const {
    const Json* profile = draft->profile();
    if (!profile) return std::nullopt;
    const auto value = whole_member(*profile, "base_layout");
    if (!value || *value < 0 || *value > 7) return std::nullopt;
    return static_cast<int>(*value);
}

bool StadiumWorkspace::ready_for_test() const { return draft->ready_for_test(); }

// Brings the fields in step with the draft first, then judges, draws and updates the artwork tab,
// and last drops the compiled scene, which may no longer match the profile. Each step of a drag
// runs through here, so it must stay free of on_change_.
void StadiumWorkspace::refresh() {
    // While this is set, typed ignores the texts written below; without it each write would go
    // back into the draft as if the user had typed it.
    syncing_ = true;
    const Json* profile = draft->profile();
    const Json* geometry = draft->geometry();
    const std::optional<int> layout = base_layout();
    for (std::size_t i = 0; i < fields().size(); ++i) {
        const std::string& field = fields()[i];
        QString value;
        if (profile) {
            // Length and width lie directly in the geometry, the other fields one level down in
            // its camera object.
            if (i < 2) {
                if (const Json* v = geometry ? member(*geometry, field) : nullptr) value = QString::fromStdString(plain(*v));
            } else {
                const Json* camera = geometry ? member(*geometry, "camera") : nullptr;
                // A camera value the profile leaves out is shown from its layout's template: field
                // 2, the first camera field, takes camera()[0]. Length and width have no such
                // fallback and stay empty.
                if (const Json* v = camera ? member(*camera, field) : nullptr)
                    value = QString::fromStdString(plain(*v));
                else if (layout)
                    value = QString::number(TEMPLATES[*layout].camera()[i - 2]);
            }
        }
        // A text the draft holds for the field goes before the stored value, so what was typed is
        // not overwritten by a refresh.
        const std::optional<std::string> raw = draft->raw_text(field);
        const QString shown = raw ? QString::fromStdString(*raw) : value;
        QLineEdit* entry = controls[field];
        // QLineEdit's setText moves the cursor to the end and clears the selection and the undo
        // history, so an unchanged text is not set again.
        if (entry->text() != shown) entry->setText(shown);
        entry->setEnabled(profile != nullptr);
    }
    syncing_ = false;
    validate();
    redraw();
    refresh_artwork();
    // Picture, rendered image and mapping go together, so a later zoom or click has no old scene
    // to work from.
    scene_pixmap_ = QPixmap();
    scene_image_ = QImage();
    scene_preview->clear();
    scene_preview->setFixedSize(0, 0);
    scene_preview->setAccessibleDescription(tr("No compiled scene shown yet."));
    scene_area->setFixedHeight(0);
    // With no picture to scroll, the area also leaves the Tab order.
    scene_area->setFocusPolicy(Qt::NoFocus);
    preview_mapping_.reset();
    set_wrapped_text(scene_status, tr("Preview needs updating after edits. Private day/fine backgrounds; "
                                                  "test animations in the game."));
}

void StadiumWorkspace::set_validation_text(const QString& text) { set_wrapped_text(validation, text); }

void StadiumWorkspace::show_messages(const std::vector<Diagnostic>& diagnostics) {
    QStringList lines;
    for (const Diagnostic& d : diagnostics) lines << named_message(d);
    set_validation_text(lines.join(QLatin1Char('\n')));
}

// Collects the messages by field first, so a field with several findings shows them all, one per
// line.
void StadiumWorkspace::mark_fields(const std::vector<Diagnostic>& diagnostics) {
    std::map<std::string, QStringList> found;
    for (const Diagnostic& d : diagnostics)
        if (const auto field = finding_field(d.path())) found[*field] << named_message(d);
    // Goes over every entry, not only those found: one without findings gets an empty text, so
    // that a mark from an earlier validation does not stay.
    for (const auto& [field, entry] : controls) {
        const auto messages = found.find(field);
        mark_invalid(entry, messages == found.end() ? QString() : messages->second.join(QLatin1Char('\n')));
    }
}

// Judges the draft and spreads the result: the stored diagnostics and readiness, the field marks,
// the message line and the artwork line, then the signal. It writes no field texts and so can run
// while the user types.
void StadiumWorkspace::validate() {
    last_diagnostics_ = draft->diagnostics();
    // Findings that are not errors are shown but leave the draft ready; an empty list is ready
    // too.
    last_ready_ = std::none_of(last_diagnostics_.begin(), last_diagnostics_.end(),
                               [](const Diagnostic& d) { return d.is_error(); });
    const Json* profile = draft->profile();
    mark_fields(last_diagnostics_);
    if (!last_diagnostics_.empty())
        show_messages(last_diagnostics_);
    else
        set_validation_text(profile ? tr("Geometry values validated")
                                    : tr("Uses the original gameplay layout. Display yards are separate."));
    const Json* reference = profile ? member(*profile, "artwork") : nullptr;
    set_wrapped_text(artwork, tr("Artwork: %1")
                                  .arg(reference ? QString::fromStdString(plain(*reference))
                                                 : tr("template graphics with compiled pitch markings")));
    // Comes last, so a directly connected slot finds the stored readiness and the labels already
    // up to date.
    emit StadiumValidation(last_ready_);
}

// Sets the scale, the origin, the handles and the scene in one go, so that painting and the hit
// test in press work from the same mapping.
void StadiumWorkspace::redraw() {
    if (!canvas) return;
    // The profile's own pitch; the chosen layout's template without one, or
    // when a hand-edited pack holds something that cannot be drawn.
    const Json* geometry = draft->profile() ? draft->geometry() : nullptr;
    std::optional<double> length = number_member(geometry, "length_units");
    std::optional<double> width = number_member(geometry, "width_units");
    // Both sums are divisors of the scale below, so each has to be above zero.
    if (!length || !width || *length + *width + 160 <= 0 || *width + 160 <= 0) {
        // The clamp keeps the index valid even when the box has no current item, which Qt reports
        // as -1.
        const auto& stock = TEMPLATES[static_cast<std::size_t>(std::clamp(base->currentIndex(), 0, 7))];
        length = stock.length_units;
        width = stock.width_units;
    }
    const double L = *length;
    const double W = *width;
    // The tighter of the two directions decides. The 160 leaves 80 units on each side, which the
    // origin adds back. On a canvas 620 wide with L = 1600 and W = 640, the width allows 548 /
    // 2400 = 0.228 and the height 170 / 800 = 0.2125, so the scale is 0.2125 and the origin (57,
    // 47). The 1.0 keeps the scale positive on a canvas of 72 pixels or less.
    scale_ = std::min(std::max(1.0, canvas->width() - 72.0) / (L + W + 160), 170.0 / (W + 160));
    origin_ = {40 + 80 * scale_, 30 + 80 * scale_};
    // Each handle sits at the middle of the edge it moves: the far end of the length, the far side
    // of the width.
    handles_ = {{"length_units", draft::world_to_canvas(L, W / 2, scale_, origin_)},
                {"width_units", draft::world_to_canvas(L / 2, W, scale_, origin_)}};
    scene_ = {L, W};
    canvas->update();
}

// Does not call refresh, so the entry keeps its cursor and its text as typed. The owner hears only
// of a text the draft reports as taken, while validation, drawing and text_typed follow in either
// case.
void StadiumWorkspace::typed(const std::string& field) {
    if (syncing_) return;
    if (draft->set_text(field, controls[field]->text().toStdString()) && on_change_) on_change_();
    validate();
    redraw();
    emit text_typed();
}

// drag_field_ is set only once the draft has opened its drag, so the other drag methods can take a
// set field as proof that there is one to end or cancel.
bool StadiumWorkspace::begin_drag_of(const std::string& field) {
    try {
        draft->begin_drag();
    } catch (const std::exception& e) {
        set_validation_text(QString::fromStdString(e.what()));
        return false;
    }
    drag_field_ = field;
    return true;
}

// Needs the handles of the last redraw. Without a profile nothing can be dragged, and a second
// press during a drag is ignored so that the open one is not begun twice.
void StadiumWorkspace::press(QPointF at) {
    if (!draft->profile() || drag_field_) return;
    for (const char* field : {"length_units", "width_units"}) {
        const auto handle = handles_.find(field);
        if (handle == handles_.end()) continue;
        // The handle is caught within 14 pixels in any direction: 10 across and 9 down is 13.5 and
        // catches, 10 and 10 is 14.1 and misses. Where both handles are in reach, length wins.
        if (std::hypot(at.x() - handle->second.first, at.y() - handle->second.second) > 14) continue;
        if (begin_drag_of(field)) canvas->setFocus(Qt::MouseFocusReason);
        return;
    }
}

std::optional<profile::UnitRange> StadiumWorkspace::drag_range() const {
    return drag_field_ ? draft->drag_range(*drag_field_) : std::nullopt;
}

double StadiumWorkspace::within_range(const std::string& field, double value) const {
    // The handle stops at the ends of what the layout accepts.
    const std::optional<profile::UnitRange> range = draft->drag_range(field);
    // Without a known range the value passes unchanged.
    return range ? std::clamp(value, double(range->least), double(range->most)) : value;
}

// Converts the pointer with the mapping of the last redraw; refresh then computes a new one, so
// each move is read against the pitch as it is drawn at that moment. The owner is not told until
// release.
void StadiumWorkspace::drag(QPointF at) {
    if (!drag_field_) return;
    const auto [u, v] = draft::canvas_to_world(at.x(), at.y(), scale_, origin_);
    draft->drag_dimension(*drag_field_, within_range(*drag_field_, *drag_field_ == "length_units" ? u : v));
    refresh();
}

// Closes the drag, whether it came from the pointer or from set_dimension. The owner hears of it
// here, once for the whole drag.
void StadiumWorkspace::release() {
    if (!drag_field_) return;
    // The name is given while the drag is still open and its field known; end_drag and the reset
    // below come after it.
    if (const Json* stadium = draft->stadium())
        draft->document.name_next_step(pack::drag_step_name(*drag_field_, *stadium, static_cast<std::size_t>(draft->index)));
    draft->end_drag();
    drag_field_.reset();
    if (canvas) canvas->update();  // without the range an open drag shows
    if (on_change_) on_change_();
}

void StadiumWorkspace::finish_drag() { release(); }

// Starts from the size last drawn, not from the field's text: a length of 1600 and a delta of 32
// ask for 1632, which set_dimension then holds within the range.
void StadiumWorkspace::nudge(const std::string& field, int delta) {
    const double now = field == "length_units" ? scene_.length : scene_.width;
    if (now <= 0) return;
    set_dimension(field, now + delta);
}

// Press, move and release in one call. begin_drag_of has to stand last in the condition, because
// it opens a drag that an early return would leave open.
void StadiumWorkspace::set_dimension(const std::string& field, double value) {
    if (!draft->profile() || drag_field_ || !begin_drag_of(field)) return;
    draft->drag_dimension(field, within_range(field, value));
    refresh();
    release();
}

// The field is cleared before refresh, so the canvas is not redrawn with the range of a drag that
// is over. on_change_ is not called; drag_cancelled tells listeners instead.
void StadiumWorkspace::cancel_drag() {
    if (!drag_field_) return;
    draft->cancel_drag();  // the pack as at the press, the raw texts gone
    drag_field_.reset();
    refresh();
    emit drag_cancelled();
}

// Never replaces an existing profile: that case only puts a message in the validation line. A
// failure in the draft is shown there too, and neither the owner nor the widgets are told of a
// change.
void StadiumWorkspace::enable_controls() {
    if (draft->profile()) {
        set_validation_text(tr("This stadium already has a profile. Reset geometry preserves its artwork."));
        return;
    }
    try {
        draft->enable_profile(Json(base->currentIndex()));
    } catch (const std::exception& e) {
        set_validation_text(QString::fromStdString(e.what()));
        return;
    }
    if (on_change_) on_change_();
    refresh();
}

// Does nothing without a profile. When the draft throws, its message stays in the validation line
// because refresh, which would overwrite it, is skipped.
void StadiumWorkspace::reset_geometry() {
    if (!draft->profile()) return;
    try {
        draft->reset_geometry();
    } catch (const std::exception& e) {
        set_validation_text(QString::fromStdString(e.what()));
        return;
    }
    if (on_change_) on_change_();
    refresh();
}

// Looks only at the last step of the path, unlike finding_field, so a finding in the artwork's
// record of length_units also leads to the length entry.
bool StadiumWorkspace::focus_diagnostic(const Diagnostic& diagnostic) {
    const JsonPath& path = diagnostic.path();
    if (path.empty() || !std::holds_alternative<std::string>(path.back())) return false;
    const auto found = controls.find(std::get<std::string>(path.back()));
    if (found == controls.end()) return false;
    // The tab is switched first, since an entry on a hidden page cannot hold the keyboard focus.
    notebook->setCurrentWidget(geometry_tab);
    found->second->setFocus(Qt::OtherFocusReason);
    found->second->selectAll();
    return true;
}

// Turns events of the scene picture and its scroll area into zooming, refitting and picking. A
// true result stops the event there; the rest goes on to its widget.
bool StadiumWorkspace::eventFilter(QObject* watched, QEvent* event) {
    const bool over_picture = watched == scene_preview || (scene_area && watched == scene_area->viewport());
    if (over_picture && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Only Ctrl+wheel is taken, so a plain wheel still scrolls. A purely sideways turn has a y
        // of 0 and is swallowed without a zoom step.
        if (wheel->modifiers() & Qt::ControlModifier) {
            if (const int turn = wheel->angleDelta().y()) step_zoom(turn > 0);
            return true;
        }
    }
    // Only Fit depends on the room; the fixed factors keep their size. The event is not consumed,
    // as the area still has to lay itself out.
    if (watched == scene_area && event->type() == QEvent::Resize && zoom() == Zoom::fit) show_scene();
    if (watched == scene_preview && event->type() == QEvent::MouseButtonPress) {
        auto* click = static_cast<QMouseEvent*>(event);
        // The position is relative to the picture label, not to the workspace. Presses of other
        // buttons are consumed as well, but pick nothing.
        if (click->button() == Qt::LeftButton) pick_art_position(click->position().toPoint());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kavra::app
