// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/panes.hpp"

#include "panes/panes_support.hpp"
#include "panes/pane_host.hpp"
#include "panes/reflow.hpp"
#include "shell/style.hpp"

#include "image/qimage.hpp"
#include "pack/item_id.hpp"
#include "image/qimage.hpp"
#include "pack/model.hpp"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kavra::app {

void show_picture(QLabel* label, const Raster& picture) {
    label->setPixmap(sharp_pixmap(image::to_qimage(picture), label));
    const QMargins margins = label->contentsMargins();
    label->setMinimumSize(label->pixmap().deviceIndependentSize().toSize() +
                          QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
}

namespace {

bool takes_input(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

void build_pane_widgets(PaneHost& studio, const std::string& iid) {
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

bool has_buddy_label(const QWidget* field) {
    const QWidget* parent = field->parentWidget();
    if (!parent) return false;
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == field) return true;
    return false;
}

// The fields in the cells of `row` right of `column`, up to the next label
// with text (a note), those inside a cell's own widget included.
QList<QWidget*> fields_right_of(QGridLayout* grid, int row, int column) {
    QList<QWidget*> fields;
    for (int c = column; c < grid->columnCount(); ++c) {
        QLayoutItem* cell = grid->itemAtPosition(row, c);
        QWidget* widget = cell ? cell->widget() : nullptr;
        if (!widget) continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) break;
        if (takes_input(widget)) fields << widget;
        for (QWidget* inner : widget->findChildren<QWidget*>())
            if (takes_input(inner)) fields << inner;
    }
    return fields;
}

}  // namespace

void name_fields_by_their_labels(QWidget* pane) {
    // A row of widgets: a caption names the field right after it.
    for (QBoxLayout* row : pane->findChildren<QBoxLayout*>()) {
        for (int i = 0; i + 1 < row->count(); ++i) {
            auto* label = qobject_cast<QLabel*>(row->itemAt(i)->widget());
            QWidget* field = row->itemAt(i + 1)->widget();
            if (!label || label->buddy() || label->text().isEmpty() || !field || !takes_input(field)) continue;
            if (field->accessibleName().isEmpty() && !has_buddy_label(field)) label->setBuddy(field);
        }
    }
    QList<QGridLayout*> grids = pane->findChildren<QGridLayout*>();
    if (auto* own = qobject_cast<QGridLayout*>(pane->layout())) grids.prepend(own);
    for (QGridLayout* grid : grids) {
        for (int i = 0; i < grid->count(); ++i) {
            auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
            if (!label || label->text().isEmpty() || !label->pixmap().isNull()) continue;
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            for (QWidget* field : fields_right_of(grid, row, column + columns)) {
                if (!field->accessibleName().isEmpty() || has_buddy_label(field)) continue;
                // A sibling is named through its buddy; a field in a cell of its own by the label's text.
                if (!label->buddy() && field->parentWidget() == label->parentWidget())
                    label->setBuddy(field);
                else
                    field->setAccessibleName(label->text().remove(QLatin1Char('&')));
            }
        }
    }
}

void build_pane(PaneHost& studio, const std::string& iid) {
    build_pane_widgets(studio, iid);
    // Every pane spans the area's width, its last column taking what the
    // others leave, so its notes wrap at the room there is.
    spread(grid(studio.editor()), 3);
    name_fields_by_their_labels(studio.editor());
}

}  // namespace kavra::app
