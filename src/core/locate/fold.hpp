// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text as the locator compares it: lower case, accents dropped ("Ærø" reads
// "aero"), runs of white space as one space, none at the ends.
#include <string>
#include <string_view>

namespace kavra::locate {

std::string fold(std::string_view text);

}  // namespace kavra::locate
