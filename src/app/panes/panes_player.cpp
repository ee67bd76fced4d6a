// SPDX-License-Identifier: GPL-3.0-or-later
// The player pane: name with its character check, number, position, the
// appearance byte with its capture, and the ten ratings with their bands.
#include "panes/pane_texts.hpp"
#include "panes/panes.hpp"
#include "panes/panes_support.hpp"
#include "dialogs/dialogs.hpp"
#include "panes/form_builder.hpp"
#include "panes/pane_host.hpp"
#include "panes/reflow.hpp"
#include "session/document_session.hpp"
#include "shell/style.hpp"
#include "panes/whole_spin_box.hpp"

#include "base/text.hpp"
#include "image/qimage.hpp"
#include "knowledge/repo.hpp"
#include "pack/item_id.hpp"
#include "pack/model.hpp"
#include "preview/preview.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <set>

namespace kavra::app {
namespace {

// A rating's scale is as wide as this many digits where the pane has the
// room, and no narrower than the least.
constexpr int SCALE_CHARS = 27;
constexpr int SCALE_LEAST_CHARS = 8;

QString role_phrase(std::size_t slot) {
    if (slot == 0) return PaneTexts::tr("the goalkeeper");
    if (slot == static_cast<std::size_t>(knowledge::RESERVE_KEEPER)) return PaneTexts::tr("the reserve keeper");
    if (slot < static_cast<std::size_t>(knowledge::STARTING_XI)) return PaneTexts::tr("one of the starting eleven");
    return PaneTexts::tr("a substitute");
}

// The name of a rating as its row shows it.
QString attribute_name(std::string_view key) {
    static constexpr std::pair<std::string_view, const char*> NAMES[] = {
        {"acceleration", QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Acceleration")},
        {"speed", QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Speed")},
        {"shooting", QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Shooting")},
        {"technique", QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Technique")},
        {"balance", QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Balance")},
        {"intelligence", QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Intelligence")},
        {"dribbling", QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Dribbling")},
        {"jumping", QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Jumping")},
        {"stamina", QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Stamina")},
        {"goalkeeping", QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Goalkeeping")},
    };
    for (const auto& [known, name] : NAMES)
        if (known == key) return PaneTexts::tr(name);
    QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    name[0] = name[0].toUpper();
    return name;
}

bool written(std::string_view attribute) {
    return std::find(knowledge::ATTRIBUTES_WRITTEN.begin(), knowledge::ATTRIBUTES_WRITTEN.end(), attribute) !=
           knowledge::ATTRIBUTES_WRITTEN.end();
}

// What a rating's note says.
QString stored_text(int nibble, int low, int high) {
    return PaneTexts::tr("stored as %1   (%2-%3)").arg(nibble).arg(low).arg(high);
}
QString unwritten_text() { return PaneTexts::tr("not written to the cartridge"); }


// One rating: label, scale and spin box sharing one value, and the bar, on
// grid row 2 * `index`; the note on the row below, under its bar, so the
// rows keep to the smallest window, where the scales narrow to make room.
// `normalising` is true while the pane is being built: the row then writes the
// normalised rating without a step of its own (the pane records one for all).
void _stat_row(PaneHost& studio, QWidget* parent, int index, const Json& player, const JsonPath& at,
               const std::string& key) {
    const int row = 2 * index;
    QString name = attribute_name(key);
    if (!written(key)) name = PaneTexts::tr("%1 *").arg(name);
    const int char_width = QFontMetrics(parent->font()).horizontalAdvance(QLatin1Char('0'));
    auto* label = new QLabel(name, parent);
    label->setContentsMargins(0, 0, 8, 0);
    grid(parent)->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto* scale = new Narrowing<QSlider>({SCALE_CHARS, SCALE_LEAST_CHARS}, Qt::Horizontal, parent);
    scale->setObjectName(QString::fromStdString(key) + QStringLiteral("_scale"));
    scale->setRange(0, 99);
    scale->setAccessibleName(PaneTexts::tr("%1 scale").arg(attribute_name(key)));
    auto* scale_cell = new QWidget(parent);
    auto* scale_layout = new QHBoxLayout(scale_cell);
    scale_layout->setContentsMargins(0, 0, 8, 0);
    scale_layout->addWidget(scale);
    grid(parent)->addWidget(scale_cell, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    auto* spin = new WholeSpinBox(0, 99, parent);
    spin->setObjectName(QString::fromStdString(key));
    spin->setFixedWidth(char_width * 5 + 32);
    grid(parent)->addWidget(spin, row, 2, Qt::AlignLeft | Qt::AlignVCenter);
    auto* bar = new QLabel(parent);
    bar->setObjectName(QString::fromStdString(key) + QStringLiteral("_bar"));
    const QString plain_name = attribute_name(key);
    bar->setAccessibleName(PaneTexts::tr("%1 bar").arg(plain_name));
    bar->setContentsMargins(8, 0, 8, 0);
    grid(parent)->addWidget(bar, row, 3, Qt::AlignLeft | Qt::AlignVCenter);
    auto* note = new QLabel(parent);
    note->setObjectName(QString::fromStdString(key) + QStringLiteral("_note"));
    make_muted(note);
    note->setContentsMargins(8, 0, 0, 4);
    grid(parent)->addWidget(note, row + 1, 3, Qt::AlignLeft | Qt::AlignTop);

    const auto redraw = [&studio, at, key, name, plain_name, bar, note](int value) {
        const int v = std::clamp(value, 0, 99);
        // A rating already stored as this number (50.0 for 50) is left as
        // written: the history counts the two as equal and stores nothing.
        JsonPath rating_at = at;
        rating_at.emplace_back(key);
        studio.session().set(rating_at, v, edit_step_name(studio.pack(), at, name));
        show_picture(bar, preview::stat_bar(v));
        if (written(key)) {
            const int n = knowledge::rating_to_nibble(v);
            const auto [lo, hi] = knowledge::nibble_band(n);
            note->setText(stored_text(n, lo, hi));
            bar->setAccessibleDescription(
                PaneTexts::tr("%1 %2, stored as %3 (%4–%5)").arg(plain_name).arg(v).arg(n).arg(lo).arg(hi));
        } else {
            note->setText(unwritten_text());
            bar->setAccessibleDescription(PaneTexts::tr("%1 %2, not written to the cartridge").arg(plain_name).arg(v));
        }
    };
    QObject::connect(scale, &QSlider::valueChanged, spin, [spin](int value) {
        if (read_whole(spin->text_value(), 0, 99) != value) spin->set_text_value(QString::number(value));
    });
    QObject::connect(spin, &WholeSpinBox::text_value_changed, scale, [scale, redraw](const QString& text) {
        const auto value = read_whole(text, 0, 99);
        if (!value) return;
        const QSignalBlocker quiet(scale);
        scale->setValue(*value);
        redraw(*value);
    });
    const int start = pack::stored_rating(player, key);
    spin->set_text_value(QString::number(std::clamp(start, 0, 99)));
}

}  // namespace

void editor_player(PaneHost& studio, std::size_t team_index, std::size_t slot) {
    QWidget* pane = studio.editor();
    const Json& player = studio.pack()["teams"].at(team_index)["players"].at(slot);
    const JsonPath at = {"teams", static_cast<int>(team_index), "players", static_cast<int>(slot)};
    const std::string iid = pack::ItemId::for_player(team_index, slot).text();
    const Json* stored_name = member(player, "name");
    studio.forms().head(pane,
                 PaneTexts::tr("Slot %1 - %2")
                     .arg(slot)
                     .arg(stored_name && truthy(*stored_name) ? QString::fromStdString(plain(*stored_name))
                                                              : PaneTexts::tr("unnamed")),
                 PaneTexts::tr("Position in the squad decides who this is: slot %1 is %2. The shirt number is only a "
                                "label.")
                     .arg(slot)
                     .arg(role_phrase(slot)));

    const auto retitle = [&studio, &player, iid, slot] {
        studio.relabel(iid, pack::player_label(player, static_cast<int>(slot)));
    };
    // The fields in a box of their own: the wider rows below then do not
    // widen its columns.
    QWidget* fields = box(pane, 2);
    auto* warning = new FlowLabel({}, fields);
    warning->setObjectName(QStringLiteral("name_warning"));
    set_text_colour(warning, QColor(0xb0, 0x20, 0x20));
    warning->setContentsMargins(8, 0, 8, 0);
    // Under the name's note, beside the shirt number (which has none), where
    // it has the row's room to wrap in.
    grid(fields)->addWidget(warning, 1, 2, 1, 2, Qt::AlignVCenter);
    const auto name_checked = [&player, warning, retitle] {
        const Json* value = member(player, "name");
        const std::u32string name =
            utf8_decode(value && value->is_string() ? value->get_ref<const std::string&>() : std::string());
        std::set<char32_t> bad;
        for (const char32_t c : name)
            if (c > 0x7f || knowledge::NAME_CHARS.find(static_cast<char>(c)) == std::string_view::npos) bad.insert(c);
        QStringList shown;
        for (const char32_t c : bad) shown << QString::fromStdString(utf8_encode(c));
        warning->setText(shown.isEmpty() ? QString() : PaneTexts::tr("cannot be shown: %1").arg(shown.join(' ')));
        retitle();
    };
    studio.forms().bind_entry(fields, 0, PaneTexts::tr("Name"), at, "name", 18, knowledge::NAME_MAX,
                       PaneTexts::tr("%1 characters, letters and spaces").arg(knowledge::NAME_MAX), name_checked)
        .field->setObjectName(QStringLiteral("name"));
    studio.forms().bind_int(fields, 1, PaneTexts::tr("Shirt number"), at, "shirt_number", 1, 99)
        ->setObjectName(QStringLiteral("shirt_number"));
    QStringList positions;
    for (const std::string_view p : knowledge::POSITIONS) positions << QString::fromUtf8(p.data(), int(p.size()));
    studio.forms().bind_combo(fields, 2, PaneTexts::tr("Position"), at, "position", positions, {}, retitle, 8)
        ->setObjectName(QStringLiteral("position"));
    name_checked();
    separator(pane, 5);

    // Appearance.
    // Title, text and picture in a box of their own, the two rows below: the
    // rows' notes then do not push the picture to the right.
    QWidget* look = box(pane, 6);
    auto* intro = new QWidget(look);
    // The text up to a readable measure with the picture beside it; in a
    // narrower pane the two share what there is. The column after the
    // picture takes what is left over.
    spread(panel_grid(intro, 0), 4);
    grid(look)->addWidget(intro, 0, 0, 1, 4);
    section_title(intro, 0, PaneTexts::tr("Appearance"), 3);
    auto* text = new FlowLabel(
        PaneTexts::tr("One byte, and it is not what its name says. The top half picks the palette the sprite "
                      "is drawn with - dark hair or fair, and nothing else the strip survives. The bottom half "
                      "changes nothing in a match, though the cartridge varies it from 0 to 13. Measured by "
                      "setting it and looking; the pictures are that player with that value."),
        intro, 60);
    make_muted(text);
    grid(intro)->addWidget(text, 1, 0, 1, 3);
    auto* picture_column = new QWidget(intro);
    auto* picture_layout = new QVBoxLayout(picture_column);
    picture_layout->setContentsMargins(16, 0, 0, 0);
    auto* head = new QLabel(picture_column);
    head->setObjectName(QStringLiteral("appearance_picture"));
    head->setAccessibleName(PaneTexts::tr("Appearance picture"));
    // Up to a short line's width: under a picture narrower than the note, it
    // reads as a caption rather than a column of single words.
    auto* head_note = new FlowLabel({}, picture_column, 34);
    head_note->setObjectName(QStringLiteral("appearance_note"));
    make_muted(head_note);
    picture_layout->addWidget(head);
    picture_layout->addWidget(head_note);
    grid(intro)->addWidget(picture_column, 0, 3, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    grid(intro)->setRowStretch(2, 1);  // a picture taller than the text leaves its room below the text
    const auto redraw_head = [&studio, &player, head, head_note] {
        const Json* value = member(player, "skin_tone");
        const int v = value ? preview::appearance_bits(*value) : 0;
        show_picture(head, preview::player_appearance(v));
        // The preview module names the appearance; the pane only sets the two parts out.
        head_note->setText(PaneTexts::tr("%1 - %2")
                               .arg(QString::fromUtf8(preview::APPEARANCE[v].first.data()),
                                    QString::fromUtf8(preview::APPEARANCE[v].second.data())));
        head->setAccessibleDescription(PaneTexts::tr("The player's sprite with appearance %1: %2")
                                           .arg(v)
                                           .arg(head_note->text()));
    };
    studio.forms().bind_int(look, 2, PaneTexts::tr("Hair colour"), at, "skin_tone", 0, 3,
                     PaneTexts::tr("0 dark, 1 fair; 2 and 3 break the sprite"), redraw_head)
        ->setObjectName(QStringLiteral("skin_tone"));
    studio.forms().bind_int(look, 3, PaneTexts::tr("Unused"), at, "hair_style", 0, 15,
                     PaneTexts::tr("kept so a squad round-trips; nothing reads it"))
        ->setObjectName(QStringLiteral("hair_style"));
    redraw_head();
    separator(pane, 7);

    // Ratings.
    section_title(pane, 8, PaneTexts::tr("Ratings"), 4);
    muted_text(pane, 9,
               PaneTexts::tr("A rating is 0-99 in the pack and four bits in the cartridge, and only 2-9 of those are "
                              "used. The pale band behind each bar is the range that stores as the same value - two "
                              "players inside one band play identically."),
               0, 4);
    QWidget* ratings = box(pane, 10);
    // A missing or out-of-range rating is written back while building: one step for all.
    const bool normalise = !studio.session().suspended();
    if (normalise) studio.session().begin_step(edit_step_name(studio.pack(), at, PaneTexts::tr("ratings")));
    int row = 0;
    for (const std::string_view attribute : knowledge::ATTRIBUTES)
        _stat_row(studio, ratings, row++, player, at, std::string(attribute));
    if (normalise) studio.session().end_step();
}

}  // namespace kavra::app
