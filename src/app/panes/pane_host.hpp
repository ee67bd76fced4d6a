// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pane may ask of the window that shows it. The panes are built from
// scratch for each tree item and talk to the open document, the form
// builder, the tree and the commands through this interface only; the main
// window implements it, and a pane never sees the window itself.
#include "base/json.hpp"
#include "cartridge/cartridge.hpp"
#include "pack/history.hpp"
#include "shell/commands.hpp"

#include <QString>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

class QAbstractButton;
class QWidget;

namespace kavra::app {

class Dialogs;
class DocumentSession;
class FormBuilder;
class StadiumWorkspace;

class PaneHost {
public:
    virtual ~PaneHost() = default;

    // The open document: pack, file, history and stadium drafts.
    virtual DocumentSession& session() = 0;
    virtual Json& pack() = 0;
    virtual pack::Document& document() = 0;
    // The pack's file, when it has one; pictures are found beside it.
    virtual const std::optional<std::filesystem::path>& path() const = 0;

    // The form helpers the panes build their rows with, and the dialogs they ask.
    virtual FormBuilder& forms() = 0;
    virtual Dialogs& dialogs() = 0;
    // The widget a pane is built into, and the tree item it is built for.
    virtual QWidget* editor() const = 0;
    virtual std::string selection() const = 0;

    // Records changes a helper made to the pack directly (an import) as one
    // step, found by comparing the pack. Fields never need it: they change
    // the pack through the session (DocumentSession::set), which records
    // and shows the change.
    virtual void mark_dirty() = 0;
    // Builds the tree again and selects the root or `select_iid` (which
    // rebuilds the pane on show).
    virtual void refresh_tree(bool select_root = false,
                              const std::optional<std::string>& select_iid = std::nullopt) = 0;
    // Selects the item `iid` and builds its pane, the tree as it is.
    virtual void show_item(const std::string& iid) = 0;
    // Sets the text of one tree item without rebuilding tree or pane.
    virtual void relabel(const std::string& iid, const std::string& label) = 0;
    // Shows a message the user caused in the status bar.
    virtual void set_status(const QString& text) = 0;
    // Checks the pack again soon for the findings on the tree (a typed text
    // the pack cannot take is a finding too).
    virtual void schedule_live_check() = 0;
    // The stadium pane tells the window of the workspace it built.
    virtual void show_workspace(StadiumWorkspace* workspace) = 0;

    // The user's cartridge, asked for when not known yet and `ask` is set.
    virtual const cartridge::Image* cartridge_bytes(bool ask = true) = 0;
    // Throws Error when the cartridge does not hold that team or the pack
    // cannot take it; the index of the team in the pack otherwise.
    virtual std::optional<std::size_t> import_team(int team) = 0;

    // Makes `button` the button of command `id`: its text, its enabled state
    // (with the reason as its tool tip when it cannot run) and what a click
    // runs all come from the command table.
    virtual void bind_command_button(QAbstractButton* button, CommandId id) = 0;

    // The commands a pane offers as buttons.
    virtual void on_add_team(bool added = true) = 0;
    virtual void on_add_stadium() = 0;
    virtual void on_test_stadium(int index) = 0;
    virtual void on_stop_test() = 0;
    virtual void on_export() = 0;

protected:
    PaneHost() = default;
    PaneHost(const PaneHost&) = default;
    PaneHost& operator=(const PaneHost&) = default;
};

}  // namespace kavra::app
