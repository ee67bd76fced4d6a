// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small invented cartridge image holding one stadium layout (its template
// and its stadium palette), shared by the artwork tests and benchmarks.
#include "base/json.hpp"
#include "resources/template.hpp"

namespace kavra::test {

// A template of `base` at its stock size whose layer-L words are
// (8-pixel column mod 7) + 512 L, one block per 32-pixel column: layer 1
// shows characters 512-518, the first characters of every layout's slots.
resources::StadiumTemplate column_template(int base);

// The stadium palette the fixture stores: colour i of the record is
// 0x0421 * (i % 16) + i / 16 (colour 0 of each bank is not zero).
Bytes stock_palette(int base);

// A cartridge image carrying `tmpl` and `palette` for tmpl.base_layout.
Bytes cartridge_with(const resources::StadiumTemplate& tmpl, const Bytes& palette);
// The same with the fixture's template and palette.
Bytes stock_cartridge(int base);

// The stock profile of `base` with its pitch length set to `length`
// (0 = the stock length).
Json profile_of(int base, int length = 0);

}  // namespace kavra::test
