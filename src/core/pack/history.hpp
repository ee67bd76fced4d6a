// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo and redo history of the open pack, built on whole-pack snapshots.
// A pane may change the pack in any way and then ask for a checkpoint; runs
// of changes from one source less than 0.75 s apart merge into one step, and
// every step remembers the tree item that was on show.
#include "base/json.hpp"
#include "base/report.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kavra::pack {

class Document {
public:
    // Seconds on a monotonic clock.
    using Clock = std::function<double()>;
    // Identifies where a run of changes comes from, such as the address of the
    // text field that made them. nullptr is no group, and never matches one.
    using Group = const void*;

    static double steady_seconds();

    // The history keeps `pack` as the live pack it records; it counts as saved.
    explicit Document(Json pack, std::optional<std::filesystem::path> path = std::nullopt,
                      Clock clock = steady_seconds);

    // The live pack. It is the same object for the history's life: restoring
    // a step replaces its contents in place, so a reference to it stays valid
    // while every object inside it is replaced.
    Json& pack() { return pack_; }
    const Json& pack() const { return pack_; }
    // The pack's file; kept for the shell, not used by the history.
    std::optional<std::filesystem::path> path;
    // The tree item identifier on show.
    std::string selection = "pack";

    // True when the pack differs from what was last saved, opened or created.
    bool dirty() const;
    void select(std::string identifier);
    // Records a step when the pack changed since the last recorded state.
    bool checkpoint(Group group = nullptr);

    // An edit transaction makes all changes until the commit one step.
    void begin_edit();
    bool commit_edit();
    bool cancel_edit();
    bool in_edit() const { return before_.has_value(); }

    // Stores a copy of `value` at `field` (member names and array positions);
    // every step but the last must exist. Throws Error before changing anything.
    bool set_value(const JsonPath& field, const Json& value);

    void mark_saved();
    bool undo();
    bool redo();
    std::size_t undo_steps() const { return undo_.size(); }
    std::size_t redo_steps() const { return redo_.size(); }

    // The name the next recorded step takes instead of the one derived from
    // what it changed (step_name); dropped when the next record records nothing.
    void name_next_step(std::string name);
    // Every step's name, oldest first: the undo_steps() done ones, then the
    // undone ones that redo would bring back.
    std::vector<std::string> step_names() const;
    // How many steps were done when the pack was last saved, opened or
    // created; nothing once that state has left the history.
    std::optional<std::size_t> saved_step() const { return saved_step_; }
    // Undoes or redoes until `done` steps are done; false when `done` is past
    // the last step or already reached.
    bool go_to_step(std::size_t done);

private:
    struct Snapshot {
        Json pack;
        std::string selection;
        std::string step;  // on the stacks: the name of the step between this state and its neighbour
    };

    Snapshot snapshot() const { return {pack_, selection, {}}; }
    bool record(Snapshot earlier, Group group);
    void restore(const Snapshot& snapshot);
    void end_group() { group_ = nullptr; }

    Json pack_;
    Clock clock_;
    Json saved_;
    Snapshot last_;
    std::optional<Snapshot> before_;
    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;
    Group group_ = nullptr;
    double group_time_ = 0.0;
    std::string next_name_;
    std::optional<std::size_t> saved_step_ = 0;
};

}  // namespace kavra::pack
