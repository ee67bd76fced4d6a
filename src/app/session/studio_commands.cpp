// SPDX-License-Identifier: GPL-3.0-or-later
// File and edit commands, and the two ways every change reaches the history.
#include "shell/studio.hpp"
#include "session/studio_recovery.hpp"
#include "checking/studio_live_check.hpp"
#include "shell/studio_recent.hpp"

#include "base/error.hpp"
#include "base/text.hpp"
#include "artwork/artwork.hpp"
#include "pack/item_id.hpp"
#include "pack/model.hpp"
#include "stadium/stadium_workspace.hpp"

#include <QApplication>

#include <algorithm>
#include <cstdint>

namespace kavra::app {
namespace {

// The file types of the open and save dialogs, the pack's first.
QStringList pack_types() { return {Studio::tr("Mod pack (*.json)"), Studio::tr("All files (*)")}; }

}  // namespace

void Studio::mark_dirty() { session_.record_direct_changes(); }

void Studio::after_change() {
    const std::vector<pack::Document::Touched> touched = document().take_touched();
    update_tree_rows(touched);
    live_check_->note(touched);
    set_title();
    recovery().changed();
    live_check_->schedule();
    update_edit_actions();
    emit history_changed();
}

void Studio::settle() {
    session_.settle();
    live_check_->note(document().take_touched());
    update_edit_actions();
    set_title();
    recovery().settled();
    live_check_->schedule();
    emit history_changed();
    if (path() && remember_recent_) RecentPacks::add(*path());
}

void Studio::run_history_step(const std::function<bool(pack::Document&)>& step) {
    end_drag();  // the drag becomes its own step first
    session_.set_suspended(true);
    try {
        if (step(document())) {
            const std::vector<pack::Document::Touched> touched = document().take_touched();
            show_history_step(touched);
            live_check_->note(touched);
            live_check_->schedule();
            set_title();
            recovery().changed();
            update_edit_actions();
            emit history_changed();
        }
    } catch (...) {
        session_.set_suspended(false);
        throw;
    }
    session_.set_suspended(false);
}

void Studio::on_undo() { run_history_step([](pack::Document& history) { return history.undo(); }); }

void Studio::on_redo() { run_history_step([](pack::Document& history) { return history.redo(); }); }

void Studio::go_to_history_step(std::size_t done) {
    run_history_step([done](pack::Document& history) { return history.go_to_step(done); });
}

void Studio::adopt_pack(Json pack, const std::optional<std::filesystem::path>& file) {
    replace_pack(std::move(pack));
    session_.set_path(file);
    settle();
    refresh_tree(true);
}

void Studio::on_new() {
    end_drag();
    if (!_confirm_discard()) return;
    adopt_pack(pack::new_pack(), std::nullopt);
    set_status(tr("New pack."));
}

void Studio::on_open() {
    end_drag();
    if (!_confirm_discard()) return;
    const auto chosen = dialogs().open_file(this, tr("Open a mod pack"), pack_types());
    if (!chosen) return;
    if (load_pack(*chosen)) after_open(*chosen);
}

void Studio::open_pack(const std::filesystem::path& file) {
    end_drag();
    if (!_confirm_discard()) return;
    if (load_pack(file)) after_open(file);
}

bool Studio::load_pack(const std::filesystem::path& file) {
    Json loaded;
    try {
        loaded = pack::load(file);
    } catch (const Error& e) {
        dialogs().error(this, tr("Cannot read that pack:\n\n%1").arg(QString::fromStdString(e.what())));
        return false;
    }
    adopt_pack(std::move(loaded), file);
    return true;
}

void Studio::after_open(const std::filesystem::path& file) {
    set_status(tr("Opened %1").arg(QString::fromStdString(file.filename().string())));
    recovery().offer();
}

void Studio::on_save() {
    end_drag();  // what is saved is what the user sees
    if (!path()) {
        on_save_as();
        return;
    }
    try {
        pack::save(pack(), *path());
    } catch (const Error& e) {
        dialogs().error(this, tr("Cannot write it:\n\n%1").arg(QString::fromStdString(e.what())));
        return;
    }
    settle();
    // The drafts work in the folder the pack now lives in, also the one on show.
    stadium_drafts().for_each([this](std::size_t, draft::StadiumDraft& draft) { draft.pack_dir = session_.folder(); });
    if (stadium_workspace_) stadium_workspace_->refresh();
    set_status(tr("Saved %1").arg(QString::fromStdString(path()->filename().string())));
}

void Studio::on_save_as() {
    const auto chosen =
        dialogs().save_file(this, tr("Save the pack"), QStringLiteral(".json"), {pack_types().front()});
    if (!chosen) return;
    session_.set_path(chosen);
    on_save();
}

void Studio::on_quit() {
    if (!_confirm_discard()) return;
    closing_confirmed_ = true;
    close();
}

bool Studio::_confirm_discard() {
    end_drag();
    if (!dirty()) return true;
    switch (dialogs().ask_yes_no_cancel(this, tr("Save the changes to this pack first?"))) {
        case Answer::yes: on_save(); return !dirty();
        case Answer::no: return true;
        case Answer::cancel: return false;
    }
    return false;
}

void Studio::on_add_team(bool added) {
    end_drag();
    // A list that is missing or holds nothing (null, false, {}) becomes one.
    const Json* teams = member(pack(), "teams");
    const bool usable = teams && teams->is_array();
    if (teams && !usable && truthy(*teams)) {
        set_status(QString::fromStdString(pack::not_a_list("teams")));
        return;
    }
    const std::size_t at = usable ? teams->size() : 0;
    Json team = pack::new_team(added);
    const QString name = tr("Add team %1").arg(QString::fromStdString(pack::team_label(team)).simplified());
    session_.begin_step(name);
    if (!usable) session_.set({"teams"}, Json::array(), {});
    session_.insert({"teams", static_cast<int>(at)}, std::move(team), {});
    session_.end_step();
    show_item(pack::ItemId::for_team(at).text());
}

void Studio::on_add_stadium() {
    end_drag();
    int id = 0;
    try {
        id = pack::free_stadium_id(pack());
    } catch (const Error& e) {
        set_status(QString::fromStdString(e.what()));
        return;
    }
    const Json* stadiums = member(pack(), "stadiums");
    if (stadiums && !stadiums->is_array() && truthy(*stadiums)) {
        set_status(QString::fromStdString(pack::not_a_list("stadiums")));
        return;
    }
    Json entry = pack::new_stadium(id);
    append_stadium(std::move(entry), id,
                   tr("Add stadium %1").arg(QString::fromStdString(pack::stadium_label(entry)).simplified()));
}

void Studio::append_stadium(Json entry, int id, const QString& step) {
    const Json* stadiums = member(pack(), "stadiums");
    const bool usable = stadiums && stadiums->is_array();
    const std::size_t index = usable ? stadiums->size() : 0;
    session_.begin_step(step);
    if (!usable) session_.set({"stadiums"}, Json::array(), {});
    session_.insert({"stadiums", static_cast<int>(index)}, std::move(entry), {});
    // The game makes room for the new slot: stadium_count covers it.
    Json count = Json::object();
    if (const Json* present = member(pack(), "stadium_count")) count["stadium_count"] = *present;
    pack::raise_stadium_count(count, id + 1);
    session_.set({"stadium_count"}, count["stadium_count"], {});
    session_.end_step();
    show_item(pack::ItemId::for_stadium(index).text());
}

void Studio::on_duplicate() {
    end_drag();
    using Kind = pack::ItemId::Kind;
    const std::optional<pack::ItemId> iid = pack::ItemId::parse(selection());
    if (!iid) return;
    if (iid->kind == Kind::team) {
        const Json& teams = pack()["teams"];
        const std::size_t at = teams.size();
        const QString name =
            tr("Duplicate team %1").arg(QString::fromStdString(pack::team_label(teams.at(iid->index))).simplified());
        session_.insert({"teams", static_cast<int>(at)}, pack::clone_team(teams.at(iid->index)), name);
        show_item(pack::ItemId::for_team(at).text());
    } else if (iid->kind == Kind::stadium) {
        Json copy;
        try {
            copy = artwork::clone_stadium(pack()["stadiums"].at(iid->index), pack(), session_.folder());
        } catch (const std::exception& e) {
            set_status(QString::fromStdString(e.what()));
            return;
        }
        const int id = copy.value("stadium_id", 0);
        const QString name = tr("Duplicate stadium %1")
                                 .arg(QString::fromStdString(pack::stadium_label(pack()["stadiums"].at(iid->index))).simplified());
        append_stadium(std::move(copy), id, name);
    }
}

void Studio::on_delete() {
    end_drag();
    using Kind = pack::ItemId::Kind;
    const std::string selected = selection();
    const std::optional<pack::ItemId> iid = pack::ItemId::parse(selected);
    if (!iid) return;
    if (iid->kind == Kind::team) {
        const std::size_t i = iid->index;
        const std::string label = pack::team_label(pack()["teams"].at(i));
        if (!dialogs().ask_yes_no(this, tr("Remove %1 from the pack?").arg(QString::fromStdString(label))))
            return;
        // Looked up again: the pack may have changed while the question was open.
        Json* teams = member(pack(), "teams");
        if (selection() != selected || !teams || !teams->is_array() || i >= teams->size() ||
            pack::team_label((*teams)[i]) != label)
            return;
        session_.remove({"teams", static_cast<int>(i)},
                        tr("Delete team %1").arg(QString::fromStdString(label).simplified()));
    } else if (iid->kind == Kind::stadium) {
        const QString name =
            tr("Delete stadium %1")
                .arg(QString::fromStdString(pack::stadium_label(pack()["stadiums"].at(iid->index))).simplified());
        session_.remove({"stadiums", static_cast<int>(iid->index)}, name);
        stadium_drafts().erase(iid->index);  // its draft goes with it
    } else if (iid->kind == Kind::player) {
        const Json& players = pack()["teams"].at(iid->index)["players"];
        if (players.size() <= 1) {
            set_status(tr("A squad needs at least one player."));
            return;
        }
        const JsonPath team_at = {"teams", static_cast<int>(iid->index)};
        const QString name =
            tr("Delete %1").arg(step_place(pack(), {team_at[0], team_at[1], "players", static_cast<int>(iid->player)}));
        session_.remove({"teams", static_cast<int>(iid->index), "players", static_cast<int>(iid->player)}, name);
    } else {
        return;
    }
    show_item("pack");
}

}  // namespace kavra::app
