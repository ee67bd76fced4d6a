// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed limits of the cartridge that no pack states. Every module takes them
// from here; the pack checker names some of them its own way
// (checker/validate_mod.hpp) but holds no value of its own.
#include <array>
#include <climits>
#include <string_view>
#include <utility>

// The C library's <limits.h> defines NAME_MAX (the longest file name) as a
// macro, which would replace the constant below wherever it is named. Take
// <climits> in first, so its guard keeps it from coming back, and drop it.
#undef NAME_MAX

namespace kavra::knowledge {

inline constexpr int RATING_NIBBLE_MIN = 2;
inline constexpr int RATING_NIBBLE_MAX = 9;
inline constexpr std::string_view NAME_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz .";
inline constexpr int NAME_MAX = 8;
inline constexpr std::array<std::string_view, 4> POSITIONS = {"GK", "DF", "MF", "FW"};
inline constexpr std::array<std::string_view, 3> TACTICS = {"attacking", "balanced", "defensive"};
inline constexpr int SQUAD_SLOTS = 20;
inline constexpr int STARTING_XI = 11;
inline constexpr int RESERVE_KEEPER = 11;
// Role values of formation slots and their names.
inline constexpr std::array<std::pair<int, std::string_view>, 5> ROLE_NAMES = {
    {{1, "DF"}, {2, "MF"}, {3, "FW"}, {5, "DF+"}, {6, "MF+"}}};
inline constexpr int STOCK_TEAMS = 36;
inline constexpr int ADDED_SLOTS = 6;
inline constexpr int STADIUM_MAX = 32;
inline constexpr int STOCK_STADIUMS = 8;
inline constexpr std::pair<int, int> PITCH_LENGTH = {100, 140};
inline constexpr std::pair<int, int> PITCH_WIDTH = {64, 96};
inline constexpr int PLATE_CHARS = 12;
inline constexpr int STADIUM_NAME_CHARS = 7;
inline constexpr int DISPLAY_NAME_CHARS = 12;
inline constexpr int KIT_RECORDS = 84;
inline constexpr std::array<int, 8> SHARED_KIT_TEAMS = {15, 18, 19, 20, 21, 22, 23, 26};

// The ratings in pack order; the first nine reach the cartridge.
inline constexpr std::array<std::string_view, 10> ATTRIBUTES = {
    "acceleration", "speed", "shooting", "technique", "balance",
    "intelligence", "dribbling", "jumping", "stamina", "goalkeeping"};
inline constexpr std::array<std::string_view, 9> ATTRIBUTES_WRITTEN = {
    "acceleration", "speed", "shooting", "technique", "balance", "intelligence", "dribbling", "jumping", "stamina"};

}  // namespace kavra::knowledge
