// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/team_files.hpp"

#include "checker/checks_common.hpp"
#include "checker/validate_mod.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/text.hpp"
#include "bitmap/bmp.hpp"
#include "profile/stadium_profile.hpp"

namespace kavra::checker {

namespace fs = std::filesystem;

namespace {

// Opens the pictures that a pack's teams name and reports those the game could not read.
// check_team_files goes through the teams, team_picture_problem finds the first fault of a
// picture, and picture_finding turns that fault into a sentence under the label from team_label.
// The steps in team_picture_problem build on each other: resolve the name, read the start,
// recognise the format, then read the headers.
bool bmp_named(const Json& name) {
    if (!name.is_string()) return false;
    const std::string lower = to_lower_ascii(name.get_ref<const std::string&>());
    return lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".bmp") == 0;
}

// The reader's message without the name it was given.
std::string without_name(const std::string& message, const std::string& name) {
    const std::string prefix = name + ": ";
    // The prefix goes only if the message really begins with it: for the name "a.bmp", the message
    // "a.bmp: too short" becomes "too short".
    return message.compare(0, prefix.size(), prefix) == 0 ? message.substr(prefix.size()) : message;
}

}  // namespace

// Returns the first fault found, or nothing if the picture passes. Failures of the called
// functions that arrive as Error or FileReadError become a PictureProblem.
std::optional<PictureProblem> team_picture_problem(const fs::path& directory, const Json& name, fs::path* resolved) {
    fs::path file;
    try {
        file = profile::resolve_asset(directory, name);
    } catch (const Error& e) {
        return PictureProblem{PictureFault::unresolved, e.what()};
    }
    // Filled in as soon as the name resolves, so a caller gets the path even when a later step
    // finds a fault. It stays untouched if resolving fails, and may be null.
    if (resolved) *resolved = file;
    // The headers and the size tell all the rules need: a check after each
    // edit reads no more of a large photograph than its start.
    std::string start;
    std::uint64_t size = 0;
    try {
        BoundedFile opened(file, read_limit::PICTURE);
        size = opened.size();
        start = opened.read_start(bitmap::HEAD_BYTES);
    } catch (const FileReadError& e) {
        return PictureProblem{PictureFault::unreadable, e.reason};
    }
    if (!bitmap::is_bmp(start)) return PictureProblem{PictureFault::not_bmp, "is not a BMP file"};
    const std::string label = file.string();
    try {
        // The real size is passed along with the start, because the text read here may hold only
        // part of the file.
        const bitmap::BmpInfo info = bitmap::read_bmp_info(start, size, label);
        if (info.bits != 32)
            return PictureProblem{PictureFault::not_32_bit, format("has %d bits per pixel", info.bits), info.bits};
    } catch (const Error& e) {
        // The label was handed to the reader only as a name for its messages, and picture_finding
        // adds the pack's own name, so the path is cut off here.
        return PictureProblem{PictureFault::damaged, without_name(e.what(), label)};
    }
    return std::nullopt;
}

// Gives the path without opening the file, so a result does not mean that the picture is readable.
std::optional<fs::path> team_picture_file(const fs::path& directory, const Json& name) {
    try {
        return profile::resolve_asset(directory, name);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string team_label(const Json& team, int index) {
    std::string where = team_location(team, index);
    const Json* name = member(team, "name");
    // An added team already carries its name in team_location, so the name is appended only for
    // the others, as in "team 5 (Name)".
    if (!truthy_member(team, "new_team") && name && name->is_string() && !name->get_ref<const std::string&>().empty())
        where += " (" + name->get_ref<const std::string&>() + ")";
    return where;
}

std::string picture_finding(const std::string& key, const std::string& name, const PictureProblem& problem) {
    const std::string file = key + " " + name;
    // The reason is a complete message for some faults and a phrase for others: for not_32_bit it
    // is "has 24 bits per pixel", which continues the sentence after the file name. A changed
    // reason must still fit its case here.
    switch (problem.fault) {
        case PictureFault::unresolved: return file + ": " + problem.reason;
        case PictureFault::unreadable: return file + " cannot be read: " + problem.reason;
        case PictureFault::not_bmp: return file + " is not a BMP file; the game reads 32-bit BMP files";
        case PictureFault::damaged: return file + ": " + problem.reason;
        case PictureFault::not_32_bit: return file + " " + problem.reason + "; the game reads 32-bit BMP files";
    }
    // Reached only by a value outside the listed faults; a new fault needs its own case above.
    return file;
}

void check_team_files(Report& report, const Json& pack, const fs::path& directory) {
    const Json* teams = member(pack, "teams");
    if (!teams || !teams->is_array()) return;
    for (std::size_t i = 0; i < teams->size(); ++i) {
        const Json& team = (*teams)[i];
        // Skipped quietly, because check_team reports an entry that is not an object.
        if (!team.is_object()) continue;
        for (const char* key : {"photo", "flag"}) {
            const Json* name = detail::given(team, key);
            // Names that are not text or lack the .bmp ending are left to check_picture. This test
            // also ensures that the name can be read as a string below.
            if (!name || !bmp_named(*name)) continue;
            if (const auto problem = team_picture_problem(directory, *name))
                report.error(team_label(team, static_cast<int>(i)),
                             picture_finding(key, name->get_ref<const std::string&>(), *problem),
                             {"teams", static_cast<int>(i), key});
        }
    }
}

}  // namespace kavra::checker
