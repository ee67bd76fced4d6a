// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files a pack names beside it: each team's "photo" and "flag", and each
// stadium profile's artwork manifest with every file that manifest names. The
// portable export and a pack saved into another folder both follow these
// references; the second copies the files to the same relative places beside
// the new file, so the pack there finds them under the names it already uses.
#include "base/json.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace kavra::pack_export {

// Calls picture(team, key, i) for the truthy "photo" and "flag" of each team
// (at position i of "teams"), then artwork(profile, i) for each stadium
// profile whose "artwork" is truthy (the stadium at position i).
template <typename J, typename Picture, typename Artwork>
void for_each_reference(J& pack, Picture&& picture, Artwork&& artwork) {
    if (auto* teams = member(pack, "teams"); teams && teams->is_array())
        for (std::size_t i = 0; i < teams->size(); ++i)
            for (const char* key : {"photo", "flag"})
                if (truthy_member((*teams)[i], key)) picture((*teams)[i], key, i);
    if (auto* stadiums = member(pack, "stadiums"); stadiums && stadiums->is_array())
        for (std::size_t i = 0; i < stadiums->size(); ++i)
            if (auto* profile = member((*stadiums)[i], "stadium_profile"); profile && truthy_member(*profile, "artwork"))
                artwork(*profile, i);
}

struct NamedFile {
    std::string relative;          // below the pack's folder, "/" between folders
    std::filesystem::path source;  // the file it names now, links followed
};

// A reference that cannot come along: outside the pack's folder, missing, or
// artwork whose manifest cannot be read.
struct LeftOut {
    std::string where;   // "teams[0].photo", "stadiums[2].stadium_profile.artwork"
    std::string name;    // as the pack (or the manifest) writes it
    std::string reason;  // the asset rule's or the reader's message
};

struct NamedFiles {
    std::vector<NamedFile> files;  // each place once, in the pack's order
    std::vector<LeftOut> left_out;
};

// The files `pack` names in `folder` (its pack file's folder). Never throws
// for what the pack holds; a file-system failure throws Error.
NamedFiles named_files(const Json& pack, const std::filesystem::path& folder);

// What copying named files into `destination` (a folder) would do.
struct CarryPlan {
    std::vector<NamedFile> copy;     // not there yet
    std::vector<NamedFile> same;     // there already with the same bytes (or the very file)
    std::vector<NamedFile> clashes;  // a different file of that name is there
};
CarryPlan plan_carry(const std::vector<NamedFile>& files, const std::filesystem::path& destination);

// Copies each file to its relative place below `destination`, creating
// folders as needed; every file goes through the atomic writer, so a failure
// leaves each target whole (old or new). Returns how many were written.
// Throws Error naming the file that failed.
std::size_t carry_files(const std::vector<NamedFile>& files, const std::filesystem::path& destination);

}  // namespace kavra::pack_export
