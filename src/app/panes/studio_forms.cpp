// SPDX-License-Identifier: GPL-3.0-or-later
// The form helpers: every pane builds its rows with these, and every field
// writes straight into the open pack and reports the change through mark_dirty.
#include "studio.hpp"

#include "panes_support.hpp"
#include "style.hpp"
#include "whole_spin_box.hpp"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace kavra::app {
namespace {

// The width in pixels of `chars` zeros in the widget's own font, plus 12. With a zero 8 pixels
// wide, 10 characters give 8 * 10 + 12 = 92. The font is measured at the moment of the call, so a
// font set on the widget later does not change a width already fixed.
int chars_wide(const QWidget* widget, int chars) {
    return QFontMetrics(widget->font()).horizontalAdvance(QLatin1Char('0')) * chars + 12;
}

// A missing key and a falsy value both come back as an empty string, so a caller cannot tell them
// apart. `_bind_int` reads the member itself for this reason: a falsy value that is present is
// still shown there.
QString shown_text(const Json& target, const std::string& key) {
    const Json* value = member(target, key);
    return value && truthy(*value) ? QString::fromStdString(plain(*value)) : QString();
}

}  // namespace

// The cast is unchecked: `parent` must already carry a QGridLayout before a helper is called on
// it. The rows share its columns: the label in 0, the field in 1 and the note in 2.
QGridLayout* Studio::grid_of(QWidget* parent) const { return static_cast<QGridLayout*>(parent->layout()); }

QLabel* Studio::row_label(QWidget* parent, int row, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setContentsMargins(0, 3, 12, 3);  // the widest label still keeps its field apart
    grid_of(parent)->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel* Studio::muted_note(QWidget* parent, int row, const QString& note) {
    auto* label = new QLabel(note, parent);
    make_muted(label);
    label->setContentsMargins(8, 0, 8, 0);
    grid_of(parent)->addWidget(label, row, 2, Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The heading takes row 0 and the line under it row 1, both across four columns, so a form's own
// rows have to start below them.
void Studio::_head(QWidget* parent, const QString& text, const QString& sub) {
    auto* heading = new QLabel(text, parent);
    heading->setFont(heading_font());
    heading->setObjectName(QStringLiteral("heading"));
    grid_of(parent)->addWidget(heading, 0, 0, 1, 4, Qt::AlignLeft);
    if (sub.isEmpty()) return;
    auto* line = new QLabel(sub, parent);
    line->setObjectName(QStringLiteral("subheading"));
    make_muted(line);
    line->setContentsMargins(0, 2, 0, 10);
    fit_wrapped(line, 640);
    grid_of(parent)->addWidget(line, 1, 0, 1, 4, Qt::AlignLeft);
}

// The handler keeps `target` by reference but `key` by copy, so the Json object must stay at its
// address for as long as the field lives. The note label is made even for an empty note, because
// the caller gets it back in the EntryRow and can fill it later.
EntryRow Studio::_bind_entry(QWidget* parent, int row, const QString& label, Json& target, const std::string& key,
                             int width, std::optional<int> limit, const QString& note,
                             std::function<void()> on_change) {
    row_label(parent, row, label);
    auto* field = new QLineEdit(shown_text(target, key), parent);
    field->setFixedWidth(chars_wide(field, width));
    field->setContentsMargins(0, 3, 0, 3);
    grid_of(parent)->addWidget(field, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    QLabel* note_label = muted_note(parent, row, note);
    // Connected after the first text is in place, so filling the field does not count as an edit.
    // The field is also the context object, which ends the connection when the field is destroyed.
    connect(field, &QLineEdit::textChanged, field, [this, field, &target, key, limit, on_change](const QString& text) {
        if (_suspend) return;
        // With a limit of 3, "abcd" is set back to "abc"; the nested run stores that and reports
        // it, and this outer run must then stop, or it would store the long text over it.
        if (limit && text.size() > *limit) {
            field->setText(text.left(*limit));  // runs this handler again for the cut text
            return;
        }
        // Emptying the field stores an empty string and leaves the key in place. The address
        // passed on the next line is taken after the assignment, since the key may not have
        // existed before it.
        target[key] = text.toStdString();
        mark_dirty(field, &target[key]);
        if (on_change) on_change();
    });
    return {field, note_label};
}

WholeSpinBox* Studio::_bind_int(QWidget* parent, int row, const QString& label, Json& target, const std::string& key,
                                int lo, int hi, const QString& note, std::function<void()> on_change, int width) {
    row_label(parent, row, label);
    auto* box = new WholeSpinBox(lo, hi, parent);
    const Json* value = member(target, key);
    // A missing key shows `lo` without writing it to the pack. A value outside the range is shown
    // as it is, and the box marks it as invalid, since its own handler is connected in its
    // constructor.
    box->set_text_value(value ? QString::fromStdString(plain(*value)) : QString::number(lo));
    box->setFixedWidth(chars_wide(box, width) + 20);
    grid_of(parent)->addWidget(box, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    if (!note.isEmpty()) muted_note(parent, row, note);
    connect(box, &WholeSpinBox::text_value_changed, box, [this, lo, hi, &target, key, on_change](const QString& text) {
        if (_suspend) return;
        // In a range of 0 to 100, "150" stores 100 and "7.5" stores 7, while the typed text stays
        // in the box. Text that is no number stores nothing, so the pack keeps its last number.
        // The box reads its text with the same function and limits, so what it returns to agrees
        // with the pack.
        const std::optional<int> number = read_whole(text, lo, hi);
        if (!number) return;
        target[key] = *number;
        mark_dirty(nullptr, &target[key]);
        if (on_change) on_change();
    });
    return box;
}

QComboBox* Studio::_bind_combo(QWidget* parent, int row, const QString& label, Json& target, const std::string& key,
                               const QStringList& values, const QString& note, std::function<void()> on_change,
                               int width) {
    row_label(parent, row, label);
    auto* combo = new QComboBox(parent);
    combo->addItems(values);
    const QString current = shown_text(target, key);
    const int index = values.indexOf(current);
    // Filling an empty combo box selects its first item, so the index is set even when it is -1;
    // otherwise a value outside the list would look like the first choice.
    combo->setCurrentIndex(index);
    if (index < 0) {
        // A value outside the list still shows, in the colour of any value
        // rather than greyed like a hint, so the box does not look disabled.
        combo->setPlaceholderText(current);
        QPalette palette = combo->palette();
        // The disabled group keeps its own placeholder colour, so a box that really is disabled
        // still looks it.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::PlaceholderText, palette.color(group, QPalette::ButtonText));
        combo->setPalette(palette);
    }
    combo->setFixedWidth(chars_wide(combo, width) + 20);
    grid_of(parent)->addWidget(combo, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    if (!note.isEmpty()) muted_note(parent, row, note);
    connect(combo, &QComboBox::currentTextChanged, combo, [this, combo, &target, key, on_change](const QString& text) {
        // Clearing the selection also emits this signal, with an empty text; without the index
        // test that would overwrite a value that is not in the list.
        if (_suspend || combo->currentIndex() < 0) return;
        target[key] = text.toStdString();
        mark_dirty(nullptr, &target[key]);
        if (on_change) on_change();
    });
    return combo;
}

QLabel* Studio::_image(QWidget* parent, const QImage& picture, const Placement& placement) {
    // The pixmap goes into `_images` first, and the label is then given that last entry.
    _images.push_back(QPixmap::fromImage(picture));
    auto* label = new QLabel(parent);
    paint_panel(label);
    label->setPixmap(_images.back());
    grid_of(parent)->addWidget(label, placement.row, placement.column, placement.row_span, placement.column_span,
                               placement.alignment);
    return label;
}

}  // namespace kavra::app
