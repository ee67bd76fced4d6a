// SPDX-License-Identifier: GPL-3.0-or-later
// The team-slot names of kavra_mod_rom.c and the stock-ground table of the
// port's modding guide.
#include "knowledge/repo.hpp"

#include "base/error.hpp"
#include "base/text.hpp"
#include "knowledge/source_scan.hpp"

#include <sstream>

namespace kavra::knowledge {

// Reads two tables from the port's tree into JSON arrays: the string literals of a C array, and
// the rows of a Markdown table. The team table must exist or Error is thrown, whereas guide lines
// that do not have the shape of a stadium row are ignored. Each row is read left to right by take
// and digits, which share one position and advance it as they match.
Json parse_team_names(const std::filesystem::path& root) {
    const std::filesystem::path file = root / "KAVRANative" / "kavra_mod_rom.c";
    const std::string source = read_text_lenient(file);
    const auto table = scan::section(source, "kTeamName[ROM_TEAMS] = {", "};");
    if (!table) throw Error(file.string() + ": no team-name table kTeamName");
    Json names = Json::array();
    for (auto& name : scan::string_literals(*table)) names.push_back(std::move(name));
    return names;
}

namespace {

// Blanks before c are consumed even when c is not there; callers then drop the whole row, so the
// moved position does no harm.
bool take(std::string_view line, std::size_t& pos, char c) {
    pos = scan::skip_blanks(line, pos);
    if (pos >= line.size() || line[pos] != c) return false;
    ++pos;
    return true;
}

std::optional<int> digits(std::string_view line, std::size_t& pos, std::size_t max_digits) {
    pos = scan::skip_blanks(line, pos);
    const std::size_t start = pos;
    int value = 0;
    while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9') {
        // A number that is too long is rejected, not cut: with a limit of 1, "12" gives nothing
        // rather than 1.
        if (pos - start == max_digits) return std::nullopt;
        // Keeps the next step inside an int: 100,000,000 becomes at most 1,000,000,009.
        if (value > 100'000'000) return std::nullopt;
        value = value * 10 + (line[pos++] - '0');
    }
    if (pos == start) return std::nullopt;
    return value;
}

// "| 3 | NAME | 120 x 80 |" at the start of a line; nothing for other lines.
std::optional<Json> stadium_row(std::string_view line) {
    std::size_t pos = 0;
    if (!take(line, pos, '|')) return std::nullopt;
    // One digit at most, so ids run from 0 to 9.
    const auto id = digits(line, pos, 1);
    if (!id || !take(line, pos, '|')) return std::nullopt;
    pos = scan::skip_blanks(line, pos);
    const std::size_t name_start = pos;
    // Capitals, dots and spaces only. A lowercase letter stops the scan, and the check for the
    // next bar then rejects the line, as it does for a heading row.
    while (pos < line.size() && ((line[pos] >= 'A' && line[pos] <= 'Z') || line[pos] == '.' || line[pos] == ' '))
        ++pos;
    // The scan also takes the padding before the bar, so it is trimmed off here.
    const std::string name = trim(line.substr(name_start, pos - name_start));
    if (name.empty()) return std::nullopt;
    if (!take(line, pos, '|')) return std::nullopt;
    const auto length = digits(line, pos, 9);
    if (!length || !take(line, pos, 'x')) return std::nullopt;
    const auto width = digits(line, pos, 9);
    if (!width || !take(line, pos, '|')) return std::nullopt;
    Json record = Json::object();
    record["id"] = *id;
    record["name"] = name;
    record["length"] = *length;
    record["width"] = *width;
    return record;
}

}  // namespace

// Every line of the guide is tried, whatever section it stands in; with no matching line the
// result is an empty array.
Json parse_stock_stadiums(const std::filesystem::path& root) {
    const std::string guide = read_text_lenient(root / "docs" / "MODDING.md");
    Json stadiums = Json::array();
    std::istringstream lines(guide);
    std::string line;
    while (std::getline(lines, line))
        if (auto record = stadium_row(line)) stadiums.push_back(std::move(*record));
    return stadiums;
}

}  // namespace kavra::knowledge
