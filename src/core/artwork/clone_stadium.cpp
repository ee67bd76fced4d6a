// SPDX-License-Identifier: GPL-3.0-or-later
// Duplicating a stadium entry: a free slot, and artwork of its own.
#include "artwork/artwork.hpp"

#include "base/error.hpp"
#include "base/text.hpp"
#include "pack/model.hpp"

namespace kavra::artwork {

Json clone_stadium(const Json& stadium, const Json& pack, const std::optional<std::filesystem::path>& folder) {
    if (!stadium.is_object()) throw Error("Only a stadium entry can be duplicated");
    const int id = pack::free_stadium_id(pack);
    Json copy = stadium;
    // The copy must own its files, so that editing one stadium's artwork never
    // changes the other's.
    if (Json* profile = member(copy, "stadium_profile"); profile && profile->is_object() && truthy_member(*profile, "artwork"))
        (*profile)["artwork"] = clone_artwork((*profile)["artwork"], folder, id);
    copy["stadium_id"] = id;
    return copy;
}

}  // namespace kavra::artwork
