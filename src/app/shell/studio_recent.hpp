// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The packs opened or saved last, kept with QSettings in the user's
// configuration folder (not in the settings file that remembers the
// cartridge), and opening a pack file dropped anywhere on the window.
//
// A file name is kept as the system's bytes, so a name that is not valid
// UTF-8 still names its file after a round trip through the settings.
#include <QObject>

#include <filesystem>
#include <vector>

class QMenu;

namespace kavra::app {

class Studio;

class RecentPacks {
public:
    static constexpr int LIMIT = 8;
    // Most recent first.
    static std::vector<std::filesystem::path> paths();
    // Puts `path` first (once), keeping the LIMIT most recent.
    static void add(const std::filesystem::path& path);
    static void clear();
};

// Fills the "Open recent" menu each time it opens, and opens dropped files.
// A drag of one local .json file opens it wherever it is dropped in the
// window, text fields included (they take any other dropped text).
class RecentAndDrop : public QObject {
    Q_OBJECT
public:
    RecentAndDrop(Studio& studio, QMenu* menu);
    // Rebuilds the menu's entries from the remembered packs.
    void fill();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether `object` is the window or a widget in it (a floating dock too).
    bool in_window(const QObject* object) const;

    Studio& studio_;
    QMenu* menu_;
};

}  // namespace kavra::app
