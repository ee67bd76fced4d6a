// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/history_view.hpp"

#include "shell/studio.hpp"
#include "shell/window_place.hpp"

#include <QListWidget>

namespace kavra::app {

Qt::DockWidgetArea history_dock_area(int available_width, int window_width) {
    // Beside the tree while the screen has room for the window and the dock
    // side by side; else below the tree and the pane, where it takes height.
    return window_width + HISTORY_DOCK_WIDTH <= available_width ? Qt::LeftDockWidgetArea : Qt::BottomDockWidgetArea;
}

HistoryView::HistoryView(Studio& studio) : QDockWidget(tr("History"), &studio), studio_(studio) {
    setObjectName(QStringLiteral("historyView"));
    setAccessibleName(tr("History"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("historyList"));
    list_->setAccessibleName(tr("Edit steps"));
    list_->setUniformItemSizes(true);
    // A long step name is cut in its middle, so the saved mark at its end
    // stays in sight; the whole name is in the row's tool tip.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideMiddle);
    setWidget(list_);
    const auto jump = [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        if (row >= 0) studio_.go_to_history_step(static_cast<std::size_t>(row));
    };
    connect(list_, &QListWidget::itemClicked, this, jump);
    connect(list_, &QListWidget::itemActivated, this, jump);
    connect(&studio, &Studio::history_changed, this, &HistoryView::refresh);
    refresh();
}

void HistoryView::refresh() {
    const pack::Document& history = studio_.document();
    const std::vector<std::string> steps = history.step_names();
    const std::size_t done = history.undo_steps();
    const std::optional<std::size_t> saved = history.saved_step();
    const QBrush undone = palette().brush(QPalette::Disabled, QPalette::Text);
    list_->blockSignals(true);
    // The rows are updated in place: a click that jumps keeps its row.
    const int count = static_cast<int>(steps.size()) + 1;
    while (list_->count() > count) delete list_->takeItem(list_->count() - 1);
    while (list_->count() < count) list_->addItem(new QListWidgetItem);
    for (std::size_t row = 0; row <= steps.size(); ++row) {
        // Past the memory budget the oldest steps are dropped: the first row
        // is then the oldest state left, not the pack as opened.
        const bool dropped = history.dropped_steps() > 0;
        QString text = row == 0 ? (dropped ? tr("Older steps dropped") : tr("Pack as opened"))
                                : QString::fromStdString(steps[row - 1]);
        if (saved == row) text += tr("  \u2014 saved");
        QListWidgetItem* item = list_->item(static_cast<int>(row));
        item->setText(text);
        QString tip = text + QLatin1Char('\n') + (row == done ? tr("The pack is here") : tr("Click to undo or redo to here"));
        if (row == 0 && dropped)
            tip += QLatin1Char('\n') + tr("%n older step(s) were dropped to keep the history within its memory budget.",
                                           nullptr, static_cast<int>(history.dropped_steps()));
        item->setToolTip(tip);
        item->setForeground(row > done ? undone : palette().brush(QPalette::Active, QPalette::Text));
        QFont font = list_->font();
        font.setBold(row == done);
        item->setFont(font);
    }
    list_->setCurrentRow(static_cast<int>(done));
    list_->scrollToItem(list_->currentItem());
    list_->blockSignals(false);
}

HistoryView& toggle_history_view(Studio& studio) {
    auto* view = studio.findChild<HistoryView*>(QString(), Qt::FindDirectChildrenOnly);
    if (!view) {
        view = new HistoryView(studio);
        const Qt::DockWidgetArea area =
            history_dock_area(available_size(studio.screen()).width(), studio.minimumWidth());
        studio.addDockWidget(area, view);
        if (area == Qt::LeftDockWidgetArea)
            studio.resizeDocks({view}, {HISTORY_DOCK_WIDTH}, Qt::Horizontal);  // the pane keeps its room
        else
            studio.resizeDocks({view}, {HISTORY_DOCK_HEIGHT}, Qt::Vertical);
        view->show();
        return *view;
    }
    view->setVisible(!view->isVisible());
    if (view->isVisible()) view->refresh();
    return *view;
}

}  // namespace kavra::app
