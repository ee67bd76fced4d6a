// SPDX-License-Identifier: GPL-3.0-or-later
// Watching the open pack's file, reloading it, guarding saves, and the claim
// that tells a second window the pack is open here.
#include "session/disk_watch.hpp"

#include "session/studio_recovery.hpp"
#include "shell/app_identity.hpp"
#include "shell/studio.hpp"

#include "base/error.hpp"
#include "recovery/recovery.hpp"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSettings>
#include <QTimer>

#include <map>
#include <utility>

namespace kavra::app {

namespace fs = std::filesystem;

namespace {

// Paths are handed to the watcher and compared with its events as text, so both sides must be
// built by this one function to match.
QString watch_path_text(const fs::path& p) { return QString::fromStdString(p.string()); }

// The settings key that remembers a file's answer about its comments.
QString comments_key(const fs::path& file) {
    return QStringLiteral("dropped_comments/") + QString::fromStdString(recovery::key_of(file));
}

bool same_pack_file(const fs::path& a, const fs::path& b) { return recovery::normal_path(a) == recovery::normal_path(b); }

// The claims this process holds, by folder and pack.
std::map<std::pair<fs::path, fs::path>, std::weak_ptr<recovery::OpenClaim>>& held_claims() {
    // The pointers are weak so that this map does not keep a claim alive: once the last window
    // lets go of it, the next lookup finds nothing and claims the file anew.
    static std::map<std::pair<fs::path, fs::path>, std::weak_ptr<recovery::OpenClaim>> held;
    return held;
}

// Claims `pack` for this process: a claim another window of it holds is shared.
recovery::OpenClaim::Outcome claim_for_process(const fs::path& folder, const fs::path& pack,
                                               std::shared_ptr<recovery::OpenClaim>& claim) {
    // A reference into the map, created empty for a new key, so that storing the claim below fills
    // the entry for later windows.
    std::weak_ptr<recovery::OpenClaim>& known = held_claims()[{folder, recovery::normal_path(pack)}];
    claim = known.lock();
    if (claim) return recovery::OpenClaim::Outcome::claimed;
    recovery::OpenClaim::Result result = recovery::OpenClaim::try_claim(folder, pack);
    claim = std::move(result.claim);
    known = claim;
    return result.outcome;
}

}  // namespace

DiskWatch::DiskWatch(Studio& studio)
    : QObject(&studio), studio_(studio), watcher_(new QFileSystemWatcher(this)), timer_(new QTimer(this)) {
    // Each event restarts the one timer, so a burst leads to a single comparison. Events at 0, 100
    // and 250 ms have the file compared at about 550 ms.
    timer_->setSingleShot(true);
    timer_->setInterval(SETTLE_MS);
    connect(timer_, &QTimer::timeout, this, &DiskWatch::check);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &DiskWatch::on_event);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &DiskWatch::on_event);
}

DiskWatch::~DiskWatch() = default;

QString DiskWatch::file_name() const {
    return studio_.path() ? QString::fromStdString(studio_.path()->filename().string()) : QString();
}

// A claim won here waits in `pending_` until `follow` finds the file open in this window and moves
// it to `claim_`. Until then the claim on the present pack stays, so an opening that comes to
// nothing does not lose it. True with nothing pending is also possible: the file is already
// claimed here, the folder could not tell, or it is opened read-only.
bool DiskWatch::claim(const fs::path& file, bool& read_only) {
    read_only = false;
    pending_.reset();
    if (claim_ && same_pack_file(claim_->pack(), file)) return true;  // this window has it already
    const fs::path folder = studio_.recovery().store().folder();
    // Nothing is claimed when the folder cannot tell.
    if (claim_for_process(folder, file, pending_) != recovery::OpenClaim::Outcome::held_elsewhere) return true;
    const QString name = QString::fromStdString(file.filename().string());
    const std::optional<long long> holder = recovery::claim_holder(folder, file);
    const QString where = holder ? tr("%1 is open in another KAVRA Mod Studio window (process %2).").arg(name).arg(*holder)
                                 : tr("%1 is open in another KAVRA Mod Studio window.").arg(name);
    const QString question =
        where + "\n\n" +
        tr("Two windows saving one file overwrite each other's changes. Open it here read-only (Save then asks "
           "for another name), or switch to the window that has it?");
    // Answers are positions in the button list, from 0. Switching (1) is preferred and Cancel (2)
    // is the escape answer.
    const int choice = choose(question, {tr("Open &read-only"), tr("&Switch to that window"), tr("Cancel")}, 1, 2);
    if (choice == 0) {
        read_only = true;
        return true;
    }
    // Switching ends in false just as Cancel does, even when the other window cannot be reached:
    // the file is not opened here.
    if (choice == 1) {
        try {
            recovery::ask_holder_forward(folder, file);
            studio_.set_status(tr("Asked the window that has %1 to come forward (if hidden, see the task bar).")
                                   .arg(name));
        } catch (const Error& e) {
            studio_.set_status(tr("Cannot reach the window that has %1: %2").arg(name, QString::fromStdString(e.what())));
        }
    }
    return false;
}

// Brings the claim into line with the current path, then the watched paths, in that order because
// `watch` also needs the claim's folder. The declined version is forgotten first, as it belonged
// to the state before this change.
void DiskWatch::follow() {
    declined_.reset();
    const std::optional<fs::path>& path = studio_.path();
    if (!path) {
        claim_.reset();
        pending_.reset();
    } else if (pending_ && same_pack_file(pending_->pack(), *path)) {
        // Moving the pending claim in lets go of this window's hold on the former pack's claim and
        // leaves `pending_` empty.
        claim_ = std::move(pending_);
    } else if (!claim_ || !same_pack_file(claim_->pack(), *path)) {
        // Saved under a new name: this window claims that file too, when it can.
        claim_.reset();
        // The outcome is not looked at: a file that cannot be claimed is still watched and
        // compared.
        claim_for_process(studio_.recovery().store().folder(), *path, claim_);
    }
    watch();
}

// Changes only the difference between the wanted and the watched paths, so it can be called again
// at no harm to watches already in place. The pack's folder is wanted besides the file, because
// the watcher stops following a file that is removed or replaced; the folder still reports when
// one appears under that name.
void DiskWatch::watch() {
    QStringList wanted;
    if (const std::optional<fs::path>& path = studio_.path()) {
        const fs::path file = fs::absolute(*path);
        wanted << watch_path_text(file) << watch_path_text(file.parent_path());
    }
    if (claim_) wanted << watch_path_text(claim_->folder());
    QStringList watched = watcher_->files() + watcher_->directories();
    QStringList gone;
    for (const QString& p : watched)
        if (!wanted.contains(p)) gone << p;
    if (!gone.isEmpty()) watcher_->removePaths(gone);
    QStringList added;
    // A path that does not exist yet is left out; a later call adds it once it is there.
    for (const QString& p : wanted)
        if (!watched.contains(p) && QFileInfo::exists(p)) added << p;
    if (!added.isEmpty()) watcher_->addPaths(added);
}

// Sorts two kinds of event. One in the claim's folder may be another window's request, and goes no
// further unless that folder also holds the pack. The others start the wait before `check`.
void DiskWatch::on_event(const QString& path) {
    if (claim_ && path == watch_path_text(claim_->folder())) {
        if (claim_->take_request()) come_forward();
        // The recovery folder may also be the pack's own folder.
        if (!studio_.path() || path != watch_path_text(fs::absolute(*studio_.path()).parent_path())) return;
    }
    timer_->start();
}

void DiskWatch::come_forward() {
    if (studio_.isMinimized()) studio_.showNormal();
    studio_.raise();
    studio_.activateWindow();
    studio_.set_status(tr("Another KAVRA Mod Studio window asked for %1: it is open here.").arg(file_name()));
}

// Compares the file with the version the session last recorded and acts on the result: an
// unchanged file only renews the record, a missing one makes the pack unsaved, and a changed one
// is reloaded or asked about, depending on whether this window has unsaved changes.
void DiskWatch::check() {
    // The timer can fire while a question is open, since the dialog runs its own event loop. The
    // check is put off then, and `choose` starts the timer again after the answer.
    if (asking_) {
        again_ = true;
        return;
    }
    DocumentSession& session = studio_.session();
    const std::optional<fs::path>& path = studio_.path();
    watch();  // a file replaced by a rename is watched again
    // The record must belong to the current path; otherwise the comparison would be with a
    // different file.
    if (!path || !session.on_disk() || !same_pack_file(session.on_disk()->stamp.path, *path)) return;
    const pack::DiskCheck found = pack::check_disk(*session.on_disk());
    switch (found.change) {
        case pack::DiskChange::same:
            // The record takes the version just found even though the content is the same, and
            // keeps what was known about comments.
            session.set_on_disk(found.now, session.had_comments());
            if (session.file_missing()) {
                session.set_file_missing(false);
                studio_.mark_dirty();  // the title and the recovery copy follow
                studio_.set_status(tr("%1 is back on disk as this window last saw it.").arg(file_name()));
            }
            return;
        case pack::DiskChange::missing:
            // Later events while the file is still gone are not announced again.
            if (session.file_missing()) return;
            session.set_file_missing(true);
            studio_.mark_dirty();
            studio_.set_status(
                tr("%1 is gone from disk; the pack stays open, unsaved. Save writes it again.").arg(file_name()));
            return;
        case pack::DiskChange::changed:
            // Only the very version the user declined is passed over; one more change on disk
            // gives a different version and is acted on.
            if (declined_ && found.now == *declined_) return;
            if (!studio_.dirty()) {
                if (reload(false)) studio_.set_status(tr("Reloaded %1: it changed on disk.").arg(file_name()));
            } else {
                ask(found.now);
            }
            return;
    }
}

// `asking_` is cleared before the timer is started, so the postponed comparison can run. It comes
// after the settle time, not from within this call, which gives the caller a chance to act on the
// answer first.
int DiskWatch::choose(const QString& text, const QStringList& buttons, int preferred, int escape) {
    asking_ = true;
    const int choice = studio_.dialogs().choose(&studio_, text, buttons, preferred, escape);
    asking_ = false;
    if (again_) {
        again_ = false;
        timer_->start();
    }
    return choice;
}

// Keeping this version is both the preferred and the escape answer, so dismissing the question
// discards nothing.
void DiskWatch::ask(const pack::DiskVersion& now) {
    const int choice = choose(
        tr("%1 has changed on disk, and this window has unsaved changes too.\n\nReload it from disk (this "
           "window's changes are kept in the recovery folder and Undo brings them back), keep this window's "
           "version (Save then asks before it overwrites the file), or save this window's version under "
           "another name?")
            .arg(file_name()),
        {tr("&Reload from disk"), tr("&Keep this version"), tr("Save this version &as...")}, 1, 1);
    if (choice == 0) {
        if (reload(true))
            studio_.set_status(
                tr("Reloaded %1; your changes are in the recovery folder and in Undo.").arg(file_name()));
    } else {
        // Recorded before Save as runs, so that giving up there does not bring the same question
        // back for this version.
        declined_ = now;
        if (choice == 2)
            studio_.on_save_as();
        else
            studio_.set_status(tr("Kept this version of %1; Save asks before overwriting the file.").arg(file_name()));
    }
}

// The file is loaded in full before anything in the window is touched, so one that cannot be read
// leaves the open pack as it was. The caller must make sure that a path is set.
bool DiskWatch::reload(bool aside) {
    const fs::path file = *studio_.path();
    pack::LoadedPack loaded;
    try {
        loaded = pack::load_with_version(file);
    } catch (const Error& e) {
        declined_ = pack::version_of(file);  // asked again only when it changes once more
        studio_.set_status(tr("%1 changed on disk but cannot be read: %2").arg(file_name(), QString::fromStdString(e.what())));
        return false;
    }
    // Must come before the pack is replaced, while the unsaved changes are still in it.
    if (aside) studio_.recovery().keep_aside();
    studio_.end_drag();
    // Copied before the pack and the tree change, so that the refresh at the end can show the same
    // item again.
    const std::string shown = studio_.selection();
    studio_.stadium_drafts().clear();  // they describe the entries being replaced
    studio_.pack() = std::move(loaded.pack);
    studio_.document().name_next_step(pack::RELOADED_STEP);
    studio_.mark_dirty();
    studio_.settle();  // the file's text is what is saved now
    // The version recorded is the one returned with the loaded text, not one read afresh; a write
    // that lands after the load therefore still shows up as a change.
    studio_.session().set_on_disk(loaded.version, loaded.had_comments);
    studio_.refresh_tree(false, shown);
    return true;
}

// Two questions can stand in the way, in this order: overwriting changes made outside, then
// dropping comments. Agreeing to the first still leads to the second. With no path, or no record
// for this path, there is nothing to compare and the save may go on.
bool DiskWatch::may_write() {
    DocumentSession& session = studio_.session();
    const std::optional<fs::path>& path = studio_.path();
    if (!path || !session.on_disk() || !same_pack_file(session.on_disk()->stamp.path, *path)) return true;
    const pack::DiskCheck found = pack::check_disk(*session.on_disk());
    if (found.change == pack::DiskChange::changed) {
        if (!studio_.dirty()) {
            // Nothing here would be saved that the file lacks: take the file's text.
            if (reload(false))
                studio_.set_status(tr("Reloaded %1: it changed on disk, and nothing here was unsaved.").arg(file_name()));
            // The save stops here whether or not the reload worked.
            return false;
        }
        const int choice = choose(
            tr("%1 has changed on disk since this window read it. Saving now overwrites those changes.")
                .arg(file_name()),
            {tr("&Overwrite"), tr("Save &as..."), tr("Cancel")}, 2, 2);
        // Save as takes the place of this save, so the answer is still false and the original file
        // is not written.
        if (choice == 1) studio_.on_save_as();
        if (choice != 0) return false;
    }
    // A file that is missing has no comments left to lose, so the question is skipped for it.
    if (session.had_comments() && found.change != pack::DiskChange::missing && !comments_accepted()) {
        const int choice = choose(
            tr("%1 holds comments. The game's pack format has none, so saving drops them from the file.")
                .arg(file_name()),
            {tr("&Save"), tr("Save a &copy..."), tr("Cancel")}, 0, 2);
        if (choice == 1) studio_.on_save_as();
        if (choice != 0) return false;
        // Remembered in the settings before the write takes place, so the answer holds for this
        // file in later sessions too.
        accept_comments();
    }
    return true;
}

// Records the file as it is after the write; the watcher's event for this window's own save then
// compares as unchanged instead of causing a reload.
void DiskWatch::written() {
    // What was written holds no comments.
    if (const std::optional<fs::path>& path = studio_.path()) studio_.session().set_on_disk(pack::version_of(*path), false);
}

// The presence of the key is the answer; its value is not read.
bool DiskWatch::comments_accepted() const {
    return studio_.path() && studio_settings().contains(comments_key(*studio_.path()));
}

void DiskWatch::accept_comments() const {
    QSettings settings = studio_settings();
    // The value is the file's normalised path. The path must be set here, which `may_write` has
    // checked before it calls this.
    settings.setValue(comments_key(*studio_.path()), watch_path_text(recovery::normal_path(*studio_.path())));
}

}  // namespace kavra::app
