// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the ordered tree as text, straight into one buffer.
#include "base/json.hpp"

#include "base/json_layout.hpp"
#include "base/json_numbers.hpp"
#include "base/text.hpp"

#include <charconv>

namespace kavra {

namespace {

// Turns a Json tree into ASCII text appended to a caller's string, so nested values share one
// buffer and build no temporary strings of their own. append_value() dispatches on the kind of
// value, and arrays and objects come back to it through append_entry(), either laid out over lines
// or, from a certain depth or with a negative indent, through append_compact(). Numbers inside a
// container may carry the text they were read from, which then goes out instead of a fresh
// rendering. Strings are escaped here, and nlohmann's own dump() takes over for malformed UTF-8,
// for fractions and for dump_json() with a negative indent.
constexpr char HEX[] = "0123456789abcdef";

void append_u_escape(std::string& out, unsigned unit) {
    char buf[6] = {'\\', 'u', HEX[(unit >> 12) & 0xF], HEX[(unit >> 8) & 0xF], HEX[(unit >> 4) & 0xF], HEX[unit & 0xF]};
    out.append(buf, 6);
}

// Escapes the text into `out` without its quotes; false (and `out` partly
// written) when the text is not well-formed UTF-8.
bool append_escaped(std::string& out, std::string_view text) {
    // Plain bytes are only counted and then copied in one append when a special byte or the end is
    // met. Everything before `run` is already in `out`.
    std::size_t run = 0;  // start of the pending span of bytes written as they are
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        out.append(text.data() + run, i - run);
        std::size_t len = 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x80) {
                    append_u_escape(out, c);
                } else {
                    char32_t cp = 0;
                    len = utf8_decode_one(text, i, cp);
                    // A length of 0 means no valid sequence starts here. The caller has to cut
                    // `out` back, because earlier parts are already appended.
                    if (len == 0) return false;
                    if (cp < 0x10000) {
                        append_u_escape(out, cp);
                    } else {
                        cp -= 0x10000;
                        append_u_escape(out, 0xD800 + (cp >> 10));
                        append_u_escape(out, 0xDC00 + (cp & 0x3FF));
                    }
                }
        }
        // `len` is 1 for ASCII and the whole sequence for a decoded character, so the next round
        // never starts on a continuation byte.
        i += len;
        run = i;
    }
    out.append(text.data() + run, text.size() - run);
    return true;
}

template <typename T>
void append_integer(std::string& out, T value) {
    // The longest 64-bit values take 20 characters, sign included, so to_chars cannot run out of
    // room and its error code needs no check.
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, result.ptr);
}

// Arrays and objects nested deeper than this are written on one line, so no
// line is indented by more than COMPACT_DEPTH levels and a text nested
// a thousand levels deep does not grow a thousandfold when it is saved.
constexpr int COMPACT_DEPTH = 8;

// Declared ahead because the writers call each other in a circle: value, entry, compact container,
// and entry again.
void append_value(std::string& out, const Json& value, int indent, int depth, const std::string* number_text);

// A number written with the text it was read from, when that was kept.
void append_entry(std::string& out, const Json& value, int indent, int depth, const std::string* kept) {
    append_value(out, value, indent, depth, json_numbers::still_valid(kept, value));
}

// Null for anything but a number, so the lookup is skipped for other entries and for objects that
// kept no texts. append_entry() still has the text checked against the present value before it is
// used.
const std::string* kept_text(const Json::object_t& object, const std::string& name, const Json& value) {
    return value.is_number() && !object.number_texts.empty() ? object.number_texts.find(name) : nullptr;
}

const std::string* kept_text(const Json::array_t& array, std::size_t index, const Json& value) {
    return value.is_number() && !array.number_texts.empty() ? array.number_texts.find(index) : nullptr;
}

// The one-line form of a container: {"a": 1, "b": [1, 2]}.
void append_compact(std::string& out, const Json& value) {
    // The caller must pass an object or an array; whatever is not an object is taken as an array.
    if (value.is_object()) {
        const auto& object = value.get_ref<const Json::object_t&>();
        out += '{';
        for (const auto& [name, entry] : object) {
            // The first member is told by its address, as the loop has no index; every later one
            // gets a separator before it.
            if (&name != &object.front().first) out += ", ";
            append_json_string(out, name);
            out += ": ";
            // The indent of -1 sends containers further down straight back here, whatever their
            // depth.
            append_entry(out, entry, -1, 0, kept_text(object, name, entry));
        }
        out += '}';
        return;
    }
    const auto& items = value.get_ref<const Json::array_t&>();
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ", ";
        append_entry(out, items[i], -1, 0, kept_text(items, i, items[i]));
    }
    out += ']';
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
    // Remembers where the string starts, so that a failed attempt, opening quote included, can be
    // cut off without touching what the caller wrote before.
    const std::size_t mark = out.size();
    out += '"';
    if (append_escaped(out, text)) {
        out += '"';
        return;
    }
    // Not UTF-8: nlohmann's writer puts U+FFFD in place of the broken bytes.
    out.resize(mark);
    // dump() adds its own quotes and, with its third argument true, escapes everything outside
    // ASCII like the code above.
    out += Json(std::string(text)).dump(-1, ' ', true, Json::error_handler_t::replace);
}

void append_json(std::string& out, const Json& value, int indent, int depth) {
    append_value(out, value, indent, depth, nullptr);
}

namespace {

// Containers, strings, booleans and null are finished in the first switch, so `number_text` is
// looked at only for what remains, chiefly numbers.
void append_value(std::string& out, const Json& value, int indent, int depth, const std::string* number_text) {
    switch (value.type()) {
        case Json::value_t::object: {
            // With indent 2, a container at depth 7 still gets its own lines, while one at depth 8
            // is written on a single line with all it holds.
            if (indent < 0 || depth >= COMPACT_DEPTH) return append_compact(out, value);
            const auto& object = value.get_ref<const Json::object_t&>();
            const auto* members = object.data();
            append_container(out, '{', '}', object.size(), indent, depth, [&](std::size_t i, int d) {
                append_json_string(out, members[i].first);
                out += ": ";
                // `d` is the depth handed in for the entries; passing it on is what lets the depth
                // test above take effect further down.
                append_entry(out, members[i].second, indent, d, kept_text(object, members[i].first, members[i].second));
            });
            return;
        }
        case Json::value_t::array: {
            if (indent < 0 || depth >= COMPACT_DEPTH) return append_compact(out, value);
            const auto& items = value.get_ref<const Json::array_t&>();
            append_container(out, '[', ']', items.size(), indent, depth,
                             [&](std::size_t i, int d) { append_entry(out, items[i], indent, d, kept_text(items, i, items[i])); });
            return;
        }
        case Json::value_t::string: append_json_string(out, value.get_ref<const std::string&>()); return;
        case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
        case Json::value_t::null: out += "null"; return;
        default: break;
    }
    if (number_text) {
        out += *number_text;
        return;
    }
    switch (value.type()) {
        case Json::value_t::number_integer: append_integer(out, value.get<std::int64_t>()); return;
        case Json::value_t::number_unsigned: append_integer(out, value.get<std::uint64_t>()); return;
        default:
            // Fractions (and anything rarer) keep nlohmann's shortest form.
            out += value.dump(-1, ' ', true, Json::error_handler_t::replace);
            return;
    }
}

}  // namespace

std::string dump_json(const Json& value, int indent, bool final_newline) {
    std::string out;
    if (indent < 0) {
        // The library's form has no blanks, {"a":1}, and formats numbers from their values;
        // dump_json_line() gives {"a": 1} and uses kept number texts.
        out = value.dump(-1, ' ', true, Json::error_handler_t::replace);
    } else {
        append_json(out, value, indent, 0);
    }
    if (final_newline) out += '\n';
    return out;
}

std::string dump_json_line(const Json& value) {
    std::string out;
    append_value(out, value, -1, 0, nullptr);
    return out;
}

std::string json_quote(std::string_view text) {
    std::string out;
    // Room for the text and two quotes, which is exact when nothing has to be escaped.
    out.reserve(text.size() + 2);
    append_json_string(out, text);
    return out;
}

}  // namespace kavra
