// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo and redo history of the open pack, made of edits (edit.hpp): each
// step keeps only the values it changed, and undo and redo swap them back in
// place, so a step costs what it changed in a pack of any size. Changes are
// made through the history - set, insert, remove, or one whole replacement -
// where the change is made, with the step's name; runs of changes to one
// value from one source less than 0.75 s apart merge into one step, an edit
// transaction makes many changes one step, and every step remembers the tree
// item that was on show. The steps count against a memory budget; past it the
// oldest are dropped.
#include "base/json.hpp"
#include "base/report.hpp"
#include "pack/edit.hpp"

#include <cstddef>
#include <deque>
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

    static constexpr std::size_t DEFAULT_BUDGET = std::size_t{64} << 20;

    static double steady_seconds();

    // The history keeps `pack` as the live pack it records; it counts as saved.
    explicit Document(Json pack, std::optional<std::filesystem::path> path = std::nullopt,
                      Clock clock = steady_seconds);

    // The live pack. It is the same object for the history's life: steps are
    // applied to it in place. Change it through the calls below; a change
    // made to it directly is recorded only by checkpoint().
    Json& pack() { return pack_; }
    const Json& pack() const { return pack_; }
    // The pack's file; kept for the shell, not used by the history.
    std::optional<std::filesystem::path> path;
    // The tree item identifier on show.
    std::string selection = "pack";

    // True when the pack is not at the step it was last saved, opened or created at.
    bool dirty() const;
    void select(std::string identifier);

    // The changes. Each stores its value, records it as a step (or into the
    // open transaction) and gives true, or gives false and records nothing
    // when the pack already holds it. `name` names the step (see
    // name_next_step for a step named by its caller's caller).
    //
    // Stores `value` at `at` (member names and array positions): an object
    // member, created at the end when missing, or an existing element. Every
    // step but the last must exist. Throws Error before changing anything.
    // A change with the `group` of the step on top, to the same place, less
    // than 0.75 s after the last one, merges into that step.
    bool set(const JsonPath& at, Json value, std::string name = {}, Group group = nullptr);
    // Takes the member `at` out of its object.
    bool erase(const JsonPath& at, std::string name = {});
    // Puts `value` into the array `at` leads to, at its last step's position
    // (its size appends). Throws Error when there is no such array or position.
    void insert(const JsonPath& at, Json value, std::string name = {});
    // Takes the element `at` out of its array. Throws Error when there is none.
    void remove(const JsonPath& at, std::string name = {});
    // The one step that keeps a whole pack: `pack` takes the place of the
    // live pack (a recovery copy, a bulk import).
    void replace_pack(Json pack, std::string name);
    // Records what changed in the pack directly since the last step as one
    // step (inside a transaction: into it), keeping only what differs. It
    // compares the whole pack: commands that change the pack through a
    // helper use it, fields never do.
    bool checkpoint(std::string name = {});

    // An edit transaction makes all changes until the commit one step.
    void begin_edit(std::string name = {});
    bool commit_edit();
    bool cancel_edit();
    bool in_edit() const { return open_.has_value(); }
    // set() for the stadium draft: true also when stored inside a transaction.
    bool set_value(const JsonPath& field, const Json& value);

    void mark_saved();
    bool undo();
    bool redo();
    std::size_t undo_steps() const { return undo_.size(); }
    std::size_t redo_steps() const { return redo_.size(); }
    // The names of the steps undo and redo would take, when there are any.
    std::optional<std::string> undo_name() const;
    std::optional<std::string> redo_name() const;

    // The name the next recorded step takes when its change gives none;
    // dropped when the next change records nothing.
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

    // The memory the steps keep, by the edits' own accounting, and the budget
    // past which the oldest steps are dropped (the newest step always stays).
    std::size_t history_bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }
    void set_budget(std::size_t bytes);
    // How many of the oldest steps were dropped to keep to the budget.
    std::size_t dropped_steps() const { return dropped_; }

    // A place of the pack that a change, undo or redo touched: its value
    // changed (`list` false) or an element was put in or taken out of the
    // list it ends in (`list` true); an empty path with `list` means the
    // whole pack. The window takes them to update what shows them.
    struct Touched {
        JsonPath path;
        bool list = false;
        // For a list: the element's position, and whether it was put in
        // (else taken out).
        std::size_t element = 0;
        bool inserted = false;
    };
    // The places touched since the last call, oldest first.
    std::vector<Touched> take_touched();

private:
    struct Step {
        std::vector<Edit> edits;
        std::string name;
        // The tree item on show on the other side of the step.
        std::string selection;
        std::size_t bytes = 0;
    };

    // Applies `edit` to the pack and to the copy the checkpoint compares with.
    void apply_both(Edit& edit);
    // Applies the copy of an edit just applied to the pack to recorded_.
    void follow(Edit& copy);
    // Applies a change of one value (set or erased), names it and records it.
    void make_value_change(Edit change, std::string name, Group group);
    void touch(const Edit& edit);
    // Records an edit just applied: into the open transaction, or as a step.
    void record(Edit edit, std::string name, Group group);
    void push(Step step);
    static std::size_t bytes_of(const Step& step);
    void trim();
    void end_group() { group_ = nullptr; }
    std::string take_name(std::string name);
    bool merges(Group group, double now, const JsonPath& at) const;
    // Applies the step's edits (backwards for undo), then moves it to `to`.
    void run(std::deque<Step>& from, std::deque<Step>& to, bool backwards);

    Json pack_;
    // The pack as the steps leave it; checkpoint() finds direct changes by it.
    Json recorded_;
    Clock clock_;
    std::optional<Step> open_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    Group group_ = nullptr;
    double group_time_ = 0.0;
    std::string next_name_;
    std::optional<std::size_t> saved_step_ = 0;
    std::size_t bytes_ = 0;
    std::size_t budget_ = DEFAULT_BUDGET;
    std::size_t dropped_ = 0;
    std::vector<Touched> touched_;
};

}  // namespace kavra::pack
