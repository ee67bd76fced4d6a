// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status bar's message line. A message the user caused (a command's
// result, a refusal) stays for at least HOLD_MS, or until the user's next
// key or mouse press in the window, before a progress line (the test run's
// poll) may replace it; the newest progress line that came meanwhile shows
// once the hold ends.
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class QLabel;
class QMainWindow;

namespace kavra::app {

class StatusLine : public QObject {
    Q_OBJECT
public:
    static constexpr int HOLD_MS = 4000;

    // Adds the line to `window`'s status bar.
    explicit StatusLine(QMainWindow& window);

    QString text() const;
    // A message the user caused: shown at once, and held.
    void show_message(const QString& text);
    // A progress line: shown at once unless a message is held, else when the hold ends.
    void show_progress(const QString& text);
    bool holding() const { return hold_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QString& text);
    void release();

    QMainWindow& window_;
    QLabel* label_ = nullptr;
    QTimer hold_;
    struct Press {
        const QEvent* event = nullptr;
        quint64 timestamp = 0;
        bool operator==(const Press&) const = default;
    };
    Press last_press_;
    std::optional<QString> waiting_;
};

}  // namespace kavra::app
