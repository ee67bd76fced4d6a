// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the editor's questions from queues the test fills, and records what
// was asked, so no modal dialog ever opens in a test.
#include "dialogs/dialogs.hpp"

#include <deque>

namespace kavra::app::testing {

class ScriptedDialogs final : public Dialogs {
public:
    std::deque<std::optional<std::filesystem::path>> files;  // open, save and folder dialogs
    std::deque<std::optional<QColor>> colours;
    std::deque<Answer> answers;  // yes/no and yes/no/cancel questions
    std::deque<int> choices;     // questions with buttons of their own (an index; unanswered: the preferred button)
    std::deque<std::optional<int>> picks;                 // choose_one; empty: cancelled
    std::deque<std::optional<std::vector<int>>> choosings;  // choose_some; empty: cancelled
    QStringList offered;  // the items of the last choose_one or choose_some
    QStringList asked;           // every dialog title and question, in order
    QStringList errors;
    QStringList infos;
    QStringList warnings;

    std::optional<std::filesystem::path> open_file(QWidget*, const QString& title, const QStringList& filters,
                                                   const QString& start_dir) override {
        asked << title;
        last_filters = filters;
        last_start_dir = start_dir;
        return next(files);
    }
    std::optional<std::filesystem::path> save_file(QWidget*, const QString& title, const QString&,
                                                   const QStringList& filters) override {
        asked << title;
        last_filters = filters;
        return next(files);
    }
    std::optional<std::filesystem::path> choose_folder(QWidget*, const QString& title) override {
        asked << title;
        return next(files);
    }
    std::optional<QColor> choose_colour(QWidget*, const QColor& initial, const QString& title) override {
        asked << title;
        last_colour = initial;
        if (colours.empty()) return std::nullopt;
        auto answer = colours.front();
        colours.pop_front();
        return answer;
    }
    void error(QWidget*, const QString& text) override { errors << text; }
    void info(QWidget*, const QString& text) override { infos << text; }
    void warning(QWidget*, const QString& text) override { warnings << text; }
    bool ask_yes_no(QWidget*, const QString& text) override {
        asked << text;
        return next_answer() == Answer::yes;
    }
    Answer ask_yes_no_cancel(QWidget*, const QString& text) override {
        asked << text;
        return next_answer();
    }

    int choose(QWidget*, const QString& text, const QStringList& buttons, int preferred, int) override {
        asked << text;
        last_buttons = buttons;
        if (choices.empty()) return preferred;  // as Enter would
        const int choice = choices.front();
        choices.pop_front();
        return choice;
    }

    QStringList last_buttons;
    std::optional<int> choose_one(QWidget*, const QString& text, const QStringList& items) override {
        asked << text;
        offered = items;
        if (picks.empty()) return std::nullopt;
        const auto answer = picks.front();
        picks.pop_front();
        return answer;
    }
    std::optional<std::vector<int>> choose_some(QWidget*, const QString& text, const QStringList& items) override {
        asked << text;
        offered = items;
        if (choosings.empty()) return std::nullopt;
        auto answer = choosings.front();
        choosings.pop_front();
        return answer;
    }

    QStringList last_filters;
    QString last_start_dir;
    QColor last_colour;

private:
    static std::optional<std::filesystem::path> next(std::deque<std::optional<std::filesystem::path>>& queue) {
        if (queue.empty()) return std::nullopt;  // an unexpected dialog is cancelled
        auto answer = queue.front();
        queue.pop_front();
        return answer;
    }
    Answer next_answer() {
        if (answers.empty()) return Answer::cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace kavra::app::testing
