// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open pack's file on disk. The window watches the file and its folder
// (an editor that saves by writing a new file and renaming it over the old
// one replaces the watched file): when the file changes outside and nothing
// here is unsaved, the pack is reloaded as one undoable step; when both
// changed, the user chooses. A save first makes sure it overwrites only what
// this window last read or wrote, and says once that comments are dropped.
// The window also claims its pack file in the recovery folder, so a second
// window opening it says so and offers to open it read-only or to bring the
// first forward. Windows of one process share their claim.
#include "pack/disk_version.hpp"
#include "recovery/open_claim.hpp"

#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

class QFileSystemWatcher;
class QTimer;

namespace kavra::app {

class Studio;

class DiskWatch : public QObject {
    Q_OBJECT
public:
    // How long after the last event of a burst the file is compared.
    static constexpr int SETTLE_MS = 300;

    explicit DiskWatch(Studio& studio);
    ~DiskWatch() override;

    // Before `file` is opened in this window: claims it. When another window
    // has it, asks whether to open it read-only (`read_only` is set) or to
    // bring that window forward; false when it is not to be opened here.
    bool claim(const std::filesystem::path& file, bool& read_only);
    // The window's pack or its file changed (open, save, new): watches and
    // claims the file it now has.
    void follow();
    // Save is about to write the pack's file: true when it may. A file that
    // changed since this window read it is reloaded instead when nothing
    // here is unsaved, and asked about otherwise; a file read with comments
    // asks once whether to drop them.
    bool may_write();
    // Save wrote the pack's file.
    void written();
    // Compares the file with what this window knows of it and acts on a
    // change (the watcher's timer runs it).
    void check();

    QFileSystemWatcher* watcher() const { return watcher_; }
    QTimer* timer() const { return timer_; }

private:
    // Reads the file and makes it the pack as one undoable step, keeping the
    // item on show; `aside` first sets this window's unsaved changes aside in
    // the recovery folder. False when the file cannot be read.
    bool reload(bool aside);
    // Both the file and this window changed: the user's choice.
    void ask(const pack::DiskVersion& now);
    // Asks one of this part's questions; the file is not compared while the
    // question is open, and once more after it when it changed meanwhile.
    int choose(const QString& text, const QStringList& buttons, int preferred, int escape);
    void on_event(const QString& path);
    void watch();
    // Another window asked this one to come forward.
    void come_forward();
    QString file_name() const;
    bool comments_accepted() const;
    void accept_comments() const;

    Studio& studio_;
    QFileSystemWatcher* watcher_;
    QTimer* timer_;
    // Shared by the windows of one process that show the same file (the
    // program has one; the tests have many).
    std::shared_ptr<recovery::OpenClaim> claim_;
    std::shared_ptr<recovery::OpenClaim> pending_;  // taken for a file being opened
    // A change the user chose to keep this window's version over: not asked again.
    std::optional<pack::DiskVersion> declined_;
    bool asking_ = false;
    bool again_ = false;  // events came while asking
};

}  // namespace kavra::app
