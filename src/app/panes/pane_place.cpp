// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/pane_place.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>

namespace kavra::app {
namespace {

QList<QTabWidget*> tab_widgets(const QWidget& pane) { return pane.findChildren<QTabWidget*>(); }

bool takes_keyboard_focus(const QWidget& pane, const QWidget& widget) {
    return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget.isEnabled() && widget.isVisibleTo(&pane) &&
           !widget.focusProxy();
}

bool alike(const QWidget& widget, const QString& class_name, const QString& object_name, const QString& accessible_name) {
    return QLatin1String(widget.metaObject()->className()) == class_name && widget.objectName() == object_name &&
           widget.accessibleName() == accessible_name;
}

}  // namespace

PanePlace::PanePlace(const QScrollArea& area, const QWidget& pane, std::string iid)
    : iid_(std::move(iid)), scrolled_(area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()) {
    for (const QTabWidget* tabs : tab_widgets(pane)) tabs_.push_back(tabs->currentIndex());
}

void PanePlace::restore(QScrollArea& area, QWidget& pane) const {
    const QList<QTabWidget*> tabs = tab_widgets(pane);
    // The same item can be built with other tab widgets (a stadium that gained
    // a profile): then only the scroll offsets are kept.
    if (static_cast<std::size_t>(tabs.size()) == tabs_.size())
        for (qsizetype i = 0; i < tabs.size(); ++i) tabs[i]->setCurrentIndex(tabs_[static_cast<std::size_t>(i)]);
    lay_out_pane(area, pane);
    area.horizontalScrollBar()->setValue(scrolled_.x());
    area.verticalScrollBar()->setValue(scrolled_.y());
}

PaneFocus::PaneFocus(const QWidget& pane, const QWidget& field, std::string iid)
    : iid_(std::move(iid)), class_name_(QLatin1String(field.metaObject()->className())),
      object_name_(field.objectName()), accessible_name_(field.accessibleName()) {
    for (const QWidget* widget : pane.findChildren<QWidget*>()) {
        if (widget == &field) break;
        if (alike(*widget, class_name_, object_name_, accessible_name_)) ++ordinal_;
    }
    if (const auto* text = qobject_cast<const QLineEdit*>(&field)) cursor_ = text->cursorPosition();
}

QWidget* PaneFocus::find_in(const QWidget& pane) const {
    int left = ordinal_;
    for (QWidget* widget : pane.findChildren<QWidget*>()) {
        if (!alike(*widget, class_name_, object_name_, accessible_name_) || left-- > 0) continue;
        return takes_keyboard_focus(pane, *widget) ? widget : nullptr;
    }
    return nullptr;
}

void PaneFocus::give_to(QWidget& field) const {
    field.setFocus(Qt::OtherFocusReason);
    if (auto* text = qobject_cast<QLineEdit*>(&field); text && cursor_)
        text->setCursorPosition(std::min(*cursor_, static_cast<int>(text->text().size())));
}

QWidget* first_field(const QWidget& pane) {
    // The focus chain runs through the whole window; the pane's widgets follow the pane.
    for (QWidget* widget = pane.nextInFocusChain(); widget && widget != &pane; widget = widget->nextInFocusChain())
        if (pane.isAncestorOf(widget) && takes_keyboard_focus(pane, *widget)) return widget;
    return nullptr;
}

void lay_out_pane(QScrollArea& area, QWidget& pane) {
    // A widget added to a shown parent is shown (and laid out) only later;
    // shown now, the pane and everything in it are laid out at once.
    if (area.isVisible()) pane.show();
    if (QLayout* holder = area.widget() ? area.widget()->layout() : nullptr) holder->activate();
    // The area fits the widget it holds to the viewport and sets its scroll
    // ranges when its layout is asked for.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&area, &request);
}

void scroll_into_view(QScrollArea& area, QWidget& widget) {
    // A page just brought forward (a tab) may not be laid out yet: lay out
    // every widget from the pane down to `widget`, outermost first, so that
    // its place is known.
    std::vector<QWidget*> chain;
    for (QWidget* w = widget.parentWidget(); w && w != area.widget(); w = w->parentWidget()) chain.push_back(w);
    for (auto w = chain.rbegin(); w != chain.rend(); ++w)
        if (QLayout* layout = (*w)->layout()) {
            layout->invalidate();
            layout->activate();
        }
    // The whole field when it fits, with a little room around it.
    area.ensureWidgetVisible(&widget, 16, 24);
}

}  // namespace kavra::app
