// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/dialogs.hpp"

#include "dialogs/last_folders.hpp"
#include "shell/style.hpp"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace kavra::app {
namespace {

// Puts the editor's questions to the user through Qt dialogs and turns each outcome into a plain
// value. The file and folder dialogs take one path: the title looks up the folder to start in,
// chosen() turns the empty string Qt gives on cancel into nullopt, and a real pick is stored under
// the same title for next time. The message boxes carry the application's name and reduce the
// clicked button to a bool, an Answer or an index. A dismissed box never looks like consent: it
// comes back as false, cancel, the caller's escape index or nullopt.
std::optional<std::filesystem::path> chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return std::filesystem::path(path.toStdString());
}

}  // namespace

std::optional<std::filesystem::path> QtDialogs::open_file(QWidget* parent, const QString& title,
                                                          const QStringList& filters, const QString& start_dir) {
    // A start_dir from the caller wins over the remembered folder. The title is the key to that
    // memory, so a dialog whose title changes starts afresh. Qt expects separate filters joined by
    // ";;".
    const auto file = chosen(
        QFileDialog::getOpenFileName(parent, title, start_dir.isEmpty() ? last_folder(title) : start_dir, filters.join(";;")));
    if (file) remember_folder(title, *file, false);
    return file;
}

std::optional<std::filesystem::path> QtDialogs::save_file(QWidget* parent, const QString& title,
                                                          const QString& default_suffix, const QStringList& filters) {
    // A dialog object is needed here because the static getSaveFileName() has no parameter for a
    // default suffix.
    QFileDialog dialog(parent, title, last_folder(title), filters.join(";;"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Both ".json" and "json" end up as "json", which Qt adds to a file name typed without a
    // suffix.
    dialog.setDefaultSuffix(default_suffix.startsWith('.') ? default_suffix.mid(1) : default_suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const auto file = chosen(dialog.selectedFiles().front());
    if (file) remember_folder(title, *file, false);
    return file;
}

std::optional<std::filesystem::path> QtDialogs::choose_folder(QWidget* parent, const QString& title) {
    const auto folder = chosen(QFileDialog::getExistingDirectory(parent, title, last_folder(title)));
    // The pick is itself the folder, hence true; false would store its parent.
    if (folder) remember_folder(title, *folder, true);
    return folder;
}

std::optional<QColor> QtDialogs::choose_colour(QWidget* parent, const QColor& initial, const QString& title) {
    const QColor colour = QColorDialog::getColor(initial, parent, title);
    // getColor() reports a cancel as an invalid colour, so callers never receive one.
    if (!colour.isValid()) return std::nullopt;
    return colour;
}

void QtDialogs::error(QWidget* parent, const QString& text) { QMessageBox::critical(parent, APP_NAME, text); }

void QtDialogs::info(QWidget* parent, const QString& text) { QMessageBox::information(parent, APP_NAME, text); }

void QtDialogs::warning(QWidget* parent, const QString& text) { QMessageBox::warning(parent, APP_NAME, text); }

bool QtDialogs::ask_yes_no(QWidget* parent, const QString& text) {
    // Closing the box counts as No; a caller that must tell the two apart needs
    // ask_yes_no_cancel().
    return QMessageBox::question(parent, APP_NAME, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Answer QtDialogs::ask_yes_no_cancel(QWidget* parent, const QString& text) {
    switch (QMessageBox::question(parent, APP_NAME, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes: return Answer::yes;
        case QMessageBox::No: return Answer::no;
        // Covers the Cancel button and also closing the box, which QMessageBox reports as its
        // escape button.
        default: return Answer::cancel;
    }
}

Answer QtDialogs::ask_recover(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, APP_NAME, text, QMessageBox::NoButton, parent);
    // The translation context is spelled out because QtDialogs is no QObject and has no tr() of
    // its own.
    QPushButton* recover = box.addButton(QCoreApplication::translate("kavra::app::QtDialogs", "Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("kavra::app::QtDialogs", "Discard the copy"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(QCoreApplication::translate("kavra::app::QtDialogs", "Decide later"), QMessageBox::RejectRole);
    box.setDefaultButton(recover);
    // Escape or closing the box means "later", so the copy is discarded only by an explicit click.
    box.setEscapeButton(later);
    box.exec();
    // Buttons with custom texts have no StandardButton value, so the answer is read by comparing
    // pointers after exec().
    if (box.clickedButton() == recover) return Answer::yes;
    if (box.clickedButton() == discard) return Answer::no;
    return Answer::cancel;
}

int QtDialogs::choose(QWidget* parent, const QString& text, const QStringList& buttons, int preferred, int escape) {
    QMessageBox box(QMessageBox::Question, APP_NAME, text, QMessageBox::NoButton, parent);
    std::vector<QPushButton*> added;
    // Kept in the order of `buttons`, since the platform may lay them out differently on screen;
    // the index in `added` is what the caller gets back.
    for (const QString& label : buttons) added.push_back(box.addButton(label, QMessageBox::ActionRole));
    // An index outside the list gives nullptr and leaves that role to Qt: with three buttons 0 to
    // 2 are valid, while -1 or 3 sets nothing.
    const auto at = [&](int i) { return i >= 0 && i < static_cast<int>(added.size()) ? added[i] : nullptr; };
    if (QPushButton* enter = at(preferred)) box.setDefaultButton(enter);
    if (QPushButton* out = at(escape)) box.setEscapeButton(out);
    box.exec();
    for (std::size_t i = 0; i < added.size(); ++i)
        if (box.clickedButton() == added[i]) return static_cast<int>(i);
    return escape;
}

std::optional<int> QtDialogs::choose_one(QWidget* parent, const QString& text, const QStringList& items) {
    bool chosen_one = false;
    const QString item = QInputDialog::getItem(parent, QCoreApplication::applicationName(), text, items, 0, false,
                                               &chosen_one);
    if (!chosen_one) return std::nullopt;
    // getItem() returns the text and not the row, so the position is looked up by value. The texts
    // must differ from each other, as indexOf() stops at the first match.
    const qsizetype at = items.indexOf(item);
    return at < 0 ? std::nullopt : std::optional<int>(static_cast<int>(at));
}

std::optional<std::vector<int>> QtDialogs::choose_some(QWidget* parent, const QString& text, const QStringList& items) {
    // Lives on the stack and owns the widgets created below through their parent, so none of them
    // is deleted by hand.
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::applicationName());
    auto* layout = new QVBoxLayout(&dialog);
    auto* question = new QLabel(text, &dialog);
    question->setWordWrap(true);
    layout->addWidget(question);
    auto* list = new QListWidget(&dialog);
    list->setAccessibleName(text);
    for (const QString& item : items) {
        // Passing `list` to the constructor appends the row, which keeps row numbers equal to
        // positions in `items`.
        auto* row = new QListWidgetItem(item, list);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // The check box appears only once a check state has been set; the flag alone does not show
        // it.
        row->setCheckState(Qt::Unchecked);
    }
    question->setBuddy(list);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // OK with nothing ticked returns an empty vector, which differs from the nullopt of Cancel.
    // Ticking the first and third rows returns {0, 2}.
    std::vector<int> chosen_items;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) chosen_items.push_back(i);
    return chosen_items;
}

}  // namespace kavra::app
