// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hooks for tests only: the normal program never calls these.
#include "knowledge/port_constants.hpp"

#include <optional>

namespace kavra::cartridge {

// Forgets the cached layout; with a layout, uses that one from now on.
void _set_layout_for_tests(std::optional<knowledge::Layout> layout);

}  // namespace kavra::cartridge
