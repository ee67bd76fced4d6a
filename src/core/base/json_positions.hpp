// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the members and elements of a JSON text begin, so that a message about
// a pack can name the line a person has to edit.
#include "base/json.hpp"
#include "base/report.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kavra {

// Line and column from 1; columns count characters (code points), as the
// syntax errors of parse_json do.
struct TextPosition {
    int line = 1;
    int column = 1;
    friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

class JsonPositions {
public:
    // Where `path` begins: a member at the quote of its name, an element at its
    // first character. A path the text does not hold answers for its longest
    // prefix that it does; the whole text (the empty path) answers 1:1, or
    // where its syntax error is. A member named twice answers where it was
    // named last, as its value is.
    TextPosition find(const JsonPath& path) const;

    // Whether parse_json read a text into these positions; a file that could
    // not be read has none, and nothing in it has a place.
    bool holds_text() const { return holds_text_; }

    // Where the text stopped being JSON, when it did.
    std::optional<TextPosition> syntax_error;

private:
    friend class JsonPositionRecorder;
    friend Json parse_json(std::string_view text, JsonPositions& positions);
    TextPosition at(std::size_t code_point) const;
    // The key of member `name` of the container recorded as entry `container`.
    static void set_key(std::string& key, std::uint32_t container, std::string_view name);

    bool holds_text_ = false;
    // The code point each line begins at.
    std::vector<std::size_t> line_starts_{0};
    // By entry number, the code point each member or element begins at;
    // entry 0 is the whole text. A member is found by its container's entry
    // number and its name, an element by its container's list of elements,
    // so nothing recorded holds a whole path.
    std::vector<std::size_t> starts_{0};
    std::unordered_map<std::string, std::uint32_t> members_;
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> elements_;
};

// parse_json that also records where each member and element begins.
Json parse_json(std::string_view text, JsonPositions& positions);

}  // namespace kavra
