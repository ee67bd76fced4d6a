// Free stadium slots and stadium duplication.
#include "pack/model.hpp"

#include "artwork/artwork.hpp"
#include "base/error.hpp"
#include "base/text.hpp"

#include <set>

namespace kavra::pack {

namespace {

// The artwork of a duplicated stadium: the copy must own its files, so that
// editing one stadium's artwork never changes the other's.
Json cloned_artwork(const Json& artwork, const std::optional<std::filesystem::path>& folder, int stadium_id) {
    return artwork::clone_artwork(artwork, folder, stadium_id);
}

}  // namespace

int free_stadium_id(const Json& pack) {
    std::set<std::int64_t> taken;
    if (const Json* stadiums = member(pack, "stadiums"); stadiums && stadiums->is_array())
        for (const Json& stadium : *stadiums)
            if (const Json* id = member(stadium, "stadium_id"); id && is_whole(*id)) taken.insert(id->get<std::int64_t>());
    for (int id = knowledge::STOCK_STADIUMS; id < knowledge::STADIUM_MAX; ++id)
        if (!taken.count(id)) return id;
    throw Error(format("All %d stadium slots are occupied; delete an added stadium first", knowledge::STADIUM_MAX));
}

Json clone_stadium(const Json& stadium, const Json& pack, const std::optional<std::filesystem::path>& folder) {
    if (!stadium.is_object()) throw Error("Only a stadium entry can be duplicated");
    const int id = free_stadium_id(pack);
    Json copy = stadium;
    if (Json* profile = member(copy, "stadium_profile"); profile && profile->is_object() && truthy_member(*profile, "artwork"))
        (*profile)["artwork"] = cloned_artwork((*profile)["artwork"], folder, id);
    copy["stadium_id"] = id;
    return copy;
}

}  // namespace kavra::pack
