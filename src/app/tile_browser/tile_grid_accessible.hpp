// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tile canvas as a screen reader reads it: a table of sixteen columns
// whose cells are the tiles, each named by its file and described by its
// grass share and whether the pack replaces it; the selected tile is the
// selected cell.

namespace kavra::app {

// Lets QAccessible build the table for every TileCanvas; safe to call again.
void install_tile_grid_accessible();

}  // namespace kavra::app
