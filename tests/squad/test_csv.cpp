// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV reader and writer: what spreadsheets save, where faults are, and
// what the writer quotes.
#include "squad/csv.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavra::squad {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Keeps only the text of each field, so tables can be compared without places and quote marks.
Rows texts(const CsvTable& table) {
    Rows rows;
    for (const CsvRecord& record : table.records) {
        // The row is added before its fields, so a record without fields would still show up as an
        // empty row.
        rows.emplace_back();
        for (const CsvField& field : record.fields) rows.back().push_back(field.text);
    }
    return rows;
}

TEST(CsvReader, ReadsWhatSpreadsheetsSave) {
    // The reader is given no separator and has to find it on the first line, outside quotes; text
    // with neither sign, such as a single column, reports a comma.
    const struct {
        const char* what;
        std::string text;
        char separator;
        Rows rows;
    } cases[] = {
        {"CR LF", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}},
        {"LF, no final line break", "a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}}},
        {"lone CR", "a,b\rc,d\r", ',', {{"a", "b"}, {"c", "d"}}},
        {"byte-order mark", "\xEF\xBB\xBF" "a,b\r\n", ',', {{"a", "b"}}},
        {"semicolons", "a;b\nc;d\n", ';', {{"a", "b"}, {"c", "d"}}},
        {"a comma inside quotes on a semicolon line", "a;\"b,c\";d\n", ';', {{"a", "b,c", "d"}}},
        {"a semicolon inside quotes on a comma line", "\"a;b\",c\n", ',', {{"a;b", "c"}}},
        {"one column", "slot\n3\n", ',', {{"slot"}, {"3"}}},
        {"escaped quotes", "\"x,y\",\"say \"\"hi\"\"\"\r\n", ',', {{"x,y", "say \"hi\""}}},
        {"line breaks in quotes, kept as written", "\"two\r\nlines\",\"a\rb\",\"c\nd\"\n", ',',
         {{"two\r\nlines", "a\rb", "c\nd"}}},
        {"blank lines left out", "a,b\r\n\r\n\nc,d\r\n\r\n", ',', {{"a", "b"}, {"c", "d"}}},
        {"empty fields", "a,,\n,\n\"\"\n", ',', {{"a", "", ""}, {"", ""}, {""}}},
        {"blanks are part of a field", " a , b\n", ',', {{" a ", " b"}}},
        {"a quote inside a plain field", "ab\"c,d\n", ',', {{"ab\"c", "d"}}},
        {"a quote inside a field opens nothing on the first line", "ab\"\nc;d\"\n", ',', {{"ab\""}, {"c;d\""}}},
        {"a quoted line break on the first line", "\"a\nb,c\";d\n", ';', {{"a\nb,c", "d"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvTable table = read_csv(c.text);
        // None of these shapes may raise even a problem that the reader could recover from.
        EXPECT_TRUE(table.problems.empty());
        EXPECT_TRUE(table.complete);
        EXPECT_EQ(table.separator, c.separator);
        EXPECT_EQ(texts(table), c.rows);
    }
}

TEST(CsvReader, PlacesCountLinesInsideQuotesAndColumnsInCharacters) {
    // The literal is split after the byte-order mark because a hex escape takes in all hex digits
    // that follow, and the a and b of the first field would be two more.
    const CsvTable table = read_csv("\xEF\xBB\xBF" "ab,\"c\r\nd\",\xC3\xA9,x\r\nq");
    ASSERT_EQ(table.records.size(), 2u);
    const std::vector<CsvField>& first = table.records[0].fields;
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].place, (TextPlace{1, 1}));  // the byte-order mark is no column
    // A quoted field is placed at its opening quote, not at its first character.
    EXPECT_EQ(first[1].place, (TextPlace{1, 4}));
    EXPECT_TRUE(first[1].quoted);
    EXPECT_EQ(first[2].place, (TextPlace{2, 4}));
    EXPECT_EQ(first[3].place, (TextPlace{2, 6}));  // é is two bytes and one column
    // The end is one column past the last character, before the line break; the last record has
    // such an end without any break.
    EXPECT_EQ(table.records[0].end, (TextPlace{2, 7}));
    EXPECT_EQ(table.records[1].fields[0].place, (TextPlace{3, 1}));
    EXPECT_EQ(table.records[1].end, (TextPlace{3, 2}));
}

TEST(CsvReader, FaultsAreNamedWhereTheyAre) {
    // A fault that ends the reading clears complete and drops the record it is in, keeping those
    // before it. Text after a closing quote is only reported: it is joined to the field, giving
    // abc, and reading goes on.
    const struct {
        const char* what;
        std::string text;
        TextPlace place;
        std::string message;
        bool complete;
        Rows rows;  // what was read
    } cases[] = {
        {"a quote never closed", "a,b\nc,\"d\ne,f\n", {2, 3}, "this quote is never closed", false, {{"a", "b"}}},
        {"text after a closing quote", "\"ab\"c,d\n", {1, 5},
         "a field in quotes must end at its closing quote; put the whole field in quotes", true, {{"abc", "d"}}},
        {"bytes that are not UTF-8", "a,b\nc\xC3\xA9\xFF,d\n", {2, 3}, "this is not UTF-8 text; save the table as UTF-8",
         false, {{"a", "b"}}},
        {"a lone continuation byte in quotes", "\"\x80\"\n", {1, 2}, "this is not UTF-8 text; save the table as UTF-8",
         false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvTable table = read_csv(c.text);
        // The checks below index the first problem, so a wrong count has to stop the test.
        ASSERT_EQ(table.problems.size(), 1u);
        EXPECT_EQ(table.problems[0].place, c.place);
        EXPECT_EQ(table.problems[0].message, c.message);
        EXPECT_EQ(table.complete, c.complete);
        EXPECT_EQ(texts(table), c.rows);
    }
}

TEST(CsvWriter, QuotesOnlyWhatNeedsItAndEndsRecordsWithCrLf) {
    std::string out;
    // Blanks at either end bring quotes although this reader keeps them anyway, quotes inside are
    // doubled, and an empty field is written as nothing at all.
    append_csv_record(out, {"plain", "a,b", "say \"x\"", "two\nlines", " lead", "trail\t", "", "\xC3\xA9", "a;b"});
    // A semicolon is quoted too: on a first line it would be taken for the separator.
    EXPECT_EQ(out, "plain,\"a,b\",\"say \"\"x\"\"\",\"two\nlines\",\" lead\",\"trail\t\",,\xC3\xA9,\"a;b\"\r\n");
    // append_csv_record adds to the string it is given, so the first record has to be removed.
    out.clear();
    append_csv_record(out, {"a;b", "c"}, ';');
    EXPECT_EQ(out, "\"a;b\";c\r\n");
}

TEST(CsvWriter, TheReaderGivesBackWhatTheWriterWrote) {
    // The first row is the hard one, since the reader picks the separator from it: it holds both
    // signs inside fields. Its byte-order mark is not at the start of the text and must survive as
    // part of the field.
    const Rows rows = {{"h;1", "h,2", "\xEF\xBB\xBFh3"}, {"a,b", "\"q\"", "x\ny"}, {"", " s ", "a;b"}, {"\xC3\xBC", "\r", "z"}};
    for (char separator : {',', ';'}) {
        SCOPED_TRACE(separator);
        std::string out;
        for (const auto& row : rows) append_csv_record(out, row, separator);
        const CsvTable table = read_csv(out);
        EXPECT_TRUE(table.problems.empty());
        // The separator was not passed to read_csv, so this shows that the quoting kept the other
        // sign from being taken for it.
        EXPECT_EQ(table.separator, separator);
        EXPECT_EQ(texts(table), rows);
    }
}

}  // namespace
}  // namespace kavra::squad
