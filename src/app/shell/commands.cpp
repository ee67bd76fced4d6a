// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commands.hpp"

#include <QCoreApplication>

#include <stdexcept>

#include "shell/help_menu.hpp"
#include "navigation/focus_areas.hpp"
#include "navigation/history_view.hpp"
#include "navigation/locator.hpp"
#include "session/entry_clipboard.hpp"
#include "shell/studio.hpp"
#include "stadium/stadium_workspace.hpp"

namespace kavra::app {

namespace {

using K = QKeySequence;

// The translation context of the commands' menu entries, buttons and menus.
// The tables are made at their first use, after the translations are
// installed, so they hold the texts in the user's language.
class CommandTexts {
    // Gives the class a static tr() without making it a QObject. The name in brackets is the
    // context translations are looked up under, so changing it would detach the existing
    // translations of these texts.
    Q_DECLARE_TR_FUNCTIONS(kavra::app::Commands)
};

// Runs one of the workspace's commands on the shown stadium's workspace, or
// says what is missing (the workspace itself says why it cannot run).
void on_workspace(Studio& studio, void (StadiumWorkspace::*run)()) {
    // The member pointer lets one helper serve the five artwork commands. A method passed here
    // must take no arguments and return nothing; without a workspace it is not called and only the
    // status text changes.
    if (StadiumWorkspace* workspace = studio.stadium_workspace())
        (workspace->*run)();
    else
        studio.set_status(CommandTexts::tr("Select a stadium first"));
}

// Each row fills the fields of Command in their declared order: id, menu text, button text, button
// width, keys, key_outside_text_only and run. Reordering the struct therefore means reordering
// every row. The lambdas capture nothing, which is what lets them become the plain function
// pointer in run; state has to come through the Studio argument. Copy, Paste and Delete are the
// rows with the flag set to true, so KeysAndWheel::key() leaves those keys alone while text is
// edited. The Help rows look their texts up in the HelpMenu context instead of the one of
// CommandTexts.
std::vector<Command> make_commands() {
    // clang-format off
    return {
        {CommandId::new_pack, CommandTexts::tr("&New pack"), CommandTexts::tr("New"), 8, {K(Qt::CTRL | Qt::Key_N)}, false,
         [](Studio& s) { s.on_new(); }},
        {CommandId::open, CommandTexts::tr("&Open..."), CommandTexts::tr("Open"), 8, {K(Qt::CTRL | Qt::Key_O)}, false,
         [](Studio& s) { s.on_open(); }},
        {CommandId::import_cartridge, CommandTexts::tr("&Import from cartridge..."),
         CommandTexts::tr("Import from cartridge"), 20, {}, false, [](Studio& s) { s.on_import(); }},
        {CommandId::import_pack, CommandTexts::tr("Import from another &pack..."), {}, 0, {}, false,
         [](Studio& s) { import_from_pack(s); }},
        {CommandId::tiles, CommandTexts::tr("Pitch &tiles..."), CommandTexts::tr("Pitch tiles"), 12, {}, false,
         [](Studio& s) { s.on_tiles(); }},
        {CommandId::save, CommandTexts::tr("&Save"), CommandTexts::tr("Save"), 8, {K(Qt::CTRL | Qt::Key_S)}, false,
         [](Studio& s) { s.on_save(); }},
        {CommandId::save_as, CommandTexts::tr("Save &as..."), {}, 0, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, false, [](Studio& s) { s.on_save_as(); }},
        {CommandId::export_pack, CommandTexts::tr("&Export portable pack..."), CommandTexts::tr("Export portable pack"), 0, {}, false,
         [](Studio& s) { s.on_export(); }},
        {CommandId::quit, CommandTexts::tr("&Quit"), {}, 0, {K(Qt::CTRL | Qt::Key_Q)}, false, [](Studio& s) { s.on_quit(); }},
        {CommandId::undo, CommandTexts::tr("&Undo"), {}, 0, {K(Qt::CTRL | Qt::Key_Z)}, false,
         [](Studio& s) { s.on_undo(); }},
        {CommandId::redo, CommandTexts::tr("&Redo"), {}, 0, {K(Qt::CTRL | Qt::Key_Y), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         false, [](Studio& s) { s.on_redo(); }},
        // Copy and Paste act on the tree's selection; a text field keeps the keys for its text.
        {CommandId::copy_entry, CommandTexts::tr("&Copy"), {}, 0, {K(Qt::CTRL | Qt::Key_C)}, true,
         [](Studio& s) { copy_entry(s); }},
        {CommandId::paste_entry, CommandTexts::tr("P&aste"), {}, 0, {K(Qt::CTRL | Qt::Key_V)}, true,
         [](Studio& s) { paste_entry(s); }},
        {CommandId::add_team, CommandTexts::tr("Add &team (new, nothing replaced)"), CommandTexts::tr("Add team"), 10, {},
         false, [](Studio& s) { s.on_add_team(true); }},
        {CommandId::add_replacing_team, CommandTexts::tr("Add team (re&place an existing one)"), {}, 0, {}, false,
         [](Studio& s) { s.on_add_team(false); }},
        {CommandId::add_stadium, CommandTexts::tr("Add &stadium"), CommandTexts::tr("Add stadium"), 12, {}, false,
         [](Studio& s) { s.on_add_stadium(); }},
        {CommandId::duplicate, CommandTexts::tr("Dup&licate selection"), {}, 0, {}, false,
         [](Studio& s) { s.on_duplicate(); }},
        {CommandId::delete_selection, CommandTexts::tr("&Delete selection"), CommandTexts::tr("Delete"), 8,
         {K(Qt::Key_Delete)}, true, [](Studio& s) { s.on_delete(); }},
        {CommandId::check, {}, CommandTexts::tr("Check pack"), 12, {}, false, [](Studio& s) { s.on_validate(); }},
        {CommandId::limits, CommandTexts::tr("What the &cartridge can and cannot do"), {}, 0, {}, false,
         [](Studio& s) { s.on_about_limits(); }},
        {CommandId::locate, CommandTexts::tr("&Go to item..."), {}, 0, {K(Qt::CTRL | Qt::Key_K)}, false,
         [](Studio& s) { open_locator(s, Locator::Mode::items); }},
        {CommandId::find_command, CommandTexts::tr("&Find a command..."), {}, 0, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
         false, [](Studio& s) { open_locator(s, Locator::Mode::commands); }},
        {CommandId::history, CommandTexts::tr("&History"), {}, 0, {}, false, [](Studio& s) { toggle_history_view(s); }},
        {CommandId::next_area, CommandTexts::tr("&Next area"), {}, 0, {K(Qt::Key_F6)}, false,
         [](Studio& s) { move_between_areas(s, 1); }},
        {CommandId::previous_area, CommandTexts::tr("&Previous area"), {}, 0, {K(Qt::SHIFT | Qt::Key_F6)}, false,
         [](Studio& s) { move_between_areas(s, -1); }},
        {CommandId::test_in_game, CommandTexts::tr("&Test in game"), CommandTexts::tr("Test in game"), 0,
         {K(Qt::CTRL | Qt::Key_T)}, false, [](Studio& s) { s.on_test_selected_stadium(); }},
        {CommandId::stop_test, CommandTexts::tr("&Stop test"), CommandTexts::tr("Stop test"), 0, {}, false,
         [](Studio& s) { s.on_stop_test(); }},
        {CommandId::create_artwork, CommandTexts::tr("Create editable &artwork"), CommandTexts::tr("Create editable artwork"), 0,
         {}, false, [](Studio& s) { on_workspace(s, &StadiumWorkspace::create_artwork); }},
        {CommandId::recompile_artwork, CommandTexts::tr("Recompile &pitch maps"), CommandTexts::tr("Recompile pitch maps"), 0,
         {}, false, [](Studio& s) { on_workspace(s, &StadiumWorkspace::recompile_artwork); }},
        {CommandId::attach_artwork, CommandTexts::tr("Attach artwork &manifest…"), CommandTexts::tr("Attach artwork manifest…"),
         0, {}, false, [](Studio& s) { on_workspace(s, &StadiumWorkspace::attach_artwork); }},
        {CommandId::import_atlas, CommandTexts::tr("&Import tile atlas…"), CommandTexts::tr("Import tile atlas…"), 0, {},
         false, [](Studio& s) { on_workspace(s, &StadiumWorkspace::import_artwork); }},
        {CommandId::preview_stadium, CommandTexts::tr("Pre&view compiled stadium"),
         CommandTexts::tr("Preview compiled stadium"), 0, {}, false,
         [](Studio& s) { on_workspace(s, &StadiumWorkspace::preview_scene); }},
        {CommandId::choose_game, CommandTexts::tr("Choose the &game..."), {}, 0, {}, false,
         [](Studio& s) { s.on_choose_game(); }},
        {CommandId::manual, QCoreApplication::translate("kavra::app::HelpMenu", "&Manual"), {}, 0, {K(Qt::Key_F1)},
         false, [](Studio& s) { show_manual(s); }},
        {CommandId::example_pack, QCoreApplication::translate("kavra::app::HelpMenu", "Open the &example pack"), {}, 0,
         {}, false, [](Studio& s) { open_example_pack(s); }},
        {CommandId::about, QCoreApplication::translate("kavra::app::HelpMenu", "&About KAVRA Mod Studio"), {}, 0, {},
         false, [](Studio& s) { show_about(s); }},
        {CommandId::about_qt, QCoreApplication::translate("kavra::app::HelpMenu", "About &Qt"), {}, 0, {}, false,
         [](Studio& s) { show_about_qt(s); }},
    };
    // clang-format on
}

// An entry carries only the id, so the layouts below never repeat a command's text or keys; those
// stay in the table.
Entry use(CommandId id) { return {Entry::command, id}; }
// The empty braces give the id the value zero, which is CommandId::new_pack. A reader of an entry
// must therefore test its kind before using its id, or a separator would pass for "New pack".
constexpr Entry SEPARATOR{Entry::separator, {}};
// Marks the place of the recent packs submenu; as with SEPARATOR, its id carries no meaning.
constexpr Entry RECENT{Entry::recent, {}};

}  // namespace

// The table is built on the first call and never rebuilt, so a first call before main() has
// installed the translations would fix the untranslated texts for the whole run. Since the vector
// does not change afterwards, the references and pointers that command() and command_for_keys()
// hand out stay valid.
const std::vector<Command>& commands() {
    static const std::vector<Command> table = make_commands();
    return table;
}

// Searches the rows from the top, so the order of the table need not follow the enum. The result
// refers into the shared table and is not a copy.
const Command& command(CommandId id) {
    for (const Command& c : commands())
        if (c.id == id) return c;
    // The compiler does not compare the enum with the table, so a new CommandId without a row in
    // make_commands() shows up here, at the first lookup. It is a logic_error because no user
    // input can cause it.
    throw std::logic_error("a command missing from the table");
}

// Each command except check stands in exactly one menu; check has an empty menu text and is
// reached through toolbar_layout(). A new command with keys belongs in a menu as well, since its
// keys are set on the menu entry.
const std::vector<MenuLayout>& menu_layout() {
    using enum CommandId;
    // Inside this function the using enum makes copy_entry and paste_entry mean the command ids,
    // not the functions of the same name that make_commands() calls. The titles are translated
    // once, when this list is first built.
    static const std::vector<MenuLayout> menus = {
        {CommandTexts::tr("&File"),
         {use(new_pack), use(open), RECENT, SEPARATOR, use(import_cartridge), use(import_pack), use(tiles), SEPARATOR, use(save),
          use(save_as), use(export_pack), SEPARATOR, use(quit)}},
        {CommandTexts::tr("&Edit"),
         {use(undo), use(redo), SEPARATOR, use(copy_entry), use(paste_entry), SEPARATOR, use(add_team), use(add_replacing_team), use(add_stadium), SEPARATOR,
          use(duplicate), use(delete_selection)}},
        {CommandTexts::tr("&View"),
         {use(locate), use(find_command), SEPARATOR, use(next_area), use(previous_area), SEPARATOR, use(history)}},
        {CommandTexts::tr("&Stadium"),
         {use(create_artwork), use(recompile_artwork), use(attach_artwork), SEPARATOR, use(import_atlas), SEPARATOR,
          use(preview_stadium)}},
        {CommandTexts::tr("&Test"), {use(test_in_game), use(stop_test), SEPARATOR, use(choose_game)}},
        {CommandTexts::tr("&Help"), {use(manual), use(example_pack), use(limits), SEPARATOR, use(about), use(about_qt)}},
    };
    return menus;
}

// Each command listed here has a button text and a button width above zero in its row. One added
// to the bar needs both, for instance save_as, whose row has an empty text and a width of 0.
const std::vector<Entry>& toolbar_layout() {
    using enum CommandId;
    // Built once like the menus; the order written here is the order on the bar, with SEPARATOR
    // between the groups.
    static const std::vector<Entry> bar = {use(new_pack),
                                           use(open),
                                           use(save),
                                           SEPARATOR,
                                           use(add_team),
                                           use(add_stadium),
                                           use(delete_selection),
                                           SEPARATOR,
                                           use(check),
                                           use(import_cartridge),
                                           use(tiles)};
    return bar;
}

// Takes the text by value and edits that copy, so the caller's string, often one in the shared
// table, keeps its marks.
QString without_mnemonic(QString text) {
    // "&&" is a literal ampersand; a single "&" marks the next letter.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('&')) text.remove(i, 1);
    // Removing a mark moves the next character into its place and the loop then steps past it. In
    // "A && B" the first ampersand at index 2 goes, the second slides to index 2 and is skipped,
    // which leaves "A & B". The size is read anew on each pass because the text shrinks.
    return text;
}

// Compares whole sequences, so Ctrl+Shift+S finds save_as and never save. KeysAndWheel::key()
// keeps only Ctrl, Shift and Alt before it asks; a table key with another modifier would not be
// found from there.
const Command* command_for_keys(const QKeySequence& keys) {
    // Rows without keys pass through the inner loop untouched. If two rows shared a key, the upper
    // one would win, so keys in the table must stay unique. Redo has two, Ctrl+Y and Ctrl+Shift+Z,
    // and is found by either.
    for (const Command& c : commands())
        for (const QKeySequence& k : c.keys)
            if (k == keys) return &c;
    // On nullptr the event filter lets the key press go on to the widget it was meant for.
    return nullptr;
}

}  // namespace kavra::app
