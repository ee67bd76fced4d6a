// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo and redo history of the open pack, built on whole-pack snapshots.
// A pane may change the pack in any way and then ask for a checkpoint; runs
// of changes from one source less than 0.75 s apart merge into one step, and
// every step remembers the tree item that was on show. A pane that knows the
// part of the pack it changed says so, and the step then compares and keeps
// that part alone: typing into a field costs the same in a pack of any size.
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
    // The same for changes that all lie inside `changed`, a value of the live
    // pack (such as the member a form field writes, or the entry it writes
    // into): only that part is compared and kept for undo. A `changed` that
    // is not inside the pack, or the pack itself, makes this a plain checkpoint.
    bool checkpoint(Group group, const Json& changed);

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
    // A state to go back to: the whole pack, or (with `at`) the value at one
    // place of it, the rest being as it is when the step is taken.
    struct Snapshot {
        Json pack;
        std::string selection;
        std::optional<JsonPath> at;
        std::string step;  // on the stacks: the name of the step between this state and its neighbour
    };

    Snapshot snapshot() const { return {pack_, selection, std::nullopt, {}}; }
    bool record(Snapshot earlier, Group group);
    bool record_at(JsonPath at, Group group);
    void restore(const Snapshot& snapshot);
    // Takes the top of `from` back and pushes the present state onto `to`.
    void step(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
    void end_group() { group_ = nullptr; }
    bool merges(Group group, double now, const std::optional<JsonPath>& at) const;
    std::optional<JsonPath> locate(const Json& node);
    // Notes a recorded change at `at` (nothing: anywhere) for dirty().
    void changed_at(const std::optional<JsonPath>& at);

    Json pack_;
    Clock clock_;
    Json saved_;
    Snapshot last_;
    std::optional<Snapshot> before_;
    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;
    Group group_ = nullptr;
    double group_time_ = 0.0;
    // The place of the part last named to checkpoint, looked up again only
    // when another part is named or the pack's layout changed.
    const Json* located_ = nullptr;
    JsonPath located_at_;
    // What dirty() knows without comparing the whole pack: when `known_`, the
    // pack as last recorded equals saved_ outside `differs_in_` (everywhere
    // when that is empty). It relies on that only right after a checkpoint
    // that named its part (`trusted_`): other changes may not be recorded yet.
    mutable bool known_ = true;
    mutable std::optional<JsonPath> differs_in_;
    bool trusted_ = false;
    std::string next_name_;
    std::optional<std::size_t> saved_step_ = 0;
};

}  // namespace kavra::pack
