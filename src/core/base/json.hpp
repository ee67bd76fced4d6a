// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project's JSON layer: every module reads, writes and describes JSON
// through these functions, so the rules live in one place.
#include "base/fs.hpp"  // write_file_atomic, which every JSON writer uses

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kavra {

namespace json_detail {

// The texts of the numbers a container holds that the reader could not hold
// exactly, by member name or element index. Most containers keep none, so
// the table is only allocated when a text is kept; it is copied and moved
// with its container. Values compare equal whatever texts they keep.
template <typename Key>
class NumberTexts {
public:
    NumberTexts() = default;
    NumberTexts(const NumberTexts& other) : texts_(clone(other)) {}
    NumberTexts(NumberTexts&&) noexcept = default;
    NumberTexts& operator=(const NumberTexts& other) {
        if (this != &other) texts_ = clone(other);
        return *this;
    }
    NumberTexts& operator=(NumberTexts&&) noexcept = default;
    ~NumberTexts() = default;

    const std::string* find(const Key& key) const {
        if (!texts_) return nullptr;
        const auto it = texts_->find(key);
        return it == texts_->end() ? nullptr : &it->second;
    }
    void keep(Key key, std::string text) {
        if (!texts_) texts_ = std::make_unique<Table>();
        (*texts_)[std::move(key)] = std::move(text);
    }
    bool empty() const { return !texts_ || texts_->empty(); }
    void clear() { texts_.reset(); }
    // For an array's texts: `removed` elements from position `at` were
    // replaced by `inserted` others. The texts of the removed ones go; those
    // of the elements after them move with their elements.
    void moved(std::size_t at, std::size_t removed, std::size_t inserted) {
        if (!texts_ || texts_->empty() || (removed == 0 && inserted == 0)) return;
        Table kept;
        for (auto& [position, text] : *texts_) {
            if (position < at)
                kept.emplace(position, std::move(text));
            else if (position >= at + removed)
                kept.emplace(position - removed + inserted, std::move(text));
        }
        *texts_ = std::move(kept);
    }

private:
    using Table = std::unordered_map<Key, std::string>;
    static std::unique_ptr<Table> clone(const NumberTexts& other) {
        return other.texts_ ? std::make_unique<Table>(*other.texts_) : nullptr;
    }
    std::unique_ptr<Table> texts_;
};

// nlohmann's ordered map and vector, each with the texts of its numbers.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
struct ObjectWithTexts : nlohmann::ordered_map<Key, T, IgnoredLess, Allocator> {
    using nlohmann::ordered_map<Key, T, IgnoredLess, Allocator>::ordered_map;
    NumberTexts<Key> number_texts;
};

// An array's texts are kept by position, so every operation that moves
// elements (the ones nlohmann's basic_json uses, and the vector's other
// inserting and removing members) moves their texts along; they hide the
// vector's own. Reordering the elements in place (std::sort, swapping two
// elements) is not seen: a text left at a position it no longer stands for
// is written only while it still reads as the value there.
template <class T, class Allocator = std::allocator<T>>
struct ArrayWithTexts : std::vector<T, Allocator> {
    using Base = std::vector<T, Allocator>;
    using Base::Base;
    using typename Base::const_iterator;
    using typename Base::iterator;
    using typename Base::size_type;
    NumberTexts<std::size_t> number_texts;

    iterator erase(const_iterator position) {
        const auto at = static_cast<std::size_t>(position - this->cbegin());
        const iterator next = Base::erase(position);
        number_texts.moved(at, 1, 0);
        return next;
    }
    iterator erase(const_iterator first, const_iterator last) {
        const auto at = static_cast<std::size_t>(first - this->cbegin());
        const auto count = static_cast<std::size_t>(last - first);
        const iterator next = Base::erase(first, last);
        number_texts.moved(at, count, 0);
        return next;
    }
    template <class... Args>
    iterator insert(const_iterator position, Args&&... args) {
        const auto at = static_cast<std::size_t>(position - this->cbegin());
        const std::size_t before = this->size();
        const iterator first = Base::insert(position, std::forward<Args>(args)...);
        number_texts.moved(at, 0, this->size() - before);
        return first;
    }
    iterator insert(const_iterator position, std::initializer_list<T> values) {
        const auto at = static_cast<std::size_t>(position - this->cbegin());
        const iterator first = Base::insert(position, values);
        number_texts.moved(at, 0, values.size());
        return first;
    }
    template <class... Args>
    iterator emplace(const_iterator position, Args&&... args) {
        const auto at = static_cast<std::size_t>(position - this->cbegin());
        const iterator made = Base::emplace(position, std::forward<Args>(args)...);
        number_texts.moved(at, 0, 1);
        return made;
    }
    void pop_back() {
        number_texts.moved(this->size() - 1, 1, 0);
        Base::pop_back();
    }
    void resize(size_type count) {
        if (count < this->size()) number_texts.moved(count, this->size() - count, 0);
        Base::resize(count);
    }
    void resize(size_type count, const T& value) {
        if (count < this->size()) number_texts.moved(count, this->size() - count, 0);
        Base::resize(count, value);
    }
    void clear() noexcept {
        Base::clear();
        number_texts.clear();
    }
    template <class... Args>
    void assign(Args&&... args) {
        Base::assign(std::forward<Args>(args)...);
        number_texts.clear();
    }
    void assign(std::initializer_list<T> values) {
        Base::assign(values);
        number_texts.clear();
    }
    void swap(ArrayWithTexts& other) noexcept {
        Base::swap(other);
        std::swap(number_texts, other.number_texts);
    }
};

}  // namespace json_detail

// Member order is kept as read or created. A number the reader cannot hold
// exactly (beyond 64-bit integers, beyond a double's precision, out of a
// double's range, -0) is held as the nearest double (an integer 0 for -0) and
// its container keeps the text it was written with; the writer writes that
// text back as long as the value still is what the text reads as.
using Json = nlohmann::basic_json<json_detail::ObjectWithTexts, json_detail::ArrayWithTexts>;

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

// The text the number in member `key` of `object` (element `index` of
// `array`) was written with, when the reader kept it and the value still is
// what the text reads as; else nullptr.
const std::string* kept_number_text(const Json& object, std::string_view key);
const std::string* kept_number_text(const Json& array, std::size_t index);
// The one reading of a whole number from JSON, which the checker, the
// profile rules, the history's step names and the editor all use: a JSON
// integer (never a boolean, never a number written with a fraction or an
// exponent), held at the nearest end of the 64-bit range when it lies beyond
// it, so that it falls outside every range a rule accepts (a message names it
// by plain_member's text). whole_member and whole_element also take a whole
// number written beyond 64 bits, which the reader holds as a double with its
// text kept; whole_value sees no kept text and is for a value outside any
// container. Nothing for anything else.
std::optional<std::int64_t> whole_value(const Json& value);
std::optional<std::int64_t> whole_member(const Json& object, std::string_view key);
std::optional<std::int64_t> whole_element(const Json& array, std::size_t index);
// plain() of member `key` of `object`, a number in the text it was written
// with when that was kept ("" when there is no such member).
std::string plain_member(const Json& object, std::string_view key);

// Text forms used in messages. plain (%s): text as it is, numbers in decimal,
// true/false/null as True/False/None, containers in literal form.
// literal (%r): text between single quotes (double quotes when it holds a
// single quote and no double quote), control characters as backslash escapes.
std::string plain(const Json& value);
std::string literal(const Json& value);
std::string literal(std::string_view text);

}  // namespace kavra
