// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/history.hpp"

#include "base/error.hpp"
#include "pack/step_name.hpp"

#include <chrono>
#include <utility>

namespace kavra::pack {

namespace {

// Keeps a live pack and a second copy, recorded_, in step with it, and turns each change into
// edits on two stacks, undo_ and redo_. A change is applied to both packs, noted in touched_ for
// the window, then recorded into the open transaction or pushed as a step of its own. Applying an
// edit swaps values, so undo and redo run the same edits, backwards or forwards, and move the step
// across. Saved state is a count of done steps, which push() and trim() must adjust whenever steps
// vanish. checkpoint() compares the two packs to find changes made directly.
constexpr double MERGE_SECONDS = 0.75;

std::string step_text(const PathStep& step) {
    if (const auto* name = std::get_if<std::string>(&step)) return literal(std::string_view(*name));
    return std::to_string(std::get<int>(step));
}

// An empty path is its own parent; the check keeps the end iterator from moving before the
// beginning.
JsonPath parent_path(const JsonPath& at) { return JsonPath(at.begin(), at.end() - (at.empty() ? 0 : 1)); }

// The container the path's last step lies in; throws when a step before it is missing.
const Json& container_of(const Json& pack, const JsonPath& at) {
    // Walks one step at a time, so that the error can name the step that is missing. A path of one
    // step skips the loop and gives the pack itself.
    const Json* parent = &pack;
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
        const Json* next = value_at(*parent, JsonPath{at[i]});
        if (!next) throw Error("The field " + dotted(at) + " does not exist: no " + step_text(at[i]));
        parent = next;
    }
    return *parent;
}

}  // namespace

double Document::steady_seconds() {
    using namespace std::chrono;
    // The clock's starting point is arbitrary, so these seconds mean something only as
    // differences, as merges() uses them.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// recorded_ is copied from pack_, not from the parameter, which has been moved from by then. This
// relies on pack_ being declared before recorded_ in the class.
Document::Document(Json pack, std::optional<std::filesystem::path> path_, Clock clock)
    : path(std::move(path_)), pack_(std::move(pack)), recorded_(pack_), clock_(std::move(clock)) {}

bool Document::dirty() const {
    if (open_ && !open_->edits.empty()) return true;
    // Either the saved state has left the history or it lies among the undone steps; the
    // comparison gives true for both, since an empty optional differs from every count.
    if (!saved_step_ || *saved_step_ > undo_.size()) return saved_step_ != undo_.size();
    if (*saved_step_ == undo_.size()) return false;
    // A few steps since the save that all changed one value (a field typed
    // into, paused, typed back): not dirty when the value is as saved.
    constexpr std::size_t LOOKED_AT = 32;
    if (undo_.size() - *saved_step_ > LOOKED_AT) return true;
    const Edit* first = nullptr;
    for (std::size_t i = *saved_step_; i < undo_.size(); ++i) {
        const Step& step = undo_[i];
        // A step that created its member holds no earlier value to compare with, so it counts as a
        // change.
        if (step.edits.size() != 1 || step.edits.front().kind != Edit::Kind::value || step.edits.front().absent)
            return true;
        if (!first) first = &step.edits.front();
        if (step.edits.front().path != first->path) return true;
    }
    // The oldest step since the save holds the saved value. With "A" saved, then steps to "B" and
    // back to "A", first->other is "A" and equals the pack's value: not dirty. A member erased
    // since gives no value here and counts as dirty.
    const Json* now = value_at(pack_, first->path);
    return !now || *now != first->other;
}

void Document::select(std::string identifier) {
    selection = std::move(identifier);
    // Typing resumed after another item was shown starts a new step, even within the merge time.
    end_group();
}

std::string Document::take_name(std::string name) {
    // A name given with the change wins over the pending one. The pending name is cleared in both
    // cases, so it can't end up on a later step.
    if (name.empty()) name = std::move(next_name_);
    next_name_.clear();
    return name;
}

void Document::touch(const Edit& edit) {
    switch (edit.kind) {
        case Edit::Kind::value: touched_.push_back({edit.path, false, 0, false}); break;
        case Edit::Kind::element:
            // After the edit is applied, `absent` means the element is in the pack.
            touched_.push_back({parent_path(edit.path), true, static_cast<std::size_t>(std::get<int>(edit.path.back())),
                                edit.absent});
            break;
        case Edit::Kind::whole: touched_.push_back({{}, true, 0, false}); break;
    }
}

void Document::apply_both(Edit& edit) {
    // apply() leaves the old value in `edit`, so the copy for recorded_ has to be taken first.
    // touch() comes after apply() because it reads `absent` as it stands once the element has
    // moved.
    Edit copy = edit;
    apply(pack_, edit);
    touch(edit);
    follow(copy);
}

void Document::follow(Edit& copy) {
    try {
        apply(recorded_, copy);
    } catch (const Error&) {
        // The pack was changed directly and nobody recorded it: the copy
        // takes the pack as it now is, and the next checkpoint starts there.
        recorded_ = pack_;
    }
}

bool Document::merges(Group group, double now, const JsonPath& at) const {
    // The time runs from the last change, not from the start of the run: changes at 10.0, 10.5 and
    // 11.0 s make one step, and one at 11.75 s starts another.
    if (group == nullptr || group != group_ || now - group_time_ >= MERGE_SECONDS || open_) return false;
    // Merging into the step that ends at the saved state would alter that state while its count
    // still said saved, so a change right after a save gets its own step.
    if (undo_.empty() || !redo_.empty() || saved_step_ == undo_.size()) return false;
    const Step& top = undo_.back();
    return top.edits.size() == 1 && top.edits.front().kind == Edit::Kind::value && top.edits.front().path == at;
}

void Document::record(Edit edit, std::string name, Group group) {
    if (open_) {
        // The first change that brings a name names the whole transaction, unless begin_edit()
        // already did.
        if (open_->name.empty()) open_->name = std::move(name);
        open_->edits.push_back(std::move(edit));
        return;
    }
    // The step keeps the item on show now; run() swaps it with the current one when the step is
    // undone.
    Step step{{}, std::move(name), selection, 0};
    step.edits.push_back(std::move(edit));
    group_ = group;
    group_time_ = clock_();
    push(std::move(step));
}

void Document::push(Step step) {
    // A saved state among the undone steps goes with them.
    if (saved_step_ && *saved_step_ > undo_.size()) saved_step_.reset();
    for (const Step& undone : redo_) bytes_ -= undone.bytes;
    redo_.clear();
    step.bytes = bytes_of(step);
    bytes_ += step.bytes;
    undo_.push_back(std::move(step));
    trim();
}

std::size_t Document::bytes_of(const Step& step) {
    // Capacity rather than size is counted, since that is what the vector and strings hold. The
    // vector's share already includes each Edit itself, hence the subtraction in the loop.
    std::size_t bytes = sizeof(Step) + step.edits.capacity() * sizeof(Edit) + step.name.capacity() +
                        step.selection.capacity();
    for (const Edit& edit : step.edits) bytes += approximate_bytes(edit) - sizeof(Edit);
    return bytes;
}

void Document::trim() {
    // Drops done steps from the oldest on and leaves undone ones alone, so the total can stay
    // above the budget when undo_ runs empty or a single step remains.
    while (bytes_ > budget_ && undo_.size() + redo_.size() > 1 && !undo_.empty()) {
        bytes_ -= undo_.front().bytes;
        undo_.pop_front();
        ++dropped_;
        // The count is relative to the front of undo_: saved at 3, it becomes 2 when one step is
        // dropped. At 0 the saved state was the one before the dropped step, which can't be
        // reached any more.
        if (saved_step_ && *saved_step_ == 0)
            saved_step_.reset();  // the saved state is older than every step left
        else if (saved_step_)
            --*saved_step_;
    }
}

void Document::set_budget(std::size_t bytes) {
    budget_ = bytes;
    trim();
}

bool Document::set(const JsonPath& at, Json value, std::string name, Group group) {
    if (at.empty()) throw Error("A field path is required");
    // A reference into pack_, so whatever is needed from the container is read before the change
    // is applied.
    const Json& parent = container_of(pack_, at);
    const Json* current = nullptr;
    if (const auto* key = std::get_if<std::string>(&at.back())) {
        if (!parent.is_object())
            throw Error("The field " + dotted(at) + " does not exist: no place for " + step_text(at.back()));
        // A missing member is no error here: `current` stays null and the change creates it. An
        // array element, in the other branch, has to exist already.
        current = member(parent, *key);
    } else {
        current = value_at(parent, JsonPath{at.back()});
        if (!current)
            throw Error("The field " + dotted(at) + " does not exist: no place for " + step_text(at.back()));
    }
    if (current && *current == value) {
        next_name_.clear();
        return false;
    }
    const double now = clock_();
    if (current && merges(group, now, at)) {
        // The step on top already leads back to the value before the run.
        Edit change{Edit::Kind::value, at, std::move(value), false, 0};
        // The swapped-out value ends in `change` and is dropped with it. The top step still holds
        // the same earlier value, so its byte count stands.
        apply_both(change);
        group_time_ = now;
        next_name_.clear();
        Step& top = undo_.back();
        const Json* merged = value_at(pack_, at);
        // A step that created the member has no earlier value to come back to, so it stays.
        // Otherwise, with 2 steps saved and a third typed back to its start, popping it leaves 2
        // and the pack is clean again.
        if (!top.edits.front().absent && merged && *merged == top.edits.front().other) {
            // The run came back to where it started: no step is left of it.
            bytes_ -= top.bytes;
            undo_.pop_back();
            end_group();
        }
        return true;
    }
    // A new member takes the position after the present ones; the size is read here, before
    // apply() can add to it.
    Edit change{Edit::Kind::value, at, std::move(value), false, parent.is_object() ? parent.size() : 0};
    make_value_change(std::move(change), std::move(name), group);
    return true;
}

void Document::make_value_change(Edit change, std::string name, Group group) {
    const JsonPath at = change.path;
    Edit copy = change;
    apply(pack_, change);
    touch(change);
    name = take_name(std::move(name));
    // Needs pack_ already changed and recorded_ not yet, since the name comes from comparing the
    // two; follow() therefore runs after it. Inside a transaction that has a name, the work is
    // skipped.
    if (name.empty() && !(open_ && !open_->name.empty())) name = step_name(recorded_, pack_, parent_path(at));
    follow(copy);
    record(std::move(change), std::move(name), group);
}

bool Document::erase(const JsonPath& at, std::string name) {
    if (at.empty()) throw Error("A field path is required");
    const Json& parent = container_of(pack_, at);
    const auto* key = std::get_if<std::string>(&at.back());
    // A missing member or a position as last step gives false, while a missing container has
    // already thrown.
    if (!key || !member(parent, *key)) {
        next_name_.clear();
        return false;
    }
    Edit change{Edit::Kind::value, at, Json(), true, 0};
    make_value_change(std::move(change), std::move(name), nullptr);
    return true;
}

void Document::insert(const JsonPath& at, Json value, std::string name) {
    if (at.empty() || !std::holds_alternative<int>(at.back())) throw Error("A list position is required");
    const Json& list = container_of(pack_, at);
    const int index = std::get<int>(at.back());
    // An index equal to the size is allowed and appends; remove() refuses it, as no element stands
    // there.
    if (!list.is_array() || index < 0 || static_cast<std::size_t>(index) > list.size())
        throw Error("The list " + dotted(parent_path(at)) + " has no position " + std::to_string(index));
    // `absent` is false because the element is not in the pack yet; applying the edit puts it in
    // and turns the flag round.
    Edit change{Edit::Kind::element, at, std::move(value), false, 0};
    apply_both(change);
    name = take_name(std::move(name));
    if (name.empty() && !(open_ && !open_->name.empty()))
        name = entry_step_name(true, pack_, parent_path(at), static_cast<std::size_t>(index));
    record(std::move(change), std::move(name), nullptr);
}

void Document::remove(const JsonPath& at, std::string name) {
    if (at.empty() || !std::holds_alternative<int>(at.back())) throw Error("A list position is required");
    const Json& list = container_of(pack_, at);
    const int index = std::get<int>(at.back());
    if (!list.is_array() || index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw Error("The list " + dotted(parent_path(at)) + " has no position " + std::to_string(index));
    // Named before the edit is applied, while the entry is still in the list; insert() names
    // afterwards for the same reason.
    name = take_name(std::move(name));
    if (name.empty() && !(open_ && !open_->name.empty()))
        name = entry_step_name(false, pack_, parent_path(at), static_cast<std::size_t>(index));
    Edit change{Edit::Kind::element, at, Json(), true, 0};
    apply_both(change);
    record(std::move(change), std::move(name), nullptr);
}

void Document::replace_pack(Json pack, std::string name) {
    if (pack == pack_) {
        next_name_.clear();
        return;
    }
    Edit change{Edit::Kind::whole, {}, std::move(pack), false, 0};
    apply_both(change);
    record(std::move(change), take_name(std::move(name)), nullptr);
}

bool Document::checkpoint(std::string name) {
    std::vector<Edit> edits;
    // Taken before the comparison, so a pending name is used up even when nothing has changed.
    name = take_name(std::move(name));
    if (pack_ == recorded_) return false;
    if (name.empty() && !(open_ && !open_->name.empty())) name = step_name(recorded_, pack_);
    // Brings recorded_ up to pack_ and leaves the old values in `edits`, ready for undo.
    // step_name() has to see the two packs before this, while they still differ.
    record_difference(recorded_, pack_, {}, edits);
    for (const Edit& edit : edits) touch(edit);
    if (open_) {
        if (open_->name.empty()) open_->name = std::move(name);
        for (Edit& edit : edits) open_->edits.push_back(std::move(edit));
        // False although changes were recorded: they become a step when the transaction is
        // committed.
        return false;
    }
    end_group();
    push({std::move(edits), std::move(name), selection, 0});
    return true;
}

void Document::begin_edit(std::string name) {
    if (open_) throw Error("An edit transaction is already open");
    open_ = Step{{}, take_name(std::move(name)), selection, 0};
    end_group();
}

bool Document::commit_edit() {
    if (!open_) return false;
    Step step = std::move(*open_);
    // Moving out of an optional leaves it engaged, so it has to be reset for in_edit() to turn
    // false.
    open_.reset();
    end_group();
    // A name given while the transaction was open (at a drag's release) names it.
    if (!next_name_.empty()) step.name = std::exchange(next_name_, {});
    // A transaction without changes leaves no step, and the undone steps remain available to redo.
    if (step.edits.empty()) return false;
    push(std::move(step));
    return true;
}

bool Document::cancel_edit() {
    next_name_.clear();
    if (!open_) return false;
    Step step = std::move(*open_);
    open_.reset();
    // Last edit first, because the positions in a later edit count on the earlier ones being in
    // place.
    for (auto edit = step.edits.rbegin(); edit != step.edits.rend(); ++edit) apply_both(*edit);
    end_group();
    return true;
}

bool Document::set_value(const JsonPath& field, const Json& value) {
    const bool changed = set(field, value);
    return changed || in_edit();
}

void Document::mark_saved() {
    // Changes of an open transaction are part of what is saved, so they become a step before the
    // steps are counted.
    commit_edit();
    // Changes made directly and never recorded are saved with the rest.
    if (recorded_ != pack_) recorded_ = pack_;
    saved_step_ = undo_.size();
    end_group();
}

void Document::run(std::deque<Step>& from, std::deque<Step>& to, bool backwards) {
    Step step = std::move(from.back());
    from.pop_back();
    // Applying the edits swaps their values, which can change the step's size; the old figure is
    // taken off first and the new one added below.
    bytes_ -= step.bytes;
    if (backwards)
        for (auto edit = step.edits.rbegin(); edit != step.edits.rend(); ++edit) apply_both(*edit);
    else
        for (Edit& edit : step.edits) apply_both(edit);
    // The step now holds the item shown when it was undone, so redo brings that one back.
    std::swap(selection, step.selection);
    end_group();
    // An undone insert holds what it took out: the count grows, but nothing
    // is dropped while the user moves along the steps; the next new step trims.
    step.bytes = bytes_of(step);
    bytes_ += step.bytes;
    to.push_back(std::move(step));
}

bool Document::undo() {
    commit_edit();
    if (undo_.empty()) return false;
    run(undo_, redo_, true);
    return true;
}

bool Document::redo() {
    // Committing a transaction that holds changes pushes a step and clears redo_, and then there
    // is nothing to redo.
    commit_edit();
    if (redo_.empty()) return false;
    run(redo_, undo_, false);
    return true;
}

std::optional<std::string> Document::undo_name() const {
    if (undo_.empty()) return std::nullopt;
    return undo_.back().name;
}

std::optional<std::string> Document::redo_name() const {
    if (redo_.empty()) return std::nullopt;
    return redo_.back().name;
}

void Document::name_next_step(std::string name) { next_name_ = std::move(name); }

std::vector<std::string> Document::step_names() const {
    std::vector<std::string> names;
    names.reserve(undo_.size() + redo_.size());
    for (const Step& done : undo_) names.push_back(done.name);
    // The back of redo_ is the step redo takes next, so reading it in reverse continues the order
    // from oldest to newest.
    for (auto undone = redo_.rbegin(); undone != redo_.rend(); ++undone) names.push_back(undone->name);
    return names;
}

bool Document::go_to_step(std::size_t done) {
    // Comes before the check, since a committed transaction can add a step and change both counts.
    commit_edit();
    if (done > undo_.size() + redo_.size() || done == undo_.size()) return false;
    while (undo_.size() > done) undo();
    while (undo_.size() < done && !redo_.empty()) redo();
    return true;
}

std::vector<Document::Touched> Document::take_touched() { return std::exchange(touched_, {}); }

}  // namespace kavra::pack
