// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_export/team_picture.hpp"

#include "base/error.hpp"
#include "checker/team_files.hpp"

namespace kavra::pack_export {

// Runs the checker's picture rules on one reference and either returns the file they resolved or
// turns the fault into an Error that opens with the team's label.
std::filesystem::path check_team_picture(const Json& team, int index, const std::string& key,
                                         const std::filesystem::path& source) {
    // `team` is const, so operator[] cannot add a missing key; the caller must have made sure it
    // is there.
    const Json& name = team[key];
    std::filesystem::path file;
    const auto problem = checker::team_picture_problem(source, name, &file);
    if (!problem) return file;
    const std::string who = checker::team_label(team, index) + ": ";
    const std::string text = name.is_string() ? name.get_ref<const std::string&>() : plain(name);
    switch (problem->fault) {
        case checker::PictureFault::not_bmp:
            throw Error(who + key + " must be a 32-bit BMP file: " + text + " is not a BMP file");
        case checker::PictureFault::not_32_bit:
            throw Error(who + key + " must be a 32-bit BMP file: " + text + " " + problem->reason);
        case checker::PictureFault::damaged:
            throw Error(who + key + " must be a BMP file: " + text + ": " + problem->reason);
        case checker::PictureFault::unresolved:
        // These two faults concern reaching the file, not its format, so they leave the switch and
        // take the checker's own wording below.
        case checker::PictureFault::unreadable:
            break;
    }
    throw Error(who + checker::picture_finding(key, text, *problem));
}

}  // namespace kavra::pack_export
