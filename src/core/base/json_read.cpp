// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing JSON text into the ordered tree.
//
// A direct reader reads every well-formed text, without nlohmann's
// token-by-token lexer; numbers it cannot hold exactly keep their text in
// their container (json_numbers.hpp). When it meets a syntax error it gives up
// and nlohmann's parser reads the text again for the error's reason, which is
// then placed at the start of the bad token, with the token quoted briefly.
// Text nested deeper than MAX_JSON_NESTING is refused either way.
#include "base/json.hpp"

#include "base/error.hpp"
#include "base/json_numbers.hpp"
#include "base/json_positions.hpp"
#include "base/text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>

namespace kavra {

// Records, while the direct reader reads, where each member and element
// begins, in code points, under its container's entry number.
class JsonPositionRecorder {
public:
    JsonPositionRecorder(JsonPositions& positions, std::string_view text) : positions_(positions), text_(text) {}

    void enter(std::string_view name, std::size_t offset) {
        JsonPositions::set_key(key_, open_.back().entry, name);
        const std::uint32_t entry = add(offset);
        positions_.members_.insert_or_assign(key_, entry);
        open_.push_back({entry, {}});
    }
    void enter(std::size_t /*index*/, std::size_t offset) {
        const std::uint32_t entry = add(offset);
        open_.back().elements.push_back(entry);
        open_.push_back({entry, {}});
    }
    void leave() {
        keep_elements(open_.back());
        open_.pop_back();
    }
    // Once the whole text is read: the elements of a top-level array.
    void finish() { keep_elements(open_.front()); }

private:
    struct Open {
        std::uint32_t entry;
        std::vector<std::uint32_t> elements;  // of its value, when that is an array
    };

    std::uint32_t add(std::size_t offset) {
        const auto entry = static_cast<std::uint32_t>(positions_.starts_.size());
        positions_.starts_.push_back(code_point_at(offset));
        return entry;
    }
    void keep_elements(Open& open) {
        if (open.elements.empty()) return;
        open.elements.shrink_to_fit();
        positions_.elements_.insert_or_assign(open.entry, std::move(open.elements));
    }

    // Offsets come in increasing order, so the text is counted once.
    std::size_t code_point_at(std::size_t offset) {
        for (; counted_bytes_ < offset; ++counted_bytes_)
            if ((static_cast<unsigned char>(text_[counted_bytes_]) & 0xC0) != 0x80) ++counted_points_;
        return counted_points_;
    }

    JsonPositions& positions_;
    std::string_view text_;
    std::size_t counted_bytes_ = 0;
    std::size_t counted_points_ = 0;
    std::vector<Open> open_{Open{0, {}}};  // the entries whose values are being read
    std::string key_;
};

namespace {

// Thrown inside the direct reader to hand the text over to nlohmann.
struct GiveUp {};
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
    // With `recorder`, the reader records where each member and element begins.
    explicit DirectReader(std::string_view text, JsonPositionRecorder* recorder = nullptr)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), recorder_(recorder) {}

    Json read_document() {
        skip_space();
        Json value = read_value(0);
        skip_space();
        if (p_ != end_) throw GiveUp{};
        return value;
    }

    // The numbers read so far that a double cannot hold (begin and end offsets).
    const std::vector<std::pair<std::size_t, std::size_t>>& out_of_range() const { return out_of_range_; }

private:
    struct Member {
        std::string name;
        Json value;
        std::string number_text;  // kept text of a number value, or empty
    };

    const char* begin_;
    const char* p_;
    const char* end_;
    // Members and elements of the containers being read, one list per depth,
    // kept between containers so their storage is reused.
    std::vector<std::vector<Member>> members_;
    std::vector<std::vector<Json>> elements_;
    std::vector<std::vector<std::pair<std::size_t, std::string>>> element_texts_;
    JsonPositionRecorder* recorder_;
    // The kept text of the number read last, when it needs one.
    std::string number_text_;
    std::vector<std::pair<std::size_t, std::size_t>> out_of_range_;

    std::size_t offset(const char* at) const { return static_cast<std::size_t>(at - begin_); }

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

    // A value; a number that needs its text leaves it in number_text_.
    Json read_value(int depth) {
        number_text_.clear();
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
        if (static_cast<std::size_t>(depth) > MAX_JSON_NESTING) throw TooDeep{offset(p_)};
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
            if (recorder_) recorder_->enter(std::string_view(name), offset(start));
            Json value = read_value(depth);
            if (recorder_) recorder_->leave();
            // Deeper containers may have grown the list of lists; look it up again.
            add_member(members_[depth], index,
                       Member{std::move(name), std::move(value), std::exchange(number_text_, std::string())});
        });
        std::vector<Member>& list = members_[depth];
        Json object(Json::value_t::object);
        auto& map = object.get_ref<Json::object_t&>();
        map.reserve(list.size());
        for (Member& m : list) {
            if (!m.number_text.empty()) map.number_texts.keep(m.name, std::move(m.number_text));
            map.emplace_back(std::move(m.name), std::move(m.value));
        }
        list.clear();
        return object;
    }

    // A name read twice keeps the place of its first appearance and takes the
    // value (and kept number text) of its last.
    static void add_member(std::vector<Member>& list, std::unordered_map<std::string, std::size_t>& index,
                           Member member) {
        if (list.size() < LINEAR_LOOKUP_LIMIT) {
            for (Member& m : list) {
                if (m.name == member.name) {
                    m.value = std::move(member.value);
                    m.number_text = std::move(member.number_text);
                    return;
                }
            }
            list.push_back(std::move(member));
            if (list.size() == LINEAR_LOOKUP_LIMIT)
                for (std::size_t i = 0; i < list.size(); ++i) index.emplace(list[i].name, i);
            return;
        }
        auto [it, added] = index.emplace(member.name, list.size());
        if (!added) {
            list[it->second].value = std::move(member.value);
            list[it->second].number_text = std::move(member.number_text);
            return;
        }
        list.push_back(std::move(member));
    }

    Json read_array(int depth) {
        scratch(elements_, depth).clear();
        scratch(element_texts_, depth).clear();
        std::size_t count = 0;
        read_entries(']', [&] {
            if (recorder_) recorder_->enter(count, offset(p_));
            Json value = read_value(depth);
            if (recorder_) recorder_->leave();
            if (!number_text_.empty())
                element_texts_[depth].emplace_back(count, std::exchange(number_text_, std::string()));
            elements_[depth].push_back(std::move(value));
            ++count;
        });
        std::vector<Json>& list = elements_[depth];
        Json array(Json::value_t::array);
        auto& items = array.get_ref<Json::array_t&>();
        items.reserve(list.size());
        for (Json& v : list) items.push_back(std::move(v));
        for (auto& [i, text] : element_texts_[depth]) items.number_texts.keep(i, std::move(text));
        list.clear();
        element_texts_[depth].clear();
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
        // Whole numbers that fit 64 bits (negative ones signed, the others
        // unsigned, as nlohmann stores them) are held exactly, but for -0.
        if (whole) {
            if (negative) {
                std::int64_t value = 0;
                const auto [ptr, ec] = std::from_chars(start, p_, value);
                if (ec == std::errc() && ptr == p_) {
                    if (value == 0) number_text_.assign(start, p_);
                    return Json(value);
                }
            } else {
                std::uint64_t value = 0;
                const auto [ptr, ec] = std::from_chars(start, p_, value);
                if (ec == std::errc() && ptr == p_) return Json(value);
            }
        }
        const std::string_view text(start, static_cast<std::size_t>(p_ - start));
        Json value = json_numbers::value_of(text);
        if (json_numbers::needs_text(text, value)) {
            number_text_.assign(text);
            if (!std::isfinite(value.get<double>())) out_of_range_.emplace_back(offset(start), offset(p_));
        }
        return value;
    }
};

// Line and column (from 1, the column in code points) of the byte at `offset`.
std::pair<int, int> position_of(std::string_view text, std::size_t offset) {
    int line = 1, column = 1;
    const std::size_t upto = std::min(offset, text.size());
    for (std::size_t i = 0; i < upto; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

// nlohmann's message without its "[json.exception...] " prefix and position.
std::string_view reason_of(const Json::exception& e) {
    std::string_view reason = e.what();
    if (const auto pos = reason.find("] "); pos != std::string_view::npos) reason.remove_prefix(pos + 2);
    // "parse error at line L, column C: reason"
    if (reason.starts_with("parse error")) {
        if (const auto pos = reason.find(": "); pos != std::string_view::npos) reason.remove_prefix(pos + 2);
    }
    return reason;
}

bool is_json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_structural(char c) { return c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ','; }

// Where the token that holds the byte at `last` begins: a string from its
// quote, a word (number or literal) from its first character. Past the end
// of the text, the string or word it ends with is that token. For an error
// of the lexer, a character that cuts a word short belongs to that word.
std::size_t token_start(std::string_view text, std::size_t last, bool lexer_error) {
    std::size_t start = text.size();
    std::size_t word_start = text.size(), word_end = 0;  // the last word read
    std::size_t i = 0;
    while (i < text.size() && i <= last) {
        const char c = text[i];
        if (is_json_space(c)) {
            ++i;
            continue;
        }
        start = i;
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            ++i;
        } else if (is_structural(c)) {
            ++i;
        } else {
            while (i < text.size() && !is_json_space(text[i]) && !is_structural(text[i]) && text[i] != '"') ++i;
            word_start = start;
            word_end = i;
        }
    }
    if (lexer_error && start == last && word_end == last && word_start < last) return word_start;
    return start;
}

// The longest token quoted in a syntax error, in characters.
constexpr std::size_t QUOTE_LIMIT = 60;

// A token as nlohmann's messages quote it (control characters as <U+XXXX>),
// cut after QUOTE_LIMIT characters with "…".
std::string quote_token(std::string_view token) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        const auto c = static_cast<unsigned char>(token[i]);
        if ((c & 0xC0) != 0x80 && characters++ == QUOTE_LIMIT) {
            out += "\xE2\x80\xA6";
            break;
        }
        if (c <= 0x1F) out += format("<U+%.4X>", static_cast<unsigned>(c));
        else out += static_cast<char>(c);
    }
    return out;
}

// nlohmann's reason with the token it quotes read from the text again,
// from `start` to `end`, briefly.
std::string brief_reason(std::string_view reason, std::string_view text, std::size_t start, std::size_t end) {
    constexpr std::string_view LAST_READ = "; last read: '";
    const auto open = reason.find(LAST_READ);
    if (open == std::string_view::npos) return std::string(reason);
    // The quote ends the reason, or comes before "; expected ...".
    constexpr std::string_view EXPECTED = "'; expected ";
    const auto expected = reason.rfind(EXPECTED);
    const std::string_view after =
        expected != std::string_view::npos && expected >= open + LAST_READ.size() ? reason.substr(expected + 1) : "";
    const std::size_t stop = std::min(end, text.size());
    std::string out(reason.substr(0, open + LAST_READ.size()));
    out += quote_token(text.substr(std::min(start, stop), stop - std::min(start, stop)));
    out += '\'';
    out += after;
    return out;
}

[[noreturn]] void throw_syntax_error(std::string_view text, const Json::parse_error& e) {
    // e.byte counts the bytes read, the bad one last; the error is placed at
    // the start of the token it belongs to, or at the end for a text that
    // stops too soon.
    const std::string_view reason = reason_of(e);
    const std::size_t last = e.byte > 0 ? e.byte - 1 : 0;
    const bool lexer_error = reason.find("; last read: '") != std::string_view::npos;
    const std::size_t start = reason.find("unexpected end of input") != std::string_view::npos
                                  ? text.size()
                                  : token_start(text, last, lexer_error);
    const auto [line, column] = position_of(text, start);
    throw JsonSyntaxError(brief_reason(reason, text, start, last + 1), line, column);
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

[[noreturn]] void throw_too_deep(std::string_view text, std::size_t offset) {
    const auto [line, column] = position_of(text, offset);
    throw JsonSyntaxError(TOO_DEEP, line, column);
}

Json parse_json_recording(std::string_view text, JsonPositionRecorder* recorder) {
    DirectReader reader(text, recorder);
    try {
        return reader.read_document();
    } catch (const GiveUp&) {
    } catch (const TooDeep& e) {
        throw_too_deep(text, e.offset);
    }
    if (const auto deep = nesting_beyond(text)) throw_too_deep(text, *deep);
    // nlohmann reads the text again for the reason of its syntax error. It
    // refuses numbers beyond a double's range, which this reader takes: those
    // read before the error are blanked out (a 0 and spaces, so nothing moves).
    std::string blanked;
    if (!reader.out_of_range().empty()) {
        blanked.assign(text);
        for (const auto& [begin, end] : reader.out_of_range()) {
            blanked[begin] = '0';
            std::fill(blanked.begin() + static_cast<std::ptrdiff_t>(begin) + 1,
                      blanked.begin() + static_cast<std::ptrdiff_t>(end), ' ');
        }
    }
    const std::string_view fallback = blanked.empty() ? text : std::string_view(blanked);
    const std::optional<std::size_t> nul = nul_outside_strings(text);
    try {
        Json value = Json::parse(fallback.begin(), fallback.end());
        if (!nul) return value;
    } catch (const Json::parse_error& e) {
        // An error nlohmann meets before the NUL byte comes first; its own
        // "end of input" at the NUL is the NUL's error.
        if (!nul || e.byte <= *nul) throw_syntax_error(text, e);
    } catch (const Json::out_of_range& e) {
        // A number past the direct reader's error; it cannot come first.
        throw JsonSyntaxError(std::string(reason_of(e)), 1, 1);
    }
    const auto [line, column] = position_of(text, *nul);
    throw JsonSyntaxError("syntax error - NUL byte (U+0000) outside a string", line, column);
}

}  // namespace

Json parse_json(std::string_view text) { return parse_json_recording(text, nullptr); }

Json parse_json(std::string_view text, JsonPositions& positions) {
    positions = JsonPositions();
    positions.holds_text_ = true;
    std::size_t code_points = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++code_points;
        if (c == '\n') positions.line_starts_.push_back(code_points);
    }
    // Every well-formed text is read by the direct reader, which records the
    // positions; a text with a syntax error answers where the error is.
    try {
        JsonPositionRecorder recorder(positions, text);
        Json value = parse_json_recording(text, &recorder);
        recorder.finish();
        return value;
    } catch (const JsonSyntaxError& e) {
        positions.members_.clear();
        positions.elements_.clear();
        positions.starts_.resize(1);
        positions.syntax_error = TextPosition{e.line, e.column};
        throw;
    }
}

void JsonPositions::set_key(std::string& key, std::uint32_t container, std::string_view name) {
    key.assign(reinterpret_cast<const char*>(&container), sizeof container);
    key += name;
}

TextPosition JsonPositions::at(std::size_t code_point) const {
    const auto next = std::upper_bound(line_starts_.begin(), line_starts_.end(), code_point);
    const std::size_t line = static_cast<std::size_t>(next - line_starts_.begin());
    return {static_cast<int>(line), static_cast<int>(code_point - line_starts_[line - 1] + 1)};
}

TextPosition JsonPositions::find(const JsonPath& path) const {
    std::string key;
    std::uint32_t entry = 0;
    for (const PathStep& step : path) {
        if (const auto* name = std::get_if<std::string>(&step)) {
            set_key(key, entry, std::string_view(*name));
            const auto it = members_.find(key);
            if (it == members_.end()) break;
            entry = it->second;
        } else {
            const int index = std::get<int>(step);
            const auto it = elements_.find(entry);
            if (index < 0 || it == elements_.end() || static_cast<std::size_t>(index) >= it->second.size()) break;
            entry = it->second[static_cast<std::size_t>(index)];
        }
    }
    if (entry != 0) return at(starts_[entry]);
    return syntax_error.value_or(TextPosition{});
}

}  // namespace kavra
