// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the members and elements of a JSON text begin, so that a message about
// a pack can name the line a person has to edit.
#include "base/json.hpp"
#include "base/report.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kavra {

// Line and column from 1; columns count bytes, as the parser's syntax errors do.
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

    // Where the text stopped being JSON, when it did.
    std::optional<TextPosition> syntax_error;

    // A path in the form the index is keyed by.
    static void append_step(std::string& key, std::string_view name);
    static void append_step(std::string& key, std::size_t index);

private:
    friend Json parse_json(std::string_view text, JsonPositions& positions);
    TextPosition at(std::size_t offset) const;

    std::vector<std::size_t> line_starts_{0};
    std::unordered_map<std::string, std::size_t> offsets_;
};

// parse_json that also records where each member and element begins.
Json parse_json(std::string_view text, JsonPositions& positions);

}  // namespace kavra
