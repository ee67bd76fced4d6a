// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery copies of the open pack: written after a pause in editing, removed
// when the pack is saved, replaced or its changes are thrown away, and offered
// back when a pack with copies (or, at start, an untitled one) comes up.
#include "session/studio_recovery.hpp"

#include "shell/app_identity.hpp"
#include "shell/studio.hpp"

#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/text.hpp"

#include "pack/model.hpp"

#include <QDateTime>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include <unistd.h>

namespace kavra::app {
namespace {

QString when(std::int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// How many damaged copies one message names; the rest are counted.
constexpr std::size_t DAMAGED_LISTED = 10;

}  // namespace

StudioRecovery::StudioRecovery(Studio& studio)
    : QObject(&studio), studio_(studio), timer_(new QTimer(this)), failure_sign_(new QLabel(&studio)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &StudioRecovery::on_timer);
    failure_sign_->setText(tr("No recovery copy"));
    failure_sign_->setAccessibleName(tr("Recovery copy status"));
    failure_sign_->setForegroundRole(QPalette::BrightText);
    failure_sign_->setBackgroundRole(QPalette::Highlight);
    failure_sign_->setAutoFillBackground(true);
    failure_sign_->setContentsMargins(6, 0, 6, 0);
    failure_sign_->hide();
    studio.statusBar()->addPermanentWidget(failure_sign_);
}

void StudioRecovery::use(std::filesystem::path folder, recovery::Store::Clock clock) {
    folder_ = std::move(folder);
    clock_ = std::move(clock);
    store_.reset();
}

recovery::Store& StudioRecovery::store() {
    if (!store_) {
        const std::filesystem::path folder = folder_ ? *folder_ : recovery_folder();
        store_ = std::make_unique<recovery::Store>(folder, clock_);
    }
    return *store_;
}

std::filesystem::path StudioRecovery::own_file() { return store().copy_file(studio_.path()); }

void StudioRecovery::changed() {
    if (!studio_.dirty()) {
        timer_->stop();
        remove_own();
        failure_sign_->hide();  // nothing unsaved is left to keep
        return;
    }
    due_ = clock_() + DELAY_SECONDS;
    timer_->start(static_cast<int>(DELAY_SECONDS * 1000));
}

void StudioRecovery::on_timer() {
    if (!studio_.dirty()) return;
    // A burst of changes moves the due time on; the timer waits out the rest.
    // A clock that jumped back never makes the wait longer than one delay.
    const double left = std::min(due_ - clock_(), DELAY_SECONDS);
    if (left > 0) {
        timer_->start(std::max(1, static_cast<int>(std::ceil(left * 1000))));
        return;
    }
    write_now();
}

void StudioRecovery::write_now() {
    timer_->stop();
    const std::optional<recovery::FileStamp> stamp =
        studio_.path() && studio_.path() == stamped_path_ ? stamp_ : std::nullopt;
    try {
        const std::filesystem::path file = store().write(studio_.pack(), studio_.path(), stamp);
        if (own_ && *own_ != file) recovery::remove_copy(*own_);  // the pack was given another path
        own_ = file;
        // The recovered changes now live in this window's copy.
        remove_adopted();
        // The status line's word of the failure, still on show, no longer holds.
        if (failure_reported_ && studio_.status() == failure_status_)
            studio_.set_status(tr("A recovery copy of the unsaved changes is kept again."));
        failure_reported_ = false;
        failure_sign_->hide();
    } catch (const Error& e) {
        show_failure(text(e.what()));
    }
}

void StudioRecovery::show_failure(const QString& reason) {
    // The status line says it once; the sign stays until a copy is written.
    if (!failure_reported_) {
        failure_status_ = tr("Cannot keep a recovery copy: ") + reason;
        studio_.set_status(failure_status_);
    }
    failure_reported_ = true;
    failure_sign_->setToolTip(tr("The unsaved changes have no recovery copy: %1\nSave the pack to keep them; "
                                 "a copy is tried again at the next change.")
                                  .arg(reason));
    failure_sign_->show();
}

void StudioRecovery::remove_own() {
    if (own_ && recovery::remove_copy(*own_)) own_.reset();
}

void StudioRecovery::remove_adopted() {
    for (const recovery::Copy& adopted : adopted_) recovery::remove_copy(adopted.file);
    adopted_.clear();  // their locks go after the files
}

void StudioRecovery::settled() {
    timer_->stop();
    remove_own();
    remove_adopted();
    failure_sign_->hide();
    stamped_path_ = studio_.path();
    stamp_ = studio_.path() ? recovery::stamp_of(*studio_.path()) : std::nullopt;
}

void StudioRecovery::discard() {
    timer_->stop();
    remove_own();
    remove_adopted();
}

void StudioRecovery::keep_aside() {
    if (!studio_.dirty()) return;
    write_now();
    if (!own_) return;  // no copy could be written; the status bar says so
    const std::filesystem::path aside =
        own_->parent_path() / (recovery::key_of(studio_.path()) + "-" + std::to_string(::getpid()) + "-" +
                               random_hex(8) + recovery::SUFFIX);
    std::error_code error;
    std::filesystem::rename(*own_, aside, error);
    if (error)
        show_failure(text(error.message()));
    else
        own_.reset();
}

void StudioRecovery::offer_at_start(const std::optional<std::filesystem::path>& unreadable) {
    store().prune();
    if (!unreadable) {
        offer();
        return;
    }
    recovery::Found found, untitled;
    try {
        found = store().find(*unreadable);
        untitled = store().find(std::nullopt);
    } catch (const Error& e) {
        studio_.set_status(tr("Cannot look for recovery copies: ") + text(e.what()));
        return;
    }
    found.damaged.insert(found.damaged.end(), untitled.damaged.begin(), untitled.damaged.end());
    report_damaged(found.damaged);
    if (!ask_each(found.copies, *unreadable)) ask_each(untitled.copies);
}

void StudioRecovery::offer() {
    recovery::Found found;
    try {
        found = store().find(studio_.path());
    } catch (const Error& e) {
        studio_.set_status(tr("Cannot look for recovery copies: ") + text(e.what()));
        return;
    }
    report_damaged(found.damaged);
    ask_each(found.copies);
}

void StudioRecovery::report_damaged(const std::vector<recovery::Damaged>& damaged) {
    if (damaged.empty()) return;
    QString message = (damaged.size() == 1 ? tr("A recovery copy cannot be read:")
                                            : tr("%1 recovery copies cannot be read:").arg(damaged.size())) +
                      "\n";
    for (std::size_t i = 0; i < damaged.size() && i < DAMAGED_LISTED; ++i)
        message += QStringLiteral("\n%1: %2").arg(text(damaged[i].file.string()), text(damaged[i].reason));
    if (damaged.size() > DAMAGED_LISTED)
        message += "\n" + tr("and %1 more").arg(damaged.size() - DAMAGED_LISTED);
    message += "\n\n" + (damaged.size() == 1 ? tr("Remove it? No keeps it where it is until next time.")
                                              : tr("Remove them? No keeps them where they are until next time."));
    if (!studio_.dialogs().ask_yes_no(&studio_, message)) return;
    int left = 0;
    for (const recovery::Damaged& d : damaged)
        if (!recovery::remove_copy(d.file)) ++left;
    studio_.set_status(left == 0 ? tr("Removed the damaged recovery copies.")
                                 : tr("Cannot remove %1 of the damaged recovery copies.").arg(left));
}

bool StudioRecovery::ask_each(const std::vector<recovery::Copy>& copies,
                              const std::optional<std::filesystem::path>& file) {
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const recovery::Copy& copy = copies[i];
        QString question = tr("Recover unsaved changes from %1?").arg(when(copy.record.time));
        if (!copy.record.pack_path) {
            const Json* name = member(copy.pack, "name");
            question += "\n\n" + tr("The pack \"%1\" was never saved.")
                                     .arg(name && truthy(*name) ? text(plain(*name)) : tr("Untitled Pack"));
        } else if (file) {
            question += "\n\n" + tr("The pack file cannot be read; this copy may be its only good version. "
                                    "Recovering it lets you save it over the file.");
        } else if (recovery::file_changed(copy.record)) {
            question += "\n\n" + tr("The file on disk has changed since this copy was made.");
        }
        switch (studio_.dialogs().ask_recover(&studio_, question)) {
            case Answer::yes: {
                // The unreadable file's place: the copy is saved over it.
                if (file) studio_.adopt_pack(pack::new_pack(), *file);
                apply(copy);
                const std::size_t left = copies.size() - i - 1;
                if (left > 0)
                    studio_.set_status(studio_.status() + " " +
                                       tr("%1 more recovery copies are kept for later.").arg(left));
                return true;
            }
            case Answer::no:
                if (!recovery::remove_copy(copy.file))
                    studio_.set_status(tr("Cannot remove the recovery copy ") + text(copy.file.string()));
                break;
            case Answer::cancel:
                break;  // decided later: the copy stays
        }
    }
    return false;
}

bool StudioRecovery::apply(const recovery::Copy& copy) {
    // The copy becomes one undoable step over the pack as it is on disk.
    studio_.document().replace_pack(copy.pack, tr("Recover unsaved changes").toStdString());
    studio_.session().changed();
    studio_.refresh_tree(true);
    if (!studio_.dirty()) {
        recovery::remove_copy(copy.file);
        studio_.set_status(tr("The recovery copy held no unsaved changes."));
        return false;
    }
    studio_.set_status(tr("Recovered unsaved changes from %1%2.")
                           .arg(when(copy.record.time),
                                studio_.path() ? tr("; the file on disk is unchanged until you save") : QString()));
    adopted_.push_back(copy);  // with its writer's lock: no other editor takes it meanwhile
    write_now();
    return true;
}

}  // namespace kavra::app
