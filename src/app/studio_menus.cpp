/*
 * Builds the window's menu bar and toolbar and ties their entries to the Studio commands. Each of
 * the two build methods has a local helper that creates an entry, connects it with the window as
 * receiver and records the pointer in actions_ or buttons_ for lookup by text. A menu entry and a
 * toolbar button for the same job call the same handler, so a change of behaviour belongs in the
 * handler and not here. Both methods append to what is there, so running one twice on a window
 * would double its entries.
 */
#include "studio.hpp"

#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace kavra::app {
namespace {

// An entry whose behaviour arrives with a later part of the editor: shown, not usable.
constexpr bool LATER = false;

}  // namespace

void Studio::build_menus() {
    // Shortcuts are shown in the menus; the keys themselves are handled by
    // KeysAndWheel, in the windows that edit the pack.
    const auto add = [this](QMenu* menu, const QString& text, const QString& keys, auto command, bool enabled = true) {
        // Qt draws the text after a tab in the menu's shortcut column, so "Save\tCtrl+S" shows the
        // keys without registering a shortcut. The tab and keys remain part of the action's text.
        QAction* entry = menu->addAction(keys.isEmpty() ? text : text + '\t' + keys);
        entry->setEnabled(enabled);
        // The commands take no arguments, so Qt drops the checked flag that triggered carries.
        // With `this` as context the connection ends with the window.
        connect(entry, &QAction::triggered, this, command);
        // The menu owns the action; the list holds a plain pointer to it.
        actions_.push_back(entry);
        return entry;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    add(file, QStringLiteral("New pack"), QStringLiteral("Ctrl+N"), [this] { on_new(); });
    add(file, QStringLiteral("Open..."), QStringLiteral("Ctrl+O"), [this] { on_open(); });
    recent_menu = file->addMenu(QStringLiteral("Open recent"));
    file->addSeparator();
    add(file, QStringLiteral("Import from cartridge..."), {}, [this] { on_import(); });
    add(file, QStringLiteral("Pitch tiles..."), {}, [this] { on_tiles(); });
    file->addSeparator();
    add(file, QStringLiteral("Save"), QStringLiteral("Ctrl+S"), [this] { on_save(); });
    add(file, QStringLiteral("Save as..."), {}, [this] { on_save_as(); });
    add(file, QStringLiteral("Export portable pack..."), {}, [this] { on_export(); });
    file->addSeparator();
    add(file, QStringLiteral("Quit"), {}, [this] { on_quit(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    add(edit, QStringLiteral("Undo"), QStringLiteral("Ctrl+Z"), [this] { on_undo(); });
    add(edit, QStringLiteral("Redo"), QStringLiteral("Ctrl+Y"), [this] { on_redo(); });
    edit->addSeparator();
    // Both team entries run one handler; the flag is passed on to pack::new_team.
    add(edit, QStringLiteral("Add team (new, nothing replaced)"), {}, [this] { on_add_team(true); });
    add(edit, QStringLiteral("Add team (replace an existing one)"), {}, [this] { on_add_team(false); });
    add(edit, QStringLiteral("Add stadium"), {}, [this] { on_add_stadium(); });
    edit->addSeparator();
    add(edit, QStringLiteral("Duplicate selection"), {}, [this] { on_duplicate(); });
    add(edit, QStringLiteral("Delete selection"), QStringLiteral("Del"), [this] { on_delete(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    add(help, QStringLiteral("What the cartridge can and cannot do"), {}, [this] { on_about_limits(); });
}

void Studio::build_toolbar() {
    QToolBar* bar = addToolBar(QStringLiteral("Commands"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContentsMargins(8, 6, 8, 6);
    // Measured once from the window's font as it is now, so a later font change does not alter the
    // minimum widths.
    const QFontMetrics metrics(font());
    const auto add = [&](const QString& text, int chars, auto command, bool enabled = true) {
        auto* button = new QToolButton(bar);
        button->setText(text);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // `chars` is a width in digits: if "0" is 8 pixels wide, 10 gives at least 80 pixels, and
        // a longer text still widens the button.
        button->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('0')) * chars);
        button->setEnabled(enabled);
        connect(button, &QToolButton::clicked, this, command);
        // The toolbar lays out and owns the button, so buttons_ must not delete it.
        bar->addWidget(button);
        buttons_.push_back(button);
    };
    add(QStringLiteral("New"), 8, [this] { on_new(); });
    add(QStringLiteral("Open"), 8, [this] { on_open(); });
    add(QStringLiteral("Save"), 8, [this] { on_save(); });
    bar->addSeparator();
    // The toolbar offers just the new-team form; adding one that replaces an existing team is left
    // to the Edit menu.
    add(QStringLiteral("Add team"), 10, [this] { on_add_team(true); });
    add(QStringLiteral("Add stadium"), 12, [this] { on_add_stadium(); });
    add(QStringLiteral("Delete"), 8, [this] { on_delete(); });
    bar->addSeparator();
    add(QStringLiteral("Check pack"), 12, [this] { on_validate(); });
    add(QStringLiteral("Import from cartridge"), 20, [this] { on_import(); });
    add(QStringLiteral("Pitch tiles"), 12, [this] { on_tiles(); });
    bar->setStyleSheet(QStringLiteral("QToolButton { margin: 0 2px; padding: 2px 6px; }"));
}

}  // namespace kavra::app
