// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/port_constants.hpp"

#include "base/error.hpp"
#include "base/text.hpp"
#include "knowledge/constants.hpp"
#include "knowledge/source_scan.hpp"

#include <cctype>
#include <charconv>
#include <limits>

namespace kavra::knowledge {

// Extracts numeric #define values and a character table from the port's C source into a Layout,
// and converts that Layout to and from snapshot JSON. _parse_c lists the define bodies once, looks
// up each wanted name through definition, and then adds values that are computed or fixed in the
// editor. A name that is not found is simply left out, so its absence shows only when need() is
// called for it. Both the source and the charset keys in JSON go through the same literal reader.
std::optional<long long> Layout::get(std::string_view name) const {
    // The map's transparent comparator allows a lookup by string_view without building a string.
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

long long Layout::need(std::string_view name) const {
    if (const auto value = get(name)) return *value;
    throw Error("the cartridge layout has no " + std::string(name));
}

// Examples: "0x1F" gives 31, "0b101" gives 5 and "0" gives 0, while "010", "-5" and "0x" give
// nothing.
std::optional<long long> _parse_int_literal(std::string_view text) {
    int base = 10;
    std::string_view digits = text;
    // A prefix counts only with something behind it; a bare "0x" stays decimal and fails the
    // leading-zero test.
    if (text.size() > 2 && text[0] == '0') {
        const char p = text[1];
        if (p == 'x' || p == 'X') base = 16;
        else if (p == 'o' || p == 'O') base = 8;
        else if (p == 'b' || p == 'B') base = 2;
        if (base != 10) digits = text.substr(2);
    }
    if (digits.empty()) return std::nullopt;
    // A decimal with a leading zero is an old-style octal: not accepted.
    if (base == 10 && digits.size() > 1 && digits[0] == '0') return std::nullopt;
    unsigned long long value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The whole text must be used up, so "12abc" is refused instead of being read as 12.
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
    // Parsing is unsigned, so values from 2^63 up still get this far and must be refused before
    // the cast.
    if (value > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
    return static_cast<long long>(value);
}

namespace {

// The value text of one definition: after an optional "(", up to the first
// ")", "/" or line end; trimmed, trailing "u" then "U" runs removed.
std::string_view value_text(std::string_view text, std::size_t pos) {
    if (pos < text.size() && text[pos] == '(') ++pos;
    std::size_t end = text.find_first_of(")/\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view value = text.substr(pos, end - pos);
    auto trim_view = [](std::string_view v) {
        while (!v.empty() && scan::is_space(v.front())) v.remove_prefix(1);
        while (!v.empty() && scan::is_space(v.back())) v.remove_suffix(1);
        return v;
    };
    value = trim_view(value);
    while (!value.empty() && value.back() == 'u') value.remove_suffix(1);
    while (!value.empty() && value.back() == 'U') value.remove_suffix(1);
    return trim_view(value);
}

// The first "#define NAME <value>" line for `name`, read as an integer literal.
std::optional<long long> definition(std::string_view text, const std::vector<std::size_t>& bodies,
                                    std::string_view name) {
    for (const std::size_t body : bodies) {
        scan::Cursor cursor(text, body);
        const auto word = cursor.word();
        // Whole words are compared, so ROM_KIT_BASE does not match a longer name that starts with
        // it.
        if (!word || *word != name) continue;
        // White space must follow the name and stay on its line.
        std::size_t pos = cursor.pos();
        const std::size_t start = pos;
        pos = scan::skip_blanks(text, pos);
        // Without a blank after the name this is a function-like macro or an empty definition, and
        // a later one may still match.
        if (pos == start) continue;
        // The first definition with a value decides: if its text is not a plain literal, such as a
        // sum, the result is nothing and later ones are not tried.
        return _parse_int_literal(value_text(text, pos));
    }
    return std::nullopt;
}

// Collects entries of the form { 0x41, 'A' }, which stores "A" under 65. Entries of another shape
// are skipped, and a repeated code keeps its last character.
void parse_charset(std::string_view table, std::map<int, std::string>& charset) {
    std::size_t pos = 0;
    while ((pos = table.find('{', pos)) != std::string_view::npos) {
        scan::Cursor cursor(table, pos + 1);
        // Advancing before any check lets every continue below go on to the next brace.
        ++pos;
        cursor.skip_space();
        if (table.substr(cursor.pos(), 2) != "0x") continue;
        std::size_t digits_end = cursor.pos() + 2;
        while (digits_end < table.size() && std::isxdigit(static_cast<unsigned char>(table[digits_end]))) ++digits_end;
        const std::string_view digits = table.substr(cursor.pos() + 2, digits_end - cursor.pos() - 2);
        int code = 0;
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
        // A code too large for an int makes from_chars report an error, and the entry is skipped.
        if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) continue;
        cursor = scan::Cursor(table, digits_end);
        cursor.skip_space();
        if (!cursor.take(',')) continue;
        cursor.skip_space();
        if (!cursor.take('\'')) continue;
        // Exactly one character (one UTF-8 code point) before the closing quote.
        const std::size_t char_start = cursor.pos();
        const std::size_t close = table.find('\'', char_start);
        if (close == std::string_view::npos || close == char_start) continue;
        const std::string_view character = table.substr(char_start, close - char_start);
        // An escape such as \n is two characters in the source text, so it is not accepted.
        if (utf8_length(character) != 1) continue;
        cursor = scan::Cursor(table, close + 1);
        cursor.skip_space();
        if (!cursor.take('}')) continue;
        charset[code] = std::string(character);
    }
}

}  // namespace

Layout _parse_c(const std::filesystem::path& root) {
    const std::filesystem::path file = root / "KAVRANative" / "kavra_mod_rom.c";
    const std::string text = read_text_lenient(file);
    Layout layout;
    const auto bodies = scan::define_bodies(text);
    for (const std::string_view name : NEEDED)
        if (const auto value = definition(text, bodies, name)) layout.values.emplace(std::string(name), *value);
    // Literals are never negative; a product beyond long long is held at its limit.
    long long roster_bytes = 0;
    // The fallbacks 20 and 8 serve this product only, giving 160, and are not stored as values of
    // their own.
    if (__builtin_mul_overflow(layout.get("ROM_PLAYERS_PER_TEAM").value_or(20), layout.get("ROM_NAME_BYTES").value_or(8),
                               &roster_bytes))
        roster_bytes = std::numeric_limits<long long>::max();
    layout.values["ROM_ROSTER_BYTES"] = roster_bytes;

    const auto table = scan::section(text, "kCharset[] = {", "};");
    if (!table) throw Error(file.string() + " has no character-set table kCharset");
    parse_charset(*table, layout.charset);
    // Adds the space for code 0 only if the table gave that code no character.
    layout.charset.try_emplace(0, " ");
    // These two come from the editor's own constants, not from the port's source.
    layout.values["nibble_min"] = knowledge::RATING_NIBBLE_MIN;
    layout.values["nibble_max"] = knowledge::RATING_NIBBLE_MAX;
    return layout;
}

Json layout_to_json(const Layout& layout) {
    Json out = Json::object();
    for (const std::string_view name : NEEDED)
        if (const auto value = layout.get(name)) out[std::string(name)] = *value;
    if (const auto value = layout.get("ROM_ROSTER_BYTES")) out["ROM_ROSTER_BYTES"] = *value;
    Json charset = Json::object();
    // JSON keys are text, so code 65 is written as "65", which layout_from_json reads back with
    // _parse_int_literal.
    for (const auto& [code, character] : layout.charset) charset[std::to_string(code)] = character;
    out["charset"] = std::move(charset);
    for (const char* name : {"nibble_min", "nibble_max"})
        if (const auto value = layout.get(name)) out[name] = *value;
    return out;
}

// Anything but an object gives an empty layout. Nothing is computed here: ROM_ROSTER_BYTES and the
// space for code 0 are present only if the object holds them.
Layout layout_from_json(const Json& object) {
    Layout layout;
    if (!object.is_object()) return layout;
    for (const auto& [key, value] : object.items()) {
        if (key == "charset") {
            if (!value.is_object()) continue;
            for (const auto& [code_text, character] : value.items()) {
                const auto code = _parse_int_literal(code_text);
                // Only the upper bound needs a test, because the literal reader never returns a
                // negative number.
                if (code && *code <= std::numeric_limits<int>::max() && character.is_string())
                    layout.charset[static_cast<int>(*code)] = character.get<std::string>();
            }
        } else if (is_whole(value)) {
            // Whole numbers under any key are kept, though layout_to_json writes out only the
            // names it knows.
            layout.values[key] = value.get<long long>();
        }
    }
    return layout;
}

}  // namespace kavra::knowledge
