// SPDX-License-Identifier: GPL-3.0-or-later
// A squad table as `kavra-mod squad import` reads it: the CSV reader, then the
// import into a full team. The reader and the import never raise; a refused
// table leaves the team as it was; what the writer writes reads back to the
// same fields; an imported squad exported and imported again changes nothing.
#include "fuzz_support.hpp"

#include "base/json.hpp"
#include "pack/model.hpp"
#include "squad/csv.hpp"
#include "squad/squad_table.hpp"

#include <algorithm>

using namespace kavra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::as_text(data, size);

    squad::CsvTable table;
    fuzz::never_raises("read_csv", [&] { table = squad::read_csv(text); });
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n') +
                                        std::count(text.begin(), text.end(), '\r'));
    for (const squad::CsvRecord& record : table.records)
        for (const squad::CsvField& field : record.fields)
            fuzz::check(field.place.line >= 1 && field.place.line <= lines + 1 && field.place.column >= 1,
                        "a field's place lies outside the text");

    // The writer's text of what was read reads back to the same fields.
    std::string written;
    for (const squad::CsvRecord& record : table.records) {
        std::vector<std::string> fields;
        for (const squad::CsvField& field : record.fields) fields.push_back(field.text);
        squad::append_csv_record(written, fields, table.separator);
    }
    if (table.complete) {
        const squad::CsvTable again = squad::read_csv(written);
        fuzz::check(again.problems.empty(), "the writer's table has faults");
        bool same = again.records.size() == table.records.size();
        for (std::size_t r = 0; same && r < table.records.size(); ++r) {
            same = again.records[r].fields.size() == table.records[r].fields.size();
            for (std::size_t f = 0; same && f < table.records[r].fields.size(); ++f)
                same = again.records[r].fields[f].text == table.records[r].fields[f].text;
        }
        // A record that reads as one empty field is a blank line to the reader.
        if (!same) {
            const bool blank = std::any_of(table.records.begin(), table.records.end(), [](const squad::CsvRecord& record) {
                return record.fields.size() == 1 && record.fields[0].text.empty();
            });
            fuzz::check(blank, "the writer's table does not read back to the same fields");
        }
    }

    const Json original = pack::new_team(true);
    Json team = original;
    squad::SquadImport result;
    fuzz::never_raises("import_squad", [&] { result = squad::import_squad(team, text); });
    if (result.has_errors()) {
        fuzz::check(team == original, "a refused table changed the team");
        return 0;
    }
    std::string exported;
    fuzz::never_raises("export_squad", [&] { exported = squad::export_squad(team); });
    Json again = team;
    squad::SquadImport second;
    fuzz::never_raises("import_squad of an export", [&] { second = squad::import_squad(again, exported); });
    fuzz::check(!second.has_errors(), "an imported squad's own table is refused");
    fuzz::check(again == team && pack::canonical_text(again) == pack::canonical_text(team),
                "an imported squad's own table changes it");
    return 0;
}
