// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints the invented stock grounds of the synthetic cartridge, one 8 x 8
// background tile at a time, in scene coordinates: scene pixel (sx, sy) is
// world point u = sx - sy, v = sy in the game's sheared projection, so the
// pitch corner (0, 0) is scene pixel (0, 0) on both background layers.
#include <array>
#include <cstdint>
#include <vector>

namespace kavra::synthetic {

// Stock pitch sizes in engine units and pages across of base layouts 0-7.
inline constexpr std::array<int, 8> STOCK_LENGTHS = {1792, 1856, 1984, 2048, 1920, 1920, 1792, 2176};
inline constexpr std::array<int, 8> STOCK_WIDTHS = {576, 640, 704, 640, 640, 576, 704, 704};
inline constexpr std::array<int, 8> STOCK_PAGES_X = {11, 11, 12, 12, 12, 11, 11, 13};

// Palette banks the scene uses: bank 0 (pitch, shared by every layout), banks
// 2-4 (the stadium's own: crowd, stand structure, end-stand crowd), bank 5
// (roof, shared) and bank 6 (advertising boards, per layout).
inline constexpr int PITCH_BANK = 0;
inline constexpr int CROWD_BANK = 2;
inline constexpr int STRUCTURE_BANK = 3;
inline constexpr int END_CROWD_BANK = 4;
inline constexpr int ROOF_BANK = 5;
inline constexpr int BOARD_BANK = 6;

// Colour indices of the pitch bank.
enum PitchColour : std::uint8_t {
    LIGHT_GRASS = 1, DARK_GRASS = 2, LINE_WHITE = 3, NET_MESH = 5, NET_SHADOW = 6, GOAL_FRAME = 7,
};

struct PaintedTile {
    int bank = 0;
    bool scenery = false;                 // stands, roof and boards (not the pitch zone)
    std::array<std::uint8_t, 64> pixels;  // colour index 0-15, row-major
};

// A rectangle of world points, bounds included.
struct WorldArea {
    int u0, u1, v0, v1;
};

// Paints the tiles of one base layout 0-7.
class ScenePainter {
public:
    explicit ScenePainter(int base_layout);
    // The tile whose top-left pixel is scene pixel (sx, sy).
    PaintedTile paint(int sx, int sy) const;
    // Tiles with the same key >= 0 are painted alike (so a caller need paint
    // only one of them); -1 for a tile that may be unlike any other.
    long long repeat_key(int sx, int sy) const;

private:
    long long repeat_key(int zone, int sx, int sy) const;

    int base_layout_;
    std::vector<WorldArea> details_;  // world areas with markings or goals
};

// Number of palette banks the layout's own stadium palette holds (2 or 3).
int stadium_banks(int base_layout);

}  // namespace kavra::synthetic
