// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The packs opened or saved last, kept with QSettings in the user's
// configuration folder (not in the settings file that remembers the
// cartridge), and opening a pack file dropped on the window.
#include <QObject>
#include <QStringList>

#include <filesystem>

class QMenu;

namespace kavra::app {

class Studio;

class RecentPacks {
public:
    static constexpr int LIMIT = 8;
    // Most recent first.
    static QStringList paths();
    // Puts `path` first (once), keeping the LIMIT most recent.
    static void add(const std::filesystem::path& path);
    static void clear();
};

// Fills the "Open recent" menu each time it opens, and opens dropped files.
class RecentAndDrop : public QObject {
    Q_OBJECT
public:
    RecentAndDrop(Studio& studio, QMenu* menu);
    // Rebuilds the menu's entries from the remembered packs.
    void fill();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Studio& studio_;
    QMenu* menu_;
};

}  // namespace kavra::app
