// SPDX-License-Identifier: GPL-3.0-or-later
// The invented grounds: a striped pitch with its markings and goals, grass
// around it, advertising boards, and stands with crowd, aisles and
// a roof. Everything outside the pitch zone repeats every 32 pixels (crowd,
// roof) or every 128 units (boards) so that the grounds need few metatile
// blocks.
#include "stadium_scene.hpp"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace kavra::synthetic {

namespace {

int floor_mod(int a, int m) { return ((a % m) + m) % m; }
int floor_div(int a, int m) { return (a - floor_mod(a, m)) / m; }

// Extent of the zones around the pitch, in engine units.
constexpr int FIELD_MARGIN_U = 144;   // beyond each goal line (the nets take 80)
constexpr int FIELD_MARGIN_FAR = 48;  // beyond the far touchline
constexpr int FIELD_MARGIN_NEAR = 40; // beyond the near touchline
constexpr int BOARD_DEPTH = 16;
constexpr int ROOF_EDGE = -196;       // the far roof covers v below this
constexpr int TIER_WALL = -136;       // a concrete wall between the far tiers
constexpr int AISLE_PERIOD = 256;     // stairs between blocks of seats, in scene pixels

constexpr int NET_DEPTH = 80;
constexpr int GOAL_HALF_WIDTH = 48;
constexpr int CIRCLE_RADIUS = 96;

enum class Zone { field, boards, roof, aisle, tier_wall, far_stand, end_stand, near_stand };

struct Ground {
    int layout, length, width, half;
};

Ground ground_of(int b) { return {b, STOCK_LENGTHS[b], STOCK_WIDTHS[b], STOCK_WIDTHS[b] / 2}; }

Zone zone_of(const Ground& g, int cx, int cy) {
    const int u = cx - cy, v = cy;
    if (u >= -FIELD_MARGIN_U && u <= g.length + FIELD_MARGIN_U && v >= -FIELD_MARGIN_FAR &&
        v <= g.width + FIELD_MARGIN_NEAR)
        return Zone::field;
    if (u >= -FIELD_MARGIN_U - BOARD_DEPTH && u <= g.length + FIELD_MARGIN_U + BOARD_DEPTH &&
        v >= -FIELD_MARGIN_FAR - BOARD_DEPTH && v <= g.width + FIELD_MARGIN_NEAR + BOARD_DEPTH)
        return Zone::boards;
    if (v < ROOF_EDGE) return Zone::roof;
    if (floor_mod(cx, AISLE_PERIOD) == 0) return Zone::aisle;
    if (v < -FIELD_MARGIN_FAR - BOARD_DEPTH) return v >= TIER_WALL && v < TIER_WALL + 8 ? Zone::tier_wall : Zone::far_stand;
    if (v > g.width + FIELD_MARGIN_NEAR + BOARD_DEPTH) return Zone::near_stand;
    return Zone::end_stand;
}

// Within `tolerance` of a circle of `radius` around a point (dx, dy away).
bool on_circle(int dx, int dy, double radius, double tolerance) {
    const double reach = radius + tolerance;
    if (std::abs(dx) > reach || std::abs(dy) > reach) return false;
    return std::abs(std::sqrt(static_cast<double>(dx * dx + dy * dy)) - radius) <= tolerance;
}

bool in_disc(int dx, int dy, double radius) { return dx * dx + dy * dy <= radius * radius; }

// The markings of one half, with `a` the distance from that half's goal line.
bool half_markings(const Ground& g, int a, int v) {
    if (a < -1 || a > 300) return false;
    const int dv = std::abs(v - g.half);
    const bool penalty_area = (a <= 256 && std::abs(dv - 192) <= 1) || (std::abs(a - 256) <= 1 && dv <= 192);
    const bool goal_area = (a <= 96 && std::abs(dv - 96) <= 1) || (std::abs(a - 96) <= 1 && dv <= 96);
    const bool spot = in_disc(a - 176, dv, 2.5);
    const bool arc = a > 257 && on_circle(a - 176, dv, CIRCLE_RADIUS, 1.5);
    const bool corner = a >= 0 && (on_circle(a, v, 16, 1.0) || on_circle(a, g.width - v, 16, 1.0));
    return penalty_area || goal_area || spot || arc || corner;
}

bool marking(const Ground& g, int u, int v) {
    const bool along = u >= -1 && u <= g.length + 1, across = v >= -1 && v <= g.width + 1;
    if (along && (std::abs(v) <= 1 || std::abs(v - g.width) <= 1)) return true;
    if (across && (std::abs(u) <= 1 || std::abs(u - g.length) <= 1 || std::abs(u - g.length / 2) <= 1)) return true;
    if (!along || !across) return false;
    const int du = u - g.length / 2, dv = v - g.half;
    if (on_circle(du, dv, CIRCLE_RADIUS, 1.5) || in_disc(du, dv, 3)) return true;
    return half_markings(g, u, v) || half_markings(g, g.length - u, v);
}

// A goal seen from above: frame, mesh and the shadow under the net; `depth`
// runs from the goal line (0) to the back of the net (NET_DEPTH).
std::uint8_t goal_pixel(const Ground& g, int depth, int u, int v) {
    const int dv = std::abs(v - g.half);
    if (std::abs(dv - GOAL_HALF_WIDTH) <= 1 || depth >= NET_DEPTH - 1) return GOAL_FRAME;
    return floor_mod(u, 8) == 0 || floor_mod(v, 8) == 0 ? NET_MESH : NET_SHADOW;
}

std::uint8_t field_pixel(const Ground& g, int sx, int sy) {
    const int u = sx - sy, v = sy;
    const int post_v = std::abs(v - g.half) - GOAL_HALF_WIDTH;
    if (in_disc(u, post_v, 3) || in_disc(u - g.length, post_v, 3)) return GOAL_FRAME;
    if (marking(g, u, v)) return LINE_WHITE;
    if (std::abs(v - g.half) <= GOAL_HALF_WIDTH + 1) {
        if (u < 0 && u >= -NET_DEPTH) return goal_pixel(g, -u, u, v);
        if (u > g.length && u <= g.length + NET_DEPTH) return goal_pixel(g, u - g.length, u, v);
    }
    // The mowing stripes run on beyond the lines, as far as the boards.
    return floor_mod(u, 128) < 64 ? LIGHT_GRASS : DARK_GRASS;
}

// Boards: panels 32 units long in two alternating colours, white lettering,
// a dark separator between panels.
std::uint8_t board_pixel(const Ground& g, int sx, int sy) {
    const int u = sx - sy, v = sy;
    const bool side = v < -FIELD_MARGIN_FAR || v > g.width + FIELD_MARGIN_NEAR;
    const int along = side ? u : v, across = side ? v : u;
    const int local = floor_mod(along, 32);
    if (local < 2) return 7;
    const int row = floor_mod(across, 16);
    if (local >= 6 && local < 28 && row >= 5 && row <= 10 && floor_mod(local, 6) < 4) return 1;
    const int pair = (v > g.width ? 2 : 0) + (!side ? 1 : 0);
    return static_cast<std::uint8_t>(2 + floor_mod(floor_div(along, 32) + pair, 4));
}

std::uint8_t roof_pixel(int sx, int sy) {
    if (sy >= ROOF_EDGE - 4) return 3;          // the roof's front edge
    if (floor_mod(sx, 64) < 2) return 4;         // girders
    return floor_mod(sx, 4) == 0 ? 2 : 1;        // corrugated sheets
}

std::uint8_t structure_pixel(Zone zone, int sx, int sy) {
    if (zone == Zone::aisle) {
        if (floor_mod(sx, 8) == 7) return 3;     // handrail
        return floor_mod(sy, 4) < 2 ? 1 : 2;     // steps
    }
    if (floor_mod(sx, 32) == 0) return 6;        // joints in the tier wall
    return floor_mod(sy, 8) < 2 ? 5 : 4;
}

std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352d;
    h ^= h >> 15;
    h *= 0x846ca68b;
    return h ^ (h >> 16);
}

// Crowd: seats 4 pixels wide in rows 8 pixels high, repeating every 32
// pixels. How full the stands are, and what people wear, depends on the layout.
std::uint8_t crowd_pixel(const Ground& g, Zone zone, int sx, int sy) {
    static constexpr int DENSITY[8] = {90, 60, 85, 75, 95, 70, 50, 80};
    const int lx = floor_mod(sx, 4), ly = floor_mod(sy, 8);
    const int seat_x = floor_mod(floor_div(sx, 4), 8), seat_y = floor_mod(floor_div(sy, 8), 4);
    const std::uint32_t h = mix(static_cast<std::uint32_t>(seat_x + 8 * seat_y + 32 * g.layout + 512 * static_cast<int>(zone)));
    if (ly == 7) return 11;                      // step shadow
    if (ly == 6) return 10;                      // step
    const bool occupied = static_cast<int>(h % 100) < DENSITY[g.layout];
    if (!occupied) return ly < 3 && lx < 3 ? 1 : 2;  // empty seat
    if (ly < 2) {
        if (lx == 0 || lx == 3) return ly == 0 ? 2 : 1;
        return ly == 0 && (h >> 8) % 3 == 0 ? 5 : static_cast<std::uint8_t>(3 + (h >> 10) % 2);
    }
    // Layouts 2 and 5 have a two-coloured banner display on the far stand.
    if (zone == Zone::far_stand && (g.layout == 2 || g.layout == 5)) return floor_mod(floor_div(sx, 16), 2) ? 12 : 13;
    static constexpr std::uint8_t SHIRTS[4] = {6, 7, 8, 9};
    return SHIRTS[((h >> 12) + static_cast<unsigned>(g.layout)) % (g.layout % 2 ? 2 : 4)];
}

// Where the pitch zone has detail beyond stripes: the markings, goals and
// posts, with a margin of 2 units (the touchlines are kept apart).
std::vector<WorldArea> detail_areas(const Ground& g) {
    const int l = g.length, w = g.width, h = g.half, c = l / 2;
    std::vector<WorldArea> areas = {{c - 2, c + 2, -2, w + 2}, {c - 98, c + 98, h - 98, h + 98}};
    // One half's areas with `a` the distance from its goal line, mapped to u.
    const auto half = [&](int a0, int a1, int v0, int v1) {
        areas.push_back({a0, a1, v0, v1});
        areas.push_back({l - a1, l - a0, v0, v1});
    };
    half(-2, 2, -2, w + 2);                                 // goal line
    half(-2, 18, -2, 18);                                   // corner arcs
    half(-2, 18, w - 18, w + 2);
    half(-2, 258, h - 194, h - 190);                        // penalty area
    half(-2, 258, h + 190, h + 194);
    half(254, 258, h - 194, h + 194);
    half(-2, 98, h - 98, h - 94);                           // goal area
    half(-2, 98, h + 94, h + 98);
    half(94, 98, h - 98, h + 98);
    half(172, 180, h - 4, h + 4);                           // penalty spot
    half(256, 274, h - 98, h + 98);                         // arc
    half(-NET_DEPTH - 4, 4, h - GOAL_HALF_WIDTH - 4, h + GOAL_HALF_WIDTH + 4);  // goal, net, posts
    return areas;
}

}  // namespace

// A key under which tiles of repeating content share one painting, or -1
// when the tile must be painted pixel by pixel.
long long ScenePainter::repeat_key(int zone_number, int sx, int sy) const {
    const Zone zone = static_cast<Zone>(zone_number);
    const auto key = [zone](long long a, long long b) { return (static_cast<long long>(zone) << 40) | (a << 20) | b; };
    const Ground g = ground_of(base_layout_);
    const int u_low = sx - sy - 7, u_high = sx - sy + 7, v_low = sy, v_high = sy + 7;
    switch (zone) {
    case Zone::roof: return key(floor_mod(sx, 64), sy >= ROOF_EDGE - 12 ? sy - ROOF_EDGE + 64 : 0);
    case Zone::aisle: return key(0, floor_mod(sy, 4));
    case Zone::tier_wall: return key(floor_mod(sx, 32), floor_mod(sy, 8));
    case Zone::far_stand:
    case Zone::end_stand:
    case Zone::near_stand: return key(floor_mod(sx, 32), floor_mod(sy, 32));
    case Zone::boards: {
        // Boards along the sides repeat every 128 units.
        const bool side = v_high < -FIELD_MARGIN_FAR || v_low > g.width + FIELD_MARGIN_NEAR;
        return side ? key(floor_mod(sx - sy, 128), sy + 1024) : -1;
    }
    case Zone::field: break;
    }
    const auto touches = [&](const WorldArea& a) { return u_high >= a.u0 && u_low <= a.u1 && v_high >= a.v0 && v_low <= a.v1; };
    // Every detail lies within 280 units of a goal line or 100 of the centre.
    const int centre = g.length / 2;
    const bool near_details = u_low <= 280 || u_high >= g.length - 280 || (u_high >= centre - 100 && u_low <= centre + 100);
    if (near_details) {
        for (const WorldArea& area : details_) {
            if (touches(area)) return -1;
        }
    }
    const WorldArea touchlines[2] = {{-2, g.length + 2, -2, 2}, {-2, g.length + 2, g.width - 2, g.width + 2}};
    if (touches(touchlines[0]) || touches(touchlines[1])) return key((3 << 10) | floor_mod(sx - sy, 128), sy + 1024);
    return key(1, floor_mod(sx - sy, 128));
}

int stadium_banks(int base_layout) { return base_layout == 2 || base_layout == 6 ? 2 : 3; }

ScenePainter::ScenePainter(int base_layout) : base_layout_(base_layout), details_(detail_areas(ground_of(base_layout))) {}

long long ScenePainter::repeat_key(int sx, int sy) const {
    return repeat_key(static_cast<int>(zone_of(ground_of(base_layout_), sx + 4, sy + 4)), sx, sy);
}

PaintedTile ScenePainter::paint(int sx, int sy) const {
    const Ground g = ground_of(base_layout_);
    const Zone zone = zone_of(g, sx + 4, sy + 4);
    PaintedTile tile;
    switch (zone) {
    case Zone::field: tile.bank = PITCH_BANK; break;
    case Zone::boards: tile.bank = BOARD_BANK; break;
    case Zone::roof: tile.bank = ROOF_BANK; break;
    case Zone::aisle:
    case Zone::tier_wall: tile.bank = STRUCTURE_BANK; break;
    case Zone::end_stand: tile.bank = stadium_banks(base_layout_) == 3 ? END_CROWD_BANK : CROWD_BANK; break;
    default: tile.bank = CROWD_BANK; break;
    }
    tile.scenery = zone != Zone::field;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int px = sx + x, py = sy + y;
            std::uint8_t value = 0;
            switch (zone) {
            case Zone::field: value = field_pixel(g, px, py); break;
            case Zone::boards: value = board_pixel(g, px, py); break;
            case Zone::roof: value = roof_pixel(px, py); break;
            case Zone::aisle:
            case Zone::tier_wall: value = structure_pixel(zone, px, py); break;
            default: value = crowd_pixel(g, zone, px, py); break;
            }
            tile.pixels[static_cast<std::size_t>(8 * y + x)] = value;
        }
    }
    return tile;
}

}  // namespace kavra::synthetic
