// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/studio.hpp"

#include "shell/app_identity.hpp"
#include "shell/commands.hpp"
#include "shell/keys_and_wheel.hpp"
#include "panes/pane_guard.hpp"
#include "panes/pane_place.hpp"
#include "panes/panes.hpp"
#include "stadium/stadium_workspace.hpp"
#include "checking/studio_live_check.hpp"
#include "shell/status_line.hpp"
#include "shell/studio_recent.hpp"
#include "shell/style.hpp"
#include "shell/window_place.hpp"
#include "navigation/command_search.hpp"
#include "navigation/focus_areas.hpp"
#include "navigation/tree_filter.hpp"
#include "session/disk_watch.hpp"
#include "session/studio_recovery.hpp"
#include "test_runs/test_run_controller.hpp"

#include "base/text.hpp"
#include "pack/edit.hpp"
#include "pack/item_id.hpp"
#include "pack/walk.hpp"
#include "pack/model.hpp"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QSignalBlocker>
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

#include <utility>

namespace kavra::app {
namespace {

constexpr int IID_ROLE = Qt::UserRole;

QString tree_text(const std::string& label) { return QStringLiteral("  ") + QString::fromStdString(label); }

const Json* array_member(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value && value->is_array() ? value : nullptr;
}

// A team's, player's or stadium's row. Its identifier follows from its place
// among its siblings, so a row put in or taken out leaves the rows after it
// right without touching them.
class EntryItem : public QTreeWidgetItem {
public:
    enum class Kind { team, player, stadium };
    EntryItem(QTreeWidgetItem* parent, Kind kind, const QString& text) : QTreeWidgetItem(QStringList{text}), kind_(kind) {
        parent->addChild(this);
    }
    EntryItem(Kind kind, const QString& text) : QTreeWidgetItem(QStringList{text}), kind_(kind) {}

    QVariant data(int column, int role) const override {
        if (role == IID_ROLE && column == 0 && parent()) return QString::fromStdString(iid());
        return QTreeWidgetItem::data(column, role);
    }

private:
    static std::size_t place_of(const QTreeWidgetItem* item) {
        return static_cast<std::size_t>(item->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(item)));
    }
    std::string iid() const {
        switch (kind_) {
            case Kind::team: return pack::ItemId::for_team(place_of(this)).text();
            case Kind::player:
                return parent()->parent() ? pack::ItemId::for_player(place_of(parent()), place_of(this)).text() : std::string();
            case Kind::stadium: return pack::ItemId::for_stadium(place_of(this)).text();
        }
        return {};
    }
    Kind kind_;
};

QTreeWidgetItem* team_row(const Json& team) {
    auto* item = new EntryItem(EntryItem::Kind::team, tree_text(pack::team_label(team)));
    if (const Json* players = array_member(team, "players"))
        for (std::size_t j = 0; j < players->size(); ++j)
            new EntryItem(item, EntryItem::Kind::player, tree_text(pack::player_label((*players)[j], static_cast<int>(j))));
    return item;
}

// True when every entry of the list is an object: the tree then has a row for each.
bool all_objects(const Json* list) {
    if (!list) return true;
    for (const Json& entry : *list)
        if (!entry.is_object()) return false;
    return true;
}

}  // namespace

Studio::Studio(std::shared_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent),
      forms_(session_),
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
    // Stop test can run while a test runs, Test in game while none does.
    connect(test_runs_, &TestRunController::status, this, [this] { update_command_buttons(); });
    connect(test_runs_, &TestRunController::failed, this, [this] { update_command_buttons(); });
    session_.set_on_change([this] { after_change(); });
    // The memory the edit history may keep, in megabytes (a setting).
    const qlonglong budget_mb = studio_settings().value(QStringLiteral("history/budget_mb"), 64).toLongLong();
    session_.set_history_budget(static_cast<std::size_t>(std::clamp<qlonglong>(budget_mb, 1, 1 << 20)) << 20);
    build_menus();
    build_toolbar();
    build_body();
    keys_ = new KeysAndWheel(*this);
    recovery_ = new StudioRecovery(*this);
    disk_watch_ = new DiskWatch(*this);
    live_check_ = new LiveCheck(*this);
    new RecentAndDrop(*this, recent_menu_);
    new TreeFilter(*this);
    refresh_tree(true);
    update_edit_actions();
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
    // A container, not a Tab stop: Tab goes from the tree to the pane's first
    // field. A click, or F6 on a pane without fields, still gives it the keys
    // that scroll it.
    pane_area_->setFocusPolicy(Qt::ClickFocus);
    pane_area_->setAccessibleName(tr("Editing pane"));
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
        if (without_mnemonic(a->text()) == without_mnemonic(text) ||
            without_mnemonic(a->property("command_text").toString()) == without_mnemonic(text))
            return a;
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
    const QString read_only = session_.read_only() ? tr(" (read-only)") : QString();
    setWindowTitle(APP_NAME + QStringLiteral(" - ") + where + read_only + (dirty() ? QStringLiteral(" *") : QString()));
}

void Studio::replace_pack(Json pack) {
    // The pane on show and the stadium drafts work on the pack being replaced:
    // a drag still open ends in the old history (clear_editor ends it), then
    // the pane goes, so nothing of it can reach that pack any more.
    clear_editor();
    session_.replace(std::move(pack));
    live_check_->forget();
    update_edit_actions();
    emit history_changed();
}

void Studio::add_tree_items() {
    const Json& p = pack();
    auto* root = new QTreeWidgetItem(tree_, {tree_text(truthy_member(p, "name") ? plain(p["name"]) : tr("Untitled Pack").toStdString())});
    root->setData(0, IID_ROLE, QStringLiteral("pack"));
    const Json* teams = array_member(p, "teams");
    const Json* stadiums = array_member(p, "stadiums");
    // Rows stand for entries by their places; a list holding something else
    // than entries lists only its entries, each row naming its own place.
    tree_by_place_ = all_objects(teams) && all_objects(stadiums);
    for (std::size_t i = 0; tree_by_place_ && teams && i < teams->size(); ++i)
        tree_by_place_ = all_objects(array_member((*teams)[i], "players"));
    auto* teams_item =
        new QTreeWidgetItem(root, {tree_text(tr("Teams (%1)").arg(teams ? teams->size() : std::size_t{0}).toStdString())});
    teams_item->setData(0, IID_ROLE, QStringLiteral("teams"));
    for (std::size_t i = 0; teams && i < teams->size(); ++i) {
        const Json& team = (*teams)[i];
        if (!team.is_object()) continue;
        if (tree_by_place_) {
            teams_item->addChild(team_row(team));
            continue;
        }
        auto* team_item = new QTreeWidgetItem(teams_item, {tree_text(pack::team_label(team))});
        team_item->setData(0, IID_ROLE, QString::fromStdString(pack::ItemId::for_team(i).text()));
        const Json* players = array_member(team, "players");
        for (std::size_t j = 0; players && j < players->size(); ++j) {
            if (!(*players)[j].is_object()) continue;
            auto* player_item =
                new QTreeWidgetItem(team_item, {tree_text(pack::player_label((*players)[j], static_cast<int>(j)))});
            player_item->setData(0, IID_ROLE, QString::fromStdString(pack::ItemId::for_player(i, j).text()));
        }
    }
    auto* stadiums_item =
        new QTreeWidgetItem(root, {tree_text(tr("Stadiums (%1)").arg(stadiums ? stadiums->size() : std::size_t{0}).toStdString())});
    stadiums_item->setData(0, IID_ROLE, QStringLiteral("stadiums"));
    for (std::size_t i = 0; stadiums && i < stadiums->size(); ++i) {
        if (!(*stadiums)[i].is_object()) continue;
        if (tree_by_place_) {
            new EntryItem(stadiums_item, EntryItem::Kind::stadium, tree_text(pack::stadium_label((*stadiums)[i])));
            continue;
        }
        auto* item = new QTreeWidgetItem(stadiums_item, {tree_text(pack::stadium_label((*stadiums)[i]))});
        item->setData(0, IID_ROLE, QString::fromStdString(pack::ItemId::for_stadium(i).text()));
    }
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
    tree_stale_ = false;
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
    // Rows by place are found by place.
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    if (tree_by_place_ && root && root->childCount() == 2) {
        const std::optional<pack::ItemId> id = pack::ItemId::parse(iid);
        if (!id) return nullptr;
        using Kind = pack::ItemId::Kind;
        const auto child = [](QTreeWidgetItem* of, std::size_t i) {
            return of && i < static_cast<std::size_t>(of->childCount()) ? of->child(static_cast<int>(i)) : nullptr;
        };
        switch (id->kind) {
            case Kind::pack: return root;
            case Kind::teams: return root->child(0);
            case Kind::stadiums: return root->child(1);
            case Kind::team: return child(root->child(0), id->index);
            case Kind::player: return child(child(root->child(0), id->index), id->player);
            case Kind::stadium: return child(root->child(1), id->index);
        }
    }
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
    chain_pane_after_tree(*this, build_pane(*this, iid));
    editor_->adjustSize();
    if (place.iid() == iid) {
        place.restore(*pane_area_, *editor_);
    } else {
        lay_out_pane(*pane_area_, *editor_);
        pane_area_->horizontalScrollBar()->setValue(0);
        pane_area_->verticalScrollBar()->setValue(0);
    }
    shown_iid_ = iid;
    return_focus(iid);
}

void Studio::return_focus(const std::string& iid) {
    if (!lost_focus_) return;
    const PaneFocus lost = *std::exchange(lost_focus_, std::nullopt);
    // The focus waits in the tree while the pane is built; anything else that
    // took it meanwhile keeps it.
    if (focusWidget() && focusWidget() != tree_) return;
    QWidget* field = lost.iid() == iid ? lost.find_in(*editor_) : nullptr;
    if (field) {
        lost.give_to(*field);
    } else if ((field = first_field(*editor_))) {
        field->setFocus(Qt::OtherFocusReason);
    } else {
        tree_->setFocus(Qt::OtherFocusReason);
        return;
    }
    scroll_into_view(*pane_area_, *field);
}

void Studio::clear_editor() {
    auto* holder_layout = static_cast<QVBoxLayout*>(pane_area_->widget()->layout());
    // A drag on the stadium canvas going away ends as its release would.
    end_drag();
    if (editor_) {
        // The focus leaves a field of the pane for the tree before the pane
        // goes (hidden, the field would hand it on along the focus chain, to
        // the toolbar); the next pane takes it back.
        if (QWidget* focused = focusWidget(); focused && editor_->isAncestorOf(focused)) {
            lost_focus_.emplace(*editor_, *focused, shown_iid_);
            tree_->setFocus(Qt::OtherFocusReason);
        }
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

void Studio::show_workspace(StadiumWorkspace* workspace) {
    stadium_workspace_ = workspace;
    // Its validation decides whether the stadium can be tested.
    if (workspace) connect(workspace, &StadiumWorkspace::StadiumValidation, this, [this] { update_command_buttons(); });
    update_command_buttons();
}

void Studio::bind_command_button(QAbstractButton* button, CommandId id) {
    const Command& c = command(id);
    button->setText(c.button_text.isEmpty() ? command_text(c) : c.button_text);
    connect(button, &QAbstractButton::clicked, this, [this, id] { run_command(*this, id); });
    command_buttons_.emplace_back(button, id);
    update_command_buttons();
}

void Studio::update_command_buttons() {
    std::erase_if(command_buttons_, [](const auto& bound) { return bound.first.isNull(); });
    for (const auto& [button, id] : command_buttons_) {
        const QString reason = command_unavailable_reason(*this, id);
        button->setEnabled(reason.isEmpty());
        button->setToolTip(reason);
    }
}

void Studio::schedule_live_check() { live_check_->schedule(); }

void Studio::end_drag() {
    // The workspace's release also records the step and marks the window;
    // a draft whose workspace is gone ends its drag directly.
    if (stadium_workspace_) stadium_workspace_->finish_drag();
    if (session_.drafts().end_drags()) session_.changed();
}

void Studio::update_tree_rows(const std::vector<pack::Document::Touched>& touched) {
    bool rows_changed = false;
    for (const pack::Document::Touched& place : touched) {
        const JsonPath& at = place.path;
        if (place.list) {
            if (!update_list_rows(place)) tree_stale_ = true;
            rows_changed = true;
            continue;
        }
        if (at.empty()) continue;
        // A list replaced as a whole: its rows are built again.
        if ((at.size() == 1 && (at[0] == PathStep("teams") || at[0] == PathStep("stadiums"))) ||
            (at.size() == 3 && at[0] == PathStep("teams") && at[2] == PathStep("players"))) {
            tree_stale_ = true;
            continue;
        }
        // The row of the entry the value lies in shows its label.
        if (at.size() == 1 && at[0] == PathStep("name") && !place.list) {
            const Json& p = pack();
            relabel("pack", truthy_member(p, "name") ? plain(p["name"]) : tr("Untitled Pack").toStdString());
            continue;
        }
        if (at.size() < 3 || !std::holds_alternative<int>(at[1])) continue;
        const auto i = static_cast<std::size_t>(std::get<int>(at[1]));
        const Json* entry = pack::value_at(pack(), {at[0], at[1]});
        if (!entry || !entry->is_object()) continue;
        if (at[0] == PathStep("stadiums")) {
            relabel(pack::ItemId::for_stadium(i).text(), pack::stadium_label(*entry));
        } else if (at[0] == PathStep("teams")) {
            if (at.size() == 3) {
                relabel(pack::ItemId::for_team(i).text(), pack::team_label(*entry));
            } else if (at.size() >= 5 && at[2] == PathStep("players") && std::holds_alternative<int>(at[3])) {
                const auto j = static_cast<std::size_t>(std::get<int>(at[3]));
                if (const Json* player = pack::value_at(*entry, {at[2], at[3]}); player && player->is_object())
                    relabel(pack::ItemId::for_player(i, j).text(), pack::player_label(*player, static_cast<int>(j)));
            }
        }
    }
    if (rows_changed && !tree_stale_) emit tree_rebuilt();
}

bool Studio::update_list_rows(const pack::Document::Touched& place) {
    const JsonPath& at = place.path;
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    if (!tree_by_place_ || !root || root->childCount() != 2 || at.empty()) return false;
    const Json* list = pack::value_at(pack(), at);
    if (!list || !list->is_array()) return false;
    const auto row = static_cast<int>(place.element);
    const QSignalBlocker quiet(tree_);  // a row taken out does not show another pane
    const auto put = [&](QTreeWidgetItem* parent, QTreeWidgetItem* made) {
        if (row > parent->childCount()) {
            delete made;
            return false;
        }
        parent->insertChild(row, made);
        return true;
    };
    const auto take = [&](QTreeWidgetItem* parent) {
        if (row >= parent->childCount()) return false;
        delete parent->takeChild(row);
        return true;
    };
    const auto entry = [&]() -> const Json* {
        const Json* value = place.element < list->size() ? &(*list)[place.element] : nullptr;
        return value && value->is_object() ? value : nullptr;
    };
    if (at.size() == 1 && (at[0] == PathStep("teams") || at[0] == PathStep("stadiums"))) {
        const bool teams = at[0] == PathStep("teams");
        QTreeWidgetItem* holder = root->child(teams ? 0 : 1);
        if (place.inserted) {
            const Json* added = entry();
            if (!added || !all_objects(teams ? array_member(*added, "players") : nullptr)) return false;
            QTreeWidgetItem* made =
                teams ? team_row(*added) : new EntryItem(EntryItem::Kind::stadium, tree_text(pack::stadium_label(*added)));
            if (!put(holder, made)) return false;
        } else if (!take(holder)) {
            return false;
        }
        holder->setText(0, tree_text((teams ? tr("Teams (%1)") : tr("Stadiums (%1)")).arg(list->size()).toStdString()));
        return true;
    }
    if (at.size() == 3 && at[0] == PathStep("teams") && at[2] == PathStep("players") && std::holds_alternative<int>(at[1])) {
        QTreeWidgetItem* team = tree_item(pack::ItemId::for_team(static_cast<std::size_t>(std::get<int>(at[1]))).text());
        if (!team) return false;
        if (place.inserted) {
            const Json* added = entry();
            if (!added || !put(team, new EntryItem(EntryItem::Kind::player, {}))) return false;
        } else if (!take(team)) {
            return false;
        }
        // The rows from here on show their slots.
        for (int j = row; j < team->childCount() && static_cast<std::size_t>(j) < list->size(); ++j)
            team->child(j)->setText(0, tree_text(pack::player_label((*list)[static_cast<std::size_t>(j)], j)));
        return true;
    }
    return true;  // a list the tree does not show
}

void Studio::show_item(const std::string& iid) {
    if (tree_stale_) {
        refresh_tree(false, iid);
        return;
    }
    QTreeWidgetItem* target = tree_item(iid);
    if (!target) target = tree_->topLevelItem(0);
    {
        const QSignalBlocker quiet(tree_);
        tree_->setCurrentItem(target);
        target->setSelected(true);
        tree_->scrollToItem(target);
    }
    show_selected();
}

void Studio::show_history_step(const std::vector<pack::Document::Touched>& touched) {
    // The drafts' typed texts belong to the state left when the step touched stadiums.
    const auto in_stadiums = [](const pack::Document::Touched& place) {
        return place.path.empty() || place.path[0] == PathStep("stadiums");
    };
    if (std::any_of(touched.begin(), touched.end(), in_stadiums)) stadium_drafts().clear();
    update_tree_rows(touched);
    const std::string target = document().selection;
    if (tree_stale_ || target != shown_iid_) {
        show_item(target);
        return;
    }
    // The same item stays on show: its pane is built again only when the step
    // touched it, or a list it lies in (its place may now hold another entry).
    const std::optional<pack::ItemId> id = pack::ItemId::parse(target);
    const JsonPath item = id ? item_path(*id) : JsonPath{};
    const auto touches = [&item](const pack::Document::Touched& place) {
        const JsonPath& at = place.path;
        const std::size_t common = std::min(at.size(), item.size());
        return std::equal(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(common), item.begin());
    };
    if (std::any_of(touched.begin(), touched.end(), touches)) show_item(target);
}

}  // namespace kavra::app
