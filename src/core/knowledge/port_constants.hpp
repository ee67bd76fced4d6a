// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cartridge layout written down in the port's pack writer
// (KAVRANative/kavra_mod_rom.c): file offsets, counts, the name character set
// and the nibble range. The knowledge snapshot carries it as its "cartridge"
// member; the cartridge reader takes it over as its layout.
#include "base/json.hpp"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kavra::knowledge {

// The layout names looked for in the port's source, in this order.
inline constexpr std::array<std::string_view, 26> NEEDED = {
    "ROM_NAME_BASE",        "ROM_ATTR_BASE",          "ROM_PLAYERS_PER_TEAM",
    "ROM_NAME_BYTES",       "ROM_ATTR_BYTES",         "ROM_STOCK_TEAMS",
    "ROM_TEAMS",            "ROM_FORMATION_PTRS",     "ROM_FORMATION_BANK",
    "ROM_FORMATION_RECORD_BYTES", "ROM_KIT_BASE",     "ROM_KIT_STRIDE",
    "ROM_KIT_SHIRT",        "ROM_KIT_SHORTS",         "ROM_KIT_PTRS_HOME",
    "ROM_KIT_PTRS_AWAY",    "ROM_KIT_PTR_TEAMS",      "ROM_KIT_BANK",
    "ROM_KIT_SOCKS",        "ROM_STADIUMS",           "ROM_STADIUM_NAME_BASE",
    "ROM_STADIUM_NAME_BYTES", "ROM_STADIUM_PITCH_BASE", "ROM_CELL_TABLE",
    "ROM_CELLS",            "ROM_ROSTER_PTRS"};

struct Layout {
    // Every needed name that was found, ROM_ROSTER_BYTES, nibble_min, nibble_max.
    std::map<std::string, long long, std::less<>> values;
    // Byte code -> one character (UTF-8). Codes the map lacks decode as a space.
    std::map<int, std::string> charset;

    std::optional<long long> get(std::string_view name) const;
    // The value, or Error "the cartridge layout has no <name>".
    long long need(std::string_view name) const;
};

// One layout value text as the port writes it: decimal without leading zeros,
// or 0x/0X, 0o/0O, 0b/0B prefixed; nothing for anything else.
std::optional<long long> _parse_int_literal(std::string_view text);

// Reads the layout from the port's source tree rooted at `root`. Throws Error
// when the file is missing or has no character-set table.
Layout _parse_c(const std::filesystem::path& root);

// The snapshot form: numbers in the order of NEEDED, ROM_ROSTER_BYTES, then
// "charset" keyed by decimal text, then nibble_min and nibble_max.
Json layout_to_json(const Layout& layout);
// The inverse; non-numeric members other than "charset" are ignored.
Layout layout_from_json(const Json& object);

}  // namespace kavra::knowledge
