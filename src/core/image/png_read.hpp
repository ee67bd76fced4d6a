// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PNG files read with libpng itself: every colour type and depth, 16-bit
// channels scaled to 8 bits exactly, a transparent colour (tRNS) made alpha in
// every depth, and libpng's own reason when a file is damaged.
#include "base/raster.hpp"

#include <string>
#include <string_view>

namespace kavra::image {

// Whether `bytes` begin with the PNG signature.
bool is_png(std::string_view bytes);

// Decodes a PNG file into RGBA. A picture whose pixels would take more than
// `megabytes` is refused from its header, before anything is allocated.
// Throws Error "<name>: the PNG data is damaged (<libpng's reason>)" and the
// like.
Raster decode_png(std::string_view bytes, const std::string& name, int megabytes);

}  // namespace kavra::image
