/*
 * Builds the window for a check's findings entirely in the constructor: it sets up a text view
 * that fills the window, then adds either one line of approval or the errors followed by the
 * warnings. The report is read only during construction, so later changes to it do not show.
 */
#include "report_window.hpp"

#include <QTextEdit>
#include <QVBoxLayout>

namespace kavra::app {
namespace {

// The colour is set before the append because it applies to text inserted from then on; lines
// already there keep theirs.
void add_line(QTextEdit* text, const QString& line, const QString& colour) {
    text->setTextColor(QColor(colour));
    text->append(line);
}

}  // namespace

ReportWindow::ReportWindow(QWidget* owner, const QString& title, const Report& report) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    resize(720, 420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    text = new QTextEdit(this);
    text->setLineWrapMode(QTextEdit::WidgetWidth);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->document()->setDocumentMargin(0);
    text->setStyleSheet(QStringLiteral("QTextEdit { padding: 8px 10px; }"));
    layout->addWidget(text);
    if (report.errors.empty() && report.warnings.empty()) {
        add_line(text, QStringLiteral("Looks good. Nothing here will be silently dropped when the game loads it."), GOOD);
    } else {
        for (const std::string& error : report.errors)
            add_line(text, QStringLiteral("ERROR    ") + QString::fromStdString(error), BAD);
        for (const std::string& warning : report.warnings)
            add_line(text, QStringLiteral("warning  ") + QString::fromStdString(warning), DOUBTFUL);
    }
    text->setReadOnly(true);
}

}  // namespace kavra::app
