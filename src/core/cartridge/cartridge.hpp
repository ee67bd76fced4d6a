// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the stock teams, kits and grounds out of the user's own dump of the
// cartridge. Only reads: nothing is ever written into the image. The layout
// (offsets, counts, character set) comes from the port's pack writer or the
// knowledge snapshot, never from this module.
#include "base/error.hpp"
#include "base/json.hpp"
#include "knowledge/port_constants.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavra::cartridge {

// The dump's bytes with any copier header removed.
using Image = std::vector<std::uint8_t>;

inline constexpr std::size_t ROM_SIZE_MIN = 1048576;

// The file is no usable cartridge, or the layout is not available.
struct NotACartridge : Error {
    using Error::Error;
};

// The layout, built once per process: from the port's tree when there is one
// (and it parses), else the snapshot's "cartridge" member. Throws
// NotACartridge when neither has it; a failure caches nothing.
const knowledge::Layout& constants();

// Each byte as its character-set character (a space for an unknown code);
// trailing white space removed, leading blanks kept.
std::string decode_name(std::span<const std::uint8_t> bytes);
// The midpoint of the band of ratings that store as the nibble (clamped to 2..9).
int nibble_to_rating(int nibble);
// Codes 1, 2, 4, 6 -> "GK", "DF", "MF", "FW"; any other code as decimal text.
inline constexpr std::array<std::pair<int, std::string_view>, 4> POSITION_BY_CODE = {
    {{1, "GK"}, {2, "DF"}, {4, "MF"}, {6, "FW"}}};
std::string decode_position(int code);

// Whether a character of a name is a letter: the ASCII letters and the
// letters of Latin-1 and Latin Extended-A and -B (up to U+024F, without the
// signs among them), as Unicode has them. The game's character set holds
// ASCII letters, the space and the full stop; a port's table may add accented
// Latin letters. The first stock name must begin with one.
bool is_name_letter(char32_t character);

// Reads a dump, drops a 512-byte copier header and checks that the layout
// fits it. Throws NotACartridge (messages name the file's base name) or Error.
Image load_rom(const std::filesystem::path& path);

// File offset of a team's roster: through its bank-7 pointer when that is
// valid and fits, else in the fixed name table.
std::size_t roster_base(const Image& rom, int team);
// {team_id, name, players[, _label, formation][, shirt, shorts, socks]}.
Json read_team(const Image& rom, int team);
// The label the team-select screen prints for the team's shape, or nothing.
std::optional<std::string> formation_label(const Image& rom, int team);
// File offset of the team's kit record, 0 meaning none.
std::size_t kit_offset(const Image& rom, int team, bool away = false);
// {shirt, shorts, socks} as "#RRGGBB", or nothing.
std::optional<Json> read_kit(const Image& rom, int team, bool away = false);
// {stadium_id, name, display_name, pitch_length, pitch_width}.
Json read_stadium(const Image& rom, int slot);
int team_count(const Image& rom);
int stadium_count(const Image& rom);

struct SummaryRow {
    int team;
    std::string name;     // the team-slot name, or "?"
    std::string players;  // the first three player names joined by ", "
};
std::vector<SummaryRow> summary(const Image& rom);

// The labels of formation bytes 0 to 15.
extern const std::array<std::string_view, 16> FORMATION_LABELS;

// The little-endian word at `offset`; throws NotACartridge when it does not
// lie inside the image.
int _word(const Image& rom, long long offset);
// Bits 0-4 red, 5-9 green, 10-14 blue, each scaled to 0-255; bit 15 ignored
// (bgr555_to_rgba, as red, green, blue).
std::array<int, 3> _bgr555_to_rgb(int word);

}  // namespace kavra::cartridge
