// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every cartridge test starts from fresh caches, with the knowledge module
// pointed at the fixture port tree (formations, team names and layout).
#include "base/text.hpp"
#include "cartridge/cartridge.hpp"
#include "cartridge/cartridge_testing.hpp"
#include "knowledge/repo.hpp"
#include "knowledge/repo_testing.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace kavra::test {

// The overrides behind these hooks are process-wide, so TearDown clears them even though SetUp
// sets most of them again: a test may swap the layout, data directory or packaged setting in its
// body, and the next test, from this fixture or another in the same binary, won't inherit it.
class CartridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory is switched before the caches are emptied, so whatever is loaded next
        // comes from the fixture tree.
        knowledge::_set_data_dir_for_tests(fixture("port") / "mod_studio");
        knowledge::_reset_cache_for_tests();
        cartridge::_set_layout_for_tests(std::nullopt);
    }
    void TearDown() override {
        knowledge::_set_data_dir_for_tests(std::nullopt);
        knowledge::_set_packaged_for_tests(std::nullopt);
        knowledge::_reset_cache_for_tests();
        cartridge::_set_layout_for_tests(std::nullopt);
    }
};

// A small layout for hand-made images: 2 players of 4-byte names, 7-byte
// attribute records, charset A-Z at 1-26 and "." at 27.
inline knowledge::Layout small_layout() {
    // Player p of team t has its name at 0x100 + (2t + p) * 4, so team 1 starts at 0x108. The
    // tables don't overlap for 3 teams and all end below 0x400; only formations, kits and
    // relocated rosters need a larger image.
    knowledge::Layout layout;
    layout.values = {{"ROM_NAME_BASE", 0x100},         {"ROM_ATTR_BASE", 0x200},
                     {"ROM_PLAYERS_PER_TEAM", 2},      {"ROM_NAME_BYTES", 4},
                     {"ROM_ATTR_BYTES", 7},            {"ROM_STOCK_TEAMS", 3},
                     {"ROM_FORMATION_PTRS", 0x300},    {"ROM_FORMATION_BANK", 1},
                     {"ROM_KIT_STRIDE", 16},           {"ROM_KIT_SHIRT", 0},
                     {"ROM_KIT_SHORTS", 2},            {"ROM_KIT_SOCKS", 4},
                     {"ROM_KIT_PTRS_HOME", 0x340},     {"ROM_KIT_PTRS_AWAY", 0x360},
                     {"ROM_KIT_PTR_TEAMS", 2},         {"ROM_KIT_BANK", 0x81},
                     {"ROM_STADIUMS", 2},              {"ROM_STADIUM_NAME_BASE", 0x380},
                     {"ROM_STADIUM_NAME_BYTES", 8},    {"ROM_STADIUM_PITCH_BASE", 0x3A0},
                     {"ROM_ROSTER_PTRS", 0x3C0},       {"ROM_ROSTER_BYTES", 8},
                     {"nibble_min", 2},                {"nibble_max", 9}};
    layout.charset[0] = " ";
    for (int i = 0; i < 26; ++i) layout.charset[i + 1] = std::string(1, static_cast<char>('A' + i));
    layout.charset[27] = ".";
    return layout;
}

// Low byte first: 0x8100 at 0x340 stores 0x00 there and 0x81 at 0x341. The at() calls throw if a
// test aims outside its image, instead of writing past it.
inline void put_word(cartridge::Image& rom, std::size_t at, int word) {
    rom.at(at) = static_cast<std::uint8_t>(word & 0xFF);
    rom.at(at + 1) = static_cast<std::uint8_t>(word >> 8);
}

// Letters as codes of small_layout()'s charset (space -> 0).
inline std::vector<std::uint8_t> codes(const std::string& text) {
    std::vector<std::uint8_t> out;
    // Takes capitals, blanks and full stops only; a lowercase 'a' would become 33, which the small
    // charset lacks.
    for (const char c : text) out.push_back(c == ' ' ? 0 : c == '.' ? 27 : static_cast<std::uint8_t>(c - 'A' + 1));
    return out;
}

inline void put_bytes(cartridge::Image& rom, std::size_t at, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) rom.at(at + i) = bytes[i];
}

}  // namespace kavra::test
