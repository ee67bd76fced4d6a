// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/report_window.hpp"

#include "shell/keys_and_wheel.hpp"
#include "shell/style.hpp"

#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kavra::app {
namespace {

// Writes a report into a read-only text view, one coloured entry per finding, and maps a place in
// the text back to its finding. show_report() refills the view; add() appends each finding and
// records the block it ends at, and finding_at() searches those records. The event filter uses
// that lookup to turn Enter or a double-click into finding_opened. Text and records must therefore
// change together. Colours pass through legible() with the view's background.
void add_line(QTextEdit* text, const QString& line, const QString& colour) {
    text->setTextColor(legible(QColor(colour), text->palette().color(QPalette::Base)));
    text->append(line);
}

}  // namespace

ReportWindow::ReportWindow(QWidget* owner, const QString& title, const Report& report) : QWidget(owner, Qt::Window) {
    // The window destroys itself on close, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    resize(720, 420);
    close_on_close_key(this);
    // The studio's own keys (Ctrl+S, Ctrl+Z, Ctrl+Q, ...) act from here as from
    // the main window; Delete never does.
    setProperty(TOOL_WINDOW_PROPERTY, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("checkFindings"));
    text_->setAccessibleName(tr("Check findings"));
    text_->setLineWrapMode(QTextEdit::WidgetWidth);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->document()->setDocumentMargin(0);
    text_->setStyleSheet(QStringLiteral("QTextEdit { padding: 8px 10px; }"));
    layout->addWidget(text_);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 6, 10, 8);
    snapshot_ = new QLabel(this);
    snapshot_->setObjectName(QStringLiteral("checkSnapshot"));
    snapshot_->setForegroundRole(QPalette::PlaceholderText);
    snapshot_->setText(tr("The pack as it was when checked."));
    buttons->addWidget(snapshot_, 1);
    auto* refresh = new QPushButton(tr("&Refresh"), this);
    refresh->setObjectName(QStringLiteral("checkRefresh"));
    refresh->setAccessibleName(tr("Check the pack again"));
    refresh->setToolTip(tr("Check the pack as it is now"));
    connect(refresh, &QPushButton::clicked, this, &ReportWindow::refresh_requested);
    buttons->addWidget(refresh);
    layout->addLayout(buttons);
    show_report(report);
    text_->setReadOnly(true);
    // Read-only, but the cursor moves with the keys so Enter can open a finding.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Mouse events reach a text edit through its viewport and keys through the edit itself, so
    // both need the filter.
    text_->viewport()->installEventFilter(this);
    text_->installEventFilter(this);
}

void ReportWindow::show_report(const Report& report) {
    text_->clear();
    // The records hold block numbers of the text just cleared, so they go with it.
    shown_.clear();
    diagnostics_ = report.diagnostics;
    if (report.errors.empty() && report.warnings.empty()) {
        // Goes through add_line() and not add(), so this line has no record and Enter on it opens
        // nothing.
        add_line(text_, tr("Looks good. Nothing here will be silently dropped when the game loads it."), GOOD);
    } else {
        for (const std::string& error : report.errors) add(tr("ERROR    "), error, BAD);
        for (const std::string& warning : report.warnings) add(tr("warning  "), warning, DOUBTFUL);
    }
    // Brings the top into view and puts the cursor on the first finding, ready for Enter.
    QTextCursor start = text_->textCursor();
    start.movePosition(QTextCursor::Start);
    text_->setTextCursor(start);
}

void ReportWindow::add(const QString& prefix, const std::string& finding, const QString& colour) {
    add_line(text_, prefix + QString::fromStdString(finding), colour);
    // A finding with line breaks fills several blocks, so its last one is stored. If the first
    // finding takes block 0 and the second blocks 1 and 2, the records hold 0 and 2.
    shown_.push_back({text_->document()->blockCount() - 1, finding});
}

std::optional<std::string> ReportWindow::finding_at(int block) const {
    for (const Shown& line : shown_)
        if (block <= line.last_block) return line.finding;
    return std::nullopt;
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // finding_at() returns a copy, so a receiver may refill this window while handling the
            // signal. The key is consumed even when no finding is there.
            if (const auto finding = finding_at(text_->textCursor().blockNumber())) emit finding_opened(*finding);
            return true;
        }
    }
    if (watched == text_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The event comes from the viewport, and cursorForPosition() expects viewport coordinates,
        // so no mapping is needed.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (const auto finding = finding_at(text_->cursorForPosition(at).blockNumber())) emit finding_opened(*finding);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kavra::app
