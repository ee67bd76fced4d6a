// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing comma-separated tables.
#include "squad/csv.hpp"

#include "base/text.hpp"

namespace kavra::squad {

namespace {

// Walks the text character by character, keeping the line and column.
class CsvScanner {
public:
    explicit CsvScanner(std::string_view text) : text_(text) {
        if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
    }

    bool at_end() const { return at_ >= text_.size(); }
    char peek() const { return text_[at_]; }
    TextPlace place() const { return place_; }
    std::string_view rest() const { return text_.substr(at_); }

    // Whether the text at the scanner is a line break (CR LF, LF or CR).
    bool at_line_break() const { return !at_end() && (peek() == '\n' || peek() == '\r'); }
    // Moves over a line break, appending its bytes to `out`.
    void skip_line_break(std::string* out = nullptr) {
        const std::size_t length = peek() == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n' ? 2 : 1;
        if (out) out->append(text_.substr(at_, length));
        at_ += length;
        ++place_.line;
        place_.column = 1;
    }
    // Moves over one character (not a line break), appending its bytes to
    // `out`; false when the bytes there are not UTF-8.
    bool take(std::string* out) {
        char32_t code = 0;
        const std::size_t length = utf8_decode_one(text_, at_, code);
        if (length == 0) return false;
        if (out) out->append(text_.substr(at_, length));
        at_ += length;
        ++place_.column;
        return true;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    TextPlace place_;
};

// The first comma or semicolon outside quotes on the first line, else a
// comma. As for the reader, a quote opens a quoted field only at the start of
// a field.
char find_separator(std::string_view text) {
    bool field_start = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (field_start && c == '"') {
            // Past the quoted part: "" stands for a quote, line breaks belong to it.
            for (++i; i < text.size(); ++i)
                if (text[i] == '"' && !(i + 1 < text.size() && text[i + 1] == '"')) break;
                else if (text[i] == '"') ++i;
            field_start = false;
            continue;
        }
        if (c == ',' || c == ';') return c;
        if (c == '\n' || c == '\r') break;
        field_start = false;
    }
    return ',';
}

constexpr const char* NOT_UTF8 = "this is not UTF-8 text; save the table as UTF-8";

// Reads a field in quotes, the scanner on its opening quote. False when
// reading must stop.
bool read_quoted(CsvScanner& scan, CsvField& field, char separator, std::vector<CsvProblem>& problems) {
    field.quoted = true;
    scan.take(nullptr);
    for (;;) {
        if (scan.at_end()) {
            problems.push_back({field.place, "this quote is never closed"});
            return false;
        }
        if (scan.at_line_break()) {
            scan.skip_line_break(&field.text);
            continue;
        }
        if (scan.peek() == '"') {
            scan.take(nullptr);
            if (!scan.at_end() && scan.peek() == '"') {
                scan.take(&field.text);
                continue;
            }
            break;
        }
        if (!scan.take(&field.text)) {
            problems.push_back({scan.place(), NOT_UTF8});
            return false;
        }
    }
    if (scan.at_end() || scan.at_line_break() || scan.peek() == separator) return true;
    problems.push_back({scan.place(), "a field in quotes must end at its closing quote; put the whole field in quotes"});
    while (!scan.at_end() && !scan.at_line_break() && scan.peek() != separator)
        if (!scan.take(&field.text)) {
            problems.push_back({scan.place(), NOT_UTF8});
            return false;
        }
    return true;
}

bool read_plain(CsvScanner& scan, CsvField& field, char separator, std::vector<CsvProblem>& problems) {
    while (!scan.at_end() && !scan.at_line_break() && scan.peek() != separator)
        if (!scan.take(&field.text)) {
            problems.push_back({scan.place(), NOT_UTF8});
            return false;
        }
    return true;
}

bool is_blank(const CsvRecord& record) {
    return record.fields.size() == 1 && !record.fields[0].quoted && record.fields[0].text.empty();
}

}  // namespace

CsvTable read_csv(std::string_view text) {
    CsvScanner scan(text);
    return read_csv(text, find_separator(scan.rest()));
}

CsvTable read_csv(std::string_view text, char separator) {
    CsvTable table;
    CsvScanner scan(text);
    table.separator = separator;
    while (!scan.at_end()) {
        CsvRecord record;
        for (;;) {
            CsvField field;
            field.place = scan.place();
            const bool quoted = !scan.at_end() && scan.peek() == '"';
            if (!(quoted ? read_quoted(scan, field, table.separator, table.problems)
                         : read_plain(scan, field, table.separator, table.problems))) {
                table.complete = false;
                return table;
            }
            record.fields.push_back(std::move(field));
            if (!scan.at_end() && scan.peek() == table.separator) {
                scan.take(nullptr);
                continue;
            }
            break;
        }
        record.end = scan.place();
        if (scan.at_line_break()) scan.skip_line_break();
        if (!is_blank(record)) table.records.push_back(std::move(record));
    }
    return table;
}

void append_csv_record(std::string& out, const std::vector<std::string>& fields, char separator) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += separator;
        const std::string& field = fields[i];
        const auto blank = [](char c) { return c == ' ' || c == '\t'; };
        // Either separator is quoted, as the reader takes the first it meets
        // on the first line for the table's; so is a leading byte-order mark,
        // which the reader would drop.
        const bool quote = field.find_first_of(std::string{separator, ',', ';', '"', '\r', '\n'}) != std::string::npos ||
                           (!field.empty() && (blank(field.front()) || blank(field.back()))) ||
                           field.starts_with("\xEF\xBB\xBF");
        if (!quote) {
            out += field;
            continue;
        }
        out += '"';
        for (char c : field) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
}

}  // namespace kavra::squad
