// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/form_builder.hpp"

#include "session/document_session.hpp"

#include "panes/pane_texts.hpp"
#include "panes/panes_support.hpp"
#include "panes/reflow.hpp"
#include "shell/style.hpp"
#include "panes/whole_spin_box.hpp"

#include "pack/edit.hpp"
#include "pack/model.hpp"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>

namespace kavra::app {
namespace {

QString shown_text(const Json* target, const std::string& key) {
    const Json* value = target ? member(*target, key) : nullptr;
    return value && truthy(*value) ? QString::fromStdString(plain(*value)) : QString();
}

QGridLayout* grid_of(QWidget* parent) { return static_cast<QGridLayout*>(parent->layout()); }

// The fewest digits a field narrows to in a narrow pane: enough to read and
// edit a word or a value in it.
constexpr int ENTRY_LEAST_CHARS = 10;
constexpr int COMBO_LEAST_CHARS = 8;
// The fewest characters per line a note beside a field keeps.
constexpr int NOTE_LEAST_CHARS = 16;

}  // namespace

FormBuilder::FormBuilder(DocumentSession& session) : session_(session) {}

QString step_place(const Json& pack, const JsonPath& item) {
    const auto words = [](const std::string& label) { return QString::fromStdString(label).simplified(); };
    const Json* team = item.size() >= 2 ? pack::value_at(pack, {item[0], item[1]}) : nullptr;
    if (item.size() >= 2 && item[0] == PathStep("stadiums") && team) return words(pack::stadium_label(*team));
    if (!team || item[0] != PathStep("teams")) return PaneTexts::tr("Pack");
    QString place = words(pack::team_label(*team));
    if (item.size() >= 4 && std::holds_alternative<int>(item[3]))
        if (const Json* player = pack::value_at(pack, {item[0], item[1], item[2], item[3]}))
            place += QStringLiteral(" › ") + words(pack::player_label(*player, std::get<int>(item[3])));
    return place;
}

QString edit_step_name(const Json& pack, const JsonPath& item, const QString& what) {
    return PaneTexts::tr("Edit %1 › %2").arg(step_place(pack, item), what);
}

bool FormBuilder::store(const JsonPath& target, const std::string& key, Json value, const QString& label,
                        pack::Document::Group group) {
    JsonPath at = target;
    at.emplace_back(key);
    // The label as the row shows it, without its access letter.
    QString what = label;
    what.remove(QLatin1Char('&'));
    return session_.set(at, std::move(value), edit_step_name(session_.pack(), target, what), group);
}

QLabel* FormBuilder::row_label(QWidget* parent, int row, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setContentsMargins(0, 3, 12, 3);  // the widest label still keeps its field apart
    grid_of(parent)->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel* FormBuilder::muted_note(QWidget* parent, int row, const QString& note) {
    // Beside its field, to the grid's right edge: it wraps in what the row
    // leaves, and a narrow row narrows the field before the note.
    auto* label = new FlowLabel(note, parent, NOTE_LEAST_CHARS, NOTE_LEAST_CHARS);
    make_muted(label);
    // A little room above and below: notes of neighbouring rows that wrap
    // onto several lines would otherwise read as one paragraph.
    label->setContentsMargins(8, 2, 8, 2);
    grid_of(parent)->addWidget(label, row, 2, 1, -1, Qt::AlignVCenter);
    return label;
}

void FormBuilder::head(QWidget* parent, const QString& text, const QString& sub) {
    auto* heading = new QLabel(text, parent);
    heading->setFont(heading_font());
    heading->setObjectName(QStringLiteral("heading"));
    grid_of(parent)->addWidget(heading, 0, 0, 1, 4, Qt::AlignLeft);
    if (sub.isEmpty()) return;
    auto* line = new FlowLabel(sub, parent);
    line->setObjectName(QStringLiteral("subheading"));
    make_muted(line);
    line->setContentsMargins(0, 2, 0, 10);
    grid_of(parent)->addWidget(line, 1, 0, 1, 4);
}

EntryRow FormBuilder::bind_entry(QWidget* parent, int row, const QString& label, const JsonPath& target, const std::string& key,
                             int width, std::optional<int> limit, const QString& note,
                             std::function<void()> on_change) {
    QLabel* caption = row_label(parent, row, label);
    // As wide as `width` digits where the pane has the room, down to a few.
    auto* field = new Narrowing<QLineEdit>({width, ENTRY_LEAST_CHARS}, shown_text(pack::value_at(session_.pack(), target), key), parent);
    caption->setBuddy(field);  // the label names the field for screen readers
    field->setCursorPosition(0);  // a text longer than the field shows its start, not its end
    field->setContentsMargins(0, 3, 0, 3);
    grid_of(parent)->addWidget(field, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    QLabel* note_label = muted_note(parent, row, note);
    QObject::connect(field, &QLineEdit::textChanged, field, [this, field, target, key, label, limit, on_change](const QString& text) {
        if (session_.suspended()) return;
        if (limit && text.size() > *limit) {
            field->setText(text.left(*limit));  // runs this handler again for the cut text
            return;
        }
        store(target, key, text.toStdString(), label, field);
        if (on_change) on_change();
    });
    return {field, note_label};
}

WholeSpinBox* FormBuilder::bind_int(QWidget* parent, int row, const QString& label, const JsonPath& target, const std::string& key,
                                int lo, int hi, const QString& note, std::function<void()> on_change, int width) {
    QLabel* caption = row_label(parent, row, label);
    auto* box = new WholeSpinBox(lo, hi, parent);
    caption->setBuddy(box);
    const Json* item = pack::value_at(session_.pack(), target);
    const Json* value = item ? member(*item, key) : nullptr;
    box->show_stored(value ? QString::fromStdString(plain(*value)) : QString::number(lo));
    box->setFixedWidth(chars_wide(box, width) + 20);
    grid_of(parent)->addWidget(box, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    if (!note.isEmpty()) muted_note(parent, row, note);
    QObject::connect(box, &WholeSpinBox::text_value_changed, box, [this, lo, hi, target, key, label, on_change](const QString& text) {
        if (session_.suspended()) return;
        const std::optional<int> number = read_whole(text, lo, hi);
        if (!number) return;
        store(target, key, *number, label, nullptr);
        if (on_change) on_change();
    });
    return box;
}

QComboBox* FormBuilder::bind_combo(QWidget* parent, int row, const QString& label, const JsonPath& target, const std::string& key,
                               const QStringList& values, const QString& note, std::function<void()> on_change,
                               int width) {
    QLabel* caption = row_label(parent, row, label);
    auto* combo = new Narrowing<QComboBox>({width, COMBO_LEAST_CHARS, 20}, parent);
    caption->setBuddy(combo);
    combo->addItems(values);
    const QString current = shown_text(pack::value_at(session_.pack(), target), key);
    const int index = values.indexOf(current);
    combo->setCurrentIndex(index);
    if (index < 0) {
        // A value outside the list still shows, in the colour of any value
        // rather than greyed like a hint, so the box does not look disabled.
        combo->setPlaceholderText(current);
        QPalette palette = combo->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::PlaceholderText, palette.color(group, QPalette::ButtonText));
        combo->setPalette(palette);
    }
    grid_of(parent)->addWidget(combo, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    if (!note.isEmpty()) muted_note(parent, row, note);
    QObject::connect(combo, &QComboBox::currentTextChanged, combo, [this, combo, target, key, label, on_change](const QString& text) {
        if (session_.suspended() || combo->currentIndex() < 0) return;
        store(target, key, text.toStdString(), label, nullptr);
        if (on_change) on_change();
    });
    return combo;
}

QLabel* FormBuilder::picture(QWidget* parent, const QImage& image, const Placement& placement) {
    auto* label = new QLabel(parent);
    paint_panel(label);
    label->setPixmap(sharp_pixmap(image, label));
    grid_of(parent)->addWidget(label, placement.row, placement.column, placement.row_span, placement.column_span,
                               placement.alignment);
    return label;
}

}  // namespace kavra::app
