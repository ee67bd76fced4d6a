// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the JSON reader turns a number's text into a value, and when it keeps
// the text beside the value: shared by the reader, the writer and the
// message forms of the JSON layer.
#include "base/json.hpp"

#include <string>
#include <string_view>

namespace kavra::json_numbers {

// A well-formed JSON number's value: whole numbers that fit 64 bits as
// integers (negative ones signed, others unsigned), all others as the nearest
// double (infinite beyond a double's range, zero below it).
Json value_of(std::string_view text);

// Whether the value read from `text` cannot give its text back: the writer's
// spelling of the value denotes another number (more digits than a double
// keeps, out of its range, a whole number beyond 64 bits) or it is "-0".
bool needs_text(std::string_view text, const Json& value);

// `text` when it is a number's kept text that still reads as `value`, else nullptr.
const std::string* still_valid(const std::string* text, const Json& value);

}  // namespace kavra::json_numbers
