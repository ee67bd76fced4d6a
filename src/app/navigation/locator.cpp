// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/locator.hpp"

#include "navigation/command_search.hpp"
#include "shell/commands.hpp"
#include "shell/studio.hpp"
#include "checking/studio_live_check.hpp"

#include "checker/tree_marks.hpp"
#include "locate/fold.hpp"
#include "locate/search.hpp"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kavra::app {
namespace {

constexpr int WIDTH = 620;
constexpr int ROWS = 12;

QString folded(const QString& text) { return QString::fromStdString(locate::fold(text.toStdString())); }

}  // namespace

// The locator is a child of the window but in none of its layouts, so it floats over the other
// widgets and place() has to set its geometry. It starts hidden and without an index; open()
// supplies what a mode needs before showing it.
Locator::Locator(Studio& studio) : QFrame(&studio), studio_(studio) {
    setObjectName(QStringLiteral("locator"));
    setAccessibleName(tr("Locator"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("locatorField"));
    field_->setClearButtonEnabled(true);
    layout->addWidget(field_);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("locatorList"));
    list_->setAccessibleName(tr("Matches"));
    list_->setColumnCount(2);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setFocusPolicy(Qt::NoFocus);  // the keys stay in the field
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    layout->addWidget(list_);
    none_ = new QLabel(tr("No matches"), this);
    none_->setObjectName(QStringLiteral("locatorNone"));
    none_->setForegroundRole(QPalette::PlaceholderText);
    none_->setContentsMargins(4, 2, 4, 2);
    none_->hide();
    layout->addWidget(none_);
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::textChanged, this, &Locator::update_list);
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // accept_current() acts on the current row, so the activated row has to become current
        // first.
        list_->setCurrentItem(item);
        accept_current();
    });
    // Clicking elsewhere in the window closes the locator.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // A null `now` means that no widget of the application has the focus, as when the user
        // switches to another program; the locator then stays open.
        if (isVisible() && now && now != this && !isAncestorOf(now)) hide();
    });
    hide();
}

void Locator::open(Mode mode) {
    mode_ = mode;
    // The index is built anew at each opening, because the pack may have been edited since the
    // last one. For commands it stays empty, as their search does not use it.
    index_.reset();
    if (mode == Mode::items) index_.emplace(studio_.pack());
    field_->setAccessibleName(mode == Mode::items ? tr("Go to item") : tr("Find a command"));
    field_->setPlaceholderText(mode == Mode::items
                                  ? tr("Name, id (t12, s9), team and shirt number, or ! for the findings")
                                  : tr("Command"));
    // Clearing the field would run update_list() through textChanged, but only if it held text.
    // With the signals blocked, the call below fills the list exactly once in either case, and
    // also when only the mode changed.
    field_->blockSignals(true);
    field_->clear();
    field_->blockSignals(false);
    update_list();
    // update_list() places the locator only while it is visible, so a first opening needs this
    // call to have its size before it shows.
    place();
    show();
    raise();
    field_->setFocus(Qt::ShortcutFocusReason);
}

void Locator::place() {
    const QRect area = studio_.centralWidget() ? studio_.centralWidget()->geometry() : studio_.rect();
    // WIDTH is an upper limit: in an area 500 wide the locator takes 500 - 24 = 476, which leaves
    // 12 at each side.
    const int width = std::min(WIDTH, area.width() - 24);
    // As tall as the matches need, up to ROWS of them.
    const int rows = std::clamp(list_->topLevelItemCount(), 1, ROWS);
    // An empty list has no row to measure, so the font's height stands in for one.
    const int row = list_->topLevelItemCount() > 0 ? list_->sizeHintForRow(0) : list_->fontMetrics().height() + 4;
    // isHidden() tells whether the label itself was hidden. isVisible() would be false for as long
    // as the locator is not shown, which is the case when open() first places it.
    const int body = !none_->isHidden() ? none_->sizeHint().height() : row * rows + 2 * list_->frameWidth();
    // The 18 covers the layout's margins of 6 above and 6 below and its spacing of 4, with 2 to
    // spare.
    const int height = field_->sizeHint().height() + body + 18;
    setGeometry(area.left() + (area.width() - width) / 2, area.top() + 6, width, height);
}

void Locator::update_list() {
    list_->clear();
    const QString query = field_->text();
    if (mode_ == Mode::commands)
        list_commands(query);
    else if (query.startsWith('!'))
        list_findings(query.mid(1));
    else
        list_items(query);
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list_->topLevelItem(i);
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        if (!row->data(0, AVAILABLE_ROLE).toBool())
            for (const int column : {0, 1}) row->setForeground(column, palette().brush(QPalette::Disabled, QPalette::Text));
    }
    // The best match is current, also when it cannot run: Enter never runs another one.
    if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
    // An empty or blank query without rows shows the empty list, not the label, since nothing has
    // been searched for yet.
    const bool none = list_->topLevelItemCount() == 0 && !query.trimmed().isEmpty();
    none_->setVisible(none);
    list_->setVisible(!none);
    if (isVisible()) place();
}

void Locator::list_items(const QString& query) {
    if (!index_) return;
    const auto& items = index_->items();
    // A match holds a position in the index's items, not the item itself, so it has to be read
    // against the same index that was searched.
    for (const locate::Match& match : locate::search(*index_, query.toStdString(), LIMIT)) {
        const locate::Item& item = items[match.item];
        const QString group = item.kind == locate::Kind::stadium ? tr("Stadiums") : tr("Teams");
        const QString path = group + QStringLiteral(" \u203a ") + QString::fromStdString(item.path);
        auto* row = new QTreeWidgetItem(list_, {QString::fromStdString(item.title), path});
        row->setForeground(1, palette().brush(QPalette::PlaceholderText));
        row->setData(0, KIND_ROLE, static_cast<int>(RowKind::item));
        row->setData(0, TARGET_ROLE, QString::fromStdString(item.iid));
        row->setData(0, AVAILABLE_ROLE, true);
    }
}

void Locator::list_findings(const QString& query) {
    const std::string wanted = folded(query).toStdString();
    const auto& findings = studio_.live_check().marks().findings;
    // LIMIT counts the rows added, not the findings looked at, so a match far down a long list of
    // findings is still found.
    for (std::size_t i = 0; i < findings.size() && list_->topLevelItemCount() < LIMIT; ++i) {
        const checker::Finding& finding = findings[i];
        const std::string text = finding.location.empty() ? finding.message : finding.location + ": " + finding.message;
        // Both sides are folded before they are compared, and the query may stand anywhere in the
        // location or the message.
        if (!wanted.empty() && locate::fold(text).find(wanted) == std::string::npos) continue;
        const bool error = finding.severity == Severity::error;
        auto* row = new QTreeWidgetItem(list_, {QString::fromStdString(text), error ? tr("error") : tr("warning")});
        row->setIcon(0, LiveCheck::icon(error ? checker::Mark::error : checker::Mark::warning));
        row->setToolTip(0, row->text(0));
        row->setData(0, KIND_ROLE, static_cast<int>(RowKind::finding));
        // The position is the one in the whole list of findings, not the row's number: when the
        // query leaves out the first two findings, the first row holds 2. accept_current() looks
        // the finding up by it.
        row->setData(0, TARGET_ROLE, static_cast<qulonglong>(i));
        row->setData(0, AVAILABLE_ROLE, true);
    }
}

void Locator::list_commands(const QString& query) {
    // Commands that cannot run now are listed too, with the reason as their tool tip. Their row
    // keeps its rank and carries the false that accept_current() checks.
    for (const RankedCommand& found : find_commands(studio_, query)) {
        const Command& c = *found.command;
        const QString keys = c.keys.empty() ? QString() : c.keys.front().toString(QKeySequence::NativeText);
        auto* row = new QTreeWidgetItem(list_, {command_text(c), keys});
        row->setData(0, KIND_ROLE, static_cast<int>(RowKind::command));
        row->setData(0, TARGET_ROLE, static_cast<int>(c.id));
        row->setData(0, AVAILABLE_ROLE, found.available);
        if (!found.available) row->setToolTip(0, command_unavailable_reason(studio_, c.id));
    }
}

bool Locator::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps a key from the field; returning false lets the field handle it, so
    // typing and moving the text cursor work as usual.
    if (watched != field_ || event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    auto* press = static_cast<QKeyEvent*>(event);
    switch (press->key()) {
        case Qt::Key_Escape: close_locator(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: accept_current(); return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // The list moves its current row as its own keys would.
            QKeyEvent copy(press->type(), press->key(), press->modifiers());
            // The list never takes the focus, so it gets these keys only by being sent them.
            // sendEvent() returns after the event is handled and does not take ownership, so a
            // copy on the stack is enough.
            QApplication::sendEvent(list_, &copy);
            return true;
        }
        default: return false;
    }
}

void Locator::close_locator() {
    hide();
    if (studio_.tree()) studio_.tree()->setFocus(Qt::OtherFocusReason);
}

void Locator::accept_current() {
    QTreeWidgetItem* row = list_->currentItem();
    // With no current row or an unavailable command the locator stays open, and the query can be
    // changed.
    if (!row || !row->data(0, AVAILABLE_ROLE).toBool()) return;
    const auto kind = static_cast<RowKind>(row->data(0, KIND_ROLE).toInt());
    const QVariant target = row->data(0, TARGET_ROLE);
    // Closing puts the focus in the tree, so it comes before the action; afterwards it would take
    // the focus away from whatever the action had given it to.
    close_locator();
    switch (kind) {
        case RowKind::item: go_to_item(studio_, target.toString().toStdString()); break;
        case RowKind::command: run_command(studio_, static_cast<CommandId>(target.toInt())); break;
        case RowKind::finding: {
            const auto& findings = studio_.live_check().marks().findings;
            const std::size_t i = target.toULongLong();
            // The findings are read again here and may be fewer than when the row was made. A
            // position past the end then does nothing.
            if (i >= findings.size()) break;
            const checker::Finding& finding = findings[i];
            // The text is put together just as list_findings() does it, location first when there
            // is one, and serves as the key to look for among the diagnostics.
            const std::string text =
                finding.location.empty() ? finding.message : finding.location + ": " + finding.message;
            // Where the check window's double-click goes; else the item the checker names.
            if (!studio_.go_to_finding(studio_.check_pack().diagnostics, text))
                go_to_item(studio_, checker::tree_item(finding.item));
            break;
        }
    }
}

bool go_to_item(Studio& studio, const std::string& iid) {
    QTreeWidgetItem* item = studio.tree_item(iid);
    if (!item) return false;
    // A hidden parent hides its children as well, so the whole chain up to the top is shown, not
    // only the item.
    for (QTreeWidgetItem* shown = item; shown; shown = shown->parent()) shown->setHidden(false);
    if (item->parent()) item->parent()->setExpanded(true);
    studio.tree()->setCurrentItem(item);
    item->setSelected(true);
    studio.tree()->scrollToItem(item);
    studio.tree()->setFocus(Qt::OtherFocusReason);
    return true;
}

Locator& open_locator(Studio& studio, Locator::Mode mode) {
    // The constructor makes the window the parent, so the locator is found here on later calls and
    // is deleted with the window.
    auto* locator = studio.findChild<Locator*>(QString(), Qt::FindDirectChildrenOnly);
    if (!locator) locator = new Locator(studio);
    locator->open(mode);
    return *locator;
}

}  // namespace kavra::app
