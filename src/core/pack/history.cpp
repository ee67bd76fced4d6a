// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/history.hpp"

#include "base/error.hpp"
#include "pack/item_id.hpp"
#include "pack/step_name.hpp"

#include <algorithm>
#include <chrono>
#include <climits>
#include <functional>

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

// The value at `path` inside `root`, or nullptr when there is none.
template <typename J>
J* value_at(J& root, const JsonPath& path) {
    J* node = &root;
    for (const PathStep& step : path) {
        if (const auto* name = std::get_if<std::string>(&step)) {
            if (!node->is_object()) return nullptr;
            const auto found = node->find(*name);
            if (found == node->end()) return nullptr;
            node = &*found;
        } else {
            const int index = std::get<int>(step);
            if (!node->is_array() || index < 0 || static_cast<std::size_t>(index) >= node->size()) return nullptr;
            node = &(*node)[static_cast<std::size_t>(index)];
        }
    }
    return node;
}

// Looks for the value `node` inside `here` by address, the members of each
// level before the levels below them; on success `path` leads to it.
bool find_node(const Json& here, const Json* node, JsonPath& path) {
    if (&here == node) return true;
    if (here.is_object()) {
        for (auto it = here.begin(); it != here.end(); ++it)
            if (&*it == node) {
                path.emplace_back(it.key());
                return true;
            }
        for (auto it = here.begin(); it != here.end(); ++it) {
            if (!it->is_structured()) continue;
            path.emplace_back(it.key());
            if (find_node(*it, node, path)) return true;
            path.pop_back();
        }
    } else if (here.is_array()) {
        const Json* first = here.empty() ? nullptr : &here[0];
        if (first && !std::less<const Json*>()(node, first) && std::less<const Json*>()(node, first + here.size())) {
            path.emplace_back(static_cast<int>(node - first));
            return true;
        }
        for (std::size_t i = 0; i < here.size(); ++i) {
            if (!here[i].is_structured()) continue;
            path.emplace_back(static_cast<int>(i));
            if (find_node(here[i], node, path)) return true;
            path.pop_back();
        }
    }
    return false;
}

bool starts_with(const JsonPath& path, const JsonPath& prefix) {
    return prefix.size() <= path.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

// Where the tree item `selection` lies in the pack (the pack itself for the
// pack and the two list items).
JsonPath item_path(const std::string& selection) {
    const std::optional<ItemId> id = ItemId::parse(selection);
    if (!id) return {};
    const auto position = [](std::size_t i) { return static_cast<int>(std::min<std::size_t>(i, INT_MAX)); };
    switch (id->kind) {
        case ItemId::Kind::team: return {std::string("teams"), position(id->index)};
        case ItemId::Kind::player:
            return {std::string("teams"), position(id->index), std::string("players"), position(id->player)};
        case ItemId::Kind::stadium: return {std::string("stadiums"), position(id->index)};
        default: return {};
    }
}

}  // namespace

double Document::steady_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Document::Document(Json pack, std::optional<std::filesystem::path> path_, Clock clock)
    : path(std::move(path_)), pack_(std::move(pack)), clock_(std::move(clock)), saved_(pack_),
      last_{pack_, "pack", std::nullopt, {}} {}

bool Document::dirty() const {
    if (trusted_ && known_) {
        if (!differs_in_) return false;
        const Json* live = value_at(pack_, *differs_in_);
        const Json* saved = value_at(saved_, *differs_in_);
        if (live && saved) return *live != *saved;
    }
    const bool differs = pack_ != saved_;
    if (!differs) {
        known_ = true;
        differs_in_.reset();
    }
    return differs;
}

void Document::changed_at(const std::optional<JsonPath>& at) {
    trusted_ = at.has_value();
    if (!known_) return;
    if (!at) {
        known_ = false;
    } else if (!differs_in_ || starts_with(*differs_in_, *at)) {
        differs_in_ = at;  // the first difference, or one around the known one
    } else if (!starts_with(*at, *differs_in_)) {
        known_ = false;  // differences in two places: the next dirty() compares all
    }
}

bool Document::merges(Group group, double now, const std::optional<JsonPath>& at) const {
    if (group == nullptr || group != group_ || now - group_time_ >= MERGE_SECONDS) return false;
    // The step on top must lead back from this change too: the whole pack,
    // or a part that holds the place changed now.
    if (undo_.empty() || !undo_.back().at) return true;
    return at && starts_with(*at, *undo_.back().at);
}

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
        last_ = {std::move(earlier.pack), selection, std::nullopt, {}};
        trusted_ = true;  // the pack is as last recorded
        return false;
    }
    const double now = clock_();
    if (merges(group, now, std::nullopt)) {
        // The step on top of the undo stack already leads back; the earlier
        // copy is brought up to date in place instead of copied again.
        update_copy(earlier.pack, pack_);
        last_ = {std::move(earlier.pack), selection, std::nullopt, {}};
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
    changed_at(std::nullopt);
    return true;
}

bool Document::record_at(JsonPath at, Group group) {
    const Json* live = value_at(pack_, at);
    Json* kept = value_at(last_.pack, at);
    // Where the last recorded state has no such value (a member added now),
    // the nearest enclosing value both have is compared.
    while (!at.empty() && (!live || !kept || live->type() != kept->type())) {
        at.pop_back();
        live = value_at(pack_, at);
        kept = value_at(last_.pack, at);
    }
    if (at.empty()) return record(std::move(last_), group);
    std::string name = std::move(next_name_);
    next_name_.clear();
    if (*live == *kept) {
        last_.selection = selection;
        trusted_ = true;
        return false;
    }
    const double now = clock_();
    // A merged change leaves the step on top of the undo stack as it is; any
    // other keeps the part's earlier value as the step.
    if (merges(group, now, at)) {
        if (saved_step_ == undo_.size()) saved_step_.reset();
    } else {
        if (saved_step_ && *saved_step_ > undo_.size()) saved_step_.reset();
        // Named before the earlier value leaves the last recorded state.
        std::string step = name.empty() ? step_name(last_.pack, pack_, at) : std::move(name);
        undo_.push_back({std::move(*kept), last_.selection, at, std::move(step)});
    }
    *kept = *live;
    last_.selection = selection;
    redo_.clear();
    group_ = group;
    group_time_ = now;
    changed_at(at);
    return true;
}

bool Document::checkpoint(Group group) {
    if (before_) return false;
    return record(std::move(last_), group);
}

bool Document::checkpoint(Group group, const Json& changed) {
    if (before_) return false;
    const std::optional<JsonPath> at = locate(changed);
    if (!at || at->empty()) return checkpoint(group);
    return record_at(*at, group);
}

std::optional<JsonPath> Document::locate(const Json& node) {
    if (&node == &pack_) return std::nullopt;
    if (located_ == &node && value_at(pack_, located_at_) == &node) return located_at_;
    // A form writes into the item on show, so that is searched first.
    JsonPath found = item_path(selection);
    const Json* item = value_at(pack_, found);
    if (!item || !find_node(*item, &node, found)) {
        found.clear();
        if (!find_node(pack_, &node, found)) return std::nullopt;
    }
    located_ = &node;
    located_at_ = found;
    return found;
}

void Document::restore(const Snapshot& snapshot) {
    selection = snapshot.selection;
    end_group();
    if (snapshot.at) {
        Json* live = value_at(pack_, *snapshot.at);
        Json* kept = value_at(last_.pack, *snapshot.at);
        if (live && kept) {
            *live = snapshot.pack;
            *kept = snapshot.pack;
            last_.selection = selection;
            changed_at(snapshot.at);
            return;
        }
    }
    if (!snapshot.at) pack_ = snapshot.pack;
    last_ = this->snapshot();
    changed_at(std::nullopt);
}

void Document::step(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
    Snapshot earlier = std::move(from.back());
    from.pop_back();
    const Json* live = earlier.at ? value_at(pack_, *earlier.at) : nullptr;
    if (live)
        to.push_back({*live, selection, earlier.at, {}});
    else
        to.push_back(snapshot());
    to.back().step = std::move(earlier.step);
    restore(earlier);
}

void Document::begin_edit() {
    if (before_) throw Error("An edit transaction is already open");
    before_ = snapshot();
    end_group();
    trusted_ = false;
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
    known_ = true;
    differs_in_.reset();
    trusted_ = false;
}

bool Document::undo() {
    commit_edit();
    if (undo_.empty()) return false;
    step(undo_, redo_);
    return true;
}

bool Document::redo() {
    commit_edit();
    if (redo_.empty()) return false;
    step(redo_, undo_);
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
