// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing JSON text into the ordered tree.
//
// A direct reader handles well-formed text, which is what the editor loads
// nearly every time, without nlohmann's token-by-token lexer. Whenever it meets
// anything it is not sure of (a syntax error, a number that does not fit) it
// gives up and nlohmann's parser reads the whole text again, so the values,
// their types and every error message are those of nlohmann. Text nested
// deeper than MAX_JSON_NESTING is refused either way.
#include "base/json.hpp"

#include "base/error.hpp"
#include "base/json_positions.hpp"
#include "base/text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace kavra {

namespace {

// Thrown inside the direct reader to hand the text over to nlohmann.
struct GiveUp {};
// A number too large for a double; nlohmann reports it without a position.
struct NumberOverflow {
    std::size_t offset;
};
// An array or object past the deepest nesting taken.
struct TooDeep {
    std::size_t offset;
};

const std::string TOO_DEEP = "the JSON text is nested more than " + std::to_string(MAX_JSON_NESTING) + " levels deep";

// Objects with more members than this find duplicate names through a hash
// table instead of comparing against every member read so far.
constexpr std::size_t LINEAR_LOOKUP_LIMIT = 32;

class DirectReader {
public:
    // With `offsets`, the reader records where each member and element
    // begins, keyed by its path (JsonPositions::append_step).
    explicit DirectReader(std::string_view text, std::unordered_map<std::string, std::size_t>* offsets = nullptr)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), offsets_(offsets) {}

    Json read_document() {
        skip_space();
        Json value = read_value(0);
        skip_space();
        if (p_ != end_) throw GiveUp{};
        return value;
    }

private:
    using Member = std::pair<std::string, Json>;

    const char* begin_;
    const char* p_;
    const char* end_;
    // Members and elements of the containers being read, one list per depth,
    // kept between containers so their storage is reused.
    std::vector<std::vector<Member>> members_;
    std::vector<std::vector<Json>> elements_;
    std::unordered_map<std::string, std::size_t>* offsets_;
    std::string path_;  // the path of the value being read, when recording

    // Records where the entry at `step` begins; returns the length of the
    // path to go back to once the entry is read.
    template <typename Step>
    std::size_t enter(const Step& step, const char* start) {
        const std::size_t mark = path_.size();
        JsonPositions::append_step(path_, step);
        (*offsets_)[path_] = static_cast<std::size_t>(start - begin_);
        return mark;
    }

    void skip_space() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    char peek() const {
        if (p_ == end_) throw GiveUp{};
        return *p_;
    }

    void expect_word(const char* word, std::size_t length) {
        if (static_cast<std::size_t>(end_ - p_) < length || std::memcmp(p_, word, length) != 0) throw GiveUp{};
        p_ += length;
    }

    Json read_value(int depth) {
        switch (peek()) {
            case '{': return read_object(depth + 1);
            case '[': return read_array(depth + 1);
            case '"': return Json(read_string());
            case 't': expect_word("true", 4); return Json(true);
            case 'f': expect_word("false", 5); return Json(false);
            case 'n': expect_word("null", 4); return Json(nullptr);
            default: return read_number();
        }
    }

    template <typename T>
    std::vector<T>& scratch(std::vector<std::vector<T>>& lists, int depth) {
        if (static_cast<std::size_t>(depth) > MAX_JSON_NESTING) throw TooDeep{static_cast<std::size_t>(p_ - begin_)};
        if (lists.size() <= static_cast<std::size_t>(depth)) lists.resize(depth + 1);
        return lists[depth];
    }

    // The entries of an array or object up to its `close` bracket, each read
    // by `read_entry`, separated by commas.
    template <typename ReadEntry>
    void read_entries(char close, ReadEntry&& read_entry) {
        ++p_;  // the opening bracket
        skip_space();
        if (peek() != close) {
            for (;;) {
                read_entry();
                skip_space();
                if (peek() != ',') break;
                ++p_;
                skip_space();
            }
            if (peek() != close) throw GiveUp{};
        }
        ++p_;
    }

    Json read_object(int depth) {
        scratch(members_, depth).clear();
        std::unordered_map<std::string, std::size_t> index;
        read_entries('}', [&] {
            if (peek() != '"') throw GiveUp{};
            const char* start = p_;
            std::string name = read_string();
            skip_space();
            if (peek() != ':') throw GiveUp{};
            ++p_;
            skip_space();
            const std::size_t mark = offsets_ ? enter(std::string_view(name), start) : 0;
            Json value = read_value(depth);
            if (offsets_) path_.resize(mark);
            // Deeper containers may have grown the list of lists; look it up again.
            add_member(members_[depth], index, std::move(name), std::move(value));
        });
        std::vector<Member>& list = members_[depth];
        Json object(Json::value_t::object);
        auto& map = object.get_ref<Json::object_t&>();
        map.reserve(list.size());
        for (Member& m : list) map.emplace_back(std::move(m.first), std::move(m.second));
        list.clear();
        return object;
    }

    // A name read twice keeps the place of its first appearance and takes the
    // value of its last.
    static void add_member(std::vector<Member>& list, std::unordered_map<std::string, std::size_t>& index,
                           std::string name, Json value) {
        if (list.size() < LINEAR_LOOKUP_LIMIT) {
            for (Member& m : list) {
                if (m.first == name) {
                    m.second = std::move(value);
                    return;
                }
            }
            list.emplace_back(std::move(name), std::move(value));
            if (list.size() == LINEAR_LOOKUP_LIMIT)
                for (std::size_t i = 0; i < list.size(); ++i) index.emplace(list[i].first, i);
            return;
        }
        auto [it, added] = index.emplace(name, list.size());
        if (!added) {
            list[it->second].second = std::move(value);
            return;
        }
        list.emplace_back(std::move(name), std::move(value));
    }

    Json read_array(int depth) {
        scratch(elements_, depth).clear();
        std::size_t index = 0;
        read_entries(']', [&] {
            const std::size_t mark = offsets_ ? enter(index++, p_) : 0;
            Json value = read_value(depth);
            if (offsets_) path_.resize(mark);
            elements_[depth].push_back(std::move(value));
        });
        std::vector<Json>& list = elements_[depth];
        Json array(Json::value_t::array);
        auto& items = array.get_ref<Json::array_t&>();
        items.reserve(list.size());
        for (Json& v : list) items.push_back(std::move(v));
        list.clear();
        return array;
    }

    unsigned read_hex4() {
        if (end_ - p_ < 4) throw GiveUp{};
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = p_[i];
            value <<= 4;
            if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
            else throw GiveUp{};
        }
        p_ += 4;
        return value;
    }

    void read_escape(std::string& out) {
        ++p_;  // the backslash
        const char c = peek();
        ++p_;
        switch (c) {
            case '"': out += '"'; return;
            case '\\': out += '\\'; return;
            case '/': out += '/'; return;
            case 'b': out += '\b'; return;
            case 'f': out += '\f'; return;
            case 'n': out += '\n'; return;
            case 'r': out += '\r'; return;
            case 't': out += '\t'; return;
            case 'u': break;
            default: throw GiveUp{};
        }
        unsigned cp = read_hex4();
        if (cp >= 0xDC00 && cp <= 0xDFFF) throw GiveUp{};
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') throw GiveUp{};
            p_ += 2;
            const unsigned low = read_hex4();
            if (low < 0xDC00 || low > 0xDFFF) throw GiveUp{};
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        out += utf8_encode(static_cast<char32_t>(cp));
    }

    std::string read_string() {
        ++p_;  // the opening quote
        const char* start = p_;
        // Plain printable ASCII is taken as one span.
        while (p_ != end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
            ++p_;
        }
        if (p_ == end_) throw GiveUp{};
        if (*p_ == '"') {
            std::string out(start, p_);
            ++p_;
            return out;
        }
        std::string out(start, p_);
        for (;;) {
            if (p_ == end_) throw GiveUp{};
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return out;
            }
            if (c == '\\') {
                read_escape(out);
            } else if (c < 0x20) {
                throw GiveUp{};
            } else if (c >= 0x80) {
                char32_t cp = 0;
                const std::size_t len = utf8_decode_one(std::string_view(p_, static_cast<std::size_t>(end_ - p_)), 0, cp);
                if (len == 0) throw GiveUp{};
                out.append(p_, len);
                p_ += len;
            } else {
                out += static_cast<char>(c);
                ++p_;
            }
        }
    }

    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    Json read_number() {
        const char* start = p_;
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !is_digit(*p_)) throw GiveUp{};
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && is_digit(*p_)) ++p_;
        }
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || !is_digit(*p_)) throw GiveUp{};
            while (p_ != end_ && is_digit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !is_digit(*p_)) throw GiveUp{};
            while (p_ != end_ && is_digit(*p_)) ++p_;
        }
        // Whole numbers: negative ones are signed, the others unsigned, as
        // nlohmann stores them; one that does not fit is read as a fraction.
        if (whole) {
            if (negative) {
                std::int64_t value = 0;
                const auto [ptr, ec] = std::from_chars(start, p_, value);
                if (ec == std::errc() && ptr == p_) return Json(value);
            } else {
                std::uint64_t value = 0;
                const auto [ptr, ec] = std::from_chars(start, p_, value);
                if (ec == std::errc() && ptr == p_) return Json(value);
            }
        }
        double value = 0;
        const auto [ptr, ec] = std::from_chars(start, p_, value);
        if (ec == std::errc() && ptr == p_ && std::isfinite(value)) return Json(value);
        if (ec == std::errc::result_out_of_range && overflows(start, p_))
            throw NumberOverflow{static_cast<std::size_t>(start - begin_)};
        throw GiveUp{};
    }

    // Whether a number (well formed, not zero) out of a double's range is
    // too large rather than too small: the power of ten of its first
    // significant digit is positive.
    static bool overflows(const char* start, const char* end) {
        const char* p = start + (*start == '-');
        const char* mantissa_end = std::find_if(p, end, [](char c) { return c == 'e' || c == 'E'; });
        const char* dot = std::find(p, mantissa_end, '.');
        long long power = 0;
        const char* first = std::find_if(p, dot, [](char c) { return c != '0'; });
        if (first != dot) {
            power = dot - first - 1;
        } else {
            const char* fraction = dot == mantissa_end ? dot : dot + 1;
            const char* digit = std::find_if(fraction, mantissa_end, [](char c) { return c != '0'; });
            power = -(digit - fraction) - 1;
        }
        if (mantissa_end != end) {
            const char* q = mantissa_end + 1;
            const bool negative = *q == '-';
            if (*q == '+' || *q == '-') ++q;
            long long exponent = 0;
            for (; q != end && exponent < 1000000000LL; ++q) exponent = exponent * 10 + (*q - '0');
            power += negative ? -exponent : exponent;
        }
        return power > 0;
    }
};

// Line and column (from 1) of the byte at `offset`.
std::pair<int, int> position_of(std::string_view text, std::size_t offset) {
    int line = 1, column = 1;
    const std::size_t upto = std::min(offset, text.size());
    for (std::size_t i = 0; i < upto; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// nlohmann's message without its "[json.exception...] " prefix.
std::string reason_of(const Json::exception& e) {
    std::string reason = e.what();
    if (const auto pos = reason.find("] "); pos != std::string::npos) reason = reason.substr(pos + 2);
    return reason;
}

// The whole number at the start of `text`, taken off it; nothing when there
// is none or it is too long to be a position.
std::optional<int> take_number(std::string_view& text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == 0 || digits > 9) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) value = value * 10 + (text[i] - '0');
    text.remove_prefix(digits);
    return value;
}

// Takes `word` off the start of `text`; false when it is not there.
bool take(std::string_view& text, std::string_view word) {
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    return true;
}

[[noreturn]] void throw_syntax_error(std::string_view text, const Json::parse_error& e) {
    // nlohmann: "[json.exception.parse_error.101] parse error at line L, column C: reason".
    // Read by hand: the reason quotes the token read last, which can be as
    // long as the file, and a regular expression recurses once per character.
    std::string_view what = e.what();
    if (const auto at = what.find("line "); at != std::string_view::npos) {
        std::string_view rest = what.substr(at + 5);
        const auto line = take_number(rest);
        const bool column_follows = line && take(rest, ", column ");
        const auto column = column_follows ? take_number(rest) : std::nullopt;
        if (column && take(rest, ": ")) throw JsonSyntaxError(std::string(rest.substr(0, rest.find('\n'))), *line, *column);
    }
    // Position counted by hand when the message has none.
    const auto [line, column] = position_of(text, e.byte > 0 ? e.byte - 1 : 0);
    throw JsonSyntaxError(reason_of(e), line, column);
}

// The position of the first byte outside string literals for which `stop`
// is true, or nothing; `stop` sees every such byte in order.
template <typename Stop>
std::optional<std::size_t> first_outside_strings(std::string_view text, Stop&& stop) {
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (stop(c)) {
            return i;
        }
    }
    return std::nullopt;
}

// Where the first NUL byte outside a string lies, or nothing. nlohmann's
// reader takes such a byte for the end of the text and would accept
// `{}\0 anything`, so the reader refuses it itself.
std::optional<std::size_t> nul_outside_strings(std::string_view text) {
    return first_outside_strings(text, [](char c) { return c == '\0'; });
}

}  // namespace

std::optional<std::size_t> nesting_beyond(std::string_view text, std::size_t levels) {
    std::size_t depth = 0;
    return first_outside_strings(text, [&depth, levels](char c) {
        if (c == '[' || c == '{') return ++depth > levels;
        if ((c == ']' || c == '}') && depth > 0) --depth;
        return false;
    });
}

namespace {

Json parse_json_recording(std::string_view text, std::unordered_map<std::string, std::size_t>* offsets) {
    std::optional<std::size_t> overflow;
    try {
        return DirectReader(text, offsets).read_document();
    } catch (const GiveUp&) {
    } catch (const NumberOverflow& e) {
        overflow = e.offset;
    } catch (const TooDeep& e) {
        const auto [line, column] = position_of(text, e.offset);
        throw JsonSyntaxError(TOO_DEEP, line, column);
    }
    if (const auto deep = nesting_beyond(text)) {
        const auto [line, column] = position_of(text, *deep);
        throw JsonSyntaxError(TOO_DEEP, line, column);
    }
    const std::optional<std::size_t> nul = nul_outside_strings(text);
    try {
        Json value = Json::parse(text.begin(), text.end());
        if (!nul) return value;
    } catch (const Json::parse_error& e) {
        // An error nlohmann meets before the NUL byte comes first; its own
        // "end of input" at the NUL is the NUL's error.
        if (!nul || e.byte <= *nul) throw_syntax_error(text, e);
    } catch (const Json::out_of_range& e) {
        // A number too large for a double. nlohmann gives no position; the
        // direct reader knows where the number starts.
        const auto [line, column] = position_of(text, overflow.value_or(0));
        throw JsonSyntaxError(reason_of(e), line, column);
    }
    const auto [line, column] = position_of(text, *nul);
    throw JsonSyntaxError("syntax error - NUL byte (U+0000) outside a string", line, column);
}

}  // namespace

Json parse_json(std::string_view text) { return parse_json_recording(text, nullptr); }

Json parse_json(std::string_view text, JsonPositions& positions) {
    positions = JsonPositions();
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') positions.line_starts_.push_back(i + 1);
    // Well-formed text is always read by the direct reader; should nlohmann
    // have to read it, the positions stay empty and everything answers 1:1.
    try {
        return parse_json_recording(text, &positions.offsets_);
    } catch (const JsonSyntaxError& e) {
        positions.offsets_.clear();
        positions.syntax_error = TextPosition{e.line, e.column};
        throw;
    }
}

void JsonPositions::append_step(std::string& key, std::string_view name) {
    key += 'n';
    key += std::to_string(name.size());
    key += ':';
    key += name;
}

void JsonPositions::append_step(std::string& key, std::size_t index) {
    key += 'i';
    key += std::to_string(index);
    key += ';';
}

TextPosition JsonPositions::at(std::size_t offset) const {
    const auto next = std::upper_bound(line_starts_.begin(), line_starts_.end(), offset);
    const std::size_t line = static_cast<std::size_t>(next - line_starts_.begin());
    return {static_cast<int>(line), static_cast<int>(offset - line_starts_[line - 1] + 1)};
}

TextPosition JsonPositions::find(const JsonPath& path) const {
    std::string key;
    std::optional<std::size_t> found;
    for (const PathStep& step : path) {
        if (const auto* name = std::get_if<std::string>(&step)) {
            append_step(key, std::string_view(*name));
        } else {
            const int index = std::get<int>(step);
            if (index < 0) break;
            append_step(key, static_cast<std::size_t>(index));
        }
        const auto it = offsets_.find(key);
        if (it == offsets_.end()) break;
        found = it->second;
    }
    if (found) return at(*found);
    return syntax_error.value_or(TextPosition{});
}

}  // namespace kavra
