// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comma-separated tables as spreadsheets write them and as RFC 4180 defines
// them: the writer quotes only what needs quoting and ends each record with
// CR LF; the reader takes what LibreOffice Calc, Excel and Google Sheets save
// and says where it stopped making sense.
#include <string>
#include <string_view>
#include <vector>

namespace kavra::squad {

// A place in a text: line and column from 1, the column counted in
// characters (a byte-order mark is not counted).
struct TextPlace {
    int line = 1;
    int column = 1;
    friend auto operator<=>(const TextPlace&, const TextPlace&) = default;
};

struct CsvField {
    std::string text;  // quotes removed, "" read as one quote
    TextPlace place;   // where the field begins (its opening quote when quoted)
    bool quoted = false;
};

struct CsvRecord {
    std::vector<CsvField> fields;
    TextPlace end;  // where the record's line break is, or where the text ends
};

struct CsvProblem {
    TextPlace place;
    std::string message;
};

struct CsvTable {
    char separator = ',';
    std::vector<CsvRecord> records;  // blank lines are left out
    // Text that is no table: bytes that are not UTF-8, a quote never closed,
    // text after a closing quote (kept as part of the field).
    std::vector<CsvProblem> problems;
    // False when reading stopped early, at bytes that are not UTF-8 or at a
    // quote never closed: `records` then holds only what came before.
    bool complete = true;
};

// Reads a table: a leading byte-order mark is dropped; CR LF, LF and a lone
// CR end a record; the separator is the first comma or semicolon outside
// quotes on the first line (a comma when it has neither); a field in double
// quotes may hold separators, line breaks (kept as written) and "" for a quote.
CsvTable read_csv(std::string_view text);
// The same with a separator the caller knows (a tab for cells copied from a
// spreadsheet).
CsvTable read_csv(std::string_view text, char separator);

// Appends one record: fields separated by `separator`, each in double quotes
// (its quotes doubled) when it holds a comma, a semicolon, a quote, a line
// break, white space at either end or a leading byte-order mark; CR LF after
// the last.
void append_csv_record(std::string& out, const std::vector<std::string>& fields, char separator = ',');

}  // namespace kavra::squad
