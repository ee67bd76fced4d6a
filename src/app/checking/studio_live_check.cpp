// SPDX-License-Identifier: GPL-3.0-or-later
// The live check's widgets: markers and tooltips on the tree, the counts on
// the status bar.
#include "checking/studio_live_check.hpp"

#include "shell/style.hpp"

#include "shell/studio.hpp"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace kavra::app {
namespace {

using checker::Mark;

// A dot of `colour`, or a blank of the same size, so that the labels of
// items with and without a marker line up.
QIcon dot(const QString& colour) {
    QPixmap picture(12, 12);
    picture.fill(Qt::transparent);
    if (!colour.isEmpty()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(colour));
        painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    }
    return QIcon(picture);
}

QString below_text(int errors, int warnings) {
    return LiveCheck::tr("Below: %1.").arg(QString::fromStdString(checker::count_text(errors, warnings)));
}

// The item's own findings, one a line, then what lies below it.
QString tooltip_of(const checker::TreeMarks& marks, const checker::ItemMarks& item) {
    QStringList lines;
    for (const std::size_t i : item.own) {
        const checker::Finding& finding = marks.findings[i];
        const std::string text =
            finding.location.empty() ? finding.message : finding.location + ": " + finding.message;
        lines << (finding.severity == Severity::error ? LiveCheck::tr("Error: %1") : LiveCheck::tr("Warning: %1"))
                     .arg(QString::fromStdString(text));
    }
    if (item.errors_below + item.warnings_below > 0) lines << below_text(item.errors_below, item.warnings_below);
    return lines.join('\n');
}

}  // namespace

const QIcon& LiveCheck::icon(Mark mark) {
    static const QIcon none = dot({});
    static const QIcon error = dot(ERROR_COLOUR);
    static const QIcon warning = dot(WARNING_COLOUR);
    return mark == Mark::error ? error : mark == Mark::warning ? warning : none;
}

LiveCheck::LiveCheck(Studio& studio) : QObject(&studio), studio_(studio) {
    timer_.setSingleShot(true);
    timer_.setInterval(DEBOUNCE_MS);
    connect(&timer_, &QTimer::timeout, this, &LiveCheck::run);
    counts_ = new QToolButton(&studio);
    // A shortcut to "Check pack", which the keyboard reaches by its own command.
    counts_->setFocusPolicy(Qt::NoFocus);
    counts_->setObjectName(QStringLiteral("liveCounts"));
    counts_->setAutoRaise(true);
    counts_->setCursor(Qt::PointingHandCursor);
    counts_->setToolTip(LiveCheck::tr("Open the check window"));
    counts_->setText(QString::fromStdString(checker::count_text(0, 0)));
    // The command checks again and opens its own window, as the toolbar button does.
    connect(counts_, &QToolButton::clicked, &studio, [&studio] { studio.on_validate(); });
    studio.statusBar()->addPermanentWidget(counts_);
}

void LiveCheck::schedule() { timer_.start(); }

void LiveCheck::run() {
    timer_.stop();
    ++checks_run_;
    // The formation names, looked up as "Check pack" does, so that the counts
    // and the check window agree from the first check on.
    if (!formations_looked_up_) {
        prepare_checker();
        formations_looked_up_ = true;
    }
    mark(checker::mark_tree(studio_.check_pack(&cache_)));
}

void LiveCheck::mark(checker::TreeMarks marks) {
    marks_ = std::move(marks);
    std::string iid;
    for (QTreeWidgetItemIterator it(studio_.tree()); *it; ++it) {
        QTreeWidgetItem* item = *it;
        iid = item->data(0, Qt::UserRole).toString().toStdString();
        const checker::ItemMarks* found = marks_.find(iid);
        const Mark mark = found ? found->worst : Mark::none;
        // Items whose mark and tooltip stay as they are are left alone: a
        // change of a tree item repaints it.
        const QVariant before = item->data(0, MARK_ROLE);
        if (!before.isValid() || before.toInt() != static_cast<int>(mark)) {
            item->setData(0, MARK_ROLE, static_cast<int>(mark));
            item->setIcon(0, icon(mark));
        }
        const QString tip = found ? tooltip_of(marks_, *found) : QString();
        if (item->toolTip(0) != tip) {
            item->setToolTip(0, tip);
            // A screen reader reads the findings with the item.
            item->setData(0, Qt::AccessibleDescriptionRole, tip);
        }
    }
    counts_->setText(QString::fromStdString(checker::count_text(marks_.errors, marks_.warnings)));
    const QColor wanted = marks_.errors     ? QColor(ERROR_COLOUR)
                          : marks_.warnings ? QColor(0xa0, 0x60, 0x00)
                                            : QColor(0x6b, 0x72, 0x80);
    const QString colour = legible(wanted, counts_->palette().color(QPalette::Window)).name();
    counts_->setStyleSheet(QStringLiteral("QToolButton { color: %1; padding: 0 8px; }").arg(colour));
}

}  // namespace kavra::app
