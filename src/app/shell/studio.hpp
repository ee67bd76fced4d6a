// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's main window: it owns the open pack, its file and its edit
// history, shows the pack as a tree on the left and the pane of the selected
// item on the right, and carries the file, edit and import commands.
#include "base/json.hpp"
#include "dialogs.hpp"
#include "base/report.hpp"
#include "cartridge/cartridge.hpp"
#include "draft/stadium_draft.hpp"
#include "launch/game_runner.hpp"
#include "launch_queue.hpp"
#include "pack/history.hpp"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kavra::profile {
class ProfileCache;
}

namespace kavra::app {

class TileDialog;
class WholeSpinBox;
class KeysAndWheel;
class StudioRecovery;
class StadiumWorkspace;
class LiveCheck;

// The settings file in the user's home folder.
inline constexpr const char* SETTINGS = ".kavra_mod_studio.json";

// A stadium entry's identity: the storage of its members, which moves with the
// entry when earlier entries are deleted and is new when the entry is replaced
// by a copy (undo, redo, a cancelled drag).
struct StadiumKey {
    StadiumKey(const Json* record);  // NOLINT: implicit, so a lookup by entry reads naturally
    const void* storage;
    friend auto operator<=>(const StadiumKey&, const StadiumKey&) = default;
};

struct EntryRow {
    QLineEdit* field;
    QLabel* note;
};

class Studio : public QMainWindow {
    Q_OBJECT
public:
    explicit Studio(std::shared_ptr<Dialogs> dialogs = std::make_shared<QtDialogs>(), QWidget* parent = nullptr);
    ~Studio() override;

    // The open pack, kept by its edit history; replaced by New and Open.
    Json& pack() { return document->pack(); }
    std::unique_ptr<pack::Document> document;
    // Stadium drafts of the stadium entries shown so far, keyed by the entry
    // object; they work on `document` and go with it.
    std::map<StadiumKey, std::unique_ptr<draft::StadiumDraft>> _stadium_drafts;
    // The workspace of the stadium pane on show, or nothing.
    QPointer<StadiumWorkspace> stadium_workspace;
    std::optional<std::filesystem::path> path;
    // Whether settling a saved pack puts it on the "Open recent" list; off
    // for the self-test, which leaves the user's settings alone.
    bool remember_recent = true;
    bool dirty = false;
    std::vector<QPixmap> _images;
    bool _suspend = false;
    std::optional<std::filesystem::path> rom_path;
    std::optional<cartridge::Image> rom;  // the cartridge image once read; kept for the run

    QTreeWidget* tree = nullptr;
    QScrollArea* canvas = nullptr;
    QWidget* editor = nullptr;

    QString status() const;
    void set_status(const QString& text);
    Dialogs& dialogs() { return *dialogs_; }
    // Recovery copies of the unsaved pack.
    StudioRecovery& recovery() { return *recovery_; }

    // Tree and pane.
    void refresh_tree(bool select_root = false, const std::optional<std::string>& select_iid = std::nullopt);
    std::string selection() const;
    void show_selected();
    void _clear_editor();
    // The tree item of a pack item identifier ("team:0", ...), or nothing.
    QTreeWidgetItem* tree_item(const std::string& iid) const;
    // Sets the text of one tree item without rebuilding tree or pane.
    void relabel(const std::string& iid, const std::string& label);

    // Form helpers every pane builds its rows with.
    void _head(QWidget* parent, const QString& text, const QString& sub = {});
    EntryRow _bind_entry(QWidget* parent, int row, const QString& label, Json& target, const std::string& key,
                         int width = 34, std::optional<int> limit = std::nullopt, const QString& note = {},
                         std::function<void()> on_change = {});
    WholeSpinBox* _bind_int(QWidget* parent, int row, const QString& label, Json& target, const std::string& key,
                            int lo, int hi, const QString& note = {}, std::function<void()> on_change = {},
                            int width = 8);
    QComboBox* _bind_combo(QWidget* parent, int row, const QString& label, Json& target, const std::string& key,
                           const QStringList& values, const QString& note = {}, std::function<void()> on_change = {},
                           int width = 24);
    struct Placement {
        int row = 0;
        int column = 0;
        int row_span = 1;
        int column_span = 1;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    };
    QLabel* _image(QWidget* parent, const QImage& picture, const Placement& placement);

    // History and file commands.
    // Records the change in the history; a form field names the value it
    // wrote (`changed`), so that only that value is compared and kept.
    void mark_dirty(pack::Document::Group group = nullptr, const Json* changed = nullptr);
    void _settle();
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
    void on_add_team(bool added = true);
    void on_add_stadium();
    void on_duplicate();
    void on_delete();

    // Checking.
    void on_validate();
    // The pack in memory checked as "Check pack" checks it, drafts' findings
    // included; with `cache`, unchanged stadium artwork is not judged again.
    Report check_pack(profile::ProfileCache* cache = nullptr);
    LiveCheck* live_check = nullptr;  // the findings on the tree; the live-check benchmark drives it
    void _show_report(const Report& report);
    // Shows the item a check's finding is about, and for a stadium profile
    // finding puts the focus into its field; false when the finding names no
    // item of the pack. `diagnostics` are the check's located profile findings.
    bool go_to_finding(const std::vector<Diagnostic>& diagnostics, const std::string& finding);
    void on_about_limits();

    // Cartridge.
    const cartridge::Image* cartridge_bytes(bool ask = true);
    void on_import();
    // Both throw Error when the cartridge does not hold that slot or the
    // pack's list cannot take the entry.
    std::optional<std::size_t> import_team(int team);
    std::optional<std::size_t> import_stadium(int slot);

    // Export and test runs (studio_launch.cpp).
    void on_export();
    void on_test_stadium(int index);
    void on_stop_test();
    // Opens another tile browser over this window.
    TileDialog* on_tiles();

    // Replaces the open pack and its history at once: the new pack counts as
    // saved; the pane on show and the stadium drafts of the old one are
    // dropped first. adopt_pack does this with the path, settle and tree.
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
    // The test suites reach these through a peer of their own.
    friend struct StudioInternals;

    // Test runs: one runner for the window's life, at most one staging at a time.
    std::unique_ptr<launch::GameRunner> game_runner = std::make_unique<launch::GameRunner>();
    std::shared_ptr<LaunchQueue> _launch_queue = std::make_shared<LaunchQueue>();
    bool _launch_pending = false;
    std::optional<std::filesystem::path> _game_executable;  // for this run of the editor only
    // What the staging thread runs; tests put a slow or gated stager here.
    std::function<launch::StagedRun(const launch::LaunchRequest&)> _stage = default_stager();
    QTimer* _launch_timer = nullptr;  // single shot: 100 ms while staging, 200 ms while the game runs
    QMenu* recent_menu = nullptr;  // "Open recent"

    // Asks about unsaved changes; true when the pack may be replaced.
    bool _confirm_discard();
    // The cartridge remembered in the settings file, and remembering one.
    std::optional<std::filesystem::path> _remembered_rom() const;
    void _remember_rom(const std::filesystem::path& rom);
    // Test runs: whether the pack may be exported, the watch on a run, the real stager.
    bool _export_ready();
    void _poll_test();
    static std::function<launch::StagedRun(const launch::LaunchRequest&)> default_stager();
    void build_menus();
    void build_toolbar();
    void build_body();
    void set_title();
    // The status line and the recovery offer after Open.
    void after_open(const std::filesystem::path& file);
    void run_history_step(const std::function<bool(pack::Document&)>& step);
    void after_removal();
    // Appends a stadium entry with id `id`, raises stadium_count to cover it,
    // records the step and selects the new item.
    void append_stadium(Json& stadiums, Json entry, int id);
    void add_tree_items();
    QGridLayout* grid_of(QWidget* parent) const;
    QLabel* row_label(QWidget* parent, int row, const QString& text);
    QLabel* muted_note(QWidget* parent, int row, const QString& note);
    std::optional<std::filesystem::path> pack_folder() const;
    std::filesystem::path resource_folder() const;

    std::shared_ptr<Dialogs> dialogs_;
    bool title_set_ = false;
    bool closing_confirmed_ = false;
    QLabel* status_label_ = nullptr;
    KeysAndWheel* keys_ = nullptr;
    StudioRecovery* recovery_ = nullptr;
    std::vector<QAction*> actions_;
    std::vector<QToolButton*> buttons_;
};

// Makes the linked checker ready for the editor: when the port's source is not
// there to name the formations, the knowledge tables name them. True when the
// checker can be used.
bool _validator();

// What the program does with its arguments once the window is built: a first
// argument that names a file is loaded as the pack; then the recovery copies
// of that pack (or of packs never saved) are offered.
void start(Studio& studio, const std::vector<std::string>& arguments);

// Builds and shows the main window, then starts it on the arguments (start);
// main() then runs the event loop.
Studio* open_main_window(int argc, char** argv);
int main(int argc, char** argv);

}  // namespace kavra::app
