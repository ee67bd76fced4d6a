#pragma once
// The editor's main window: it owns the open pack, its file and its edit
// history, shows the pack as a tree on the left and the pane of the selected
// item on the right, and carries the file, edit and import commands.
#include "base/json.hpp"
#include "dialogs.hpp"
#include "base/report.hpp"
#include "cartridge/cartridge.hpp"
#include "draft/stadium_draft.hpp"
#include "pack/history.hpp"

#include <QMainWindow>
#include <QPixmap>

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
class QScrollArea;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kavra::app {

class WholeSpinBox;
class KeysAndWheel;

// The settings file in the user's home folder.
inline constexpr const char* SETTINGS = ".kavra_mod_studio.json";

struct EntryRow {
    QLineEdit* field;
    QLabel* note;
};

class Studio : public QMainWindow {
    Q_OBJECT
public:
    explicit Studio(std::shared_ptr<Dialogs> dialogs = std::make_shared<QtDialogs>(), QWidget* parent = nullptr);
    ~Studio() override;

    // The open pack; replaced by New and Open.
    Json& pack() { return *pack_data; }
    std::unique_ptr<Json> pack_data;
    std::unique_ptr<pack::Document> document;
    // Stadium drafts of the stadium entries shown so far, keyed by the entry object.
    std::map<const Json*, std::unique_ptr<draft::StadiumDraft>> _stadium_drafts;
    std::optional<std::filesystem::path> path;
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

    // Tree and pane.
    void refresh_tree(bool select_root = false, const std::optional<std::string>& select_iid = std::nullopt);
    std::string selection() const;
    void show_selected();
    void _clear_editor();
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
    void mark_dirty(pack::Document::Group group = nullptr);
    void _settle();
    void on_undo();
    void on_redo();
    void on_new();
    void on_open();
    void on_save();
    void on_save_as();
    void on_quit();
    void on_add_team(bool added = true);
    void on_add_stadium();
    void on_duplicate();
    void on_delete();
    bool _confirm_discard();

    // Checking.
    void on_validate();
    void _show_report(const Report& report);
    void on_about_limits();

    // Cartridge.
    std::optional<std::filesystem::path> _remembered_rom() const;
    void _remember_rom(const std::filesystem::path& rom);
    const cartridge::Image* cartridge_bytes(bool ask = true);
    void on_import();
    // Both throw Error when the cartridge does not hold that slot or the
    // pack's list cannot take the entry.
    std::optional<std::size_t> import_team(int team);
    std::optional<std::size_t> import_stadium(int slot);

    // Replaces the open pack; the history follows at the next settle.
    void replace_pack(Json pack);
    // Menu entries and toolbar buttons by their text, for the keys and tests.
    QAction* action(const QString& text) const;
    QToolButton* tool_button(const QString& text) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_menus();
    void build_toolbar();
    void build_body();
    void set_title();
    void run_history_step(bool (pack::Document::*step)());
    void after_removal();
    void add_tree_items();
    QGridLayout* grid_of(QWidget* parent) const;
    QLabel* row_label(QWidget* parent, int row, const QString& text);
    QLabel* muted_note(QWidget* parent, int row, const QString& note);
    std::optional<std::filesystem::path> pack_folder() const;

    std::shared_ptr<Dialogs> dialogs_;
    std::unique_ptr<Json> retired_pack_;  // the pack the history still holds until it is settled
    bool title_set_ = false;
    bool closing_confirmed_ = false;
    QLabel* status_label_ = nullptr;
    KeysAndWheel* keys_ = nullptr;
    std::vector<QAction*> actions_;
    std::vector<QToolButton*> buttons_;
};

// Makes the linked checker ready for the editor: when the port's source is not
// there to name the formations, the knowledge tables name them. True when the
// checker can be used.
bool _validator();

// The pack's `key` list to append to: created when the member is missing or
// holds nothing (null, false, 0, "", {}); nullptr when it holds something that
// is not a list, which the editor leaves for the user to put right.
Json* list_to_extend(Json& pack, const char* key);
// What the commands say when list_to_extend gives nullptr.
std::string not_a_list(const char* key);
// Raises the pack's stadium_count to `needed` unless it already holds a
// number at least that large, which is left as written.
void raise_stadium_count(Json& pack, long long needed);

int main(int argc, char** argv);

}  // namespace kavra::app
