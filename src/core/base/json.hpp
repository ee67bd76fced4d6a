// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project's JSON layer: every module reads, writes and describes JSON
// through these functions, so the rules live in one place.
#include "base/fs.hpp"  // write_file_atomic, which every JSON writer uses

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kavra {

// Member order is kept as read or created.
using Json = nlohmann::ordered_json;

// A value counts as true unless it is false, 0, null, "", [] or {}.
bool truthy(const Json& value);
// A member is truthy when it is present and its value is truthy.
bool truthy_member(const Json& object, std::string_view key);
// A JSON integer: never a boolean, never a number written with a fraction or exponent.
bool is_whole(const Json& value);
// The member's value when `object` is an object holding `key`, else nullptr.
const Json* member(const Json& object, std::string_view key);
Json* member(Json& object, std::string_view key);

// Removes // line comments and /* block */ comments outside strings. An
// unterminated block comment drops the rest of the text.
std::string strip_comments(std::string_view text);

// Parsing, copying and writing JSON recurse once per level of nesting; text
// nested deeper than this is refused before it can exhaust the stack.
inline constexpr std::size_t MAX_JSON_NESTING = 1000;
// Where the text's arrays and objects (strings skipped) first go deeper than
// `levels`: the offset of that bracket, or nothing.
std::optional<std::size_t> nesting_beyond(std::string_view text, std::size_t levels = MAX_JSON_NESTING);

// Parses JSON text (no comments). A member named twice keeps the place of its
// first appearance and the value of its last. Text nested deeper than
// MAX_JSON_NESTING is refused. Throws JsonSyntaxError.
Json parse_json(std::string_view text);

// Reads a hand-written JSON file: UTF-8 (BOM dropped, CR LF -> LF), comments
// removed, then parsed. Throws Error / JsonSyntaxError.
Json read_json_file_lenient(const std::filesystem::path& path);

// Indented JSON: `indent` spaces per level, each element and member on its own
// line, [] and {} for empty containers, ": " between name and value, non-ASCII
// as \u escapes (lower-case hex, surrogate pairs beyond U+FFFF), LF line ends.
std::string dump_json(const Json& value, int indent, bool final_newline);
// The one-line form: {"a": 1, "b": [1, 2]}, ASCII only.
std::string dump_json_line(const Json& value);
// A text as a JSON string literal, ASCII only.
std::string json_quote(std::string_view text);
// The building blocks of dump_json, for writers that lay out some levels
// themselves: `value` as dump_json writes it when nested `depth` levels deep,
// and a text as a JSON string literal.
void append_json(std::string& out, const Json& value, int indent, int depth);
void append_json_string(std::string& out, std::string_view text);

// Text forms used in messages. plain (%s): text as it is, numbers in decimal,
// true/false/null as True/False/None, containers in literal form.
// literal (%r): text between single quotes (double quotes when it holds a
// single quote and no double quote), control characters as backslash escapes.
std::string plain(const Json& value);
std::string literal(const Json& value);
std::string literal(std::string_view text);

}  // namespace kavra
