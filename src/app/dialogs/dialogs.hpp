// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every question the editor asks the user goes through this interface: file,
// folder and colour dialogs and message boxes. The window uses QtDialogs;
// tests hand it a scripted implementation that answers without a modal dialog.
#include <QColor>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <vector>

class QWidget;

namespace kavra::app {

enum class Answer { yes, no, cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // `filters` in Qt's form, e.g. "Mod pack (*.json)".
    virtual std::optional<std::filesystem::path> open_file(QWidget* parent, const QString& title,
                                                           const QStringList& filters,
                                                           const QString& start_dir = {}) = 0;
    virtual std::optional<std::filesystem::path> save_file(QWidget* parent, const QString& title,
                                                           const QString& default_suffix,
                                                           const QStringList& filters) = 0;
    virtual std::optional<std::filesystem::path> choose_folder(QWidget* parent, const QString& title) = 0;
    virtual std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial, const QString& title) = 0;
    // Message boxes, all titled with the application's name.
    virtual void error(QWidget* parent, const QString& text) = 0;
    virtual void info(QWidget* parent, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& text) = 0;
    virtual bool ask_yes_no(QWidget* parent, const QString& text) = 0;
    virtual Answer ask_yes_no_cancel(QWidget* parent, const QString& text) = 0;
    // The recovery question: yes recovers, no discards the copy, cancel
    // decides later.
    virtual Answer ask_recover(QWidget* parent, const QString& text) { return ask_yes_no_cancel(parent, text); }
    // A question answered by one of `buttons` (texts with access letters):
    // the index of the one chosen; `escape` when the box is closed or Escape
    // is pressed. `preferred` is the button Enter presses. Unattended, the
    // question is declined: `escape`.
    virtual int choose(QWidget* parent, const QString& text, const QStringList& buttons, int preferred, int escape) {
        (void)parent, (void)text, (void)buttons, (void)preferred;
        return escape;
    }
    // One of `items` (its position), or nothing when the user cancels (as
    // nobody does who is not there to answer).
    virtual std::optional<int> choose_one(QWidget*, const QString&, const QStringList&) { return std::nullopt; }
    // Some of `items`, each with a check box (their positions, in order), or
    // nothing when the user cancels.
    virtual std::optional<std::vector<int>> choose_some(QWidget*, const QString&, const QStringList&) {
        return std::nullopt;
    }
};

class QtDialogs final : public Dialogs {
public:
    std::optional<std::filesystem::path> open_file(QWidget* parent, const QString& title,
                                                   const QStringList& filters, const QString& start_dir = {}) override;
    std::optional<std::filesystem::path> save_file(QWidget* parent, const QString& title,
                                                   const QString& default_suffix, const QStringList& filters) override;
    std::optional<std::filesystem::path> choose_folder(QWidget* parent, const QString& title) override;
    std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial, const QString& title) override;
    void error(QWidget* parent, const QString& text) override;
    void info(QWidget* parent, const QString& text) override;
    void warning(QWidget* parent, const QString& text) override;
    bool ask_yes_no(QWidget* parent, const QString& text) override;
    Answer ask_yes_no_cancel(QWidget* parent, const QString& text) override;
    Answer ask_recover(QWidget* parent, const QString& text) override;
    int choose(QWidget* parent, const QString& text, const QStringList& buttons, int preferred, int escape) override;
    std::optional<int> choose_one(QWidget* parent, const QString& text, const QStringList& items) override;
    std::optional<std::vector<int>> choose_some(QWidget* parent, const QString& text, const QStringList& items) override;
};

}  // namespace kavra::app
