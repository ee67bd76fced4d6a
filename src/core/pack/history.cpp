// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/history.hpp"

#include "base/error.hpp"
#include "pack/step_name.hpp"

#include <algorithm>
#include <chrono>

namespace kavra::pack {

namespace {

constexpr double MERGE_SECONDS = 0.75;

// The container `step` leads to inside `node`, or nullptr when it does not exist.
Json* step_into(Json& node, const PathStep& step) {
    if (const auto* name = std::get_if<std::string>(&step)) return member(node, *name);
    const int index = std::get<int>(step);
    if (!node.is_array() || index < 0 || static_cast<std::size_t>(index) >= node.size()) return nullptr;
    return &node[static_cast<std::size_t>(index)];
}

std::string step_text(const PathStep& step) {
    if (const auto* name = std::get_if<std::string>(&step)) return literal(std::string_view(*name));
    return std::to_string(std::get<int>(step));
}

// True when the last step of a path has a place to store into: a member
// name of an object (created when missing) or an existing array position.
bool can_store(Json& parent, const PathStep& last) {
    if (std::holds_alternative<std::string>(last)) return parent.is_object();
    return step_into(parent, last) != nullptr;
}

// Makes `copy` equal to `live`, copying only the parts that differ, so that a
// small change to a large pack costs a comparison and a small copy.
void update_copy(Json& copy, const Json& live) {
    if (copy.type() == live.type() && copy.size() == live.size()) {
        if (live.is_object()) {
            auto& copied = copy.get_ref<Json::object_t&>();
            const auto& members = live.get_ref<const Json::object_t&>();
            const bool same_members = std::equal(members.begin(), members.end(), copied.begin(),
                                                 [](const auto& a, const auto& b) { return a.first == b.first; });
            if (same_members) {
                auto target = copied.begin();
                for (const auto& [name, value] : members) update_copy((target++)->second, value);
                return;
            }
        } else if (live.is_array()) {
            for (std::size_t i = 0; i < live.size(); ++i) update_copy(copy[i], live[i]);
            return;
        } else if (copy == live) {
            return;
        }
    }
    copy = live;
}

}  // namespace

double Document::steady_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Document::Document(Json pack, std::optional<std::filesystem::path> path_, Clock clock)
    : path(std::move(path_)), pack_(std::move(pack)), clock_(std::move(clock)), saved_(pack_), last_{pack_, "pack", {}} {}

bool Document::dirty() const { return pack_ != saved_; }

void Document::select(std::string identifier) {
    selection = std::move(identifier);
    last_.selection = selection;
    end_group();
}

bool Document::record(Snapshot earlier, Group group) {
    std::string name = std::move(next_name_);
    next_name_.clear();
    // Comparing before copying keeps an unchanged checkpoint cheap.
    if (pack_ == earlier.pack) {
        last_ = {std::move(earlier.pack), selection, {}};
        return false;
    }
    const double now = clock_();
    const bool merges = group != nullptr && group == group_ && now - group_time_ < MERGE_SECONDS;
    if (merges) {
        // The step on top of the undo stack already leads back; the earlier
        // copy is brought up to date in place instead of copied again.
        update_copy(earlier.pack, pack_);
        last_ = {std::move(earlier.pack), selection, {}};
        if (saved_step_ == undo_.size()) saved_step_.reset();
    } else {
        // A saved state among the undone steps goes with them.
        if (saved_step_ && *saved_step_ > undo_.size()) saved_step_.reset();
        earlier.step = name.empty() ? step_name(earlier.pack, pack_) : std::move(name);
        undo_.push_back(std::move(earlier));
        last_ = snapshot();
    }
    redo_.clear();
    group_ = group;
    group_time_ = now;
    return true;
}

bool Document::checkpoint(Group group) {
    if (before_) return false;
    return record(std::move(last_), group);
}

void Document::restore(const Snapshot& snapshot) {
    pack_ = snapshot.pack;
    selection = snapshot.selection;
    last_ = this->snapshot();
    end_group();
}

void Document::begin_edit() {
    if (before_) throw Error("An edit transaction is already open");
    before_ = snapshot();
    end_group();
}

bool Document::commit_edit() {
    if (!before_) return false;
    Snapshot earlier = std::move(*before_);
    before_.reset();
    return record(std::move(earlier), nullptr);
}

bool Document::cancel_edit() {
    next_name_.clear();
    if (!before_) return false;
    Snapshot earlier = std::move(*before_);
    before_.reset();
    restore(earlier);
    return true;
}

bool Document::set_value(const JsonPath& field, const Json& value) {
    if (field.empty()) throw Error("A field path is required");
    Json* parent = &pack_;
    for (std::size_t i = 0; i + 1 < field.size(); ++i) {
        parent = step_into(*parent, field[i]);
        if (!parent)
            throw Error("The field " + dotted(field) + " does not exist: no " + step_text(field[i]));
    }
    if (!can_store(*parent, field.back()))
        throw Error("The field " + dotted(field) + " does not exist: no place for " + step_text(field.back()));
    const bool opened = !before_;
    if (opened) begin_edit();
    if (const auto* name = std::get_if<std::string>(&field.back()))
        (*parent)[*name] = value;
    else
        *step_into(*parent, field.back()) = value;
    return opened ? commit_edit() : true;
}

void Document::mark_saved() {
    commit_edit();
    saved_ = pack_;
    saved_step_ = undo_.size();
    last_ = snapshot();
    end_group();
}

bool Document::undo() {
    commit_edit();
    if (undo_.empty()) return false;
    redo_.push_back(snapshot());
    redo_.back().step = std::move(undo_.back().step);
    Snapshot earlier = std::move(undo_.back());
    undo_.pop_back();
    restore(earlier);
    return true;
}

bool Document::redo() {
    commit_edit();
    if (redo_.empty()) return false;
    undo_.push_back(snapshot());
    undo_.back().step = std::move(redo_.back().step);
    Snapshot later = std::move(redo_.back());
    redo_.pop_back();
    restore(later);
    return true;
}

void Document::name_next_step(std::string name) { next_name_ = std::move(name); }

std::vector<std::string> Document::step_names() const {
    std::vector<std::string> names;
    names.reserve(undo_.size() + redo_.size());
    for (const Snapshot& done : undo_) names.push_back(done.step);
    for (auto undone = redo_.rbegin(); undone != redo_.rend(); ++undone) names.push_back(undone->step);
    return names;
}

bool Document::go_to_step(std::size_t done) {
    commit_edit();
    if (done > undo_.size() + redo_.size() || done == undo_.size()) return false;
    while (undo_.size() > done) undo();
    while (undo_.size() < done) redo();
    return true;
}

}  // namespace kavra::pack
