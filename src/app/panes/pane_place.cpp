// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/pane_place.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace kavra::app {
namespace {

QList<QTabWidget*> tab_widgets(const QWidget& pane) { return pane.findChildren<QTabWidget*>(); }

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
