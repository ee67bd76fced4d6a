// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One change to a pack as a value: what stands at one place of the pack on
// the other side of the change. Applying an edit swaps the pack's value at its
// place with the one the edit holds, so the same call undoes and redoes it
// and nothing but the changed value is ever copied or kept.
#include "base/json.hpp"
#include "base/report.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kavra::pack {

struct Edit {
    enum class Kind : std::uint8_t {
        // The value at `path`: an object member (which the other side may
        // lack: `absent`) or an array element.
        value,
        // An element of an array (`path` ends in its position) that one side
        // has and the other has not: `absent` while it is in the pack.
        element,
        // The whole pack (`path` empty).
        whole,
    };
    Kind kind = Kind::value;
    JsonPath path;
    // The value the other side holds at `path` (nothing when `absent`).
    Json other;
    // value: the other side has no such member. element: the element is in
    // the pack now, and `other` is empty.
    bool absent = false;
    // value: where the member stands among its object's members, so that a
    // member taken out comes back in its place.
    std::size_t position = 0;
};

// Swaps the side of `edit` into `root`. Throws Error when the place the edit
// names is not in `root` (the pack was changed behind the edits' back).
void apply(Json& root, Edit& edit);

// About how many bytes a value keeps on the heap and in place, and an edit
// with its path; the history's budget counts these.
std::size_t approximate_bytes(const Json& value);
std::size_t approximate_bytes(const Edit& edit);

// The edits that make `before` equal to `after`, in the order they apply,
// each holding the value of `before` (the side undo brings back); `before`
// becomes equal to `after`. Members and entries that are alike are compared,
// never copied: only what differs is kept. `at` is where `before` lies in the pack.
void record_difference(Json& before, const Json& after, JsonPath at, std::vector<Edit>& edits);

// The value at `path` inside `root`, or nullptr when there is none.
const Json* value_at(const Json& root, const JsonPath& path);
Json* value_at(Json& root, const JsonPath& path);

}  // namespace kavra::pack
