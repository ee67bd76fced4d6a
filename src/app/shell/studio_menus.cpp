// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commands.hpp"
#include "shell/studio.hpp"

#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace kavra::app {

void Studio::build_menus() {
    // Each entry carries its command's keys: they act while the window is
    // active and Qt shows them in the menu. KeysAndWheel takes the same keys
    // where no shortcut reaches: in the tool windows that edit the pack, and
    // in a text field that keeps the key for itself (Ctrl+Z there undoes the pack).
    for (const MenuLayout& layout : menu_layout()) {
        QMenu* menu = menuBar()->addMenu(layout.title);
        for (const Entry& entry : layout.entries) {
            if (entry.kind == Entry::separator) {
                menu->addSeparator();
            } else if (entry.kind == Entry::recent) {
                recent_menu_ = menu->addMenu(tr("Open &recent"));
            } else {
                const Command& c = command(entry.id);
                QAction* action = menu->addAction(c.menu_text);
                action->setShortcuts(QList<QKeySequence>(c.keys.begin(), c.keys.end()));
                connect(action, &QAction::triggered, this, [this, run = c.run] { run(*this); });
                actions_.push_back(action);
                // Found by its command's text, whatever step it names.
                action->setProperty("command_text", c.menu_text);
                if (entry.id == CommandId::undo) undo_action_ = action;
                if (entry.id == CommandId::redo) redo_action_ = action;
            }
        }
    }
}

void Studio::build_toolbar() {
    QToolBar* bar = addToolBar(tr("Commands"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContentsMargins(8, 6, 8, 6);
    const QFontMetrics metrics(font());
    for (const Entry& entry : toolbar_layout()) {
        if (entry.kind != Entry::command) {
            bar->addSeparator();
            continue;
        }
        const Command& c = command(entry.id);
        auto* button = new QToolButton(bar);
        button->setText(c.button_text);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('0')) * c.button_chars);
        connect(button, &QToolButton::clicked, this, [this, run = c.run] { run(*this); });
        bar->addWidget(button);
        buttons_.push_back(button);
    }
    bar->setStyleSheet(QStringLiteral("QToolButton { margin: 0 2px; padding: 2px 6px; }"));
    // As in any toolbar, a button (the overflow arrow too) is pressed with the
    // mouse or its command's keys; the keyboard focus stays with the work.
    for (QToolButton* button : bar->findChildren<QToolButton*>()) button->setFocusPolicy(Qt::NoFocus);
    // On a narrow screen the buttons that do not fit go behind Qt's extension
    // button, which is named like every other control.
    if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More commands"));
}

namespace {

// A step's name as a menu entry shows it: at most a line's worth, cut in its
// middle (the History view shows it whole), and an "&" in a name is no
// access letter.
QString menu_step_name(const std::string& name) {
    constexpr qsizetype MOST = 60;
    QString text = QString::fromStdString(name);
    if (text.size() > MOST) text = text.left(MOST / 2 - 1) + QChar(0x2026) + text.right(MOST / 2 - 1);
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

void Studio::update_edit_actions() {
    update_command_buttons();
    const pack::Document& history = document();
    const std::optional<std::string> undo = history.undo_name();
    const std::optional<std::string> redo = history.redo_name();
    if (undo_action_) {
        undo_action_->setEnabled(undo.has_value() || history.in_edit());
        undo_action_->setText(undo ? tr("&Undo %1").arg(menu_step_name(*undo)) : tr("&Undo"));
    }
    if (redo_action_) {
        redo_action_->setEnabled(redo.has_value());
        redo_action_->setText(redo ? tr("&Redo %1").arg(menu_step_name(*redo)) : tr("&Redo"));
    }
}

}  // namespace kavra::app
