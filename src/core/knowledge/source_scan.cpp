// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/source_scan.hpp"

#include <charconv>

namespace kavra::knowledge::scan {

// Matches tokens by hand over C source text held in string views. The Cursor methods that read a
// token try it at the current position: on a match they move just past it, on a mismatch they
// report failure and stay put, so a caller can try another. The free functions search a whole text
// instead. C comments get no special treatment, so a match inside one counts too.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool is_word(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::size_t skip_space(std::string_view text, std::size_t at) {
    while (at < text.size() && is_space(text[at])) ++at;
    return at;
}

std::size_t skip_blanks(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    return at;
}

bool Cursor::skip_space() {
    const std::size_t start = pos_;
    // The qualifier is needed: plain skip_space would find this member, which takes no arguments.
    pos_ = scan::skip_space(text_, pos_);
    return pos_ != start;
}

bool Cursor::take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
        ++pos_;
        return true;
    }
    return false;
}

std::optional<std::string> Cursor::string_literal(bool allow_empty) {
    if (pos_ >= text_.size() || text_[pos_] != '"') return std::nullopt;
    const std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string_view::npos) return std::nullopt;
    if (close == pos_ + 1 && !allow_empty) return std::nullopt;
    std::string value(text_.substr(pos_ + 1, close - pos_ - 1));
    pos_ = close + 1;
    return value;
}

std::optional<std::string> Cursor::name_with_prefix(std::string_view prefix) {
    // Exactly at the end substr gives an empty view; a position beyond the end makes it throw
    // std::out_of_range.
    if (text_.substr(pos_, prefix.size()) != prefix) return std::nullopt;
    std::size_t end = pos_ + prefix.size();
    while (end < text_.size() && is_word(text_[end])) ++end;
    std::string value(text_.substr(pos_, end - pos_));
    pos_ = end;
    return value;
}

std::optional<std::string> Cursor::word() {
    std::size_t end = pos_;
    while (end < text_.size() && is_word(text_[end])) ++end;
    if (end == pos_) return std::nullopt;
    std::string value(text_.substr(pos_, end - pos_));
    pos_ = end;
    return value;
}

std::optional<long long> Cursor::decimal(bool allow_sign) {
    std::size_t end = pos_;
    if (allow_sign && end < text_.size() && text_[end] == '-') ++end;
    const std::size_t digits = end;
    while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') ++end;
    if (end == digits) return std::nullopt;
    long long value = 0;
    // Parsing starts at pos_ to take in the sign. Digits too large for long long set ec, and the
    // cursor has not moved.
    const auto [ptr, ec] = std::from_chars(text_.data() + pos_, text_.data() + end, value);
    if (ec != std::errc() || ptr != text_.data() + end) return std::nullopt;
    pos_ = end;
    return value;
}

std::vector<std::string> string_literals(std::string_view text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while ((pos = text.find('"', pos)) != std::string_view::npos) {
        const std::size_t close = text.find('"', pos + 1);
        if (close == std::string_view::npos) break;
        if (close > pos + 1) {
            out.emplace_back(text.substr(pos + 1, close - pos - 1));
        }
        // Going past the closing quote keeps it from opening the next literal: "a", "b" gives a
        // and b, without the comma between.
        pos = close + 1;
    }
    return out;
}

std::optional<std::string_view> section(std::string_view text, std::string_view anchor, std::string_view terminator) {
    const std::size_t start = text.find(anchor);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t from = start + anchor.size();
    // The search starts after the anchor, so a terminator inside the anchor itself does not count.
    const std::size_t end = text.find(terminator, from);
    if (end == std::string_view::npos) return std::nullopt;
    return text.substr(from, end - from);
}

std::vector<std::size_t> define_bodies(std::string_view text) {
    static constexpr std::string_view kDefine = "#define";
    std::vector<std::size_t> out;
    std::size_t pos = 0;
    while ((pos = text.find(kDefine, pos)) != std::string_view::npos) {
        Cursor cursor(text, pos + kDefine.size());
        // White space must follow, so #defineX is passed over; "#define A 1" gives 8, the offset
        // of A.
        if (cursor.skip_space()) out.push_back(cursor.pos());
        pos += kDefine.size();
    }
    return out;
}

}  // namespace kavra::knowledge::scan
