// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/status_line.hpp"

#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include <utility>

namespace kavra::app {
namespace {

constexpr int STATUS_LINES = 4;  // lines of a status message shown at once

}  // namespace

StatusLine::StatusLine(QMainWindow& window) : QObject(&window), window_(window) {
    label_ = new QLabel(tr("Ready."), &window);
    label_->setObjectName(QStringLiteral("statusLine"));
    label_->setAccessibleName(tr("Status"));
    label_->setContentsMargins(10, 4, 10, 4);
    // A message of many lines (a refused export lists every checker error)
    // shows its first lines; the rest is in its tool tip, and the tree and
    // pane keep their room.
    label_->setMaximumHeight(label_->fontMetrics().lineSpacing() * STATUS_LINES + 8);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.statusBar()->addWidget(label_, 1);
    hold_.setSingleShot(true);
    hold_.setTimerType(Qt::PreciseTimer);  // never shorter than promised
    hold_.setInterval(HOLD_MS);
    connect(&hold_, &QTimer::timeout, this, &StatusLine::release);
    // The user's next press in the window ends a hold early.
    qApp->installEventFilter(this);
}

QString StatusLine::text() const { return label_->text(); }

void StatusLine::show_message(const QString& text) {
    waiting_.reset();
    show(text);
    hold_.start();
}

void StatusLine::show_progress(const QString& text) {
    if (hold_.isActive())
        waiting_ = text;
    else
        show(text);
}

void StatusLine::show(const QString& text) {
    label_->setText(text);
    label_->setToolTip(text.contains('\n') ? text : QString());
}

void StatusLine::release() {
    hold_.stop();
    if (waiting_) show(*std::exchange(waiting_, std::nullopt));
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::MouseButtonPress) || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != &window_)
        return false;
    // A press that a widget ignores goes on to its parents: only its first
    // delivery counts, so a message its handler showed is not released by it.
    const Press press{event, static_cast<QInputEvent*>(event)->timestamp()};
    if (press == last_press_) return false;
    last_press_ = press;
    if (hold_.isActive()) release();
    return false;
}

}  // namespace kavra::app
