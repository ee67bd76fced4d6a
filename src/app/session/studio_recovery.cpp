// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery copies of the open pack: written after a pause in editing, removed
// when the pack is saved, replaced or its changes are thrown away, and offered
// back when a pack with copies (or, at start, an untitled one) comes up.
#include "session/studio_recovery.hpp"

#include "shell/studio.hpp"

#include "base/error.hpp"
#include "base/text.hpp"

#include <QDateTime>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kavra::app {
namespace {

QString when(double seconds) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds * 1000))
        .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

StudioRecovery::StudioRecovery(Studio& studio) : QObject(&studio), studio_(studio), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &StudioRecovery::on_timer);
}

void StudioRecovery::use(std::filesystem::path folder, recovery::Store::Clock clock) {
    folder_ = std::move(folder);
    clock_ = std::move(clock);
    store_.reset();
}

recovery::Store& StudioRecovery::store() {
    if (!store_) {
        const std::filesystem::path folder =
            folder_ ? *folder_
                    : std::filesystem::path(
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()) /
                          "recovery";
        store_ = std::make_unique<recovery::Store>(folder, clock_);
    }
    return *store_;
}

std::filesystem::path StudioRecovery::own_file() { return store().copy_file(studio_.path()); }

void StudioRecovery::changed() {
    if (!studio_.dirty()) {
        timer_->stop();
        remove_own();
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
        for (const auto& adopted : adopted_) recovery::remove_copy(adopted);
        adopted_.clear();
        failure_reported_ = false;
    } catch (const Error& e) {
        // Reported once; the next change tries again.
        if (!failure_reported_) studio_.set_status(QStringLiteral("Cannot keep a recovery copy: ") + text(e.what()));
        failure_reported_ = true;
    }
}

void StudioRecovery::remove_own() {
    if (own_ && recovery::remove_copy(*own_)) own_.reset();
}

void StudioRecovery::settled() {
    timer_->stop();
    remove_own();
    for (const auto& adopted : adopted_) recovery::remove_copy(adopted);
    adopted_.clear();
    stamped_path_ = studio_.path();
    stamp_ = studio_.path() ? recovery::stamp_of(*studio_.path()) : std::nullopt;
}

void StudioRecovery::discard() {
    timer_->stop();
    remove_own();
    for (const auto& adopted : adopted_) recovery::remove_copy(adopted);
    adopted_.clear();
}

void StudioRecovery::offer_at_start(bool offer_copies) {
    store().prune();
    if (offer_copies) offer();
}

void StudioRecovery::offer() {
    recovery::Found found;
    try {
        found = store().find(studio_.path());
    } catch (const Error& e) {
        studio_.set_status(QStringLiteral("Cannot look for recovery copies: ") + text(e.what()));
        return;
    }
    for (const recovery::Damaged& damaged : found.damaged)
        studio_.dialogs().error(&studio_,
                                QStringLiteral("Cannot read the recovery copy %1:\n\n%2\n\nIt is left where it is.")
                                    .arg(text(damaged.file.string()), text(damaged.reason)));
    for (std::size_t i = 0; i < found.copies.size(); ++i) {
        const recovery::Copy& copy = found.copies[i];
        QString question = QStringLiteral("Recover unsaved changes from %1?").arg(when(copy.record.time));
        if (!copy.record.pack_path) {
            const Json* name = member(copy.pack, "name");
            question += QStringLiteral("\n\nThe pack \"%1\" was never saved.")
                            .arg(name && truthy(*name) ? text(plain(*name)) : QStringLiteral("Untitled Pack"));
        } else if (recovery::file_changed(copy.record)) {
            question += QStringLiteral("\n\nThe file on disk has changed since this copy was made.");
        }
        switch (studio_.dialogs().ask_recover(&studio_, question)) {
            case Answer::yes: {
                apply(copy);
                const std::size_t left = found.copies.size() - i - 1;
                if (left > 0)
                    studio_.set_status(studio_.status() +
                                       QStringLiteral(" %1 more recovery copies are kept for later.").arg(left));
                return;
            }
            case Answer::no:
                if (!recovery::remove_copy(copy.file))
                    studio_.set_status(QStringLiteral("Cannot remove the recovery copy ") + text(copy.file.string()));
                break;
            case Answer::cancel:
                break;  // decided later: the copy stays
        }
    }
}

bool StudioRecovery::apply(const recovery::Copy& copy) {
    // The copy becomes one undoable step over the pack as it is on disk.
    studio_.pack() = copy.pack;
    studio_.mark_dirty();
    studio_.refresh_tree(true);
    if (!studio_.dirty()) {
        recovery::remove_copy(copy.file);
        studio_.set_status(QStringLiteral("The recovery copy held no unsaved changes."));
        return false;
    }
    studio_.set_status(
        QStringLiteral("Recovered unsaved changes from %1%2.")
            .arg(when(copy.record.time),
                 studio_.path() ? QStringLiteral("; the file on disk is unchanged until you save") : QString()));
    adopted_.push_back(copy.file);
    write_now();
    return true;
}

}  // namespace kavra::app
