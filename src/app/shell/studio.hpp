// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's main window: a slim shell that owns the parts of the editor
// and wires them together. The open pack, its file, history and stadium
// drafts are the DocumentSession; panes build their rows with the
// FormBuilder; test runs belong to the TestRunController; the findings on
// the tree to the LiveCheck. The window itself shows the pack as a tree on
// the left and the pane of the selected item on the right, and carries the
// file, edit and import commands.
#include "base/json.hpp"
#include "base/report.hpp"
#include "cartridge/cartridge.hpp"
#include "dialogs/dialogs.hpp"
#include "pack/history.hpp"
#include "panes/form_builder.hpp"
#include "panes/pane_host.hpp"
#include "panes/pane_place.hpp"
#include "session/document_session.hpp"

#include <QMainWindow>
#include <QPointer>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kavra::profile {
class ProfileCache;
}

namespace kavra::app {

class TileDialog;
class KeysAndWheel;
class StudioRecovery;
class DiskWatch;
class StatusLine;
class StadiumWorkspace;
class LiveCheck;
class TestRunController;

// The settings file in the user's home folder.
inline constexpr const char* SETTINGS = ".kavra_mod_studio.json";

class Studio : public QMainWindow, public PaneHost {
    Q_OBJECT
public:
    explicit Studio(std::shared_ptr<Dialogs> dialogs = std::make_shared<QtDialogs>(), QWidget* parent = nullptr);
    ~Studio() override;

    // The open pack with its file, history and stadium drafts.
    DocumentSession& session() override { return session_; }
    // The open pack, kept by its edit history; replaced by New and Open.
    Json& pack() override { return session_.pack(); }
    pack::Document& document() override { return session_.document(); }
    const std::optional<std::filesystem::path>& path() const override { return session_.path(); }
    // True while the pack has changes not saved.
    bool dirty() const { return session_.dirty(); }
    StadiumDrafts& stadium_drafts() { return session_.drafts(); }
    // The form helpers the panes build their rows with.
    FormBuilder& forms() override { return forms_; }

    // The workspace of the stadium pane on show, or nothing; the stadium pane
    // tells the window of the one it built.
    StadiumWorkspace* stadium_workspace() const;
    void show_workspace(StadiumWorkspace* workspace) override;
    void bind_command_button(QAbstractButton* button, CommandId id) override;
    // Ends a pitch drag that is still open the way its release would, so a
    // command that changes the pack never lands inside the drag's edit step.
    void end_drag();

    // Whether settling a saved pack puts it on the "Open recent" list; off
    // for the self-test, which leaves the user's settings alone.
    void set_remember_recent(bool remember) { remember_recent_ = remember; }
    // The user's cartridge dump: its file, and its bytes once read (kept for the run).
    const std::optional<std::filesystem::path>& rom_path() const { return rom_path_; }
    const std::optional<cartridge::Image>& rom() const { return rom_; }
    // Uses `image` (read from `file`, when given) as the cartridge for the rest of the run.
    void use_cartridge(cartridge::Image image, std::optional<std::filesystem::path> file = std::nullopt);
    // Uses `file` as the cartridge, read when first needed.
    void set_rom_path(std::optional<std::filesystem::path> file);

    // The tree, the scroll area that holds the pane, and the pane on show.
    QTreeWidget* tree() const { return tree_; }
    QScrollArea* pane_area() const { return pane_area_; }
    QWidget* editor() const override { return editor_; }
    // The findings on the tree; the live-check benchmark drives it.
    LiveCheck& live_check() { return *live_check_; }
    void schedule_live_check() override;
    TestRunController& test_runs() { return *test_runs_; }
    // The "Open recent" menu.
    QMenu* recent_menu() const { return recent_menu_; }

    // The status bar's message; set_status shows a message the user caused,
    // which a test run's progress line does not replace for a while (StatusLine).
    QString status() const;
    void set_status(const QString& text) override;
    Dialogs& dialogs() override { return *dialogs_; }
    // Recovery copies of the unsaved pack.
    StudioRecovery& recovery() { return *recovery_; }
    // The pack's file on disk: watched, reloaded, guarded before a save.
    DiskWatch& disk_watch() { return *disk_watch_; }

    // Tree and pane.
    void refresh_tree(bool select_root = false, const std::optional<std::string>& select_iid = std::nullopt) override;
    std::string selection() const override;
    void show_selected();
    // Selects the row of `iid` (the root when there is none) and shows its
    // pane; the tree is built again only when a change left it behind.
    void show_item(const std::string& iid) override;
    // Throws the pane on show away and gives an empty one.
    void clear_editor();
    // The tree item of a pack item identifier ("team:0", ...), or nothing.
    QTreeWidgetItem* tree_item(const std::string& iid) const;
    // Sets the text of one tree item without rebuilding tree or pane.
    void relabel(const std::string& iid, const std::string& label) override;

    // History and file commands.
    // Records changes made to the pack directly (by a helper) as one step.
    void mark_dirty() override;
    // The pack was replaced or written: the history marks it saved.
    void settle();
    void on_undo();
    void on_redo();
    // Undoes or redoes until `done` steps of the history are done (the history view).
    void go_to_history_step(std::size_t done);
    void on_new();
    void on_open();
    // Opens a pack file as "Open..." does, after the same question about unsaved changes.
    void open_pack(const std::filesystem::path& file);
    // Reads a pack file and adopts it (adopt_pack); a file that cannot be read
    // gets an error box and leaves the window as it was. True when adopted.
    bool load_pack(const std::filesystem::path& file);
    // Makes `pack`, read from `file` (or never saved), the window's pack with
    // no unsaved changes, and shows it with its root selected.
    void adopt_pack(Json pack, const std::optional<std::filesystem::path>& file);
    void on_save();
    void on_save_as();
    void on_quit();
    void on_add_team(bool added = true) override;
    void on_add_stadium() override;
    void on_duplicate();
    void on_delete();

    // Checking.
    void on_validate();
    // The pack in memory checked as "Check pack" checks it, drafts' findings
    // included; with `cache`, unchanged stadium artwork is not judged again.
    Report check_pack(profile::ProfileCache* cache = nullptr);
    // The parts of it: the location the findings are labelled with, and the
    // stadium drafts' findings about what is typed but not in the pack.
    std::string check_location() const;
    void add_draft_findings(Report& report);
    void show_report(const Report& report);
    // Shows the item a check's finding is about, and for a stadium profile
    // finding puts the focus into its field; false when the finding names no
    // item of the pack. `diagnostics` are the check's located profile findings.
    bool go_to_finding(const std::vector<Diagnostic>& diagnostics, const std::string& finding);
    void on_about_limits();

    // Cartridge.
    const cartridge::Image* cartridge_bytes(bool ask = true) override;
    void on_import();
    // Both throw Error when the cartridge does not hold that slot or the
    // pack's list cannot take the entry.
    std::optional<std::size_t> import_team(int team) override;
    std::optional<std::size_t> import_stadium(int slot);

    // Export and test runs (studio_launch.cpp).
    void on_export() override;
    void on_test_stadium(int index) override;
    void on_stop_test() override;
    // Test > "Choose the game...": the game executable test runs start, kept
    // until the editor closes.
    void on_choose_game();
    // Test > "Test in game": what the stadium pane's
    // "Test in game" does, for the stadium selected in the tree.
    void on_test_selected_stadium();
    // Opens another tile browser over this window.
    TileDialog* on_tiles();

    // Replaces the open pack and its history at once: the new pack counts as
    // saved; an open drag ends, and the pane on show and the stadium drafts
    // of the old one are dropped first. adopt_pack does this with the path,
    // settle and tree.
    void replace_pack(Json pack);
    // Menu entries and toolbar buttons by their text, for the keys and tests.
    QAction* action(const QString& text) const;
    QToolButton* tool_button(const QString& text) const;

signals:
    // The tree was built again (another pack, undo, redo, added or removed items).
    void tree_rebuilt();
    // The history gained, merged, undid or redid a step, was saved, or was
    // replaced with the pack.
    void history_changed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Asks about unsaved changes; true when the pack may be replaced.
    bool _confirm_discard();
    // The cartridge remembered in the settings file, and remembering one.
    std::optional<std::filesystem::path> _remembered_rom() const;
    void _remember_rom(const std::filesystem::path& rom);
    // Whether every stadium draft lets the pack be exported or tested.
    bool _export_ready();
    void build_menus();
    void build_toolbar();
    void build_body();
    void set_title();
    // Writes the pack to its file; true when written.
    bool save_to_path();
    // The status line and the recovery offer after Open.
    void after_open(const std::filesystem::path& file);
    void run_history_step(const std::function<bool(pack::Document&)>& step);
    // Shows a change the session recorded: title, tree rows, live check,
    // edit actions, history view.
    void after_change();
    // Undo and Redo are enabled when they have a step and name it.
    void update_edit_actions();
    // Brings the tree rows showing the touched places up to date.
    void update_tree_rows(const std::vector<pack::Document::Touched>& touched);
    // After an undo or redo: the tree and the pane show the step's item;
    // the pane is built again only when the step touched its item.
    void show_history_step(const std::vector<pack::Document::Touched>& touched);
    // Puts a row in or takes it out for an entry put into or taken out of a
    // list the tree shows; false when the tree must be built again instead.
    bool update_list_rows(const pack::Document::Touched& place);
    // Appends a stadium entry with id `id`, raises stadium_count to cover it,
    // records the step and selects the new item.
    void append_stadium(Json entry, int id, const QString& step);
    void add_tree_items();
    // Gives the focus a field of the pane just built for `iid` had when the
    // pane before it was cleared: the same field, else the pane's first,
    // else the tree.
    void return_focus(const std::string& iid);
    // Gives each bound command button the enabled state and reason of its command now.
    void update_command_buttons();

    DocumentSession session_;
    FormBuilder forms_;
    QPointer<StadiumWorkspace> stadium_workspace_;
    bool remember_recent_ = true;
    std::optional<std::filesystem::path> rom_path_;
    std::optional<cartridge::Image> rom_;
    QTreeWidget* tree_ = nullptr;
    QScrollArea* pane_area_ = nullptr;
    QWidget* editor_ = nullptr;
    // The tree item whose pane is on show; empty once the pane is cleared.
    std::string shown_iid_;
    // The field that had the keyboard focus when the pane was cleared, until
    // the next pane is built and takes the focus back.
    std::optional<PaneFocus> lost_focus_;
    // Whether the tree's rows stand for the entries by their places (every
    // entry of the lists is an object), and whether a change left the tree
    // behind so that it must be built again.
    bool tree_by_place_ = true;
    bool tree_stale_ = false;
    LiveCheck* live_check_ = nullptr;
    TestRunController* test_runs_ = nullptr;
    QMenu* recent_menu_ = nullptr;
    std::shared_ptr<Dialogs> dialogs_;
    bool title_set_ = false;
    bool closing_confirmed_ = false;
    StatusLine* status_line_ = nullptr;
    KeysAndWheel* keys_ = nullptr;
    // The panes' buttons made from commands; a rebuilt pane's old ones go null.
    std::vector<std::pair<QPointer<QAbstractButton>, CommandId>> command_buttons_;
    StudioRecovery* recovery_ = nullptr;
    DiskWatch* disk_watch_ = nullptr;
    std::vector<QAction*> actions_;
    QAction* undo_action_ = nullptr;
    QAction* redo_action_ = nullptr;
    std::vector<QToolButton*> buttons_;
};

// Makes the linked checker ready for the editor: when the port's source is not
// there to name the formations, the knowledge tables name them.
void prepare_checker();

// What the program does with its arguments once the window is built: a first
// argument that names a file is loaded as the pack; then the recovery copies
// of that pack (or of packs never saved) are offered.
void start(Studio& studio, const std::vector<std::string>& arguments);

// start(), with a first argument that names a file read off the GUI thread:
// the window is busy until the pack is read, then shows it.
void start_reading(Studio& studio, const std::vector<std::string>& arguments);

// Builds and shows the main window, then starts it on the arguments
// (start_reading); main() then runs the event loop.
Studio* open_main_window(int argc, char** argv);
int main(int argc, char** argv);

}  // namespace kavra::app
