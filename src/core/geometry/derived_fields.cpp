// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry_compiler.hpp"

namespace kavra::geometry {

// v enters both coordinates, so one step in v moves a point one pixel right and one down. With the
// camera at (0, 0), the point (100, 50) lands at (150, 50).
std::pair<double, double> world_to_screen(double u, double v, double camera_x, double camera_y) {
    return {u + v - camera_x, v - camera_y};
}

DerivedFields derived_fields(int length, int width) {
    // Floor division, so odd or negative inputs still round down.
    auto half_of = [](int n) { return n >= 0 ? n / 2 : -((1 - n) / 2); };
    // For -3 the helper gives -((1 + 3) / 2) = -2, where plain integer division would give -1.
    const int half = half_of(width);
    const int mid = half_of(length);
    const DerivedFields raw = {
        {0x12A2, length},      {0x12A4, width},      {0x12F2, mid},        {0x12D6, half},
        {0x12D8, half},        {0x12D0, half - 128}, {0x12C6, half - 128}, {0x12C8, half - 192},
        {0x12CA, half + 128},  {0x12CC, half + 192}, {0x12E4, half - 48},  {0x12E6, half + 48},
        {0x12E0, width + 24},  {0x12E8, -56},        {0x12EA, length + 56}, {0x12E2, length + 128},
        {0x12C2, length - 64}, {0x12B4, length - 384}, {0x12B6, length - 768}, {0x12C0, length - 768},
        {0x12BE, length - 736}, {0x12C4, mid + 160}, {0x12B8, mid - 128},  {0x12BA, mid - 256},
        {0x12BC, mid + 384},   {0x12CE, width - 32}, {0x1C80, half - 56},  {0x1C82, half - 48},
        {0x1C84, half + 48},   {0x1C86, half + 56},  {0x1C88, half},       {0x1C8C, length + 56},
        {0x1C8A, length + 72},
    };
    // The engine variables are 16-bit unsigned: negative offsets wrap.
    DerivedFields fields;
    fields.reserve(raw.size());
    // Masking keeps the low 16 bits, so -56 is stored as 65480. The entries keep the order of the
    // table above.
    for (const auto& [variable, value] : raw) fields.emplace_back(variable, value & 0xFFFF);
    return fields;
}

}  // namespace kavra::geometry
