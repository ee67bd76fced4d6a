// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's recovery copies: while the pack has unsaved changes a copy
// is written 2 s after the last change; settling the pack (New, Open, Save,
// start) or discarding its changes removes it; on start and on Open the
// copies a crashed editor left behind are offered back (never those of an
// editor still running). While copies cannot be written, a sign in the status
// bar says so until one is written again, and the status line's word of the
// failure, when still on show, gives way to one saying copies are kept again.
#include "recovery/recovery.hpp"

#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QTimer;

namespace kavra::app {

class Studio;

class StudioRecovery : public QObject {
    Q_OBJECT
public:
    // How long after the last change the copy is written.
    static constexpr double DELAY_SECONDS = 2.0;

    explicit StudioRecovery(Studio& studio);

    // The data folder and clock; by default "recovery" in the user's
    // application data and the system clock. Tests give their own.
    void use(std::filesystem::path folder, recovery::Store::Clock clock = recovery::Store::system_seconds);
    recovery::Store& store();
    // The copy this window writes for its pack as it now stands.
    std::filesystem::path own_file();
    QTimer* timer() const { return timer_; }
    // The status bar's sign that the unsaved changes have no copy.
    QLabel* failure_sign() const { return failure_sign_; }

    // The pack changed (or went back to its saved state).
    void changed();
    // The pack was replaced or written: its copy goes, the file's stamp is taken.
    void settled();
    // The user threw the unsaved changes away (Quit without saving).
    void discard();
    // The unsaved changes are about to be replaced (a reload from disk): their
    // copy is written now and set aside under a name no running editor owns,
    // so it is offered again when the pack is next opened.
    void keep_aside();
    // The debounce timer ran out: writes the copy when it is due.
    void on_timer();

    // On start: removes old copies, then offers those of the pack on show,
    // or of packs never saved when no pack was opened. When the pack asked
    // for (`unreadable`) could not be read, its copies are offered all the
    // same, one of them to be saved over it, and then those never saved.
    void offer_at_start(const std::optional<std::filesystem::path>& unreadable = std::nullopt);
    // Offers the copies ended editors left of the pack on show.
    void offer();

private:
    void write_now();
    void remove_own();
    void remove_adopted();
    void show_failure(const QString& reason);
    // Lists the damaged copies in one message and removes them if the user says so.
    void report_damaged(const std::vector<recovery::Damaged>& damaged);
    // Asks about each copy in turn; true when one was recovered. `file`, when
    // given, is the unreadable pack a recovered copy stands in for.
    bool ask_each(const std::vector<recovery::Copy>& copies,
                  const std::optional<std::filesystem::path>& file = std::nullopt);
    bool apply(const recovery::Copy& copy);

    Studio& studio_;
    std::optional<std::filesystem::path> folder_;
    recovery::Store::Clock clock_ = recovery::Store::system_seconds;
    std::unique_ptr<recovery::Store> store_;
    QTimer* timer_;
    double due_ = 0;
    // The file's stamp when it was loaded or last saved, and that file.
    std::optional<std::filesystem::path> stamped_path_;
    std::optional<recovery::FileStamp> stamp_;
    std::optional<std::filesystem::path> own_;    // the copy last written
    std::vector<recovery::Copy> adopted_;  // recovered copies (locks held), removed once the edit is safe again
    bool failure_reported_ = false;
    QString failure_status_;  // what the status line said of the failure
    QLabel* failure_sign_;
};

}  // namespace kavra::app
