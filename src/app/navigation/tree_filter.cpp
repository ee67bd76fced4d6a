// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/tree_filter.hpp"

#include "shell/studio.hpp"

#include "checker/tree_marks.hpp"
#include "locate/search.hpp"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <unordered_set>

namespace kavra::app {

// The tree is moved out of its place in the window's layout into a new column, under the filter
// field and the label. The steps depend on their order: the column takes the tree's place while
// the tree is still in the old layout, and only then is the tree added to the column, which
// becomes its parent.
TreeFilter::TreeFilter(Studio& studio) : QObject(&studio), studio_(studio) {
    QTreeWidget* tree = studio.tree();
    QWidget* body = tree->parentWidget();
    auto* column = new QWidget(body);
    column->setObjectName(QStringLiteral("treeColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    field_ = new QLineEdit(column);
    field_->setObjectName(QStringLiteral("treeFilter"));
    field_->setAccessibleName(tr("Filter the tree"));
    field_->setPlaceholderText(tr("Filter (Ctrl+K to go to an item)"));
    field_->setClearButtonEnabled(true);
    // The width is the tree's at this moment and does not follow it later.
    field_->setFixedWidth(tree->width());
    if (auto* row = qobject_cast<QBoxLayout*>(body->layout())) {
        delete row->replaceWidget(tree, column);  // the layout item that held the tree
    }
    none_ = new QLabel(tr("No matches"), column);
    none_->setObjectName(QStringLiteral("treeFilterNone"));
    none_->setForegroundRole(QPalette::PlaceholderText);
    none_->hide();
    layout->addWidget(field_);
    layout->addWidget(none_);
    layout->addWidget(tree, 1);
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::textChanged, this, &TreeFilter::apply);
    // A rebuilt tree shows every item again, and may show another pack.
    connect(&studio, &Studio::tree_rebuilt, this, [this] {
        index_.reset();
        if (!field_->text().isEmpty()) apply();
    });
    // An edit makes the index stale, but the filter is not applied again here; the next apply()
    // builds a new index.
    connect(&studio, &Studio::history_changed, this, [this] { index_.reset(); });
}

void TreeFilter::apply() {
    QTreeWidget* tree = studio_.tree();
    const std::string query = field_->text().toStdString();
    std::unordered_set<std::string> shown;
    if (!field_->text().trimmed().isEmpty()) {
        // The index is built on first need and kept between keystrokes, until an edit or a rebuilt
        // tree drops it.
        if (!index_) index_.emplace(studio_.pack());
        const auto& items = index_->items();
        // The limit is the number of items, so no match is cut off, as a hidden match could not be
        // reached by scrolling. For each match the loop below also adds the items above it, since
        // a child of a hidden item cannot be seen.
        for (const locate::Match& match : locate::search(*index_, query, items.size()))
            for (std::string iid = items[match.item].iid; !iid.empty(); iid = checker::parent_tree_item(iid))
                shown.insert(iid);
    }
    const bool all = field_->text().trimmed().isEmpty();
    none_->setVisible(!all && shown.empty());
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        const bool show = all || shown.count(item->data(0, Qt::UserRole).toString().toStdString()) > 0;
        item->setHidden(!show);
        // Branches that lead to a match are opened. Emptying the filter shows all items again but
        // does not close those branches.
        if (show && !all && item->childCount() > 0) item->setExpanded(true);
    }
}

bool TreeFilter::eventFilter(QObject* watched, QEvent* event) {
    // Escape empties the filter, so the whole tree shows again.
    if (watched == field_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !field_->text().isEmpty()) {
        field_->clear();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kavra::app
