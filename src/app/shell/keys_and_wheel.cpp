// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/keys_and_wheel.hpp"

#include "shell/commands.hpp"
#include "shell/studio.hpp"

#include <QAbstractItemView>
#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>

namespace kavra::app {

bool accepts_editing_keys(const QWidget* window) {
    if (!window || !window->isWindow()) return false;
    // While a modal dialog is open every other window is blocked, the main window included.
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) return false;
    return qobject_cast<const Studio*>(window) || window->property(TOOL_WINDOW_PROPERTY).toBool();
}

bool is_text_input(const QObject* widget) {
    if (!widget) return false;
    // A view that acts on Copy, Paste and Delete itself (the squad table) takes them as a text field does.
    if (widget->property(OWN_EDIT_KEYS_PROPERTY).toBool()) return true;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)) return true;
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
    return false;
}

void close_on_close_key(QWidget* window) {
    auto* close = new QAction(window);
    close->setShortcuts(QKeySequence::Close);
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
}

KeysAndWheel::KeysAndWheel(Studio& studio) : QObject(&studio), studio_(studio) { qApp->installEventFilter(this); }

bool KeysAndWheel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) return key(watched, event);
    if (event->type() == QEvent::Wheel) return wheel(watched, event);
    return false;
}

const QWidget* KeysAndWheel::editing_window(const QWidget* widget) const {
    const QWidget* window = widget->window();
    if (window != QApplication::activeWindow() || !accepts_editing_keys(window)) return nullptr;
    if (qobject_cast<const Studio*>(window) && window != &studio_) return nullptr;  // another main window's keys
    return window;
}

bool KeysAndWheel::key(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    // Keys pressed anywhere else (a dialog, the check report, a combo box's
    // list) belong to the widgets there.
    const QWidget* window = editing_window(static_cast<QWidget*>(watched));
    if (!window) return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = press->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const Command* c = command_for_keys(QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(press->key()))));
    if (!c) return false;
    if (c->key_outside_text_only) {
        const QWidget* focus = QApplication::focusWidget();
        if (window != &studio_ || (focus && focus->window() != &studio_) || is_text_input(watched) ||
            is_text_input(focus))
            return false;
    }
    c->run(studio_);
    return true;
}

bool KeysAndWheel::wheel(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !studio_.pane_area()) return false;
    // A widget that scrolls by its own rule (the tile canvas) keeps its wheel.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (w->property("kavra_own_wheel").toBool()) return false;
    auto* turn = static_cast<QWheelEvent*>(event);
    // An event that one widget leaves unhandled comes back for its parent: scroll once.
    if (turn != last_wheel_ || turn->timestamp() != last_wheel_time_) {
        last_wheel_ = turn;
        last_wheel_time_ = turn->timestamp();
        const int units = -turn->angleDelta().y() / 120;  // integer division cuts toward zero
        QScrollBar* bar = studio_.pane_area()->verticalScrollBar();
        bar->setValue(bar->value() + units * bar->singleStep());
    }
    // Lists and text areas outside the pane also scroll themselves.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == studio_.pane_area()) return true;
        if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            return false;
    }
    return true;
}

}  // namespace kavra::app
