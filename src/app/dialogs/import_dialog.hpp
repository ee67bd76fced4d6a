// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window that lists every stock team and stadium slot of the cartridge
// and imports the selected ones into the open pack as one undo step.
#include "cartridge/cartridge.hpp"

#include <QDialog>

class QListWidget;
class QPushButton;
class QTabWidget;

namespace kavra::app {

class Studio;

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(Studio& studio, const cartridge::Image& rom);

    // The cartridge's teams and stadium slots, one row each.
    QListWidget* teams() const { return teams_; }
    QListWidget* stadiums() const { return stadiums_; }

    // The command of the "Import" button.
    void take();
    void select_all_teams();

private:
    Studio& studio_;
    const cartridge::Image& rom_;
    QListWidget* teams_ = nullptr;
    QListWidget* stadiums_ = nullptr;
    QTabWidget* pages_ = nullptr;
};

}  // namespace kavra::app
