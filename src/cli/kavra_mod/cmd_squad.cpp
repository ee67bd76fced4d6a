// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod squad: a team's squad as a CSV table, written out or read back.
#include "subcommand.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/text.hpp"
#include "pack/model.hpp"
#include "squad/squad_table.hpp"

#include <charconv>
#include <cstdio>
#include <optional>

namespace {

// Moves one team's squad between a pack and a CSV table. run_squad sorts the words into operands
// and an output path, then picks squad_export or squad_import. Both load the pack, reach the team
// through squad_team and leave the CSV work to kavra::squad. An import changes the team in the
// loaded pack, in memory, and the pack is saved only when the result holds no errors. A wrong
// command line gives status 2. An Error thrown on the way is not caught here but goes up to the
// caller of run_squad.
constexpr const char* SQUAD_USAGE =
    "usage: kavra-mod squad export PACK TEAM [-o FILE]\n"
    "       kavra-mod squad import PACK TEAM FILE [-o OUT]\n";

constexpr const char* SQUAD_HELP =
    "\n"
    "export writes the squad of team TEAM of PACK as CSV (UTF-8, commas, CR LF\n"
    "line ends) to FILE, or to standard output: a header row of the columns\n"
    "slot,name,shirt_number,position,skin_tone,hair_style and the ten ratings\n"
    "acceleration,...,goalkeeping, then one row per squad slot.\n"
    "\n"
    "import reads such a table from FILE into team TEAM and saves the pack, in\n"
    "place or to OUT. The columns may come in any order and any of them may be\n"
    "left out but slot; a byte-order mark, CR LF or LF line ends, commas or\n"
    "semicolons and quoted fields are all read. An empty field leaves its value\n"
    "as it is, and so do the slots, players and members the table does not name.\n"
    "Every value is checked with validate_mod's player rules: warnings are\n"
    "printed and the import goes on; on any error nothing is written, every\n"
    "problem is printed as FILE:LINE:COLUMN: message, and the exit status is 1.\n"
    "\n"
    "TEAM is the team's place in the pack's team list, counted from 0, as the\n"
    "editor's tree lists the teams.\n";

// A whole number of decimal digits, else nothing.
std::optional<std::size_t> squad_team_number(const std::string& text) {
    std::size_t value = 0;
    // from_chars skips no spaces and takes no plus sign, nor a minus sign for an unsigned type, so
    // " 3", "+3" and "-1" are refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing characters: "3x" reads as 3 but stops at the x. A number too
    // large for size_t sets ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The team entry TEAM of the pack; throws Error with what is wrong.
kavra::Json& squad_team(kavra::Json& pack, const std::string& pack_path, std::size_t team) {
    kavra::Json* teams = kavra::member(pack, "teams");
    // A missing "teams", or one that is not an array, counts as 0 teams. The range check below
    // then throws for whatever TEAM is given, so a null pointer is not dereferenced.
    const std::size_t count = teams && teams->is_array() ? teams->size() : 0;
    // With 3 teams, TEAM 3 is refused and the message names 0 to 2. A count of 0 has its own
    // message because count - 1 would wrap round.
    if (team >= count)
        throw kavra::Error(count == 0 ? pack_path + ": the pack has no teams"
                                      : kavra::format("%s: the pack has %zu teams; TEAM is 0 to %zu", pack_path.c_str(),
                                                      count, count - 1));
    kavra::Json& entry = (*teams)[team];
    if (!entry.is_object()) throw kavra::Error(kavra::format("%s: team %zu is not an object", pack_path.c_str(), team));
    // The reference points into pack, so it is good only as long as the caller keeps that pack.
    return entry;
}

int squad_export(const std::string& pack_path, std::size_t team, const std::optional<std::string>& out_path) {
    kavra::Json pack = kavra::pack::load(pack_path);
    const std::string table = kavra::squad::export_squad(squad_team(pack, pack_path, team));
    // Standard output is buffered, so a failed write, say to a full disk, may show only at the
    // flush. Both calls are checked so that a cut-off table does not end with status 0.
    if (out_path) {
        kavra::write_file_atomic(*out_path, table);
    } else if (std::fwrite(table.data(), 1, table.size(), stdout) != table.size() || std::fflush(stdout) != 0) {
        throw kavra::Error("cannot write the table to standard output");
    }
    return 0;
}

int squad_import(const std::string& pack_path, std::size_t team, const std::string& table_path,
                 const std::optional<std::string>& out_path) {
    kavra::Json pack = kavra::pack::load(pack_path);
    kavra::Json& entry = squad_team(pack, pack_path, team);
    const std::string table = kavra::read_bounded(table_path, kavra::squad::SQUAD_TABLE);
    // entry refers into pack, so what is changed through it is what the save below writes out.
    const kavra::squad::SquadImport result = kavra::squad::import_squad(entry, table);
    for (const auto& problem : result.problems)
        std::fprintf(stderr, "%s\n", kavra::squad::problem_text(table_path, problem).c_str());
    // Warnings alone let the import go on. With an error the half-changed pack in memory is
    // dropped and the file on disk stays as it was.
    if (result.has_errors()) return 1;
    kavra::pack::save(pack, out_path.value_or(pack_path));
    return 0;
}

int run_squad(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    std::optional<std::string> out_path;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            std::printf("%s%s", SQUAD_USAGE, SQUAD_HELP);
            return 0;
        }
        // The word after -o is taken whatever it looks like. A second -o, or one with no word
        // after it, fails this test and ends in the usage message, since it starts with a dash.
        if ((arg == "-o" || arg == "--output") && i + 1 < args.size() && !out_path) {
            out_path = args[++i];
        } else if (!arg.empty() && arg[0] != '-') {
            words.push_back(arg);
        } else {
            std::fprintf(stderr, "%s", SQUAD_USAGE);
            return 2;
        }
    }
    const bool exporting = words.size() == 3 && words[0] == "export";
    const bool importing = words.size() == 4 && words[0] == "import";
    // TEAM is the third word in both forms. The size test keeps words[2] from being read when
    // there are fewer.
    const auto team = words.size() >= 3 ? squad_team_number(words[2]) : std::nullopt;
    if ((!exporting && !importing) || !team) {
        std::fprintf(stderr, "%s", SQUAD_USAGE);
        return 2;
    }
    return exporting ? squad_export(words[1], *team, out_path) : squad_import(words[1], *team, words[3], out_path);
}

}  // namespace

KAVRA_SUBCOMMAND("squad", "export PACK TEAM [-o FILE] | import PACK TEAM FILE [-o OUT]  a team's squad as CSV",
                 run_squad);
