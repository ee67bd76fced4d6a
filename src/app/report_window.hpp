#pragma once
// The window that shows a check's findings: one coloured line per finding.
#include "base/report.hpp"

#include <QWidget>

class QTextEdit;

namespace kavra::app {

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window over `owner`, not modal; it deletes itself when closed.
    ReportWindow(QWidget* owner, const QString& title, const Report& report);
    QTextEdit* text = nullptr;

    static inline const QString GOOD = QStringLiteral("#207040");
    static inline const QString BAD = QStringLiteral("#b02020");
    static inline const QString DOUBTFUL = QStringLiteral("#a06000");
};

}  // namespace kavra::app
