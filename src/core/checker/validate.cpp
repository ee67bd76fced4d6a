// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a pack file or a pack in memory: the top-level steps.
#include "checker/checks_common.hpp"
#include "checker/validate_mod.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/platform_utf8.hpp"
#include "base/text.hpp"
#include "checker/team_files.hpp"
#include "profile/stadium_profile.hpp"

#include <string_view>

namespace kavra::checker {

using detail::given;

namespace {

// Reads a pack into memory, stops at the first gate it fails (existence, reading, encoding,
// byte-order mark, syntax) and hands the parsed value to the checks that also serve a pack held in
// memory. Those go from the top-level shape through the stadiums to the teams and add to one
// shared Report; a wrong shape ends the steps that depend on it. Afterwards the report's parallel
// lists of texts and places can be split into findings with a severity, location, message and
// item.
const char* const BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The system's reason without the file name the reader puts in front.
std::string reason_of(const Error& error, const std::filesystem::path& path) {
    // The prefix goes only when it really stands in front, so a message of another form passes
    // whole: for p.json, "p.json: denied" becomes "denied".
    std::string message = error.what();
    const std::string prefix = path_to_utf8(path) + ": ";
    if (message.compare(0, prefix.size(), prefix) == 0) message.erase(0, prefix.size());
    return message;
}

// Whether the character at a syntax error's place (line and column from 1, the
// column in characters) opens a comment: the lenient reader of the studio and
// of kavra-mod accepts comments, the game's strict one does not.
bool opens_comment(std::string_view text, int line, int column) {
    // After the loop `at` is the byte offset where the wanted line begins; a text with fewer lines
    // than that gives false.
    std::size_t at = 0;
    for (int l = 1; l < line; ++l) {
        at = text.find('\n', at);
        if (at == std::string_view::npos) return false;
        ++at;
    }
    // Columns count characters while `at` counts bytes, so each step also passes the UTF-8
    // continuation bytes (10xxxxxx). In a line starting with a two-byte letter and then //, column
    // 2 is byte 2 of the line.
    for (int c = 1; c < column && at < text.size(); ++c) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at + 1 < text.size() && text[at] == '/' && (text[at + 1] == '/' || text[at + 1] == '*');
}

// An empty directory means the current one, and a failure gives the argument back as it came. The
// dots are folded by text alone, so /a/b/../c becomes /a/c without following symbolic links.
std::filesystem::path absolute_directory(const std::filesystem::path& directory) {
    std::error_code ec;
    std::filesystem::path resolved = std::filesystem::absolute(directory.empty() ? "." : directory, ec);
    return ec ? directory : resolved.lexically_normal();
}

}  // namespace

void validate(const std::filesystem::path& path, Report& report, JsonPositions* positions) {
    validate(path, report, positions, CheckFiles::no);
}

void validate(const std::filesystem::path& path, Report& report, JsonPositions* positions, CheckFiles files) {
    const std::string where = path_to_utf8(path);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        report.error(where, "no such file");
        return;
    }
    std::string text;
    try {
        text = read_bounded(path, read_limit::PACK_TO_CHECK);
    } catch (const Error& e) {
        report.error(where, "cannot be read: " + reason_of(e, path));
        return;
    }
    // Settled before parsing, so that opens_comment can rely on well-formed characters when it
    // counts columns.
    if (!is_valid_utf8(text)) {
        report.error(where, "cannot be read: the file is not UTF-8 text");
        return;
    }
    // The mark is itself valid UTF-8 and passes the test above, so it needs a test of its own
    // before the parser sees it.
    if (text.rfind(BYTE_ORDER_MARK, 0) == 0) {
        report.error(where, "line 1: unexpected UTF-8 byte-order mark; save the file without one");
        return;
    }
    Json pack;
    try {
        pack = positions ? parse_json(text, *positions) : parse_json(text);
    } catch (const JsonSyntaxError& e) {
        std::string message = format("line %d: ", e.line) + e.reason;
        if (opens_comment(text, e.line, e.column))
            message += "; comments are not part of the strict JSON the game reads: save the pack from the studio or "
                       "run `kavra-mod fmt`";
        report.error(where, message);
        return;
    }
    // Made absolute first because a bare name such as pack.json has an empty parent path; this way
    // its parent is the current folder.
    validate_data(pack, report, std::filesystem::absolute(path, ec).parent_path(), where, nullptr, files);
}

void validate_data(const Json& pack, Report& report, const std::filesystem::path& directory,
                   const std::string& where, profile::ProfileCache* cache, CheckFiles files) {
    if (!pack.is_object()) {
        report.error(where, "the file must hold one object");
        return;
    }
    if (!truthy_member(pack, "name"))
        report.error(where, "no \"name\"; it is how the menu lists the pack and how the saved selection finds it again");

    // Stands in for an absent or misshapen list, so that check_stadium_count is handed an array in
    // either case.
    static const Json no_stadiums = Json::array();
    const Json* stadiums = given(pack, "stadiums");
    const bool stadium_list = stadiums && stadiums->is_array();
    if (stadium_list) {
        // One set spans the whole loop; the teams get their own further down, so stadium ids and
        // team ids do not mix.
        SeenIds seen;
        for (std::size_t i = 0; i < stadiums->size(); ++i) check_stadium(report, (*stadiums)[i], static_cast<int>(i), seen);
    } else if (stadiums) {
        report.error(where, "\"stadiums\" must be an array", {"stadiums"});
    }
    check_stadium_count(report, where, pack, stadium_list ? *stadiums : no_stadiums);
    profile::validate_pack_data(pack, absolute_directory(directory), report, cache);

    const bool changes_stadiums = truthy_member(pack, "stadiums");
    const Json* teams = given(pack, "teams");
    if (!teams) {
        if (!changes_stadiums) report.error(where, "no \"teams\" or \"stadiums\", so the pack changes nothing");
        return;
    }
    if (!teams->is_array()) {
        report.error(where, "\"teams\" must be an array", {"teams"});
        return;
    }
    if (teams->empty() && !changes_stadiums) report.warn(where, "\"teams\" is empty, so the pack changes nothing", {"teams"});

    const auto formations = known_formations();
    // Counted over the whole list before the single teams are checked, so too many added teams
    // give one finding, not one for each team over the limit.
    std::size_t added = 0;
    for (const Json& team : *teams)
        if (team.is_object() && truthy_member(team, "new_team")) ++added;
    if (added > static_cast<std::size_t>(ADDED_SLOTS))
        report.error("teams", format("%zu added teams; there are %d slots for them", added, ADDED_SLOTS), {"teams"});
    SeenIds seen;
    for (std::size_t i = 0; i < teams->size(); ++i)
        check_team(report, (*teams)[i], static_cast<int>(i), formations, seen);
    if (files == CheckFiles::yes) check_team_files(report, pack, absolute_directory(directory));
}

std::vector<Finding> findings(const Report& report) {
    std::vector<Finding> out;
    out.reserve(report.errors.size() + report.warnings.size());
    const auto add = [&](Severity severity, const std::vector<std::string>& texts, const std::vector<Place>& places) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            Finding finding{severity, {}, texts[i], {}};
            // An empty location means the text carries no prefix to cut: the whole text stays the
            // message and only the item is taken over.
            if (i < places.size() && places[i].where.empty()) {
                finding.item = places[i].item;
            } else if (i < places.size() && texts[i].size() >= places[i].where.size() + 2 &&
                       texts[i].compare(0, places[i].where.size(), places[i].where) == 0) {
                // The two characters skipped are the ": " between location and message: "teams:
                // too many" splits into "teams" and "too many".
                finding.location = places[i].where;
                finding.message = texts[i].substr(places[i].where.size() + 2);
                finding.item = places[i].item;
            }
            out.push_back(std::move(finding));
        }
    };
    add(Severity::error, report.errors, report.error_places);
    add(Severity::warning, report.warnings, report.warning_places);
    return out;
}

}  // namespace kavra::checker
