// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small cursor over C source text, shared by the parsers of the port's
// tables. Nothing here allocates more than the token it returns.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavra::knowledge::scan {

bool is_space(char c);  // space, tab, line break, form feed, vertical tab
bool is_word(char c);   // letter, digit or underscore

// The position after the run of white space (is_space) starting at `at`.
std::size_t skip_space(std::string_view text, std::size_t at);
// The position after the run of spaces and tabs starting at `at`: the white
// space that keeps to its line.
std::size_t skip_blanks(std::string_view text, std::size_t at);

class Cursor {
public:
    explicit Cursor(std::string_view text, std::size_t pos = 0) : text_(text), pos_(pos) {}
    std::size_t pos() const { return pos_; }
    bool at_end() const { return pos_ >= text_.size(); }
    // Skips spaces, tabs and line breaks; returns whether any were skipped.
    bool skip_space();
    // Consumes `c` (after no white space) when it is next.
    bool take(char c);
    // "..." with at least one character when `allow_empty` is false; escapes
    // are not interpreted.
    std::optional<std::string> string_literal(bool allow_empty);
    // A run of word characters starting with `prefix` (the prefix may be the whole name).
    std::optional<std::string> name_with_prefix(std::string_view prefix);
    std::optional<std::string> word();
    // Optionally negative decimal digits.
    std::optional<long long> decimal(bool allow_sign);

private:
    std::string_view text_;
    std::size_t pos_;
};

// Every "..." literal of one or more characters, in order ("" is skipped).
std::vector<std::string> string_literals(std::string_view text);

// The text from the end of the first `anchor` to the next `terminator`;
// nothing when either is missing.
std::optional<std::string_view> section(std::string_view text, std::string_view anchor, std::string_view terminator);

// For every `#define` followed by white space, the position after that white space.
std::vector<std::size_t> define_bodies(std::string_view text);

}  // namespace kavra::knowledge::scan
