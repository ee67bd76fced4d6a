// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live check: the pack in memory is checked as "Check pack" checks it,
// shortly after each change, and the tree and the status bar show the result.
// It checks again only what changed: each team's findings are kept and
// judged again when the team (or its place in the list) changed; the rules
// about the pack as a whole, its stadiums among them, run every time. Only
// the tree rows whose marks may have changed are visited.
#include "checker/tree_marks.hpp"
#include "pack/history.hpp"
#include "profile/profile_cache.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QIcon>
#include <QObject>
#include <QTimer>

class QToolButton;
class QTreeWidgetItem;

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
    // The places of the pack a change, undo or redo touched: what lies
    // there is judged again at the next check.
    void note(const std::vector<pack::Document::Touched>& touched);
    // Another pack: everything is judged again.
    void forget();
    // The pack's findings as "Check pack" finds them (the stadium drafts'
    // included), judging again only what changed since the last check.
    Report check();
    // How many teams the last check judged again.
    std::size_t teams_judged() const { return teams_judged_; }

    int checks_run() const { return checks_run_; }
    bool pending() const { return timer_.isActive(); }
    QToolButton* counts() const { return counts_; }
    const checker::TreeMarks& marks() const { return marks_; }
    const profile::ProfileCache& cache() const { return cache_; }

private:
    // One team's findings, judged alone: as the first team of its id, and
    // (`twice`, made when needed) as one whose id came before.
    struct TeamFindings {
        bool current = false;
        Report alone;
        std::optional<std::int64_t> id;
        std::optional<Report> twice;
    };
    void mark_row(QTreeWidgetItem* item, const std::string& iid);
    void mark_all_rows();

    Studio& studio_;
    std::vector<TeamFindings> teams_;
    std::optional<std::vector<std::string>> formations_;
    bool all_stale_ = true;
    // The rows must all be visited: the tree was built again or rows moved.
    bool all_rows_ = true;
    std::size_t teams_judged_ = 0;
    QTimer timer_;
    QToolButton* counts_ = nullptr;
    checker::TreeMarks marks_;
    profile::ProfileCache cache_;
    int checks_run_ = 0;
    bool formations_looked_up_ = false;
};

}  // namespace kavra::app
