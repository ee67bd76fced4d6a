// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/json.hpp"

#include "base/error.hpp"
#include "base/json_numbers.hpp"
#include "base/text.hpp"

#include <cstdio>
#include <cstring>
#include <limits>

namespace kavra {

// Strips comments from hand-written JSON before parsing, then looks up, converts and prints parsed
// values. A number can have two sources: the value the Json holds and the text its container may
// keep beside it, which is used only if json_numbers::still_valid passes it. The whole-number
// readers try the value first and the text second, while plain_member goes the other way round.
// Printing recurses from literal to plain to container_text and back to literal, one round per
// nesting level.
JsonSyntaxError::JsonSyntaxError(std::string reason_, int line_, int column_)
    : Error(format("line %d, column %d: %s", line_, column_, reason_.c_str())),
      reason(std::move(reason_)),
      line(line_),
      column(column_) {}

bool truthy(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return false;
        case Json::value_t::boolean: return v.get<bool>();
        case Json::value_t::number_integer: return v.get<std::int64_t>() != 0;
        case Json::value_t::number_unsigned: return v.get<std::uint64_t>() != 0;
        case Json::value_t::number_float: return v.get<double>() != 0.0;
        case Json::value_t::string: return !v.get_ref<const std::string&>().empty();
        case Json::value_t::array:
        case Json::value_t::object: return !v.empty();
        // Binary and discarded values, the types left over, count as true.
        default: return true;
    }
}

// The pointer leads into the object's own storage, a vector in nlohmann's ordered_map, so adding
// or erasing members can invalidate it.
const Json* member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

Json* member(Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool truthy_member(const Json& object, std::string_view key) {
    const Json* v = member(object, key);
    return v && truthy(*v);
}

// nlohmann's is_number_integer holds for signed and unsigned storage alike; a value held as a
// float fails even when it equals a whole number, as 1.0 does.
bool is_whole(const Json& v) { return v.is_number_integer(); }

std::string strip_comments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        // Outside strings: copy up to the next quote or slash in one go.
        std::size_t j = i;
        while (j < n && text[j] != '"' && text[j] != '/') ++j;
        out.append(text.data() + i, j - i);
        i = j;
        if (i >= n) break;
        if (text[i] == '/') {
            if (i + 1 < n && text[i + 1] == '/') {
                const std::size_t nl = text.find('\n', i + 2);
                // Stops on the newline, not after it, so the line break is copied and later lines
                // keep their numbers.
                i = nl == std::string_view::npos ? n : nl;
            } else if (i + 1 < n && text[i + 1] == '*') {
                const std::size_t end = text.find("*/", i + 2);
                i = end == std::string_view::npos ? n : end + 2;
            } else {
                out += '/';
                ++i;
            }
            continue;
        }
        // A string: copied whole, escapes included, up to its closing quote.
        j = i + 1;
        while (j < n && text[j] != '"') j += (text[j] == '\\' && j + 1 < n) ? 2 : 1;
        // The loop stepped over each backslash together with the character after it, so in
        // "a\"//b" the escaped quote doesn't end the string and the slashes stay. For an
        // unterminated string j is already n, and the min keeps the copy within the text.
        j = std::min(j + 1, n);
        out.append(text.data() + i, j - i);
        i = j;
    }
    return out;
}

Json read_json_file_lenient(const std::filesystem::path& path) {
    return parse_json(strip_comments(read_text_strict(path)));
}

const std::string* kept_number_text(const Json& object, std::string_view key) {
    if (!object.is_object() || object.get_ref<const Json::object_t&>().number_texts.empty()) return nullptr;
    const Json* value = member(object, key);
    if (!value || !value->is_number()) return nullptr;
    const auto& texts = object.get_ref<const Json::object_t&>().number_texts;
    return json_numbers::still_valid(texts.find(std::string(key)), *value);
}

const std::string* kept_number_text(const Json& array, std::size_t index) {
    // The index is checked first because operator[] on a const Json does no bounds check.
    if (!array.is_array() || index >= array.size() || !array[index].is_number()) return nullptr;
    const auto& texts = array.get_ref<const Json::array_t&>().number_texts;
    return texts.empty() ? nullptr : json_numbers::still_valid(texts.find(index), array[index]);
}

std::optional<std::int64_t> whole_value(const Json& value) {
    if (!is_whole(value)) return std::nullopt;
    // Unsigned values need their own branch: 9223372036854775808 is one above the signed maximum
    // and is held at 9223372036854775807 instead of wrapping to a negative number.
    if (value.is_number_unsigned()) {
        constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        const auto big = value.get<std::uint64_t>();
        return static_cast<std::int64_t>(big > limit ? limit : big);
    }
    return value.get<std::int64_t>();
}

namespace {

// A number's kept text read as a whole number beyond 64 bits: no fraction, no exponent.
std::optional<std::int64_t> beyond_64_bits(const std::string* text) {
    // A point or exponent means the number wasn't written as whole. Otherwise the sign alone picks
    // the end of the range: 18446744073709551616 gives the maximum, -99999999999999999999 the
    // minimum.
    if (!text || text->find_first_of(".eE") != std::string::npos) return std::nullopt;
    return text->starts_with('-') ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

std::optional<std::int64_t> whole_member(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (!value) return std::nullopt;
    if (const auto whole = whole_value(*value)) return whole;
    // Reached when the member is no JSON integer; strings, booleans and the like have no kept
    // number text and so give nothing.
    return beyond_64_bits(kept_number_text(object, key));
}

std::optional<std::int64_t> whole_element(const Json& array, std::size_t index) {
    if (!array.is_array() || index >= array.size()) return std::nullopt;
    if (const auto whole = whole_value(array[index])) return whole;
    return beyond_64_bits(kept_number_text(array, index));
}

std::string plain_member(const Json& object, std::string_view key) {
    // The kept text goes first because plain() would print the nearest double,
    // 1.8446744073709552e+19 for 18446744073709551616.
    if (const std::string* text = kept_number_text(object, key)) return *text;
    const Json* value = member(object, key);
    return value ? plain(*value) : std::string();
}

namespace {

std::string number_text(const Json& v) { return v.dump(); }

// Entries go through literal, not plain, so that strings inside a container are quoted: {"a": [1,
// "b", null]} becomes {'a': [1, 'b', None]}.
std::string container_text(const Json& v) {
    std::string out;
    if (v.is_array()) {
        out = "[";
        bool first = true;
        for (const auto& el : v) {
            if (!first) out += ", ";
            first = false;
            out += literal(el);
        }
        return out + "]";
    }
    out = "{";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        // The string_view selects the text overload; a bare std::string converts to Json just as
        // readily, which would make the call ambiguous.
        out += literal(std::string_view(it.key()));
        out += ": ";
        out += literal(it.value());
    }
    return out + "}";
}

}  // namespace

std::string plain(const Json& v) {
    switch (v.type()) {
        case Json::value_t::string: return v.get<std::string>();
        case Json::value_t::null: return "None";
        case Json::value_t::boolean: return v.get<bool>() ? "True" : "False";
        case Json::value_t::array:
        case Json::value_t::object: return container_text(v);
        default: return number_text(v);
    }
}

std::string literal(const Json& v) {
    if (v.is_string()) return literal(std::string_view(v.get_ref<const std::string&>()));
    return plain(v);
}

std::string literal(std::string_view text) {
    const bool has_single = text.find('\'') != std::string_view::npos;
    const bool has_double = text.find('"') != std::string_view::npos;
    // The text it's comes out as "it's" without escapes; text holding both kinds of quote gets
    // single quotes, with its own single quotes escaped below.
    const char quote = (has_single && !has_double) ? '"' : '\'';
    std::string out(1, quote);
    // Works on code points rather than bytes, so the range checks below can't hit the inside of a
    // multi-byte character.
    for (char32_t c : utf8_decode(text)) {
        if (c == U'\\') {
            out += "\\\\";
        } else if (c == static_cast<char32_t>(quote)) {
            out += '\\';
            out += quote;
        } else if (c == U'\n') {
            out += "\\n";
        } else if (c == U'\r') {
            out += "\\r";
        } else if (c == U'\t') {
            out += "\\t";
        } else if (c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD) {
            // Two hex digits are enough because the code points in this branch lie below 0x100:
            // 0x1B becomes \x1b.
            out += format("\\x%02x", static_cast<unsigned>(c));
        } else {
            out += utf8_encode(c);
        }
    }
    out += quote;
    return out;
}

}  // namespace kavra
