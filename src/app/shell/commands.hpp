// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every command of the main window in one table, from which the menus, the
// toolbar, the panes' command buttons, command search and the editing keys
// are built: a command's text, its button, its keys and what it does are
// written once.
#include <QKeySequence>
#include <QString>
#include <span>
#include <vector>

namespace kavra::app {

class Studio;

enum class CommandId {
    new_pack,
    open,
    import_cartridge,
    import_pack,
    tiles,
    save,
    save_as,
    export_pack,
    quit,
    undo,
    redo,
    copy_entry,
    paste_entry,
    add_team,
    add_replacing_team,
    add_stadium,
    duplicate,
    delete_selection,
    check,
    limits,
    locate,
    find_command,
    history,
    next_area,
    previous_area,
    test_in_game,
    stop_test,
    // The stadium workspace's artwork commands, on the shown stadium's workspace.
    create_artwork,
    recompile_artwork,
    attach_artwork,
    import_atlas,
    preview_stadium,
    choose_game,
    manual,
    example_pack,
    about,
    about_qt,
};

struct Command {
    CommandId id;
    QString menu_text;    // empty: in no menu; "&" marks the menu's access letter
    // The text of its toolbar or pane button (the toolbar's layout says
    // which commands it shows); empty for a command with no button.
    QString button_text;
    int button_chars;     // the toolbar button's least width, in digits
    // The keys, set on the command's menu entry (the menu shows the first).
    std::vector<QKeySequence> keys;
    // The key acts only on the main window's own selection, never while
    // text is typed (a deleted stadium goes without a question).
    bool key_outside_text_only;
    void (*run)(Studio&);
};

// One place in a menu or on the toolbar: a command, a separator, or (in a
// menu) the "Open recent" submenu.
struct Entry {
    enum Kind { command, separator, recent } kind;
    CommandId id{};
};

struct MenuLayout {
    QString title;
    std::vector<Entry> entries;
};

const std::vector<Command>& commands();
const Command& command(CommandId id);
// The menu bar's menus and the toolbar, in order.
const std::vector<MenuLayout>& menu_layout();
const std::vector<Entry>& toolbar_layout();
// A menu text without its access-letter marks ("Save &as..." -> "Save as...").
QString without_mnemonic(QString text);
// The command whose keys include `keys`, or nullptr.
const Command* command_for_keys(const QKeySequence& keys);

}  // namespace kavra::app
