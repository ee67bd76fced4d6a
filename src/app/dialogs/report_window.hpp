// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window that shows a check's findings: one coloured line per finding.
// Enter or a double-click on a finding opens its item; Escape closes. It shows
// the pack as it was when checked, and says so; Refresh checks it again.
#include "base/report.hpp"

#include "base/json.hpp"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QTextEdit;

namespace kavra::app {

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window over `owner`, not modal; it deletes itself when closed.
    ReportWindow(QWidget* owner, const QString& title, const Report& report);
    // The findings, one block each.
    QTextEdit* text() const { return text_; }
    // Shows `report` in place of what is shown (Refresh).
    void show_report(const Report& report);
    // The located stadium profile findings of the report on show.
    const std::vector<Diagnostic>& diagnostics() const { return diagnostics_; }

    // The finding shown at a block of the text (its "location: message" text), or nothing.
    std::optional<std::string> finding_at(int block) const;

    static inline const QString GOOD = QStringLiteral("#207040");
    static inline const QString BAD = QStringLiteral("#b02020");
    static inline const QString DOUBTFUL = QStringLiteral("#a06000");

signals:
    // A finding was double-clicked, or Enter pressed on its line.
    void finding_opened(const std::string& finding);
    // Refresh was pressed: the owner checks the pack again and shows it here.
    void refresh_requested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void add(const QString& prefix, const std::string& finding, const QString& colour);
    struct Shown {
        int last_block;
        std::string finding;
    };
    std::vector<Shown> shown_;
    std::vector<Diagnostic> diagnostics_;
    QTextEdit* text_ = nullptr;
    QLabel* snapshot_ = nullptr;
};

// Where a finding of a check leads: the tree item of the team, player or
// stadium its location names in `pack`, and for a stadium profile finding the
// finding itself. `diagnostics` are the report's located profile findings.
struct FindingTarget {
    std::string iid;
    std::optional<Diagnostic> diagnostic;
};
std::optional<FindingTarget> locate_finding(const Json& pack, const std::vector<Diagnostic>& diagnostics,
                                            const std::string& finding);

}  // namespace kavra::app
