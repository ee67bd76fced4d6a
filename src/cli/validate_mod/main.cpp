// SPDX-License-Identifier: GPL-3.0-or-later
// validate_mod: checks mod packs for content the game drops or misreads.
// validate_mod [-h] [--version] [--strict] [--json] [--files] packs [packs ...]
// Report lines (with --json one JSON array of findings) go to standard
// output, usage errors to standard error. The exit status is 0, 1 when a pack
// failed, 2 for a bad command line.
#include "checker/validate_mod.hpp"

#include "base/build_info.hpp"
#include "base/error.hpp"
#include "base/platform_process.hpp"
#include "base/platform_utf8.hpp"
#include "knowledge/repo.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace kavra::checker {

namespace {

// Checks packs one after another and reports the findings as text lines or as one JSON array. run
// reads the whole command line before it opens a pack, then gives each pack a Report of its own,
// passes it to validate and prints or collects what it holds. A pack with errors does not stop the
// ones after it; it only sets the flag that makes the status 1. main converts the arguments to
// UTF-8, drops the program's name and returns the status from run.
constexpr const char* USAGE = "usage: validate_mod [-h] [--version] [--strict] [--json] [--files] packs [packs ...]\n";

constexpr const char* HELP =
    "\n"
    "Check KAVRA Native mod packs for content the game loads without complaint and\n"
    "then drops or plays differently.\n"
    "\n"
    "Run it on a pack file:  validate_mod mods/my_pack.json\n"
    "It exits non-zero when anything is wrong: errors, and with --strict warnings too.\n"
    "\n"
    "The faults it exists for:\n"
    "  - a team with neither team_id nor new_team, which the game drops;\n"
    "  - a squad of more than 20 players, of which the game uses 20;\n"
    "  - player names over 8 characters, which the cartridge cannot store;\n"
    "  - ratings of a whole squad bunched in a narrow range (say all 70-90), which\n"
    "    the cartridge's eight steps turn into two or three values, so that every\n"
    "    player plays alike.\n"
    "\n"
    "positional arguments:\n"
    "  packs       one or more .json mod packs\n"
    "\n"
    "options:\n"
    "  -h, --help  show this help message and exit\n"
    "  --version   show the program's version number and licence and exit\n"
    "  --strict    treat warnings as failures too\n"
    "  --files     also open the photo and flag files the teams name: each must lie\n"
    "              inside the pack's folder and be a 32-bit BMP file the game\n"
    "              reads, as the editor's export requires\n"
    "  --json      print one JSON array of findings (file, severity, location,\n"
    "              message, and the line and column of what the location names:\n"
    "              both count from 1, the column in characters (Unicode code\n"
    "              points), and both are null for a file that could not be read)\n";

// Returns the status as well as printing, so run can leave with a single return statement.
int usage_error(std::FILE* err, const std::string& message) {
    std::fprintf(err, "%svalidate_mod: error: %s\n", USAGE, message.c_str());
    return 2;
}

// "--strict", "--json", "--files", "--help" and "--version" may be shortened to any unambiguous prefix.
bool abbreviates(const std::string& arg, const std::string& option) {
    // Compares the start of the option with the whole of arg, so "--s" and "--str" both match
    // "--strict", while "--strictly" does not. The size test keeps a bare "--" from matching. The
    // five options begin with different letters, so three characters are enough; with a second
    // option on the same letter, the order of the tests in run would decide.
    return arg.size() > 2 && option.compare(0, arg.size(), arg) == 0;
}

// Formation names come from the port's tree when the checker runs inside one,
// else from the knowledge tables the tool ships with.
void supply_formation_names() {
    if (known_formations()) return;
    try {
        FORMATION_NAMES.set(knowledge::formation_names());
    } catch (const Error&) {
        // Without the tables, formation names are reported as unchecked.
    }
}

int run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
    bool strict = false;
    bool as_json = false;
    CheckFiles files = CheckFiles::no;
    bool options_done = false;
    std::vector<std::string> packs;
    // Unknown options are gathered instead of refused at once, so one message can name them
    // together, and a --help later in the line still prints the help.
    std::vector<std::string> unknown;
    for (const std::string& arg : args) {
        // After "--" every word is a pack, even "-x.json". An empty word or a lone "-" is too
        // short to be an option and counts as a pack too.
        if (options_done || arg.size() < 2 || arg[0] != '-') {
            packs.push_back(arg);
        } else if (arg == "--") {
            options_done = true;
        } else if (arg == "-h" || abbreviates(arg, "--help")) {
            std::fprintf(out, "%s%s", USAGE, HELP);
            return 0;
        } else if (abbreviates(arg, "--version")) {
            std::fputs(version_text("validate_mod").c_str(), out);
            return 0;
        } else if (abbreviates(arg, "--strict")) {
            strict = true;
        } else if (abbreviates(arg, "--json")) {
            as_json = true;
        } else if (abbreviates(arg, "--files")) {
            files = CheckFiles::yes;
        } else {
            unknown.push_back(arg);
        }
    }
    // Tested before the unknown options, so "--bogus" alone is answered with the missing packs.
    if (packs.empty()) return usage_error(err, "the following arguments are required: packs");
    if (!unknown.empty()) {
        std::string list;
        for (const std::string& arg : unknown) list += (list.empty() ? "" : " ") + arg;
        return usage_error(err, "unrecognized arguments: " + list);
    }

    // Done once the command line is known to be good and before the first pack is checked, so help
    // and usage errors do not wait for the tables.
    supply_formation_names();
    bool failed = false;
    // Collects the findings of all packs. When there are none it is still an array, so --json
    // prints a JSON value in that case too.
    Json listed = Json::array();
    for (const std::string& path : packs) {
        // Made anew for each pack, so that findings of one pack neither show under the next nor
        // make it fail.
        Report report;
        if (as_json) {
            // Handed to validate along with the report, then asked below for the place in the text
            // that belongs to each finding's item.
            JsonPositions positions;
            validate(path_from_utf8(path), report, &positions, files);
            for (const Finding& finding : findings(report)) {
                Json entry = Json::object();
                entry["file"] = path;
                entry["severity"] = severity_text(finding.severity);
                entry["location"] = finding.location;
                entry["message"] = finding.message;
                // Line and column start as null so that both keys are present in every entry, and
                // they are filled in only when there is a text to look them up in.
                entry["line"] = nullptr;
                entry["column"] = nullptr;
                if (positions.holds_text()) {
                    const TextPosition at = positions.find(finding.item);
                    entry["line"] = at.line;
                    entry["column"] = at.column;
                }
                listed.push_back(std::move(entry));
            }
            // A pack with two warnings and no errors leaves the status at 0, but makes it 1 with
            // --strict. The flag is never set back, so one failed pack decides the status for the
            // whole run.
            if (!report.errors.empty() || (strict && !report.warnings.empty())) failed = true;
            continue;
        }
        // The text report prints messages without line and column, so no positions are asked for.
        validate(path_from_utf8(path), report, nullptr, files);
        std::fprintf(out, "== %s\n", path.c_str());
        for (const std::string& error : report.errors) std::fprintf(out, "   ERROR   %s\n", error.c_str());
        for (const std::string& warning : report.warnings) std::fprintf(out, "   warning %s\n", warning.c_str());
        if (report.errors.empty() && report.warnings.empty()) std::fprintf(out, "   looks good\n");
        if (!report.errors.empty() || (strict && !report.warnings.empty())) failed = true;
    }
    // Written once, after the last pack, because an array for each pack would not be a single JSON
    // value.
    if (as_json) std::fputs(dump_json(listed, 2, true).c_str(), out);
    std::fflush(out);
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace kavra::checker

int main(int argc, char** argv) {
    const std::vector<std::string> words = kavra::utf8_arguments(argc, argv);
    // Skips the program's name. The test for an empty list keeps begin() + 1 from stepping past
    // the end.
    const int status =
        kavra::checker::run(std::vector<std::string>(words.begin() + (words.empty() ? 0 : 1), words.end()), stdout, stderr);
    // A pack dropped on the program in Explorer: the window would close before
    // the findings could be read.
    if (kavra::console_closes_with_program()) {
        std::fputs("\nPress Enter to close this window.\n", stdout);
        // Makes sure the prompt is on the screen before getchar starts to wait.
        std::fflush(stdout);
        // Returns at Enter, or at once when the input has ended. What was typed is ignored.
        std::getchar();
    }
    // The status was fixed before the wait, so the pause does not change what the caller sees.
    return status;
}
