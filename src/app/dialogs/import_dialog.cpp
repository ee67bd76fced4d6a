// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/import_dialog.hpp"

#include "shell/studio.hpp"
#include "shell/style.hpp"

#include "base/text.hpp"
#include "knowledge/constants.hpp"
#include "pack/model.hpp"
#include "pack/step_name.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace kavra::app {
namespace {

// Lists the cartridge's teams and stadium slots in two multi-select lists and brings the selected
// ones into the open pack. Each row is plain text that begins with the entry's number, and take()
// reads that number back through chosen_numbers(), so the row formats and that parser must stay in
// step. take() imports teams, then stadiums, then raises the stadium count if needed, names the
// undo step and refreshes the studio. An entry that fails does not stop the others.
QListWidget* row_list(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setFont(monospace_font(9));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

// The numbers in the first blank-separated word of the selected rows, in row order.
std::vector<int> chosen_numbers(const QListWidget* list) {
    std::vector<int> numbers;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        if (item->isSelected())
            numbers.push_back(item->text().trimmed().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toInt());
    }
    return numbers;
}

}  // namespace

// Only a reference to the image is kept, so it must outlive the dialog. The studio is both the
// parent widget and the target of the import.
ImportDialog::ImportDialog(Studio& owner, const cartridge::Image& image)
    : QDialog(&owner), studio_(owner), rom_(image) {
    setWindowTitle(tr("Import from cartridge"));
    resize(760, 560);
    setModal(true);
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(
        studio_.rom_path() ? QString::fromStdString(studio_.rom_path()->filename().string()) : QString(), this));
    auto* note = new QLabel(tr("Ticking a team brings its twenty players across with their positions, "
                                           "appearance and ratings, plus its shape and its colours."),
                            this);
    note->setWordWrap(true);
    note->setMaximumWidth(720);
    column->addWidget(note);

    pages_ = new QTabWidget(this);
    teams_ = row_list(pages_);
    teams_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The number has to stay the first word of the row. Team 7 is padded to " 7  ...", and
    // chosen_numbers() trims that and reads "7" back.
    for (const cartridge::SummaryRow& row : cartridge::summary(rom_))
        teams_->addItem(QString::fromStdString(format("%2d  %-18s %s", row.team, row.name.c_str(), row.players.c_str())));
    stadiums_ = row_list(pages_);
    for (int slot = 0; slot < cartridge::stadium_count(rom_); ++slot) {
        const Json entry = cartridge::read_stadium(rom_, slot);
        // %1 starts with the slot number, counted from 0, so a translation must keep it at the
        // front or take() would read the wrong number. The three-argument arg() replaces all
        // places in one pass, so a percent sign in a name is left alone.
        stadiums_->addItem(tr("%1 %2 x %3 yards")
                              .arg(QString::fromStdString(format("%d  %-9s", slot, plain(entry["name"]).c_str())),
                                   QString::fromStdString(plain(entry["pitch_length"])),
                                   QString::fromStdString(plain(entry["pitch_width"]))));
    }
    pages_->addTab(teams_, tr("Teams"));
    pages_->addTab(stadiums_, tr("Stadiums"));
    column->addWidget(pages_, 1);

    auto* bar = new QHBoxLayout;
    auto* all = new QPushButton(tr("Select all teams"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* import = new QPushButton(tr("Import"), this);
    bar->addWidget(all);
    bar->addStretch(1);
    bar->addWidget(cancel);
    bar->addWidget(import);
    column->addLayout(bar);
    connect(all, &QPushButton::clicked, this, &ImportDialog::select_all_teams);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(import, &QPushButton::clicked, this, &ImportDialog::take);
    import->setDefault(true);  // Enter imports what is selected
}

void ImportDialog::select_all_teams() { teams_->selectAll(); }

void ImportDialog::take() {
    const std::vector<int> team_numbers = chosen_numbers(teams_);
    const std::vector<int> chosen_slots = chosen_numbers(stadiums_);
    // With nothing selected the dialog closes as cancelled, before any undo step is named or the
    // pack is marked dirty.
    if (team_numbers.empty() && chosen_slots.empty()) {
        reject();
        return;
    }
    int imported_teams = 0;
    std::vector<int> imported_slots;
    std::optional<std::string> failure;  // the first entry that could not be imported
    // Runs one import and tells whether it produced something. An exception is caught here so that
    // the remaining entries still get their turn, and only the first message is kept for the
    // status line.
    const auto attempt = [&failure](const auto& import) {
        try {
            return import().has_value();
        } catch (const std::exception& e) {
            if (!failure) failure = e.what();
            return false;
        }
    };
    for (const int team : team_numbers)
        if (attempt([&] { return studio_.import_team(team); })) ++imported_teams;
    for (const int slot : chosen_slots)
        if (attempt([&] { return studio_.import_stadium(slot); })) imported_slots.push_back(slot);
    if (!imported_slots.empty()) {
        // Slots count from 0, so the pack needs one more than the highest: slots 2 and 5 ask for 6
        // stadiums. max_element() needs the non-empty list checked above. Slots within the stock
        // number leave the count alone.
        const int highest = *std::max_element(imported_slots.begin(), imported_slots.end()) + 1;
        if (highest > knowledge::STOCK_STADIUMS) pack::raise_stadium_count(studio_.pack(), highest);
    }
    // Comes after the imports because the step's name is built from how many succeeded.
    studio_.document().name_next_step(pack::import_step_name(imported_teams, imported_slots.size()));
    studio_.mark_dirty();
    studio_.refresh_tree(true);
    // A failure message takes the place of the counts, even when other entries were imported.
    studio_.set_status(failure ? QString::fromStdString(*failure)
                              : tr("Imported %1 team(s) and %2 stadium(s).")
                                    .arg(imported_teams)
                                    .arg(imported_slots.size()));
    accept();
}

}  // namespace kavra::app
