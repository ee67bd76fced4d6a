// SPDX-License-Identifier: GPL-3.0-or-later
// A team's squad to and from a comma-separated table.
#include "squad/squad_table.hpp"

#include "base/error.hpp"
#include "base/text.hpp"
#include "checker/validate_mod.hpp"
#include "knowledge/constants.hpp"
#include "pack/model.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <span>

namespace kavra::squad {

namespace {

using knowledge::SQUAD_SLOTS;

// Ties the two lists by length alone: one column per player key, plus "slot". It does not compare
// names or order, so a member added to the pack's keys without a column here stops the build,
// while a misspelt column would not.
static_assert(SQUAD_COLUMNS.size() == pack::PLAYER_KEYS.size() + 1);

// What a field of the table says for member `key` of `player`.
std::string cell_text(const Json& player, std::string_view key) {
    // A member the player lacks gives an empty string, which the export writes as an empty field
    // and the import reads as "leave it alone", so an exported table reads back without adding
    // members.
    const Json* value = member(player, key);
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    // The player is passed, not the value, because the digits of a number no machine type holds
    // exactly are kept beside the members, under the key.
    return plain_member(player, key);
}

// These two columns keep their text as typed. In the others a cell such as "10" becomes a number,
// so a player whose name is "10" needs this exception to stay text.
bool is_text_column(std::string_view key) { return key == "name" || key == "position"; }

// A number as a spreadsheet may write it (a sign, leading zeros, a fraction,
// an exponent) in the form JSON writes it: no "+", no leading zeros, no "-0";
// nothing when `text` is no number.
std::optional<std::string> json_number(std::string_view text) {
    // One index moves through the text, and each part picks up where the last stopped. For
    // "+007.50" the sign is passed, the whole part "007" shrinks to "7", the rest ".50" is kept,
    // and the result is "7.50".
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        // False when not one digit was passed, which is how ".5", "1." and "2e" are turned down.
        return i > start;
    };
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t whole_start = i;
    if (!digits()) return std::nullopt;
    std::string_view whole = text.substr(whole_start, i - whole_start);
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    const std::size_t rest_start = i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return std::nullopt;
    }
    // Anything left over, such as a unit or an inner blank, means the field is not a number.
    if (i != text.size()) return std::nullopt;
    const std::string_view rest = text.substr(rest_start);
    // Only a bare zero loses its minus: "-0" and "-000" give "0", while "-0.5" has a rest and
    // keeps its sign.
    const bool zero = whole == "0" && rest.empty();
    return std::string(negative && !zero ? "-" : "") + std::string(whole) + std::string(rest);
}

// Sets member `key` of `player` from a field: text for a text column, a
// number for a field that reads as one (kept as written when no machine
// number holds it exactly), else the text itself, for the rules to judge.
void set_member(Json& player, const std::string& key, const std::string& text) {
    if (is_text_column(key)) {
        player[key] = text;
        return;
    }
    // Blanks around a number would make json_number refuse it, so they go first. Text columns
    // returned above and keep theirs.
    const std::string written = trim(text);
    const std::optional<std::string> number = json_number(written);
    if (!number) {
        player[key] = written;
        return;
    }
    // The number is parsed inside a small object because kept number texts belong to an object and
    // are looked up by key. Only text json_number has rebuilt reaches this line, so a cell cannot
    // bring in other JSON.
    const Json holder = parse_json("{\"v\": " + *number + "}");
    player[key] = holder["v"];
    // Assigning the value does not bring its kept text along, so that is copied from the holder's
    // "v" to the player's own key.
    if (const std::string* kept = kept_number_text(holder, "v"))
        player.get_ref<Json::object_t&>().number_texts.keep(key, *kept);
}

// Whether member `key` of `player` holds a whole number, one beyond the
// machine's range (kept as written) included.
bool is_whole_number(const Json& player, std::string_view key) {
    if (const Json* value = member(player, key); value && is_whole(*value)) return true;
    const std::string* written = kept_number_text(player, key);
    // A kept text without a point or an exponent is a whole number too large for the machine, so
    // digits alone count as whole while "1e30" does not.
    return written && written->find_first_of(".eE") == std::string::npos;
}

// A column of the table other than "slot": the member it sets, and its field.
struct Column {
    std::string key;
    std::size_t field;
};

// Gathers the state of one import: read_header must succeed first, as it sets the columns and the
// width that read_row relies on; judge_spread comes last, when every row is in. Problems go
// straight into the caller's result, which must outlive the reader.
class SquadReader {
public:
    explicit SquadReader(SquadImport& result) : result_(result) {}

    void error(TextPlace place, std::string message) {
        result_.problems.push_back({Severity::error, place, std::move(message)});
    }
    void warn(TextPlace place, std::string message) {
        result_.problems.push_back({Severity::warning, place, std::move(message)});
    }

    // The checker's findings about member `key` of `player`, at `place`.
    void judge(const Json& player, const std::string& key, int slot, TextPlace place) {
        // A fresh report for each call, so that only the findings about this one member are given
        // this field's place.
        checker::Report report;
        checker::check_player_member(report, "", player, key, slot);
        // The texts are ": " and the message, the location being empty.
        for (const std::string& text : report.errors) error(place, text.substr(2));
        for (const std::string& text : report.warnings) warn(place, text.substr(2));
    }

    // The header's columns; false when no row can be read.
    bool read_header(const CsvRecord& header) {
        std::map<std::string, TextPlace> named;
        for (std::size_t i = 0; i < header.fields.size(); ++i) {
            const CsvField& field = header.fields[i];
            const std::string name = to_lower_ascii(trim(field.text));
            const auto known = std::find(SQUAD_COLUMNS.begin(), SQUAD_COLUMNS.end(), name);
            if (known == SQUAD_COLUMNS.end()) {
                // The bad column is reported and skipped, and reading goes on, so that one import
                // shows as many problems as it can. The error still keeps the team from being
                // changed.
                error(field.place, (name.empty() ? std::string("a column without a name")
                                                 : "unknown column " + literal(std::string_view(trim(field.text)))) +
                                       "; the columns are " + column_list());
                continue;
            }
            // When the name is already there, emplace adds nothing and returns the first entry,
            // whose column the message quotes.
            if (const auto [it, added] = named.emplace(name, field.place); !added) {
                error(field.place, format("column \"%s\" is named twice (first at column %d)", name.c_str(),
                                          it->second.column));
                continue;
            }
            if (name == "slot")
                slot_field_ = i;
            else
                columns_.push_back({name, i});
        }
        // Counts every header field, unknown and repeated ones too, since rows are matched to the
        // header by position.
        width_ = header.fields.size();
        if (!slot_field_) {
            error(header.fields.front().place, "no \"slot\" column; each row needs the squad slot it is for");
            return false;
        }
        return true;
    }

    void read_row(const CsvRecord& row, Json& players) {
        if (row.fields.size() != width_) {
            // A short row is reported where it ends, a long one at its first surplus field: with
            // three header fields and five in the row, that is fields[3].
            const TextPlace place = row.fields.size() < width_ ? row.end : row.fields[width_].place;
            error(place, format("this row has %zu fields; the header has %zu", row.fields.size(), width_));
            return;
        }
        // Quoted fields do not count as empty here, so a row holding "" goes on and is reported
        // for its missing slot.
        if (std::all_of(row.fields.begin(), row.fields.end(),
                        [](const CsvField& f) { return !f.quoted && trim(f.text).empty(); }))
            return;  // a row a spreadsheet left empty
        const CsvField& slot_field = row.fields[*slot_field_];
        const auto slot = read_slot(slot_field);
        if (!slot) return;
        // The slot is noted before any value is read, so a second row for it is refused even when
        // the first one set nothing.
        if (const auto [it, added] = slots_.emplace(*slot, slot_field.place.line); !added) {
            error(slot_field.place, format("slot %d is listed twice (first on line %d)", *slot, it->second));
            return;
        }
        // Fills the gap up to the slot: with three players and slot 5, entries 3, 4 and 5 are
        // added. This happens even for a row that names only its slot, and it must come before the
        // reference below is taken, as growing the list could move its entries.
        while (players.size() <= static_cast<std::size_t>(*slot))
            players.push_back(pack::new_player(static_cast<int>(players.size())));
        Json& player = players[static_cast<std::size_t>(*slot)];
        const bool gives_values = std::any_of(columns_.begin(), columns_.end(),
                                              [&](const Column& column) { return !row.fields[column.field].text.empty(); });
        if (!gives_values) return;
        if (!player.is_object()) {
            error(slot_field.place, format("slot %d of the team is not a player entry, so it takes no values", *slot));
            return;
        }
        for (const Column& column : columns_) {
            const CsvField& field = row.fields[column.field];
            if (field.text.empty()) continue;
            // Comparing with the text an export would write leaves untouched values exactly as
            // they were, type included: a rating stored as a string is not turned into a number by
            // a round trip.
            const bool changed = !member(player, column.key) || cell_text(player, column.key) != field.text;
            if (changed) set_member(player, column.key, field.text);
            // The checker judges every member but the shirt number, which a
            // pack still holds as a whole number.
            if (changed && column.key == "shirt_number" && !is_whole_number(player, column.key))
                error(field.place, "shirt_number must be a whole number");
            // Unchanged values are judged as well, so a bad value already in the team is reported
            // when the table repeats it.
            judge(player, column.key, *slot, field.place);
        }
    }

    // The spread warnings of the ratings the table sets, at their column heads.
    void judge_spread(const Json& players, const CsvRecord& header) {
        checker::Report report;
        const std::size_t count = std::min<std::size_t>(players.size(), SQUAD_SLOTS);
        // The check looks at all players together, hence one call after the last row, over no more
        // than the squad's slots.
        checker::check_spread(report, "", std::span<const Json>(players.get_ref<const Json::array_t&>().data(), count));
        for (const std::string& text : report.warnings)
            for (const Column& column : columns_)
                if (text.starts_with(": " + column.key + " uses "))
                    warn(header.fields[column.field].place, text.substr(2));
    }

private:
    std::optional<int> read_slot(const CsvField& field) {
        const std::string text = trim(field.text);
        if (text.empty()) {
            error(field.place, "no slot; each row needs the squad slot it is for");
            return std::nullopt;
        }
        // The length is tested first, so std::stoi sees at most two digits and cannot overflow.
        // "07" is slot 7; "007", "+7" and "1.0" become -1 and fail the range test below.
        const bool digits = text.size() <= 2 && std::all_of(text.begin(), text.end(), [](char c) {
                                return c >= '0' && c <= '9';
                            });
        const int slot = digits ? std::stoi(text) : -1;
        if (slot < 0 || slot >= SQUAD_SLOTS) {
            error(field.place, format("slot %s is not a squad slot; the slots are 0 to %d",
                                      literal(std::string_view(text)).c_str(), SQUAD_SLOTS - 1));
            return std::nullopt;
        }
        return slot;
    }

    static std::string column_list() {
        std::string list;
        for (std::string_view name : SQUAD_COLUMNS) {
            if (!list.empty()) list += ", ";
            list += name;
        }
        return list;
    }

    SquadImport& result_;
    // Empty until the header names a "slot" column; read_row uses it unchecked, relying on
    // read_header having returned true.
    std::optional<std::size_t> slot_field_;
    std::vector<Column> columns_;
    std::size_t width_ = 0;
    std::map<int, int> slots_;  // slot -> the line that named it
};

}  // namespace

std::string export_squad(const Json& team) {
    if (!team.is_object()) throw Error("The team is not an object, so it has no squad to write");
    const Json* players = member(team, "players");
    if (players && !players->is_null() && !players->is_array())
        throw Error("The team's \"players\" is not a list, so it has no squad to write");
    std::string out;
    append_csv_record(out, std::vector<std::string>(SQUAD_COLUMNS.begin(), SQUAD_COLUMNS.end()));
    // A missing or null "players" counts as no rows, so the export is then the header alone.
    const std::size_t count = players && players->is_array() ? std::min<std::size_t>(players->size(), SQUAD_SLOTS) : 0;
    for (std::size_t slot = 0; slot < count; ++slot) {
        const Json& player = (*players)[slot];
        std::vector<std::string> row{std::to_string(slot)};
        for (std::size_t i = 1; i < SQUAD_COLUMNS.size(); ++i) row.push_back(cell_text(player, SQUAD_COLUMNS[i]));
        append_csv_record(out, row);
    }
    return out;
}

bool SquadImport::has_errors() const {
    return std::any_of(problems.begin(), problems.end(),
                       [](const SquadProblem& p) { return p.severity == Severity::error; });
}

SquadImport import_squad(Json& team, std::string_view table) {
    SquadImport result;
    SquadReader reader(result);
    const CsvTable csv = read_csv(table);
    for (const CsvProblem& problem : csv.problems) reader.error(problem.place, problem.message);
    // A table cut short is not applied in part; the problem that stopped the reader is already in
    // the result.
    if (!csv.complete) return result;
    if (csv.records.empty()) {
        reader.error({}, "the table is empty; its first row names the columns, \"slot\" among them");
        return result;
    }
    if (!team.is_object()) {
        reader.error({}, "the team is not an object, so it has no squad to read into");
        return result;
    }
    const Json* present = member(team, "players");
    if (present && !present->is_null() && !present->is_array()) {
        reader.error({}, "the team's \"players\" is not a list, so no squad can be read into it");
        return result;
    }
    if (!reader.read_header(csv.records.front())) return result;
    // Rows are read into a copy, so an error in the last row leaves nothing to undo in the team.
    Json players = present && present->is_array() ? *present : Json::array();
    for (std::size_t i = 1; i < csv.records.size(); ++i) reader.read_row(csv.records[i], players);
    reader.judge_spread(players, csv.records.front());
    // Spread warnings are found last but belong to the header line, so sorting moves them ahead of
    // the rows. A stable sort keeps findings at the same place in the order they were made.
    std::stable_sort(result.problems.begin(), result.problems.end(),
                     [](const SquadProblem& a, const SquadProblem& b) { return a.place < b.place; });
    // A team without a squad keeps none when the table gives it no player.
    const bool unchanged = present && present->is_array() ? *present == players : players.empty();
    // `present` points into the team, so the comparison has to be finished before this assignment
    // replaces the list. Warnings alone do not hold the import back.
    if (!result.has_errors() && !unchanged) team["players"] = std::move(players);
    return result;
}

std::string problem_text(const std::string& file, const SquadProblem& problem) {
    return format("%s:%d:%d: %s%s", file.c_str(), problem.place.line, problem.place.column,
                  problem.severity == Severity::warning ? "warning: " : "", problem.message.c_str());
}

}  // namespace kavra::squad
