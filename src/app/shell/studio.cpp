// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/studio.hpp"

#include "shell/commands.hpp"
#include "shell/keys_and_wheel.hpp"
#include "panes/pane_place.hpp"
#include "panes/panes.hpp"
#include "stadium/stadium_workspace.hpp"
#include "checking/studio_live_check.hpp"
#include "shell/status_line.hpp"
#include "shell/studio_recent.hpp"
#include "shell/style.hpp"
#include "shell/window_place.hpp"
#include "navigation/tree_filter.hpp"
#include "session/studio_recovery.hpp"
#include "test_runs/test_run_controller.hpp"

#include "base/text.hpp"
#include "pack/item_id.hpp"
#include "pack/walk.hpp"
#include "pack/model.hpp"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kavra::app {
namespace {

constexpr int IID_ROLE = Qt::UserRole;

QString tree_text(const std::string& label) { return QStringLiteral("  ") + QString::fromStdString(label); }

const Json* array_member(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value && value->is_array() ? value : nullptr;
}

}  // namespace

Studio::Studio(std::shared_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent),
      forms_(session_, [this](pack::Document::Group group, const Json* changed) { mark_dirty(group, changed); }),
      dialogs_(std::move(dialogs)) {
    setWindowTitle(APP_NAME);
    // Fits the screen it opens on, also at a large scale factor.
    resize(first_window_size(available_size(screen())));
    setMinimumSize(least_window_size(available_size(screen())));
    paint_window(this);
    rom_path_ = _remembered_rom();
    test_runs_ = new TestRunController(this);
    // The run's progress waits while a message the user caused is held.
    connect(test_runs_, &TestRunController::status, this, [this](const QString& line) { status_line_->show_progress(line); });
    // A run that cannot start answers the command at once.
    connect(test_runs_, &TestRunController::failed, this, &Studio::set_status);
    build_menus();
    build_toolbar();
    build_body();
    keys_ = new KeysAndWheel(*this);
    recovery_ = new StudioRecovery(*this);
    live_check_ = new LiveCheck(*this);
    new RecentAndDrop(*this, recent_menu_);
    new TreeFilter(*this);
    refresh_tree(true);
}

// The test run controller, a child, waits for a staging under way when it goes.
Studio::~Studio() = default;

void Studio::build_body() {
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(10);

    tree_ = new QTreeWidget(body);
    tree_->setColumnCount(1);
    tree_->setHeaderHidden(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setUniformRowHeights(true);
    tree_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tree_->setStyleSheet(QStringLiteral("QTreeView::item { height: %1px; }").arg(TREE_ROW_HEIGHT));
    tree_->setFixedWidth(290);
    tree_->setAccessibleName(tr("Pack contents"));
    make_selection_legible(tree_);
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!tree_->signalsBlocked()) show_selected();
    });
    row->addWidget(tree_);

    pane_area_ = new QScrollArea(body);
    pane_area_->setFrameShape(QFrame::NoFrame);
    pane_area_->setStyleSheet(QStringLiteral("QScrollArea { border: 1px solid palette(mid); background: palette(base); }"));
    pane_area_->setWidgetResizable(true);  // the pane takes the canvas's width
    pane_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pane_area_->verticalScrollBar()->setSingleStep(20);
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("paneHolder"));
    paint_panel(holder);
    auto* holder_layout = new QVBoxLayout(holder);
    holder_layout->setContentsMargins(0, 0, 0, 0);
    holder_layout->addStretch(1);
    pane_area_->setWidget(holder);
    row->addWidget(pane_area_, 1);
    // The pane keeps the room it has at the smallest window: a dock opened
    // beside it (the history view) widens the window rather than making the
    // pane scroll sideways.
    pane_area_->setMinimumWidth(minimumWidth() - row->contentsMargins().left() - row->contentsMargins().right() -
                                tree_->minimumWidth() - row->spacing());
    setCentralWidget(body);

    status_line_ = new StatusLine(*this);
    statusBar()->setSizeGripEnabled(true);
    clear_editor();
}

QString Studio::status() const { return status_line_->text(); }

void Studio::set_status(const QString& text) { status_line_->show_message(text); }

QAction* Studio::action(const QString& text) const {
    for (QAction* a : actions_)
        if (without_mnemonic(a->text()) == without_mnemonic(text)) return a;
    return nullptr;
}

QToolButton* Studio::tool_button(const QString& text) const {
    for (QToolButton* b : buttons_)
        if (b->text() == text) return b;
    return nullptr;
}

void Studio::closeEvent(QCloseEvent* event) {
    if (closing_confirmed_ || _confirm_discard()) {
        closing_confirmed_ = false;
        test_runs_->wait_for_staging();
        recovery().discard();
        keep_window_place(*this);
        event->accept();
    } else {
        event->ignore();
    }
}

void Studio::set_title() {
    title_set_ = true;
    const QString where = path() ? QString::fromStdString(path()->string()) : tr("untitled");
    setWindowTitle(APP_NAME + QStringLiteral(" - ") + where + (dirty() ? QStringLiteral(" *") : QString()));
}

void Studio::replace_pack(Json pack) {
    // The pane on show and the stadium drafts work on the pack being replaced:
    // a drag still open ends in the old history (clear_editor ends it), then
    // the pane goes, so nothing of it can reach that pack any more.
    clear_editor();
    session_.replace(std::move(pack));
    emit history_changed();
}

void Studio::add_tree_items() {
    const Json& p = pack();
    auto* root = new QTreeWidgetItem(tree_, {tree_text(truthy_member(p, "name") ? plain(p["name"]) : tr("Untitled Pack").toStdString())});
    root->setData(0, IID_ROLE, QStringLiteral("pack"));
    const Json* teams = array_member(p, "teams");
    const Json* stadiums = array_member(p, "stadiums");
    auto* teams_item =
        new QTreeWidgetItem(root, {tree_text(tr("Teams (%1)").arg(teams ? teams->size() : std::size_t{0}).toStdString())});
    teams_item->setData(0, IID_ROLE, QStringLiteral("teams"));
    auto* stadiums_item =
        new QTreeWidgetItem(root, {tree_text(tr("Stadiums (%1)").arg(stadiums ? stadiums->size() : std::size_t{0}).toStdString())});
    stadiums_item->setData(0, IID_ROLE, QStringLiteral("stadiums"));
    QTreeWidgetItem* team_item = nullptr;  // the team the walk is in
    pack::walk_entries(p, [&](const pack::ItemId& iid, const Json& entry) {
        QTreeWidgetItem* item = nullptr;
        switch (iid.kind) {
            case pack::ItemId::Kind::team: item = team_item = new QTreeWidgetItem(teams_item, {tree_text(pack::team_label(entry))}); break;
            case pack::ItemId::Kind::player:
                item = new QTreeWidgetItem(team_item, {tree_text(pack::player_label(entry, static_cast<int>(iid.player)))});
                break;
            default: item = new QTreeWidgetItem(stadiums_item, {tree_text(pack::stadium_label(entry))}); break;
        }
        item->setData(0, IID_ROLE, QString::fromStdString(iid.text()));
    });
    root->setExpanded(true);
    teams_item->setExpanded(true);
    stadiums_item->setExpanded(true);
}

void Studio::refresh_tree(bool select_root, const std::optional<std::string>& select_iid) {
    std::optional<std::string> chosen;
    if (select_root)
        chosen = "pack";
    else if (select_iid)
        chosen = select_iid;
    else if (!tree_->selectedItems().isEmpty())
        chosen = selection();
    tree_->blockSignals(true);
    tree_->clear();
    add_tree_items();
    QTreeWidgetItem* target = chosen ? tree_item(*chosen) : nullptr;
    if (!target) target = tree_->topLevelItem(0);
    tree_->setCurrentItem(target);
    target->setSelected(true);
    tree_->scrollToItem(target);
    tree_->blockSignals(false);
    emit tree_rebuilt();
    show_selected();
    // A rebuilt tree has no markers: mark it at once.
    live_check_->run();
}

QTreeWidgetItem* Studio::tree_item(const std::string& iid) const {
    const QString wanted = QString::fromStdString(iid);
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if ((*it)->data(0, IID_ROLE).toString() == wanted) return *it;
    return nullptr;
}

void Studio::relabel(const std::string& iid, const std::string& label) {
    if (QTreeWidgetItem* item = tree_item(iid)) item->setText(0, tree_text(label));
}

std::string Studio::selection() const {
    const QList<QTreeWidgetItem*> chosen = tree_->selectedItems();
    if (chosen.isEmpty()) return "pack";
    return chosen.front()->data(0, IID_ROLE).toString().toStdString();
}

void Studio::show_selected() {
    const std::string iid = selection();
    document().select(iid);
    // The pane built again for the item on show keeps its scroll offsets and tab pages.
    const PanePlace place(*pane_area_, *editor_, shown_iid_);
    clear_editor();
    build_pane(*this, iid);
    editor_->adjustSize();
    if (place.iid() == iid) {
        place.restore(*pane_area_, *editor_);
    } else {
        lay_out_pane(*pane_area_, *editor_);
        pane_area_->horizontalScrollBar()->setValue(0);
        pane_area_->verticalScrollBar()->setValue(0);
    }
    shown_iid_ = iid;
}

void Studio::clear_editor() {
    auto* holder_layout = static_cast<QVBoxLayout*>(pane_area_->widget()->layout());
    // A drag on the stadium canvas going away ends as its release would.
    end_drag();
    if (editor_) {
        // A field's own handler may be what rebuilds the pane: let it return first.
        editor_->hide();
        editor_->setParent(nullptr);
        editor_->deleteLater();
    }
    stadium_workspace_ = nullptr;
    shown_iid_.clear();
    editor_ = new QWidget;
    editor_->setObjectName(QStringLiteral("editor"));
    panel_grid(editor_, 16);
    // The pane spans the area's width; its own grid decides where its rows sit.
    holder_layout->insertWidget(0, editor_, 0, Qt::AlignTop);
}

StadiumWorkspace* Studio::stadium_workspace() const { return stadium_workspace_; }

void Studio::show_workspace(StadiumWorkspace* workspace) { stadium_workspace_ = workspace; }

void Studio::schedule_live_check() { live_check_->schedule(); }

void Studio::end_drag() {
    // The workspace's release also records the step and marks the window;
    // a draft whose workspace is gone ends its drag directly.
    if (stadium_workspace_) stadium_workspace_->finish_drag();
    if (session_.drafts().end_drags()) mark_dirty();
}

}  // namespace kavra::app
