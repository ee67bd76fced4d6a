// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live check: the pack in memory is checked as "Check pack" checks it,
// shortly after each change, and the tree and the status bar show the result.
#include "checker/tree_marks.hpp"
#include "profile/profile_cache.hpp"

#include <QIcon>
#include <QObject>
#include <QTimer>

class QToolButton;

namespace kavra::app {

class Studio;

class LiveCheck : public QObject {
    Q_OBJECT
public:
    // The tree item data role that holds the item's mark (checker::Mark as int).
    static constexpr int MARK_ROLE = Qt::UserRole + 1;
    // A burst of changes closer together than this is checked once.
    static constexpr int DEBOUNCE_MS = 150;
    static inline const QString ERROR_COLOUR = QStringLiteral("#d02020");
    static inline const QString WARNING_COLOUR = QStringLiteral("#e0b000");

    explicit LiveCheck(Studio& studio);
    // The marker of a tree item: a red or yellow dot, or a blank.
    static const QIcon& icon(checker::Mark mark);

    // Checks once the changes have come to rest (typing in a field).
    void schedule();
    // Checks now and marks the tree and the status bar.
    void run();
    // Marks the tree as `marks` says; items it does not name lose their marks.
    void mark(checker::TreeMarks marks);

    int checks_run() const { return checks_run_; }
    bool pending() const { return timer_.isActive(); }
    QToolButton* counts() const { return counts_; }
    const checker::TreeMarks& marks() const { return marks_; }
    const profile::ProfileCache& cache() const { return cache_; }

private:
    Studio& studio_;
    QTimer timer_;
    QToolButton* counts_ = nullptr;
    checker::TreeMarks marks_;
    profile::ProfileCache cache_;
    int checks_run_ = 0;
    bool formations_looked_up_ = false;
};

}  // namespace kavra::app
