// SPDX-License-Identifier: GPL-3.0-or-later
// File and edit commands, and the two ways every change reaches the history.
#include "shell/studio.hpp"
#include "session/studio_recovery.hpp"
#include "checking/studio_live_check.hpp"
#include "shell/studio_recent.hpp"

#include "base/error.hpp"
#include "base/text.hpp"
#include "artwork/artwork.hpp"
#include "pack/disk_version.hpp"
#include "pack/item_id.hpp"
#include "pack/model.hpp"
#include "pack_export/named_files.hpp"
#include "recovery/recovery.hpp"
#include "session/disk_watch.hpp"
#include "stadium/stadium_workspace.hpp"

#include <QApplication>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace kavra::app {
namespace {

// The file types of the open and save dialogs, the pack's first.
QStringList pack_types() { return {Studio::tr("Mod pack (*.json)"), Studio::tr("All files (*)")}; }

// What came along when the pack was saved into another folder.
struct FilesBroughtAlong {
    std::size_t copied = 0;
    std::vector<pack_export::LeftOut> left_out;
};

// How many files left behind one message names; the rest are counted.
constexpr std::size_t LEFT_OUT_LISTED = 12;

QString left_out_message(const QString& name, const std::vector<pack_export::LeftOut>& left_out) {
    QString message =
        QCoreApplication::translate("kavra::app::Studio",
                                    "These files the pack names were not copied beside %1, so the pack there does "
                                    "not find them (only files inside the pack's folder come along):")
            .arg(name) +
        "\n";
    // At most LEFT_OUT_LISTED files are named, so the box stays readable: with 15 left out, 12 are
    // listed and the last line says "and 3 more".
    for (std::size_t i = 0; i < left_out.size() && i < LEFT_OUT_LISTED; ++i)
        message += QStringLiteral("\n%1: %2 (%3)")
                       .arg(QString::fromStdString(left_out[i].where), QString::fromStdString(left_out[i].name),
                            QString::fromStdString(left_out[i].reason));
    if (left_out.size() > LEFT_OUT_LISTED)
        message += "\n" + QCoreApplication::translate("kavra::app::Studio", "and %1 more")
                                  .arg(left_out.size() - LEFT_OUT_LISTED);
    return message;
}

// Before the pack is saved as `target` in another folder: copies the files
// it names to the same places beside `target`, asking before a different
// file of the same name is replaced. Nothing when the copy failed (said in
// an error box) and the pack is not to be saved.
std::optional<FilesBroughtAlong> carry_named_files(Studio& studio, const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A pack that was never saved takes its files from the working folder. Both folders are
    // brought to canonical form so that two spellings of one folder compare equal.
    const fs::path from = fs::weakly_canonical(fs::absolute(studio.session().resource_folder()), error);
    const fs::path to = fs::weakly_canonical(fs::absolute(target).parent_path(), error);
    // In the same folder the files are already in place. The empty result, unlike nullopt, lets
    // the save go ahead.
    if (error || from == to) return FilesBroughtAlong{};
    try {
        pack_export::NamedFiles named = pack_export::named_files(studio.pack(), from);
        // The plan keeps files that can simply be copied apart from the clashes, where a different
        // file has the name. A clash is added to the copies only after a yes; after a no it is
        // left alone, and it is not reported among left_out.
        pack_export::CarryPlan plan = pack_export::plan_carry(named.files, to);
        for (const pack_export::NamedFile& clash : plan.clashes)
            if (studio.dialogs().ask_yes_no(
                    &studio, QCoreApplication::translate("kavra::app::Studio",
                                                         "%1 is already beside the new file, and it is not the file "
                                                         "this pack uses.\n\nReplace it with the pack's own? No "
                                                         "keeps the file that is there.")
                                 .arg(QString::fromStdString(clash.relative))))
                plan.copy.push_back(clash);
        return FilesBroughtAlong{pack_export::carry_files(plan.copy, to), std::move(named.left_out)};
    } catch (const Error& e) {
        studio.dialogs().error(&studio, QCoreApplication::translate(
                                            "kavra::app::Studio",
                                            "Cannot copy the files the pack names beside the new file:\n\n%1")
                                            .arg(QString::fromStdString(e.what())));
        return std::nullopt;
    }
}

}  // namespace

// For code that has written into pack() itself: the history finds the change by comparing, and the
// step gets an empty name. While the session is suspended this does nothing.
void Studio::mark_dirty() { session_.record_direct_changes(); }

void Studio::after_change() {
    // Taken once and shared, so the tree and the live check work from the same list of changed
    // places.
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
    // Comes first: it makes the current state the saved one, and the title, the recovery and the
    // listeners are to be brought up to date with that.
    session_.settle();
    disk_watch_->follow();
    live_check_->note(document().take_touched());
    update_edit_actions();
    set_title();
    recovery().settled();
    live_check_->schedule();
    emit history_changed();
    // A new pack has no path and so does not enter the recent packs.
    if (path() && remember_recent_) RecentPacks::add(*path());
}

void Studio::run_history_step(const std::function<bool(pack::Document&)>& step) {
    end_drag();  // the drag becomes its own step first
    // Showing the step refreshes the fields, and they would otherwise store their values as new
    // edits; while suspended, the session's recording edits refuse them.
    session_.set_suspended(true);
    try {
        // False means the history did not move, for example an undo with nothing to undo; then
        // nothing needs redrawing.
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
        // Without this an exception would leave the session suspended, and it would refuse each
        // later edit.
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
    // The path must be set between the two calls: settle() copies it into the history, starts
    // following the file and adds it to the recent packs. With the old path still in place, all of
    // that would concern the previous file.
    session_.set_path(file);
    settle();
    refresh_tree(true);
}

void Studio::on_new() {
    end_drag();
    if (!_confirm_discard()) return;
    // Without a file, the first Save goes on to Save As.
    adopt_pack(pack::new_pack(), std::nullopt);
    set_status(tr("New pack."));
}

void Studio::on_open() {
    end_drag();
    // Asked before the file dialog opens, so cancelling here spares the user from choosing a file
    // in vain.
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
    bool read_only = false;
    if (!disk_watch_->claim(file, read_only)) return false;  // open in another window, and left there
    // Read into a local first, so a file that cannot be read leaves the pack now open as it was.
    pack::LoadedPack loaded;
    try {
        loaded = pack::load_with_version(file);
    } catch (const Error& e) {
        dialogs().error(this, tr("Cannot read that pack:\n\n%1").arg(QString::fromStdString(e.what())));
        return false;
    }
    adopt_pack(std::move(loaded.pack), file);
    // Only after adopt_pack, since replacing the session's pack clears what is known of its file
    // and the read-only mark.
    session_.set_on_disk(std::move(loaded.version), loaded.had_comments);
    session_.set_read_only(read_only);
    // settle() drew the title before the read-only mark was set, so it is drawn once more.
    set_title();
    return true;
}

void Studio::after_open(const std::filesystem::path& file) {
    const QString name = QString::fromStdString(file.filename().string());
    set_status(session_.read_only() ? tr("Opened %1 read-only: another window has it open.").arg(name)
                                    : tr("Opened %1").arg(name));
    // Comes last, when the pack and its path are in place for the recovery to work with.
    recovery().offer();
}

void Studio::on_save() {
    end_drag();  // what is saved is what the user sees
    // Both detours, no file yet and read-only, end in Save As, which runs its own checks and
    // writes its own status text.
    if (!path()) {
        on_save_as();
        return;
    }
    if (session_.read_only()) {
        set_status(tr("%1 is open read-only here: save it under another name.")
                       .arg(QString::fromStdString(path()->filename().string())));
        on_save_as();
        return;
    }
    // A refusal ends the save before the file is touched, and the pack stays unsaved.
    if (!disk_watch_->may_write()) return;
    if (save_to_path()) set_status(tr("Saved %1").arg(QString::fromStdString(path()->filename().string())));
}

bool Studio::save_to_path() {
    try {
        // Nothing is marked as saved until the write has succeeded, so after a failure the pack
        // still counts as changed.
        pack::save(pack(), *path());
    } catch (const Error& e) {
        dialogs().error(this, tr("Cannot write it:\n\n%1").arg(QString::fromStdString(e.what())));
        return false;
    }
    settle();
    // Tells the watch that the new content on disk is this window's own.
    disk_watch_->written();
    // The drafts work in the folder the pack now lives in, also the one on show.
    stadium_drafts().for_each([this](std::size_t, draft::StadiumDraft& draft) { draft.pack_dir = session_.folder(); });
    // The stadium view is refreshed after the drafts' folders were set, so it reads from the new
    // place.
    if (stadium_workspace_) stadium_workspace_->refresh();
    return true;
}

void Studio::on_save_as() {
    end_drag();
    const auto chosen =
        dialogs().save_file(this, tr("Save the pack"), QStringLiteral(".json"), {pack_types().front()});
    if (!chosen) return;
    // Compared in normal form, so another spelling of the current path still counts as the same
    // file.
    const bool same_file = path() && recovery::normal_path(*path()) == recovery::normal_path(*chosen);
    // Writing here would go over the file that another window has open, so only a different name
    // is accepted.
    if (same_file && session_.read_only()) {
        set_status(tr("%1 is open read-only here: save it under another name.")
                       .arg(QString::fromStdString(chosen->filename().string())));
        return;
    }
    // Must run before set_path: the files are looked for in the folder of the session's current
    // path, which would otherwise already be the new one.
    const std::optional<FilesBroughtAlong> carried = carry_named_files(*this, *chosen);
    if (!carried) return;
    session_.set_path(chosen);
    session_.set_read_only(false);  // a file of its own
    // Over the file this window has: only what it last read or wrote, as Save.
    if (same_file && !disk_watch_->may_write()) return;
    if (!save_to_path()) return;
    const QString name = QString::fromStdString(chosen->filename().string());
    // The plain message is for a save that moved no files, including one into the same folder.
    if (carried->copied == 0 && carried->left_out.empty()) {
        set_status(tr("Saved %1").arg(name));
        return;
    }
    // Short enough for the status bar of the smallest window.
    QString said = carried->copied == 1 ? tr("Saved %1; 1 file came along").arg(name)
                                        : tr("Saved %1; %2 files came along").arg(name).arg(carried->copied);
    // With 3 files copied and 2 left out the bar reads "Saved a.json; 3 files came along; 2 not
    // copied (see the message)."; the names and reasons follow in the box.
    if (!carried->left_out.empty()) said += tr("; %1 not copied (see the message)").arg(carried->left_out.size());
    set_status(said + ".");
    if (!carried->left_out.empty()) dialogs().warning(this, left_out_message(name, carried->left_out));
}

void Studio::on_quit() {
    if (!_confirm_discard()) return;
    // Set before close(), because the question about unsaved changes has just been answered.
    closing_confirmed_ = true;
    close();
}

// True means the pack may be dropped: it had no changes, they were saved, or the user gave them
// up. Callers must stop at false before they touch the pack.
bool Studio::_confirm_discard() {
    end_drag();
    if (!dirty()) return true;
    switch (dialogs().ask_yes_no_cancel(this, tr("Save the changes to this pack first?"))) {
        // The save can fail or be cancelled in its own dialogs, and on_save returns no result, so
        // the outcome is read from dirty().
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
    // A value with content, such as a text, is refused rather than overwritten by a new list.
    if (teams && !usable && truthy(*teams)) {
        set_status(QString::fromStdString(pack::not_a_list("teams")));
        return;
    }
    // The new team goes to the end, so its index is the old length: with 4 teams it is 4. A list
    // made below starts at 0.
    const std::size_t at = usable ? teams->size() : 0;
    Json team = pack::new_team(added);
    const QString name = tr("Add team %1").arg(QString::fromStdString(pack::team_label(team)).simplified());
    // Making the list and inserting the team are bracketed as one step, so a single undo takes
    // back both. The inner calls pass no name because the step carries it.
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
        // Throws when it can give no id; this runs before any change, so the pack is untouched
        // then.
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
    // The list is looked up here because on_duplicate comes straight to this method. A value that
    // is no list is replaced by an empty one, so on_add_stadium turns away values with content
    // beforehand.
    const Json* stadiums = member(pack(), "stadiums");
    const bool usable = stadiums && stadiums->is_array();
    const std::size_t index = usable ? stadiums->size() : 0;
    session_.begin_step(step);
    if (!usable) session_.set({"stadiums"}, Json::array(), {});
    session_.insert({"stadiums", static_cast<int>(index)}, std::move(entry), {});
    // The game makes room for the new slot: stadium_count covers it.
    Json count = Json::object();
    // The count is worked out on a small object of its own, so that raise_stadium_count does not
    // write into the pack directly. The result goes through session_.set and becomes part of the
    // same step.
    if (const Json* present = member(pack(), "stadium_count")) count["stadium_count"] = *present;
    // Ids count from 0, so id 12 needs a count of at least 13.
    pack::raise_stadium_count(count, id + 1);
    session_.set({"stadium_count"}, count["stadium_count"], {});
    session_.end_step();
    show_item(pack::ItemId::for_stadium(index).text());
}

void Studio::on_duplicate() {
    end_drag();
    using Kind = pack::ItemId::Kind;
    const std::optional<pack::ItemId> iid = pack::ItemId::parse(selection());
    // With no valid item selected nothing happens; the same goes for a player, which neither
    // branch below handles.
    if (!iid) return;
    if (iid->kind == Kind::team) {
        const Json& teams = pack()["teams"];
        const std::size_t at = teams.size();
        const QString name =
            tr("Duplicate team %1").arg(QString::fromStdString(pack::team_label(teams.at(iid->index))).simplified());
        // A single insert is a step by itself and takes its name directly, without begin_step. The
        // clone is complete before the list grows.
        session_.insert({"teams", static_cast<int>(at)}, pack::clone_team(teams.at(iid->index)), name);
        show_item(pack::ItemId::for_team(at).text());
    } else if (iid->kind == Kind::stadium) {
        Json copy;
        // Cloning a stadium can fail, as it works with the pack's folder as well as the entry; the
        // pack's list is changed only afterwards, in append_stadium.
        try {
            copy = artwork::clone_stadium(pack()["stadiums"].at(iid->index), pack(), session_.folder());
        } catch (const std::exception& e) {
            set_status(QString::fromStdString(e.what()));
            return;
        }
        // The clone's own id is needed so that append_stadium can raise stadium_count to cover it.
        const int id = copy.value("stadium_id", 0);
        const QString name = tr("Duplicate stadium %1")
                                 .arg(QString::fromStdString(pack::stadium_label(pack()["stadiums"].at(iid->index))).simplified());
        append_stadium(std::move(copy), id, name);
    }
}

void Studio::on_delete() {
    end_drag();
    using Kind = pack::ItemId::Kind;
    // Kept as text so that it can be compared with the selection after the question was answered.
    const std::string selected = selection();
    const std::optional<pack::ItemId> iid = pack::ItemId::parse(selected);
    if (!iid) return;
    // What went, for the status bar: the removal is one step named like it.
    QString removed;
    if (iid->kind == Kind::team) {
        const std::size_t i = iid->index;
        const std::string label = pack::team_label(pack()["teams"].at(i));
        if (!dialogs().ask_yes_no(this, tr("Remove %1 from the pack?").arg(QString::fromStdString(label))))
            return;
        // Looked up again: the pack may have changed while the question was open.
        Json* teams = member(pack(), "teams");
        // The team must still be selected, present and bear the same label; otherwise the index
        // could now point at another team, and the deletion is dropped without a message.
        if (selection() != selected || !teams || !teams->is_array() || i >= teams->size() ||
            pack::team_label((*teams)[i]) != label)
            return;
        session_.remove({"teams", static_cast<int>(i)},
                        tr("Delete team %1").arg(QString::fromStdString(label).simplified()));
        removed = tr("Deleted team %1").arg(QString::fromStdString(label).simplified());
    } else if (iid->kind == Kind::stadium) {
        const QString label =
            QString::fromStdString(pack::stadium_label(pack()["stadiums"].at(iid->index))).simplified();
        // Unlike a team, a stadium or a player is removed without a question.
        session_.remove({"stadiums", static_cast<int>(iid->index)}, tr("Delete stadium %1").arg(label));
        removed = tr("Deleted stadium %1").arg(label);
        stadium_drafts().erase(iid->index);  // its draft goes with it
    } else if (iid->kind == Kind::player) {
        const Json& players = pack()["teams"].at(iid->index)["players"];
        // Checked before the removal, so a squad is never emptied by this command.
        if (players.size() <= 1) {
            set_status(tr("A squad needs at least one player."));
            return;
        }
        const JsonPath team_at = {"teams", static_cast<int>(iid->index)};
        // Worded before the removal: afterwards the same index would name the next player, or
        // none.
        const QString place = step_place(pack(), {team_at[0], team_at[1], "players", static_cast<int>(iid->player)});
        session_.remove({"teams", static_cast<int>(iid->index), "players", static_cast<int>(iid->player)},
                        tr("Delete %1").arg(place));
        removed = tr("Deleted %1").arg(place);
    } else {
        return;
    }
    // The old id now points at the entry that moved up, or at nothing, so the selection goes to
    // the pack itself.
    show_item("pack");
    set_status(removed);
}

}  // namespace kavra::app
