// SPDX-License-Identifier: GPL-3.0-or-later
// The one BGR555 converter, which the cartridge reader, the scene renderer,
// the artwork quantiser and the preview atlas all colour through.
#include "base/bgr555.hpp"

#include <gtest/gtest.h>

namespace kavra {
namespace {

TEST(Bgr555, ComponentsWidenFromFiveBitsAndBit15IsIgnored) {
    const struct {
        std::uint16_t word;
        std::uint8_t alpha;
        Rgba colour;
    } cases[] = {{0x0000, 255, {0, 0, 0, 255}},     {0x7FFF, 255, {255, 255, 255, 255}},
                 {0xFFFF, 255, {255, 255, 255, 255}}, {0x8000, 0, {0, 0, 0, 0}},
                 {0x001F, 255, {255, 0, 0, 255}},   {0x03E0, 128, {0, 255, 0, 128}},
                 {0x7C00, 255, {0, 0, 255, 255}},   {0x4210, 255, {131, 131, 131, 255}},
                 {0x0421, 7, {8, 8, 8, 7}},         {0x1234, 255, {164, 139, 32, 255}}};
    for (const auto& c : cases) EXPECT_EQ(bgr555_to_rgba(c.word, c.alpha), c.colour) << c.word;
    EXPECT_EQ(bgr555_to_rgba(0x001F).a, 255);  // opaque unless told
}

}  // namespace
}  // namespace kavra
