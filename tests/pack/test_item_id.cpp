#include "pack/item_id.hpp"

#include <gtest/gtest.h>

namespace kavra::pack {
namespace {

TEST(ItemId, ReadsEveryKindAndRefusesWhatIsNone) {
    using K = ItemId::Kind;
    const struct {
        const char* text;
        std::optional<ItemId> id;
    } cases[] = {
        {"pack", ItemId{K::pack}},
        {"teams", ItemId{K::teams}},
        {"stadiums", ItemId{K::stadiums}},
        {"team:0", ItemId::for_team(0)},
        {"team:41", ItemId::for_team(41)},
        {"player:3:19", ItemId::for_player(3, 19)},
        {"stadium:12", ItemId::for_stadium(12)},
        {"team:", std::nullopt},
        {"team:x", std::nullopt},
        {"team:-1", std::nullopt},
        {"team:+1", std::nullopt},
        {"team:1:2", std::nullopt},
        {"team:1 ", std::nullopt},
        {"player:3", std::nullopt},
        {"player:3:", std::nullopt},
        {"player:3:4:5", std::nullopt},
        {"stadium:99999999999999999999999", std::nullopt},
        {"Team:1", std::nullopt},
        {"", std::nullopt},
        {"packs", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemId::parse(c.text), c.id) << c.text;
        if (c.id) EXPECT_EQ(c.id->text(), c.text) << "written back as read";
    }
}

}  // namespace
}  // namespace kavra::pack
