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
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <vector>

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

void collect_tab_stops(QWidget* widget, QList<QWidget*>& stops);

// Whether `layout` or a layout inside it places `widget`.
bool places(QLayout* layout, const QWidget* widget) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && places(item->layout(), widget))) return true;
    }
    return false;
}

// The widgets of a layout in reading order: a grid's cells row by row, left
// to right; a row's or column's items in turn.
void collect_tab_stops(QLayout* layout, QList<QWidget*>& stops) {
    std::vector<std::pair<std::pair<int, int>, QLayoutItem*>> items;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        int row = 0, column = i, rows = 0, columns = 0;
        if (grid) grid->getItemPosition(i, &row, &column, &rows, &columns);
        items.push_back({{row, column}, layout->itemAt(i)});
    }
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, item] : items) {
        if (QWidget* widget = item->widget())
            collect_tab_stops(widget, stops);
        else if (QLayout* inner = item->layout())
            collect_tab_stops(inner, stops);
    }
}

void collect_tab_stops(QWidget* widget, QList<QWidget*>& stops) {
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        stops << tabs->tabBar();
        for (int page = 0; page < tabs->count(); ++page) collect_tab_stops(tabs->widget(page), stops);
        return;
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
        if (scroll->focusPolicy() & Qt::TabFocus) stops << scroll;
        if (scroll->widget()) collect_tab_stops(scroll->widget(), stops);
        return;
    }
    if (widget->focusPolicy() & Qt::TabFocus) {
        stops << widget;  // a field, with whatever it holds inside
        return;
    }
    if (widget->layout()) collect_tab_stops(widget->layout(), stops);
    // Widgets placed by hand rather than by a layout, in the order they were made.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && (!widget->layout() || !places(widget->layout(), child)))
            collect_tab_stops(child, stops);
}

}  // namespace

QList<QWidget*> order_tabs_by_reading(QWidget* pane) {
    QList<QWidget*> stops;
    if (pane->layout()) collect_tab_stops(pane->layout(), stops);
    for (qsizetype i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
    return stops;
}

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

namespace {

// A combo box is read out by its value unless it has a name of its own: it
// takes its label's.
void name_combos_by_their_labels(QWidget* pane) {
    for (QLabel* label : pane->findChildren<QLabel*>())
        if (auto* combo = qobject_cast<QComboBox*>(label->buddy()); combo && combo->accessibleName().isEmpty())
            combo->setAccessibleName(label->text().remove(QLatin1Char('&')).trimmed());
}

}  // namespace

QList<QWidget*> build_pane(PaneHost& studio, const std::string& iid) {
    build_pane_widgets(studio, iid);
    // Every pane spans the area's width, its last column taking what the
    // others leave, so its notes wrap at the room there is.
    spread(grid(studio.editor()), 3);
    name_fields_by_their_labels(studio.editor());
    name_combos_by_their_labels(studio.editor());
    return order_tabs_by_reading(studio.editor());
}

}  // namespace kavra::app
