// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/edit.hpp"

#include "base/error.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace kavra::pack {

namespace {

// Changes a JSON tree through edits that can be taken back, and works out such edits from two
// trees. Applying an Edit exchanges what it holds with what the tree holds, so the same Edit,
// applied again, undoes itself. Its absent flag says that the state it leads to lacks the member
// or element: applying it then removes, otherwise it replaces or inserts. record_difference turns
// one tree into another and appends the edits that lead back; since their positions build on one
// another, they have to be applied last first. Paths are resolved by walk, which gives null where
// a step does not fit.
template <typename J>
J* walk(J& root, const JsonPath& path, std::size_t steps) {
    J* node = &root;
    for (std::size_t i = 0; i < steps; ++i) {
        const PathStep& step = path[i];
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

// Never returns, so callers may use a pointer or index right after the check that calls it. The
// checks come before the first change, so a failed step leaves tree and edit as they were.
[[noreturn]] void gone(const Edit& edit) {
    throw Error("The pack has no place " + dotted(edit.path) + " for this step");
}

// Stops one step short of the path's end, as the last step may name a member or element that is
// yet to be inserted. An empty path has no parent and is refused.
Json& parent_of(Json& root, const Edit& edit) {
    if (edit.path.empty()) gone(edit);
    Json* parent = walk(root, edit.path, edit.path.size() - 1);
    if (!parent) gone(edit);
    return *parent;
}

// Puts `value` into `object` as member `name`, `position`-th among its members.
void insert_member(Json& object, const std::string& name, Json value, std::size_t position) {
    auto& members = object.get_ref<Json::object_t&>();
    // A position at or past the end appends, which spares the rebuild.
    if (position >= members.size()) {
        members.emplace(std::string(name), std::move(value));
        return;
    }
    // The map keeps its members in a vector of pairs with constant keys:
    // a member is put in its place by moving the members into a new one.
    Json::object_t rebuilt;
    rebuilt.reserve(members.size() + 1);
    std::size_t i = 0;
    for (auto& [key, held] : members) {
        // The new member goes in just before the one now at that position: "b" at 1 among "a", "c"
        // gives "a", "b", "c".
        if (i++ == position) rebuilt.emplace_back(name, std::move(value));
        rebuilt.emplace_back(key, std::move(held));
    }
    // The rebuilt map starts with its own number_texts, so the old map's must be moved over before
    // it is replaced.
    rebuilt.number_texts = std::move(members.number_texts);
    members = std::move(rebuilt);
}

void apply_value(Json& root, Edit& edit) {
    Json& parent = parent_of(root, edit);
    const PathStep& last = edit.path.back();
    if (const auto* index = std::get_if<int>(&last)) {
        if (!parent.is_array() || *index < 0 || static_cast<std::size_t>(*index) >= parent.size()) gone(edit);
        // For an array index the value is replaced in place; absent and position play no part.
        // Inserting and removing elements is left to apply_element.
        std::swap(parent[static_cast<std::size_t>(*index)], edit.other);
        return;
    }
    if (!parent.is_object()) gone(edit);
    const std::string& name = std::get<std::string>(last);
    auto& members = parent.get_ref<Json::object_t&>();
    const auto found = members.find(name);
    if (edit.absent) {
        if (found == members.end()) gone(edit);
        // Noted before the erase, so that applying the edit again puts the member back in its old
        // place and the order of members survives.
        edit.position = static_cast<std::size_t>(found - members.begin());
        edit.other = std::move(found->second);
        members.erase(found);
        edit.absent = false;
    } else if (found != members.end()) {
        std::swap(found->second, edit.other);
    } else {
        insert_member(parent, name, std::move(edit.other), edit.position);
        edit.other = Json();
        edit.absent = true;
    }
}

void apply_element(Json& root, Edit& edit) {
    Json& parent = parent_of(root, edit);
    const int* index = std::get_if<int>(&edit.path.back());
    if (!index || !parent.is_array() || *index < 0) gone(edit);
    auto& elements = parent.get_ref<Json::array_t&>();
    const auto at = static_cast<std::size_t>(*index);
    if (edit.absent) {
        if (at >= elements.size()) gone(edit);
        edit.other = std::move(elements[at]);
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(at));
        edit.absent = false;
    } else {
        // Inserting allows an index equal to the size, which appends; removing above does not, as
        // there is no element there.
        if (at > elements.size()) gone(edit);
        elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(at), std::move(edit.other));
        edit.other = Json();
        edit.absent = true;
    }
}

// Counts the separate buffer with its terminating zero: a capacity of 30 gives 31, one of 15 or
// less gives 0.
std::size_t string_bytes(const std::string& text) {
    // Short texts live inside the string itself.
    return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

PathStep step_of(const std::string& name) { return PathStep(name); }
PathStep step_of(std::size_t index) { return PathStep(static_cast<int>(index)); }

// Works on a copy, so the caller can go on using its path for the next member or element.
JsonPath joined(const JsonPath& at, PathStep step) {
    JsonPath path = at;
    path.push_back(std::move(step));
    return path;
}

// Same members in the same order, apart from members only `after` has at
// its end and members only `before` has anywhere.
bool members_line_up(const Json& before, const Json& after) {
    auto b = before.begin();
    auto a = after.begin();
    // With before a, b, c and after a, c, d, the walk pairs a, skips b, pairs c and stops at d:
    // they line up. With after c, a it fails at once, and record_difference then replaces the
    // object as a whole.
    for (; a != after.end(); ++a) {
        if (!before.contains(a.key())) break;
        while (b != before.end() && !after.contains(b.key())) ++b;
        if (b == before.end() || b.key() != a.key()) return false;
        ++b;
    }
    // Past the first new member no old one may follow: after a, x, b fails for before a, b,
    // because new members are recorded as appended.
    for (; a != after.end(); ++a)
        if (before.contains(a.key())) return false;
    return true;
}

}  // namespace

const Json* value_at(const Json& root, const JsonPath& path) { return walk(root, path, path.size()); }
Json* value_at(Json& root, const JsonPath& path) { return walk(root, path, path.size()); }

void apply(Json& root, Edit& edit) {
    switch (edit.kind) {
        case Edit::Kind::value: apply_value(root, edit); return;
        case Edit::Kind::element: apply_element(root, edit); return;
        case Edit::Kind::whole: std::swap(root, edit.other); return;
    }
}

std::size_t approximate_bytes(const Json& value) {
    // The value itself is counted here, so containers add just what surrounds their members or
    // elements, spare capacity included.
    std::size_t bytes = sizeof(Json);
    switch (value.type()) {
        case Json::value_t::string: bytes += sizeof(std::string) + string_bytes(value.get_ref<const std::string&>()); break;
        case Json::value_t::object: {
            const auto& members = value.get_ref<const Json::object_t&>();
            bytes += sizeof(Json::object_t) + (members.capacity() - members.size()) * sizeof(Json::object_t::value_type);
            // The pair already includes the held value, which the recursive call counts too, so
            // its size is taken off once.
            for (const auto& [name, held] : members)
                bytes += sizeof(Json::object_t::value_type) - sizeof(Json) + string_bytes(name) + approximate_bytes(held);
            break;
        }
        case Json::value_t::array: {
            const auto& elements = value.get_ref<const Json::array_t&>();
            bytes += sizeof(Json::array_t) + (elements.capacity() - elements.size()) * sizeof(Json);
            for (const Json& element : elements) bytes += approximate_bytes(element);
            break;
        }
        default: break;
    }
    return bytes;
}

std::size_t approximate_bytes(const Edit& edit) {
    // edit.other is part of Edit and is counted by the call, hence the subtraction.
    std::size_t bytes = sizeof(Edit) - sizeof(Json) + approximate_bytes(edit.other) +
                        edit.path.capacity() * sizeof(PathStep);
    for (const PathStep& step : edit.path)
        if (const auto* name = std::get_if<std::string>(&step)) bytes += string_bytes(*name);
    return bytes;
}

// `at` is the path of before from the root, empty for the root itself. On return before equals
// after, and what it lost has been moved into the edits rather than copied.
void record_difference(Json& before, const Json& after, JsonPath at, std::vector<Edit>& edits) {
    if (before.type() == after.type() && before.is_object() && members_line_up(before, after)) {
        auto& members = before.get_ref<Json::object_t&>();
        // Members gone, from the last: the earlier ones keep their positions.
        for (std::size_t i = members.size(); i-- > 0;) {
            auto member_at = members.begin() + static_cast<std::ptrdiff_t>(i);
            // A copy, because the key goes away with the erase while the name is still needed.
            const std::string name = member_at->first;
            if (after.contains(name)) continue;
            // Removing b and c from a, b, c records c at 2, then b at 1. Undone last first, b
            // returns to 1 and then c to 2.
            Edit gone_member{Edit::Kind::value, joined(at, step_of(name)), std::move(member_at->second), false, i};
            members.erase(members.begin() + static_cast<std::ptrdiff_t>(i));
            edits.push_back(std::move(gone_member));
        }
        // Members missing from after are gone by now, so find always has a result to dereference.
        for (auto& [name, held] : members) record_difference(held, *after.find(name), joined(at, step_of(name)), edits);
        for (auto it = after.begin(); it != after.end(); ++it) {
            if (members.find(it.key()) != members.end()) continue;
            // Appending in the order of after gives its order, since members_line_up has made sure
            // that new members stand at the end.
            members.emplace(std::string(it.key()), Json(*it));
            edits.push_back({Edit::Kind::value, joined(at, step_of(it.key())), Json(), true, 0});
        }
        return;
    }
    if (before.type() == after.type() && before.is_array()) {
        auto& elements = before.get_ref<Json::array_t&>();
        if (elements.size() == after.size()) {
            for (std::size_t i = 0; i < elements.size(); ++i)
                record_difference(elements[i], after[i], joined(at, step_of(i)), edits);
            return;
        }
        // Entries added or removed: what lies before and after them is alike.
        const std::size_t shorter = std::min(elements.size(), after.size());
        std::size_t head = 0;
        while (head < shorter && elements[head] == after[head]) ++head;
        // The tail may not reach into the head, or an entry would count twice: for a, a against a,
        // head is 1 and tail stays 0, so the entry at 1 is removed.
        std::size_t tail = 0;
        while (tail < shorter - head && elements[elements.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
        // From the back, so that the indexes still to come stay valid after an erase.
        for (std::size_t i = elements.size() - tail; i-- > head;) {
            Edit removed{Edit::Kind::element, joined(at, step_of(i)), std::move(elements[i]), false, 0};
            elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(i));
            edits.push_back(std::move(removed));
        }
        for (std::size_t i = head; i < after.size() - tail; ++i) {
            elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(i), after[i]);
            edits.push_back({Edit::Kind::element, joined(at, step_of(i)), Json(), true, 0});
        }
        return;
    }
    if (before == after) return;
    // An edit of kind value needs a parent, which the root lacks, so the root is exchanged as a
    // whole.
    if (at.empty()) {
        edits.push_back({Edit::Kind::whole, {}, std::exchange(before, after), false, 0});
        return;
    }
    edits.push_back({Edit::Kind::value, std::move(at), std::exchange(before, after), false, 0});
}

}  // namespace kavra::pack
