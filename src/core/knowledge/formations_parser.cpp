// SPDX-License-Identifier: GPL-3.0-or-later
// The formation library as the port's kavra_formation.c and .h write it.
#include "knowledge/repo.hpp"

#include "base/error.hpp"
#include "base/text.hpp"
#include "knowledge/source_scan.hpp"

#include <array>
#include <map>

namespace kavra::knowledge {

namespace {

using scan::Cursor;

// Turns the port's C source and header into a JSON array of formations by scanning the text.
// parse_formations drives the work: label texts, #define lines and role numbers are collected
// first, then the table is walked entry by entry and each slot's alias is resolved through the
// defines to a number from the header. Text that does not have the shape of an entry or slot is
// passed over, while a missing table or a name that cannot be resolved throws Error. Slot lists
// are views into the source string, so that string must outlive the walk.
constexpr std::array<std::string_view, 5> kAliases = {"DF", "DFA", "MF", "MFA", "FW"};

// Both the #define lines and the third field of a slot are tested here, so a new alias must join
// kAliases before either is read.
bool is_alias(std::string_view word) {
    for (const auto alias : kAliases)
        if (word == alias) return true;
    return false;
}

// Being noreturn lets callers such as label_texts end in this call without a return value.
[[noreturn]] void fail(const std::filesystem::path& file, const std::string& what) {
    throw Error(file.string() + ": " + what);
}

// The result is indexed by the numbers of the LBL_ defines, so the order of the literals must be
// kept.
std::vector<std::string> label_texts(const std::string& source, const std::filesystem::path& file) {
    static constexpr std::string_view kAnchor = "kLabelText[16]";
    std::size_t pos = 0;
    while ((pos = source.find(kAnchor, pos)) != std::string::npos) {
        Cursor cursor(source, pos + kAnchor.size());
        pos += kAnchor.size();
        cursor.skip_space();
        // An occurrence of the name that is not followed by "= {" is a mere use or declaration,
        // and the search goes on behind it.
        if (!cursor.take('=')) continue;
        cursor.skip_space();
        if (!cursor.take('{')) continue;
        // The list ends at the first closing brace, so the table must be a flat list of strings.
        const std::size_t close = source.find('}', cursor.pos());
        if (close == std::string::npos) break;
        return scan::string_literals(std::string_view(source).substr(cursor.pos(), close - cursor.pos()));
    }
    fail(file, "no label table kLabelText[16]");
}

// `#define <prefix>NAME <digits>` and `#define ALIAS KAVRA_ROLE_NAME`.
struct Defines {
    // Keyed by the full constant name, LBL_ included, which is how entry_at reports an entry's
    // label.
    std::map<std::string, long long> labels;
    std::map<std::string, std::string> aliases;
};

// When a name is defined more than once, the last readable definition wins, because each one
// overwrites the map entry.
Defines defines(std::string_view source) {
    Defines out;
    for (const std::size_t body : scan::define_bodies(source)) {
        Cursor cursor(source, body);
        const auto name = cursor.word();
        if (!name || !cursor.skip_space()) continue;
        if (name->rfind("LBL_", 0) == 0) {
            if (const auto value = cursor.decimal(false)) out.labels[*name] = *value;
        } else if (is_alias(*name)) {
            if (const auto role = cursor.name_with_prefix("KAVRA_ROLE_")) out.aliases[*name] = *role;
        }
    }
    return out;
}

// `KAVRA_ROLE_NAME = <digits>` anywhere in the header.
std::map<std::string, long long> role_values(std::string_view header) {
    static constexpr std::string_view kPrefix = "KAVRA_ROLE_";
    std::map<std::string, long long> out;
    std::size_t pos = 0;
    while ((pos = header.find(kPrefix, pos)) != std::string_view::npos) {
        // A word character just before the prefix means it sits inside a longer identifier, which
        // is not a role name.
        if (pos > 0 && scan::is_word(header[pos - 1])) {
            pos += kPrefix.size();
            continue;
        }
        Cursor cursor(header, pos);
        const auto name = cursor.name_with_prefix(kPrefix);
        pos = cursor.pos();
        cursor.skip_space();
        // Uses of a role without "=" carry no number and are skipped; pos already stands behind
        // the name, so the scan moves on.
        if (!cursor.take('=')) continue;
        cursor.skip_space();
        if (const auto value = cursor.decimal(false)) out[*name] = *value;
    }
    return out;
}

// From "kFormations[] = {" to the first following line that starts with "};".
std::string_view table_text(std::string_view source, const std::filesystem::path& file) {
    static constexpr std::string_view kAnchor = "kFormations[] = {";
    const std::size_t start = source.find(kAnchor);
    if (start == std::string_view::npos) fail(file, "no formation table kFormations");
    const std::size_t from = start + kAnchor.size();
    // The newline in the pattern ties the end to the start of a line, so a "};" further along a
    // line does not cut the table short.
    std::size_t end = source.find("\n};", from);
    if (end == std::string_view::npos) fail(file, "the formation table kFormations is not closed");
    return source.substr(from, end - from);
}

// The slot list after an entry's opening brace: text whose braces nest one
// level deep at most, up to the list's own closing brace. Returns its end.
std::optional<std::size_t> slot_list_end(std::string_view table, std::size_t pos) {
    int depth = 0;
    for (; pos < table.size(); ++pos) {
        const char c = table[pos];
        if (c == '{') {
            if (++depth > 1) return std::nullopt;
        } else if (c == '}') {
            // At depth 0 this brace closes the list itself. For "{1, 2, DF}, {3, 4, MF} }" the two
            // inner pairs go to depth 1 and back, and the last brace is the one returned.
            if (depth == 0) return pos;
            --depth;
        }
    }
    return std::nullopt;
}

struct Entry {
    std::string name;
    std::string blurb;
    std::string label_constant;
    // A view into the table text, valid only while the source string lives.
    std::string_view slots;
};

// One entry starting at the opening brace at `pos`, or nothing.
std::optional<Entry> entry_at(std::string_view table, std::size_t pos, std::size_t* next) {
    // The expected shape is name, blurb, LBL_ constant and a braced slot list, separated by
    // commas. A mismatch returns before *next is written, so the caller's own fallback position
    // stands.
    Cursor c(table, pos + 1);
    Entry entry;
    c.skip_space();
    auto name = c.string_literal(false);
    if (!name) return std::nullopt;
    c.skip_space();
    if (!c.take(',')) return std::nullopt;
    c.skip_space();
    auto blurb = c.string_literal(true);
    if (!blurb) return std::nullopt;
    c.skip_space();
    if (!c.take(',')) return std::nullopt;
    c.skip_space();
    auto label = c.name_with_prefix("LBL_");
    if (!label) return std::nullopt;
    c.skip_space();
    if (!c.take(',')) return std::nullopt;
    c.skip_space();
    if (!c.take('{')) return std::nullopt;
    const auto end = slot_list_end(table, c.pos());
    if (!end) return std::nullopt;
    entry.name = std::move(*name);
    entry.blurb = std::move(*blurb);
    entry.label_constant = std::move(*label);
    entry.slots = table.substr(c.pos(), *end - c.pos());
    *next = *end + 1;
    return entry;
}

// The alias is kept as text here; parse_formations turns it into the role number.
struct RawSlot {
    long long depth;
    long long width;
    std::string alias;
};

// A slot that does not match "{depth, width, ALIAS}" is left out without an error, so the result
// can be shorter than the written list.
std::vector<RawSlot> slots_of(std::string_view list) {
    std::vector<RawSlot> out;
    std::size_t pos = 0;
    while ((pos = list.find('{', pos)) != std::string_view::npos) {
        // Stepping past the brace before parsing makes sure that a rejected slot cannot be found
        // again by the next search.
        Cursor c(list, ++pos);
        c.skip_space();
        const auto depth = c.decimal(true);
        if (!depth) continue;
        c.skip_space();
        if (!c.take(',')) continue;
        c.skip_space();
        const auto width = c.decimal(true);
        if (!width) continue;
        c.skip_space();
        if (!c.take(',')) continue;
        c.skip_space();
        const auto alias = c.word();
        if (!alias || !is_alias(*alias)) continue;
        c.skip_space();
        if (!c.take('}')) continue;
        out.push_back({*depth, *width, *alias});
        pos = c.pos();
    }
    return out;
}

}  // namespace

// Throws Error for a missing table, a role without a value, or a label or alias that an entry uses
// but no #define supplies.
Json parse_formations(const std::filesystem::path& root) {
    const std::filesystem::path source_file = root / "KAVRANative" / "kavra_formation.c";
    const std::filesystem::path header_file = root / "KAVRANative" / "kavra_formation.h";
    const std::string source = read_text_lenient(source_file);
    const std::string header = read_text_lenient(header_file);

    const std::vector<std::string> labels = label_texts(source, source_file);
    const Defines defs = defines(source);
    const auto values = role_values(header);
    std::map<std::string, long long> roles;
    // Joins the two files: the source maps an alias to a role name, the header maps that name to
    // its number. Every alias defined must resolve, even one that no slot uses.
    for (const auto& [alias, role_name] : defs.aliases) {
        const auto it = values.find(role_name);
        if (it == values.end()) fail(header_file, "role " + role_name + " has no value");
        roles[alias] = it->second;
    }

    const std::string_view table = table_text(source, source_file);
    Json formations = Json::array();
    std::size_t pos = 0;
    while ((pos = table.find('{', pos)) != std::string_view::npos) {
        // If entry_at finds no entry, the search resumes one character on; after a match it
        // resumes behind the slot list, so slots are not tried as entries.
        std::size_t next = pos + 1;
        const auto entry = entry_at(table, pos, &next);
        pos = next;
        if (!entry) continue;
        const auto label = defs.labels.find(entry->label_constant);
        if (label == defs.labels.end()) fail(source_file, "label " + entry->label_constant + " is not defined");
        // Must come before the cast to size_t below: with 16 labels the accepted values are 0 to
        // 15.
        if (label->second < 0 || label->second >= static_cast<long long>(labels.size()))
            fail(source_file, "label " + entry->label_constant + " is past the end of kLabelText");
        Json slots = Json::array();
        for (const RawSlot& raw : slots_of(entry->slots)) {
            const auto role = roles.find(raw.alias);
            // An alias without a #define is an error only once a slot uses it.
            if (role == roles.end()) fail(source_file, "role alias " + raw.alias + " is not defined");
            Json slot = Json::object();
            slot["depth"] = raw.depth;
            slot["width"] = raw.width;
            slot["role"] = role->second;
            slots.push_back(std::move(slot));
        }
        Json record = Json::object();
        record["name"] = entry->name;
        record["blurb"] = trim(entry->blurb);
        record["label"] = labels[static_cast<std::size_t>(label->second)];
        record["slots"] = std::move(slots);
        formations.push_back(std::move(record));
    }
    return formations;
}

}  // namespace kavra::knowledge
